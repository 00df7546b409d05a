#pragma once

#include <fmt/core.h>

#include "support/practice_test.h"
#include "uikit/list/chat_scroller.h"

namespace quorvel {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// The moves that the tests of the record, message and friend screens share.
template <class Base>
class WithRecords : public Base {
 protected:
  // Taps, and lets the next screen slide in and be answered.
  void Go(std::string_view target) {
    this->Tap(target);
    this->Wait(0.6);
  }
  void Back() {
    this->PressKey(Key::Back);
    this->Wait(0.6);
  }
  // From the personal tab.
  void Open(std::string_view row) {
    Go("/BottomToggleGroup/Me");
    this->server.TakeSent();
    Go(row);
  }

  Ref<ChatScroller> List() const { return this->Locate("/List")->template Get<ChatScroller>(); }
  void TapFirstRow() {
    this->TapAt(List()->node->CanvasRect().max - Vec2{300, 80});
    this->Wait(0.6);
  }
  void PullForMore() {
    List()->MoveToEnd();
    this->RunFrame();
    this->Drag("/List", {0, 400});
    this->Wait(0.6);
  }
  void Search(std::string_view text) {
    this->Fill("/Search", text);
    this->PressKey(Key::Enter);
    this->Wait(0.2);
  }
};

// In the hall, with the test as the server.
class RecordsTest : public WithRecords<ClientTest> {
 protected:
  RecordsTest() { EnterScene("Main"); }

  void Succeed(std::string_view route, std::string_view members) {
    Receive(route, fmt::format(R"({{"success":"1",{}}})", members));
  }
};

class PracticeRecordsTest : public WithRecords<PracticeTest> {
 protected:
  void TearDown() override { EXPECT_THAT(TakeComplaints(), IsEmpty()); }
};

}  // namespace quorvel
