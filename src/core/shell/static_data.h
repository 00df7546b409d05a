#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The values of StaticData::selectScene.
enum SceneCode : int { kNoScene = -1, kLoginScene, kMainScene, kGameScene };

// What the client knows about the user and carries from scene to scene. Main thread only.
struct StaticData {
  static constexpr const char* GameDisplayName = "Quorvel";
  static constexpr int RoomIdMaxDigits = 9;

  // From the settings.
  static std::string SiteUrl();
  static std::string PublicApiOrigin() { return SiteUrl(); }
  static std::string PrivacyUrl() { return SiteUrl() + "/privacy"; }
  static std::string TermsUrl() { return SiteUrl() + "/terms"; }
  static std::string RefundUrl() { return SiteUrl() + "/refund"; }
  static std::string LegalUrl() { return SiteUrl() + "/legal"; }
  static std::string FileBaseUrl();

  // Keeps every settlement code as "USD", and ignores an empty one.
  static void RememberCurrency(std::string_view code);
  // Gives every field its first value again.
  static void Reset();

  // Changes when a scene is asked for, before it has loaded.
  static inline int selectScene = kNoScene;

  static inline std::string username;
  static inline std::string ID;
  static inline std::string url;  // of the avatar
  static inline std::string sex;  // "1" is male
  static inline std::string signature;
  static inline int diamond = 0;
  static inline int gold = 0;
  static inline std::string currencyCode = "USD";

  static inline std::string version = "1.0";
  static inline std::string UpdateURL;
  static inline bool isDebug = false;
  static inline std::string imgUrl;

  static inline bool isMusic = true;  // sounds at the table
  static inline bool isVibrate = true;
  static inline bool isinform = true;                   // sounds in the hall
  static inline std::string cardPath = "pai/1/poker_";  // the chosen deck; a card's code follows

  // Unread messages, and unread buy-in requests.
  static inline std::string MyMessage = "0";
  static inline std::string PaiMessage = "0";

  static inline bool isGuanzhan = true;  // the user watches without a seat
  static inline bool isReplay = true;
  static inline std::vector<std::string> reviewData;  // the lines of the hand record to replay

  // For the hall when it comes back: the room whose time ran out, and the club of the table.
  static inline std::string isGameOverShowPanel;
  static inline std::string clubId;
  static inline std::string clubName;
  static inline int isHost = 0;  // 1 owner, 2 manager

  static inline std::string shareQrEnabled = "1";
  static inline std::string shareInviteUrl;
  static inline std::string shareQrImageApi;

  static inline std::vector<std::string> littlemangs;    // the small blinds on offer
  static inline std::vector<std::string> noteBeforeTip;  // their antes
};

}  // namespace quorvel
