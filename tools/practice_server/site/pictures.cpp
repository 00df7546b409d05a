#include "practice_server/core/world.h"
#include "practice_server/site/qr_code.h"

namespace practice {
namespace {

// The entertainment rooms' dealers, under the names that the client asks for.
const std::map<std::string, std::string> kDealerPictures = {
    {"ai_dealer_avatar.png", "sys_head_11.png"},
    {"ai_dealer_avatar_2.png", "sys_head_19.png"},
    {"ai_dealer_avatar_3.png", "sys_head_17.png"}};

int Pixels(const std::string& text, int fallback) {
  return static_cast<int>(std::clamp<int64_t>(ParseNumber(text).value_or(fallback), 0, 1000));
}

// Avatars and club icons out of the built art, and QR codes.
class Pictures : public Topic {
 public:
  explicit Pictures(World& world) : Topic(world) {
    OnPage("/F/*", &Pictures::ServeFile);
    OnPage("/v1/create-qr-code/", &Pictures::ServeQrCode);
  }

 private:
  WebResponse ServeFile(const WebRequest& request) const {
    // Only the last name counts, so no path leaves the two folders.
    std::string name = std::filesystem::path(request.path).filename();
    if (kDealerPictures.contains(name)) name = kDealerPictures.at(name);
    const char* folder = name.starts_with("club_icon_") ? "clubicon" : "syshead";
    const auto picture = ReadFile(BuildFolder() / "assets/art/img" / folder / name);
    Require(picture.has_value(), "图片不存在");
    return {*picture, "image/png"};
  }

  WebResponse ServeQrCode(const WebRequest& request) const {
    const std::string size = request.Parameter("size");
    const auto picture =
        QrCodePng(request.Parameter("data"), Pixels(size.substr(0, size.find('x')), 280),
                  Pixels(request.Parameter("margin"), 8));
    Require(picture.has_value(), "无法生成二维码");
    return {*picture, "image/png"};
  }
};

const RegisterTopic<Pictures> registration;

}  // namespace
}  // namespace practice
