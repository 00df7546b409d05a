#pragma once

#include <optional>
#include <string>

namespace quorvel {

// Every address, id and link that differs between installations, grouped as in the settings file
// (see docs/settings.example.toml). The defaults reach the practice server.
struct Settings {
  // Start-up assigns it once, before any thread runs.
  static Settings& Current();

  // Where the service keeps its pictures.
  std::string FileBaseUrl() const { return web.fileBaseUrl.value_or(web.origin + "/F"); }
  // The entertainment rooms' advertising link; empty switches the reward off.
  std::string AdLink() const { return web.adLink.value_or(web.origin + "/ad"); }
  // Scheme and host of the service that draws QR pictures.
  std::string QrOrigin() const { return web.qrOrigin.value_or(web.origin); }

  struct Server {
    std::string host = "127.0.0.1";
    std::string fallbackIp = "127.0.0.1";
    int port = 16666;
    std::string iv = "QuorvelLocalDevs";
  } server;

  // Origins have no trailing slash.
  struct Web {
    std::string origin = "http://127.0.0.1:16680";
    std::optional<std::string> fileBaseUrl;  // read through FileBaseUrl()
    std::optional<std::string> adLink;       // read through AdLink()
    std::optional<std::string> qrOrigin;     // read through QrOrigin()
  } web;

  // Hosts are bare: links to them are always https.
  struct Share {
    std::string facebookAppId;
    std::string facebookHost = "www.facebook.com";
    std::string lineHost = "line.me";
  } share;

  struct Messengers {
    std::string telegramHost = "t.me";
    std::string lineHost = "line.me";
    std::string whatsappHost = "wa.me";
    std::string discordHost = "discord.gg";
  } messengers;

  // Both or neither; without them the location service is switched off.
  struct Position {
    std::optional<float> longitude;
    std::optional<float> latitude;
  } location;

  struct Developer {
    bool sampleKeys = false;  // letter keys fill screens with sample figures
  } developer;
};

}  // namespace quorvel
