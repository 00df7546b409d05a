/*
 * Builds a Settings from a TOML file, starting from the defaults so that an absent section or key
 * changes nothing. SectionsOf ties the allowed keys to checkers that write straight into the
 * settings being built, and ReadSection runs them on what Parse found. The first thing wrong
 * throws, so a caller never gets half-read settings. The rule that spans two keys and the trimming
 * of origins wait until the last section is read.
 */
#include "core/config/settings_file.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/base/errors.h"
#include "engine/base/resources.h"
#include "engine/base/strings.h"

namespace quorvel {
namespace {

// One key of the file: what its value must be, and how to store one that is.
struct Field {
  // Completes the sentence "<section>.<key> must be ...". It is a view, so it needs text that
  // outlives the field, such as a literal.
  std::string_view expected;
  std::function<bool(const toml::node&)> store;
};

using Fields = std::map<std::string, Field>;

bool IsWord(const std::string& text) {
  // Unsigned, because the bytes of non-ASCII letters would be negative as signed chars and count
  // as blanks. Empty text passes, which lets facebook_app_id be "".
  return std::ranges::none_of(text, [](unsigned char c) { return c <= ' '; });
}

bool IsHost(const std::string& text) {
  return !text.empty() && IsWord(text) && !Contains(text, "/");
}

bool IsAddress(const std::string& text) {
  // Large enough for either family; only whether the text parses matters, and the parsed address
  // is dropped.
  in6_addr address{};
  return text == "localhost" || inet_pton(AF_INET, text.c_str(), &address) == 1 ||
         inet_pton(AF_INET6, text.c_str(), &address) == 1;
}

bool IsUrl(const std::string& text) {
  if (!HasWebScheme(text)) return false;
  return IsWord(text) && !Split(text, '/')[2].empty();
}

bool IsUrlOrEmpty(const std::string& text) { return text.empty() || IsUrl(text); }

// Counts bytes, not characters: a Chinese character takes three in UTF-8.
bool IsIv(const std::string& text) { return text.size() == 16; }

template <class Target>
Field Text(Target& target, bool (*accepts)(const std::string&), std::string_view expected) {
  // The target is held by reference and must outlive the field. It may be a string or an optional
  // one, as the assignment suits both.
  return {expected, [&target, accepts](const toml::node& node) {
            const auto text = node.value_exact<std::string>();
            if (!text || !accepts(*text)) return false;
            target = *text;
            return true;
          }};
}

Field Host(std::string& target) { return Text(target, IsHost, "a host name in quotes"); }

template <class Target>
Field Origin(Target& target) {
  return Text(target, IsUrl, "an http:// or https:// address in quotes");
}

template <class Target>
Field Link(Target& target) {
  return Text(target, IsUrlOrEmpty, "an http:// or https:// address in quotes, or \"\"");
}

Field Port(int& target) {
  return {"a whole number from 1 to 65535", [&target](const toml::node& node) {
            // A value of another type becomes 0, which the range refuses. The range is tested on
            // the 64-bit number, since 4294967376 would narrow to a plausible 80.
            const int64_t port = node.value_exact<int64_t>().value_or(0);
            target = static_cast<int>(port);
            return port >= 1 && port <= 65535;
          }};
}

Field Degrees(std::optional<float>& target, double limit, std::string_view expected) {
  return {expected, [&target, limit](const toml::node& node) {
            const double degrees = node.value_or<double>(NAN);
            // Written as a negation because NaN fails every comparison: `degrees > limit` would
            // let it through, and with it any value that is not a number.
            if (!(std::abs(degrees) <= limit)) return false;
            target = static_cast<float>(degrees);
            return true;
          }};
}

Field Switch(bool& target) {
  return {"true or false", [&target](const toml::node& node) {
            target = node.value_or(false);
            // The type decides, since value_or may convert: 1 is refused although it could be read
            // as true.
            return node.is_boolean();
          }};
}

// The fields point into `s`, so it must stay in place for as long as the map is used.
std::map<std::string, Fields> SectionsOf(Settings& s) {
  return {
      {"server",
       {{"host", Host(s.server.host)},
        {"fallback_ip", Text(s.server.fallbackIp, IsAddress, "an IP address in quotes")},
        {"port", Port(s.server.port)},
        {"iv", Text(s.server.iv, IsIv, "a text of 16 bytes")}}},
      {"web",
       {{"origin", Origin(s.web.origin)},
        {"file_base_url", Link(s.web.fileBaseUrl)},
        {"ad_link", Link(s.web.adLink)},
        {"qr_origin", Origin(s.web.qrOrigin)}}},
      {"share",
       {{"facebook_app_id", Text(s.share.facebookAppId, IsWord, "a text without blanks")},
        {"facebook_host", Host(s.share.facebookHost)},
        {"line_host", Host(s.share.lineHost)}}},
      {"messengers",
       {{"telegram_host", Host(s.messengers.telegramHost)},
        {"line_host", Host(s.messengers.lineHost)},
        {"whatsapp_host", Host(s.messengers.whatsappHost)},
        {"discord_host", Host(s.messengers.discordHost)}}},
      {"location",
       {{"longitude", Degrees(s.location.longitude, 180, "a number from -180 to 180")},
        {"latitude", Degrees(s.location.latitude, 90, "a number from -90 to 90")}}},
      {"developer", {{"sample_keys", Switch(s.developer.sampleKeys)}}},
  };
}

[[noreturn]] void Refuse(const toml::source_region& place, const std::string& reason) {
  // The path can be dereferenced because Parse gives toml::parse the file name. Line breaks in the
  // reason become spaces to keep the message on one line.
  throw BadFile(*place.path, place.begin.line, ReplaceAll(reason, "\n", " "));
}

toml::table Parse(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  if (!text) throw BadFile(file.string(), 0, "cannot read the settings file");
  try {
    return toml::parse(*text, file.string());
  } catch (const toml::parse_error& error) {
    Refuse(error.source(), std::string(error.description()));
  }
}

void ReadSection(std::string_view section, const toml::table& table, const Fields& fields) {
  for (const auto& [key, value] : table) {
    const std::string name = fmt::format("{}.{}", section, key.str());
    const auto field = fields.find(std::string(key));
    // Refused rather than skipped, or a misspelt key would quietly leave its default in force.
    if (field == fields.end()) Refuse(key.source(), "unknown key " + name);
    if (!field->second.store(value)) {
      Refuse(key.source(), fmt::format("{} must be {}", name, field->second.expected));
    }
  }
}

void DropTrailingSlashes(std::string& origin) { origin.erase(origin.find_last_not_of('/') + 1); }

}  // namespace

Settings LoadSettings(const std::filesystem::path& file) {
  Settings settings;
  const auto sections = SectionsOf(settings);
  const toml::table root = Parse(file);
  for (const auto& [key, value] : root) {
    const std::string name(key);
    if (!sections.contains(name)) {
      // A plain value above the first section header also ends up here, hence the two wordings.
      Refuse(key.source(), (value.is_table() ? "unknown section " : "unknown key ") + name);
    }
    if (!value.is_table()) Refuse(key.source(), fmt::format("{0} must be a section: [{0}]", name));
    ReadSection(name, *value.as_table(), sections.at(name));
  }
  // Can only be judged once both keys have had their chance. If just one is set, the file has a
  // [location] section, so the lookup below finds it.
  if (settings.location.longitude.has_value() != settings.location.latitude.has_value()) {
    Refuse(root.at("location").source(), "location needs both longitude and latitude");
  }
  // FileBaseUrl() and AdLink() append "/F" and "/ad" to the origin, so a slash left here would be
  // doubled.
  DropTrailingSlashes(settings.web.origin);
  if (settings.web.qrOrigin) DropTrailingSlashes(*settings.web.qrOrigin);
  return settings;
}

}  // namespace quorvel
