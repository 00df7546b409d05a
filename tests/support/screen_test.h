#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace quorvel {

class Engine;
class Platform;

// An empty stage on a recording device, worked with the driver's operations. Time passes only as
// frames are run. A test fails when an error is logged that it did not take.
class ScreenTest : public testing::Test, public Driver {
 protected:
  ScreenTest();
  ~ScreenTest() override;

  // Whether each frame is checked against the whole canvas painted afresh, in a window of its own.
  static bool ChecksRepaints();

  // Builds a template's text in the scene and runs a frame.
  Ref<Node> Show(std::string_view xml);

  // The visible texts, back to front; those at or below the target only, if one is given.
  std::vector<std::string> VisibleTexts(std::string_view target = "") const;
  // The first of those, or the empty text.
  std::string TextAt(std::string_view target) const;

  // Taps an input field and replaces its text.
  void Fill(std::string_view target, std::string_view text);
  // Drags a slider's handle to where the value lies.
  void Slide(std::string_view target, double value);
  // Scrolls the frontmost list until the target can be tapped.
  void ScrollTo(std::string_view target);

  // Lets that much time pass as the real loop does: at the frame rate while something needs frames,
  // and otherwise asleep until the next thing due. What asks for no wake sees none of that time.
  void Doze(double seconds);

  // Under scripts/tour, lets animations end and saves build/tour/NAME.png; under its --software,
  // also checks that the picture is alike to the one that OpenGL drew. Time passes either way.
  void Shot(std::string_view name, double settle = 0.5);

  // The errors and warnings logged since the last call.
  std::vector<std::string> TakeComplaints();
  // The same, without the warnings.
  std::vector<std::string> TakeErrors();
  const std::vector<std::string>& LogLines() const { return logLines; }

  // Runs before every frame.
  virtual void BeforeFrame() {}
  // Destroys the stage, as quitting does, and makes a new one on the same device.
  void RestartEngine();

 private:
  void Hear(LogLevel level, std::string_view line);
  // Fails the test where the frame left pixels that the whole canvas painted afresh does not have.
  void CheckRepaint();

  std::vector<std::string> logLines;
  std::vector<std::string> complaints;
  std::vector<std::string> errors;
  LogListener listener;
  std::unique_ptr<Platform> platform;
  std::unique_ptr<Engine> engine;
};

}  // namespace quorvel
