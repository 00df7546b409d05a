#pragma once

#include "core/net/reply.h"
#include "core/shell/planes/base_plane.h"
#include "engine/render/sprite.h"

namespace quorvel {

class CircleImage;
class Label;

// The hall's last tab: the user's own record, and the ways to the personal screens.
class PersonalCenterBottomPanel : public BasePlane {
 public:
  // Copies a player record into StaticData; all that happens to one outside the hall.
  static void RememberRecord(const Reply& record);

  void SetData(const Reply& record);
  void SetName(std::string_view name);
  // The old picture stays until the new one has arrived.
  void LoadHead(std::string url);
  void SetIconSprite(const Sprite& picture);

  Ref<CircleImage> icon;

 private:
  void OnCreate() override;
  void OnAddStart() override;
  void OnAddComplete() override;
  void AdviseOnPassword(bool hasPassword);

  Ref<Label> playerName;
  Ref<Label> id;
  Ref<Label> signature;
  Ref<Label> diamond;
  Ref<Label> gold;
  Ref<Node> sex0;  // female
  Ref<Node> sex1;
  Job headLoad;
};

}  // namespace quorvel
