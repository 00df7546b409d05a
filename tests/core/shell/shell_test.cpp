#include "core/shell/shell_test.h"

#include "core/shell/scenes/waitting.h"
#include "core/shell/static_function.h"

namespace quorvel {

ShellTest::ShellTest() {
  StaticData::Reset();
  for (const char* name : {"Login", "Main", "Game"}) {
    Stage::Get().DefineScene(name, [](const Ref<Node>& parent) {
      InstantiateXml(R"(<Plane with="TouchMove"/>)", parent);
    });
  }
  Instantiate("core/shell/first", Stage::Get().SceneLayer());
  Until([] { return Stage::Get().SceneName() == "Login"; });
  Waitting::SafeHide();
}

void ShellTest::EnterScene(std::string_view name) {
  StaticFunction::ChangeScene(name);
  RunFrame();
  Waitting::SafeHide();
}

}  // namespace quorvel
