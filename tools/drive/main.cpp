#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <thread>
#include <utility>

#include "app/client.h"
#include "app/launch.h"
#include "drive/commands.h"
#include "engine/engine.h"

namespace quorvel {
namespace {

// Steps the engine at the pace of a display.
class Pacer {
 public:
  void RunFrame() {
    if (Engine::Get().IsQuitting()) throw DriverError("the client has quit");
    std::this_thread::sleep_until(last + Seconds(Engine::kFrameSeconds));
    const auto now = std::chrono::steady_clock::now();
    Engine::Get().Step(std::min(Seconds(now - std::exchange(last, now)).count(), kLongestFrame));
  }

 private:
  using Seconds = std::chrono::duration<double>;

  // After a stall, such as a screenshot, animations go on from where they were.
  static constexpr double kLongestFrame = 0.25;

  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

// Takes lines from a descriptor and lets the client run while none is there.
class LineReader {
 public:
  LineReader(int descriptor, Pacer& pacer) : descriptor(descriptor), pacer(pacer) {}

  std::optional<std::string> Next() {
    size_t end;
    while ((end = buffer.find('\n')) == buffer.npos) {
      if (ReadMore()) continue;
      if (buffer.empty()) return std::nullopt;
      buffer += '\n';
    }
    std::string line = buffer.substr(0, end);
    buffer.erase(0, end + 1);
    return line;
  }

 private:
  bool ReadMore() {
    pollfd wanted{.fd = descriptor, .events = POLLIN};
    while (!Engine::Get().IsQuitting() && poll(&wanted, 1, 0) <= 0) pacer.RunFrame();
    char chunk[4096];
    const ssize_t count = read(descriptor, chunk, sizeof chunk);
    if (count > 0) buffer.append(chunk, count);
    return count > 0;
  }

  int descriptor;
  Pacer& pacer;
  std::string buffer;
};

int Drive(const std::string& script) {
  const int descriptor = script.empty() ? STDIN_FILENO : open(script.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0 || std::filesystem::is_directory(script)) {
    throw DriverError("cannot read " + script);
  }
  std::optional<Engine> engine(std::in_place);
  Pacer pacer;
  Driver driver([&pacer] { pacer.RunFrame(); });
  StartClient();
  // The first command finds the splash, not an empty stage.
  driver.Wait(0.1);

  LineReader lines(descriptor, pacer);
  while (const std::optional<std::string> line = lines.Next()) {
    const std::optional<Answer> answer = RunCommand(driver, *line);
    if (!answer) continue;
    // A quit ends the client as it would end the program: the connection closes, and a page that
    // it opens on its way out shows in `links`. An empty stage answers the commands that follow.
    if (engine->IsQuitting()) engine.emplace().Quit();
    std::cout << answer->json << std::endl;
    if (!answer->ok && !script.empty()) return 1;
  }
  return 0;
}

constexpr const char* kDescription =
    R"(The Quorvel client without a window, worked by one command a line:

  tap TARGET [DX DY]         at its centre, or that far from it and still on it
  drag TARGET DX DY          in canvas units (720 x 1280, y up)
  type TEXT
  key back|enter|backspace
  wait SECONDS
  until TEXT [SECONDS]       waits for a visible label that contains TEXT
  texts                      lists the visible labels
  links                      lists the addresses handed to the browser
  clipboard                  gives the text on the clipboard
  sounds                     lists the sounds played
  vibrations                 counts the times the device vibrated
  shot FILE                  saves the screen as a PNG

A TARGET is a visible label's whole text, or /end/of/a/node/path; [N] at its end picks the N-th of
those shown, from 1 in drawing order: "确定[2]".

Words are quoted as in a shell, and # starts a comment. Each command is answered with one line of
JSON. A script stops at its first failure with exit status 1; standard input is read to its end.
)";

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
  using namespace quorvel;
  std::string script;
  const Program program{"quorvel-drive", kDescription, Platform::Kind::Headless, &script};
  return Launch(argc, argv, program, [&script] { return Drive(script); });
}
