#pragma once

#include "clubs/row_list.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

class InputField;

// Gives diamonds to a member within the giver's quota, and lists the club's gifts.
class SendMeberDiamondTopPanel : public BasePlane {
 public:
  void GetMeberDiamondTopCallBack(const Reply& quota);
  void SendToCallBack(const Reply& reply);
  void GetRedcordInfoCallback(const Reply& reply) { records.Show(reply.ListOrEmpty("records")); }

 private:
  void OnCreate() override;
  void OnAddStart() override;
  void OnAddComplete() override;
  void OnRemoveComplete() override;
  void ShowTab(int tab);
  void SendTo();

  Ref<InputField> nickname;
  Ref<InputField> count;
  RowList records;
};

}  // namespace quorvel
