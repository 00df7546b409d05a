#pragma once

#include "core/shell/planes/base_plane.h"
#include "engine/render/sprite.h"

namespace quorvel {

class CircleImage;
class HallManager;
class Label;

// The user's profile. Every row but the ID opens its editor.
class PersonalInfoTopPanel : public BasePlane {
 public:
  void SetData(std::string url, std::string_view name, std::string_view id, std::string_view sex,
               std::string_view signature);
  // The old picture stays until the new one has arrived.
  void LoadHead(std::string url);
  void SetIcon(const Sprite& picture);
  void SetName(std::string_view name);
  void SetSex(std::string_view sex);
  void SetSignature(std::string_view signature);

 private:
  void OnCreate() override;
  void OnAddStart() override;
  void OnRemoveComplete() override;
  void WireFullRowClick(std::string_view row, void (*opener)(HallManager&));

  Ref<CircleImage> rawImage;
  Ref<Label> nameText;
  Ref<Label> idText;
  Ref<Label> sexText;
  Ref<Label> signatureText;
  Job headLoad;
};

}  // namespace quorvel
