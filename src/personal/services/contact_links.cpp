/*
 * Turns what an operator typed as a contact into a link for its messenger. BuildContactUrl first
 * normalizes the value, lets full web addresses through, and then picks the builder for the
 * channel. The host names come from the current settings at each call.
 */
#include "personal/services/contact_links.h"

#include "core/config/settings.h"
#include "engine/base/strings.h"

namespace quorvel {
namespace {

// The comparison minds case, hence both spellings of WhatsApp.
constexpr std::string_view kTitles[] = {
    "Telegram:", "LINE:", "WhatsApp:", "Whatsapp:", "公共游戏频道:", "客服:"};

const Settings::Messengers& Hosts() { return Settings::Current().messengers; }

std::string WithoutAt(const std::string& name) {
  return name.substr(name.starts_with('@') ? 1 : 0);
}

std::string WithScheme(const std::string& address) {
  return StartsWithIgnoringCase(address, "http") ? address : "https://" + address;
}

std::string TelegramUrl(const std::string& value) {
  const std::string name = WithoutAt(value);
  const std::string site = Hosts().telegramHost + "/";
  // "@name" and "name" both become host/name; a value that already starts with the host does not
  // get it twice.
  return "https://" + (name.starts_with(site) ? name : site + name);
}

std::string LineUrl(const std::string& value) {
  // A value that holds the host is taken as an address, anything else as a user ID.
  if (Contains(value, Hosts().lineHost)) return WithScheme(value);
  return "https://" + Hosts().lineHost + "/ti/p/~" + value;
}

std::string WhatsAppUrl(std::string number) {
  // "+1 555-0100" becomes "15550100". Without digits there is no link.
  std::erase_if(number, [](char each) { return each < '0' || each > '9'; });
  return number.empty() ? "" : "https://" + Hosts().whatsappHost + "/" + number;
}

std::string PublicChannelUrl(const std::string& value) {
  const bool isAddress = ContainsAny(
      value, {Hosts().telegramHost + "/", Hosts().discordHost + "/", Hosts().lineHost + "/"});
  // What is not a known address is taken as a Telegram name.
  return isAddress ? WithScheme(value) : TelegramUrl(value);
}

}  // namespace

std::string NormalizeContactValue(std::string_view value) {
  std::string text = Trim(value);
  for (const std::string_view title : kTitles) {
    if (text.starts_with(title)) return Trim(text.substr(title.size()));
  }
  return text;
}

std::string BuildContactUrl(std::string_view channel, std::string_view value) {
  std::string text = NormalizeContactValue(value);
  // A full address is returned as it is, whatever the channel.
  if (text.empty() || HasWebScheme(text)) return text;
  if (channel == "telegram") return TelegramUrl(text);
  if (channel == "line") return LineUrl(text);
  if (channel == "whatsapp") return WhatsAppUrl(text);
  if (channel == "channel") return PublicChannelUrl(text);
  return "";
}

}  // namespace quorvel
