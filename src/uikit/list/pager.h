#pragma once

#include <climits>
#include <functional>

#include "engine/scene/component.h"

namespace quorvel {

class ScrollView;

// The page of a list that the server hands out in pages. A pull past the end asks for the next one,
// never while one is unanswered. It is a member of the screen that it is bound to.
class Pager {
 public:
  // `send` sends the request for a page and says whether it went out.
  void Bind(Ref<Component> owner, const Ref<ScrollView>& view, std::function<bool(int page)> send);
  // For a screen that answers the pull itself.
  void Bind(Ref<Component> owner, std::function<bool(int page)> send);

  // Asks for page 1, whatever is under way.
  void Restart();
  // Asks for nothing now; the next pull asks for page 1.
  void Rewind();
  // What a pull does.
  void AskNext();
  // The page asked for last, which the next reply belongs to.
  int Page() const { return page; }
  bool IsFirstPage() const { return page == 1; }

  // One of these two goes with every reply. No page beyond `pageCount` is asked for.
  void Answered(int pageCount = INT_MAX);
  // Steps back, so that the next pull asks for the same page again.
  void Failed();

  // A pull at the last page.
  Signal<> onExhausted;

 private:
  void Ask(int wanted);

  Ref<Component> screen;
  std::function<bool(int)> ask;
  Job unanswered;
  int page = 1;
  int nextPage = 1;
  int lastPage = INT_MAX;
};

}  // namespace quorvel
