#pragma once

#include <fmt/core.h>

#include "support/client_test.h"

namespace quorvel {

// The hall's club tab, with the test playing the server.
class ClubScreenFixture : public ClientTest {
 protected:
  static std::string ClubList(std::string_view id, std::string_view name, std::string_view role) {
    return fmt::format(R"({{"ClubList": [{{"clubId": "{}", "clubName": "{}", "isHost": "{}"}}]}})",
                       id, name, role);
  }

  void OpenTab() {
    EnterScene("Main");
    server.TakeSent();
    Tap("/BottomToggleGroup/Clubs");
  }

  // Club "7", opened from the joined list.
  void OpenClub(std::string_view role = "1") {
    OpenTab();
    Receive("c/getMyClub", ClubList("8", "自家", "1"));
    Receive("c/getMyClub", ClubList("7", "青石", role));
    Tap("青石");
    server.TakeSent();
  }

  // Taps, and lets a slide end.
  void Press(std::string_view target) {
    Tap(target);
    Wait(0.5);
  }

  void Reach(std::string_view target) {
    ScrollTo(target);
    Press(target);
  }

  // Lets the dialog pop in, answers it and lets it go.
  void Answer(std::string_view question, std::string_view button = "确定") {
    Until(question);
    Tap(button);
    Wait(0.4);
  }
};

}  // namespace quorvel
