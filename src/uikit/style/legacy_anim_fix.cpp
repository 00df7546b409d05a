#include "uikit/style/legacy_anim_fix.h"

#include <map>

#include "engine/base/strings.h"
#include "engine/template/attributes.h"

namespace quorvel {
namespace {

auto& LoadedClips() {
  static std::map<std::string, std::shared_ptr<AnimationClip>> clips;
  return clips;
}

}  // namespace

QUORVEL_COMPONENT(LegacyAnimation);

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& name) {
  std::shared_ptr<AnimationClip>& clip = LoadedClips()[name];
  if (!clip) clip = std::make_shared<AnimationClip>();
  return clip;
}

void LegacyAnimation::Configure(const Attributes& attributes) {
  if (std::string name; attributes.Read("animation", name)) clip = AnimationClip::Load(name);
}

void LegacyAnimFix::Prepare(const Ref<Node>& root) {
  if (!root) return;
  for (const Ref<LegacyAnimation>& old : root->GetAllInChildren<LegacyAnimation>()) old->Destroy();
}

void LegacyAnimFix::Prepare(LegacyAnimation& anim) {
  if (anim.clip) anim.clip->legacy = true;
}

bool LegacyAnimFix::CanPlay(const LegacyAnimation& anim) {
  return anim.IsEnabled() && anim.clip && anim.clip->legacy;
}

void LegacyAnimFix::UnlegacyPersionClips() {
  for (const auto& [name, clip] : LoadedClips()) {
    if (Contains(name, "Persion") || name == "upMove") clip->legacy = false;
  }
}

}  // namespace quorvel
