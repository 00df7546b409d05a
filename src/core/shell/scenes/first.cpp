#include "core/shell/scenes/first.h"

#include "core/shell/static_function.h"
#include "uikit/style/legacy_shell_copy.h"

namespace quorvel {

QUORVEL_COMPONENT(First);

void First::OnCreate() {
  onPrepareDisplay.Emit();
  LegacyShellCopy::FixFirst(node);
}

void First::OnStart() { StaticFunction::ChangeScene("Login"); }

}  // namespace quorvel
