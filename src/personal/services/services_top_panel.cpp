/*
 * Lists the customer service's contacts and opens the tapped one. OnCreate builds the rows and
 * keeps their value labels, OnAddComplete asks the server, and SetServicesFinished writes the
 * answer into the labels. A tap reads the label's text at that moment and passes it through the
 * contact link rules to the browser helper.
 */
#include "personal/services/services_top_panel.h"

#include "core/net/net_mngr.h"
#include "core/shell/http/safe_open_url.h"
#include "core/shell/popups/popup_common.h"
#include "engine/template/template.h"
#include "engine/ui/widgets.h"
#include "personal/services/contact_icons.h"
#include "personal/services/contact_links.h"
#include "uikit/style/shown_text.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {

// The key names the row's node and is also the channel that BuildContactUrl switches on.
struct ContactChannel {
  const char* key;
  const char* title;
  Sprite icon;
};

QUORVEL_COMPONENT(ServicesTopPanel);

void ServicesTopPanel::OnCreate() {
  OnTap("TitleBar/Back", &BasePlane::Close);
  telegramText = AddRow({"telegram", "Telegram:", GetTelegramIcon()});
  lineText = AddRow({"line", "LINE:", GetLineIcon()});
  whatsappText = AddRow({"whatsapp", "WhatsApp:", GetWhatsAppIcon()});
  channelText = AddRow({"channel", "公共游戏频道:", GetPublicChannelIcon()});
}

void ServicesTopPanel::OnAddComplete() { NetMngr::Send("g/QDGetServices"); }

void ServicesTopPanel::SetServicesFinished(const Reply& reply) {
  telegramText->SetText(reply.TextOr("telegram"));
  lineText->SetText(reply.TextOr("line"));
  whatsappText->SetText(reply.TextOr("whatsapp"));
  // The server's field is called "publicChannel", while the row's key is "channel".
  channelText->SetText(reply.TextOr("publicChannel"));
}

// Returns the label of the row's value.
Ref<Label> ServicesTopPanel::AddRow(const ContactChannel& channel) {
  const Ref<Node> row = Instantiate("personal/services/contact_row", Child("Rows"));
  row->SetName(channel.key);
  row->Child<Label>("Title")->SetText(channel.title);
  UiTextCompat::ApplySprite(row->Child<Image>("Icon"), channel.icon);
  Ref<Label> value = row->Child<Label>("Value");
  // Each button in the row does the same. The handler holds the label and not its text, so it
  // needs no new binding when the reply arrives.
  for (const Ref<Button>& button : row->GetAllInChildren<Button>()) {
    button->onClick.Connect(this,
                            [key = channel.key, value] { OpenContact(key, TextShownOn(value)); });
  }
  return value;
}

void ServicesTopPanel::OpenContact(std::string_view channel, std::string_view value) {
  const std::string contact = NormalizeContactValue(value);
  // Normalizing comes before this test, so "LINE: --" also counts as not configured.
  const std::string link = contact == "--" ? "" : BuildContactUrl(channel, contact);
  if (link.empty()) return PopupCommon::Show("暂未配置");
  if (!SafeOpenUrl::OpenHttpOrHttps(link)) PopupCommon::Show("链接无效");
}

}  // namespace quorvel
