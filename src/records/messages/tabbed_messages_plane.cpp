#include "records/messages/tabbed_messages_plane.h"

#include "engine/ui/toggle.h"

namespace quorvel {

void TabbedMessagesPlane::OnCreate() {
  BindList("List").Connect(this, &TabbedMessagesPlane::SetReflash);
  OnTap("TitleBar/Back", &BasePlane::Close);
  Child<ToggleGroup>("Tabs")->onSelected.Connect(this, &TabbedMessagesPlane::ShowTab);
}

void TabbedMessagesPlane::OnAddStart() {
  type = "1";
  pager.Rewind();
}

void TabbedMessagesPlane::OnAddComplete() {
  Child<ToggleGroup>("Tabs")->SelectSilently(0);
  ShowTab(0);
}

void TabbedMessagesPlane::ShowTab(int tab) {
  type = std::to_string(tab + 1);
  pager.Restart();
}

}  // namespace quorvel
