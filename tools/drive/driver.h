#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/input_event.h"
#include "engine/scene/node.h"

namespace quorvel {

class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ShownText {
  std::string path;
  std::string text;  // without markup
};

// Works the running client as a user would. A target is a visible label's whole text, the
// frontmost, or "/" and the end of a node's path; "[N]" at its end picks the N-th of those shown,
// from 1 in drawing order. What cannot be done throws DriverError.
class Driver {
 public:
  // `runFrame` steps the engine once, in real time or not.
  explicit Driver(std::function<void()> runFrame) : runFrame(std::move(runFrame)) {}

  // Both first let a target that is still sliding or popping in come to rest.
  void Tap(std::string_view target);
  // At `offset` from its centre, which must still lie on it: a popup's mask beside the popup.
  void Tap(std::string_view target, Vec2 offset);
  // At that point of the canvas, whatever lies there.
  void TapAt(Vec2 point);
  // In canvas units, so a positive y is upwards.
  void Drag(std::string_view target, Vec2 by);
  void Type(std::string_view text);
  void PressKey(Key key);

  void Wait(double seconds);
  // Waits for a visible label that contains the text.
  void Until(std::string_view text, double seconds = 5);
  void Until(const std::function<bool()>& condition, double seconds = 5);

  // Back to front; without the labels that are clipped away or under something opaque.
  std::vector<ShownText> Texts() const;
  // Some visible label contains the text.
  bool Sees(std::string_view text) const;
  const std::vector<std::string>& Links() const;
  std::string Clipboard() const;
  // The clips played so far, such as "Audio/fapai", and how often the device vibrated.
  const std::vector<std::string>& Sounds() const;
  int Vibrations() const;
  void SaveScreen(const std::filesystem::path& file);

  // The frontmost shown node of that target; empty when there is none.
  Ref<Node> Locate(std::string_view target) const;

 protected:
  void RunFrame() { runFrame(); }
  // Posts the event and runs a frame.
  void Point(InputEvent::Type type, Vec2 position);

 private:
  Vec2 Aim(std::string_view target, Vec2 offset);

  std::function<void()> runFrame;
};

}  // namespace quorvel
