#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace quorvel {

// A named movement. A legacy clip plays only on a LegacyAnimation, never under a controller.
struct AnimationClip {
  // The one clip of that name in the process.
  static std::shared_ptr<AnimationClip> Load(const std::string& name);

  bool legacy = true;
};

// The old-style animation component: `with="LegacyAnimation" animation="upMove"`.
class LegacyAnimation : public Component {
 public:
  std::shared_ptr<AnimationClip> clip;

 private:
  void Configure(const Attributes& attributes) override;
};

// Takes the seat layouts' clips from the old-style components and frees them for the controller.
class LegacyAnimFix {
 public:
  // Destroys every LegacyAnimation in the subtree.
  static void Prepare(const Ref<Node>& root);
  // Clears the legacy flag of every loaded seat clip.
  static void UnlegacyController() { UnlegacyPersionClips(); }

  // The other way round: gives the component's clip back to it.
  static void Prepare(LegacyAnimation& anim);
  static bool CanPlay(const LegacyAnimation& anim);

 private:
  static void UnlegacyPersionClips();
};

}  // namespace quorvel
