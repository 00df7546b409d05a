#include "app/client.h"
#include "app/launch.h"
#include "engine/engine.h"

int main(int argc, char** argv) {
  using namespace quorvel;
  const Program program{"quorvel", "The Quorvel poker-club client.", Platform::Kind::Desktop};
  return Launch(argc, argv, program, [] {
    Engine engine(std::make_unique<Window>(Window::Kind::Desktop, "Quorvel"));
    StartClient();
    engine.Run();
    return 0;
  });
}
