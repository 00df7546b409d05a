/*
 * Fetches pictures, reads back the screen, clears child nodes and converts notice types and times.
 * Both texture calls go through LoadPicture, which tries the packaged pictures before the network.
 * Screen reading has to wait for the end of a frame, so it runs as a coroutine on the singleton,
 * which is created on demand.
 */
#include "device/pictures/game_tools.h"

#include <algorithm>

#include "core/shell/http/net_fetch.h"
#include "device/pictures/built_in_heads.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/engine.h"
#include "engine/platform/local_time.h"
#include "engine/render/texture.h"
#include "engine/scene/stage.h"

namespace quorvel {
namespace {

// A built-in picture calls back before this returns, and the Job is then empty. Callers must have
// their state ready before the call, as PictureSlot::Show does.
Job LoadPicture(Ref<Object> owner, std::string url, GameTools::OnPicture callback,
                NetFetch::OnError onError) {
  if (!callback) return {};
  if (const Sprite builtIn = SystemHeadsToTexture(url)) {
    callback(builtIn);
    return {};
  }
  return NetFetch::GetTexture(std::move(owner), std::move(url), std::move(callback),
                              std::move(onError));
}

Routine ReadScreen(int x, int y, int width, int height, Callback<const Sprite&> callback) {
  co_await EndOfFrame();
  const Bitmap screen = Engine::Get().Capture();
  // `y` counts from the bottom but the crop counts from the top: on a screen 1080 high, y = 100
  // and height = 200 start at row 780.
  callback(Sprite::From(screen.Cropped(x, screen.height - y - height, width, height)));
}

// The zone's offset from UTC at Unix time 0, as a local time. Both conversions below use this one
// offset, so each undoes the other; at UTC+8 it is 28,800 seconds, and timestamp 0 becomes 08:00.
std::chrono::local_seconds LocalEpoch() {
  return std::chrono::local_seconds(std::chrono::seconds(LocalTime(0).tm_gmtoff));
}

}  // namespace

QUORVEL_COMPONENT(GameTools);

void GameTools::OnCreate() {
  // The first instance stays the singleton; a later one does not replace it.
  if (!mng) mng = this;
}

Ref<GameTools> GameTools::GetSingleton() {
  return mng ? mng : Stage::Get().SceneLayer()->AddChild("GameTools")->Add<GameTools>();
}

Job GameTools::GetTextureFromNet(Ref<Object> owner, std::string url, OnPicture callback) {
  return LoadPicture(std::move(owner), std::move(url), std::move(callback), nullptr);
}

Job GameTools::GetTextureNet(Ref<Object> owner, std::string url, OnPicture callback) {
  // The address is copied, not moved, because the error handler needs it as well and the order in
  // which arguments are evaluated is not fixed.
  return LoadPicture(std::move(owner), url, std::move(callback),
                     [url](const std::string&) { LogWarning("加载图片失败：{}", url); });
}

Sprite GameTools::ScaleTexture(const Sprite& source, int targetWidth, int targetHeight) {
  if (!source) return {};
  return Sprite::From(source.texture->Pixels().Resized(targetWidth, targetHeight), source.Name());
}

void GameTools::PrintScreenTexture(Ref<Object> owner, int x, int y, int width, int height,
                                   OnPicture callback) {
  GetSingleton()->StartRoutine(
      ReadScreen(x, y, width, height, {std::move(owner), std::move(callback)}));
}

void GameTools::DetachAndDestroyChildren(const Ref<Node>& parent,
                                         const std::vector<std::string>& keepNames) {
  if (!parent) return;
  // Walks a copy of the list, so that destroying a child cannot disturb the loop.
  const std::vector<Ref<Node>> children = parent->Children();
  std::for_each(children.rbegin(), children.rend(), [&](const Ref<Node>& child) {
    if (child && std::ranges::count(keepNames, child->Name()) == 0) child->Destroy();
  });
}

// "1.0" and "2.0" become "1" and "2", other whole numbers are printed afresh, and text that is no
// number comes back unchanged. Null gives an empty string.
std::string GameTools::NoticeTypeCode(const Reply& raw) {
  if (raw.IsNull()) return "";
  const std::string text = raw.Text();
  if (text == "1.0" || text == "2.0") return text.substr(0, 1);
  const std::optional<int> number = ParseInt(text);
  return number ? std::to_string(*number) : text;
}

std::chrono::local_seconds GameTools::ConvertLongToDateTime(int64_t timeStamp) {
  return LocalEpoch() + std::chrono::seconds(timeStamp);
}

int64_t GameTools::ConvertDateTimeToLong(std::chrono::local_seconds dateTime) {
  return (dateTime - LocalEpoch()).count();
}

}  // namespace quorvel
