/*
 * Translates labels in two steps: Overlay looks up a label's trimmed Chinese text in a fixed table
 * to get a key, and T looks up that key in the table read from the text resource. The resource is
 * read at the first call of T and kept for the rest of the run.
 */
#include "device/extras/locale.h"

#include <map>

#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/base/strings.h"
#include "engine/ui/label.h"

namespace quorvel {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kResource = "I18n/en";

// After trimming, the match is exact, so the two forms of the colon need entries of their own.
// Several labels may share one key, and a text that is not listed stays as it is.
const Table kKeyOfLabel = {
    {"确认", "btn.confirm"},
    {"确定", "btn.ok"},
    {"取消", "btn.cancel"},
    {"提交", "btn.submit"},
    {"登录", "btn.login"},
    {"确认带入", "btn.buyin_ok"},
    {"登录中...", "login.signing_in"},
    {"正在打开谷歌登录…", "login.google_opening"},
    {"账号 / 用户ID", "login.account_ph"},
    {"请输入俱乐部名称(12字以内)", "club.name_ph"},
    {"俱乐部名称", "club.name"},
    {"俱乐部标签", "club.tag"},
    {"请输入俱乐部标签", "club.tag_ph"},
    {"俱乐部名字", "club.name"},
    {"请输入俱乐部名字", "club.name_ph"},
    {"俱乐部联络", "club.contact"},
    {"俱乐部简介", "club.bio"},
    {"请输入俱乐部简介", "club.bio_ph"},
    {"创建俱乐部", "club.create_title"},
    {"创建", "btn.create"},
    {"点击头像更改俱乐部头像", "club.change_avatar"},
    {"花费:", "club.cost"},
    {"花费：", "club.cost"},
    {"余额:", "club.balance"},
    {"余额：", "club.balance"},
    {"+添加", "club.add_tag"},
    {"钻石", "shop.diamond"},
    {"底池", "table.pot"},
    {"最小加注", "table.min_raise"},
    {"弃牌", "table.fold"},
    {"跟注", "table.call"},
    {"加注", "table.raise"},
    {"看牌", "table.check"},
    {"全下", "table.allin"},
    {"币种", "pay.currency"},
    {"银行/渠道", "pay.bank"},
    {"协议/网络", "pay.network"},
};

// Lines are "key,text"; the text may hold commas.
Table ReadTable() {
  // A missing, unreadable or empty file gives an empty table, and T then answers with its keys.
  const auto file = FindResource("texts", kResource, "txt");
  const std::string content = file ? ReadFile(*file).value_or("") : "";
  if (content.empty()) LogWarning("[Locale] missing {}", kResource);
  Table table;
  // "\r\n" turns into two breaks, and the empty piece between them is dropped.
  for (const std::string& line : SplitNonEmpty(ReplaceAll(content, "\r", "\n"), '\n')) {
    // Only the first comma splits, so "club.bio,About us, in short" keeps "About us, in short" as
    // its text. Lines without a comma and those that start with '#' are skipped, and a repeated
    // key takes its last text.
    const size_t comma = line.find(',');
    if (line.starts_with('#') || comma == line.npos) continue;
    const std::string key = Trim(line.substr(0, comma));
    if (!key.empty()) table[key] = Trim(line.substr(comma + 1));
  }
  return table;
}

}  // namespace

std::string Locale::T(std::string_view key) {
  static const Table table = ReadTable();
  const auto found = table.find(key);
  // A key with an empty text counts as untranslated, so the key shows instead of a blank.
  return found == table.end() || found->second.empty() ? std::string(key) : found->second;
}

void Locale::Overlay(const Ref<Node>& root) {
  if (!root) return;
  for (const Ref<Label>& label : root->GetAllInChildren<Label>()) {
    const auto known = kKeyOfLabel.find(Trim(label->Text()));
    if (known != kKeyOfLabel.end()) label->SetText(T(known->second));
  }
}

}  // namespace quorvel
