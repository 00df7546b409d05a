#include "uikit/list/pager.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"

namespace quorvel {
namespace {

// A request that was lost with the connection is never answered.
constexpr double kPatience = 15;

}  // namespace

void Pager::Bind(Ref<Component> owner, const Ref<ScrollView>& view, std::function<bool(int)> send) {
  Bind(std::move(owner), std::move(send));
  view->onPullPastEnd.Connect(screen, [this] { AskNext(); });
}

void Pager::Bind(Ref<Component> owner, std::function<bool(int)> send) {
  screen = std::move(owner);
  ask = std::move(send);
}

void Pager::Restart() {
  lastPage = INT_MAX;
  Ask(1);
}

void Pager::Rewind() {
  unanswered.Stop();
  page = nextPage = 1;
}

void Pager::AskNext() {
  if (unanswered.IsRunning()) return;
  if (nextPage > lastPage) return onExhausted.Emit();
  Ask(nextPage);
}

void Pager::Ask(int wanted) {
  unanswered.Stop();
  page = nextPage = wanted;
  unanswered = screen->After(kPatience, [] {});
  if (!ask(wanted)) Failed();
}

void Pager::Answered(int pageCount) {
  unanswered.Stop();
  nextPage = page + 1;
  lastPage = std::max(pageCount, 1);
}

void Pager::Failed() {
  unanswered.Stop();
  page = std::max(1, nextPage - 1);
}

}  // namespace quorvel
