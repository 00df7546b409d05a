#include "engine/render/window.h"

#include <SDL2/SDL.h>

#include <utility>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"
#include "engine/render/window_events.h"

namespace quorvel {
namespace {

constexpr int kCanvasWidth = static_cast<int>(kCanvasSize.x);
constexpr int kCanvasHeight = static_cast<int>(kCanvasSize.y);

int Rounded(float value) { return ToInt(std::floor(value + 0.5f)); }

// The system's display and OpenGL libraries never free some of what they allocate as they start
// and first draw. SDL unloads them before the leak check, so they cannot be suppressed by name.
#ifdef __SANITIZE_ADDRESS__
using DriverLeaksIgnored = __lsan::ScopedDisabler;
#else
struct DriverLeaksIgnored {};
#endif

// SDL falls back to these when it finds no display.
bool IsWindowlessDriver(std::string_view name) {
  return name == "offscreen" || name == "dummy" || name == "evdev";
}

// Leaves room on the display for a title bar and a panel.
float StartingScale() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 0.5f;
  return std::clamp(0.9f * usable.h / kCanvasSize.y, 0.25f, 1.5f);
}

// What ends a wait early: an event of this type while a desktop window is open, which SDL's own
// wait notices, and else the flag.
std::atomic<uint32_t> wakeEventType = 0;
std::mutex wakeMutex;
std::condition_variable wakeCondition;
bool isWoken = false;

// A window without a display has no events, only wakes.
void WaitForWake(double seconds) {
  std::unique_lock lock(wakeMutex);
  const auto woken = [] { return isWoken; };
  if (std::isinf(seconds)) {
    wakeCondition.wait(lock, woken);
  } else {
    wakeCondition.wait_for(lock, std::chrono::duration<double>(seconds), woken);
  }
  isWoken = false;
}

}  // namespace

struct Window::State {
  ~State() { Close(); }

  void OpenDesktop(const std::string& title);
  bool OpenOffscreen();
  void OpenSoftware();
  void Close();

  Vec2 OutputSize() const;
  float PixelScale() const;
  // Where the canvas lies in the output, in pixels.
  SDL_Rect Canvas() const;
  // From window coordinates, which are coarser than pixels on a dense display.
  Transform ToCanvas() const;

  bool isDesktop = false;
  bool drawsUnseen = false;
  bool hasVideo = false;
  SDL_Window* window = nullptr;
  Surface surface;
  std::optional<Renderer> renderer;
  std::optional<Rect> caret;
};

void Window::State::OpenDesktop(const std::string& title) {
  [[maybe_unused]] const DriverLeaksIgnored ignored;
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  const bool isChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  // Trying without an address would only add the display libraries' complaints to ours.
  const bool hasAddress = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
  hasVideo = (isChosen || hasAddress) && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!hasVideo || (!isChosen && IsWindowlessDriver(SDL_GetCurrentVideoDriver()))) {
    throw std::runtime_error(
        "no display found: set DISPLAY or WAYLAND_DISPLAY, or use quorvel-drive, which needs none");
  }
  const Vec2 size = kCanvasSize * StartingScale();
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            Rounded(size.x), Rounded(size.y),
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  SDL_Renderer* device =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!device) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
  renderer.emplace(device);
  isDesktop = true;
  SDL_SetWindowMinimumSize(window, kCanvasWidth / 4, kCanvasHeight / 4);
  SDL_ShowWindow(window);
  SDL_StopTextInput();
  if (const uint32_t type = SDL_RegisterEvents(1); type != static_cast<uint32_t>(-1)) {
    wakeEventType = type;
  }
}

bool Window::State::OpenOffscreen() {
  [[maybe_unused]] const DriverLeaksIgnored ignored;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (hasVideo) window = SDL_CreateWindow("", 0, 0, kCanvasWidth, kCanvasHeight, SDL_WINDOW_OPENGL);
  SDL_Renderer* device =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!device) {
    LogInfo("OpenGL 不可用，改用软件绘制: {}", SDL_GetError());
    Close();
    return false;
  }
  renderer.emplace(device);
  return true;
}

void Window::State::OpenSoftware() {
  surface.reset(
      SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_XBGR8888));
  SDL_Renderer* device = surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr;
  if (!device) throw std::runtime_error(fmt::format("cannot draw: {}", SDL_GetError()));
  renderer.emplace(device, surface.get());
}

void Window::State::Close() {
  if (isDesktop) wakeEventType = 0;
  renderer.reset();
  if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
  if (std::exchange(hasVideo, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::State::OutputSize() const {
  int width = kCanvasWidth;
  int height = kCanvasHeight;
  if (isDesktop) SDL_GetRendererOutputSize(renderer->Device(), &width, &height);
  return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

float Window::State::PixelScale() const {
  const Vec2 output = OutputSize();
  return std::min(output.x / kCanvasSize.x, output.y / kCanvasSize.y);
}

SDL_Rect Window::State::Canvas() const {
  const Vec2 output = OutputSize();
  const Vec2 size = kCanvasSize * PixelScale();
  const int width = std::max(Rounded(size.x), 1);
  const int height = std::max(Rounded(size.y), 1);
  return {(ToInt(output.x) - width) / 2, (ToInt(output.y) - height) / 2, width, height};
}

Transform Window::State::ToCanvas() const {
  int width = 1;
  SDL_GetWindowSize(window, &width, nullptr);
  const float scale = PixelScale();
  const float step = OutputSize().x / std::max(width, 1) / scale;
  const SDL_Rect canvas = Canvas();
  return {{step, 0}, {0, -step}, {-canvas.x / scale, (canvas.y + canvas.h) / scale}};
}

Window::Window(Kind kind, const std::string& title) : state(std::make_unique<State>()) {
  if (kind == Kind::Desktop) {
    state->OpenDesktop(title);
    return;
  }
  // SDL would turn SIGINT and SIGTERM into events, which nothing reads here.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (kind == Kind::Software || !state->OpenOffscreen()) state->OpenSoftware();
  state->drawsUnseen = kind == Kind::Software;
}

void Window::DrawUnseen(bool value) { state->drawsUnseen = value; }

Window::~Window() = default;

std::vector<InputEvent> Window::TakeEvents(double seconds) {
  std::vector<InputEvent> events;
  if (!state->isDesktop) {
    WaitForWake(std::max(seconds, 0.0));
    return events;
  }
  // SDL waits in whole milliseconds; -1 is for ever.
  const int milliseconds =
      std::isinf(seconds) ? -1 : ToInt(std::ceil(std::clamp(seconds, 0.0, 86400.0) * 1000));
  SDL_Event event;
  for (int more = SDL_WaitEventTimeout(&event, milliseconds); more; more = SDL_PollEvent(&event)) {
    if (event.type == SDL_RENDER_DEVICE_RESET) state->renderer->ForgetTextures();
    if (auto input = TranslateEvent(event, state->ToCanvas())) events.push_back(std::move(*input));
  }
  return events;
}

void Window::Wake() {
  if (const uint32_t type = wakeEventType) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
  }
  {
    const std::lock_guard lock(wakeMutex);
    isWoken = true;
  }
  wakeCondition.notify_one();
}

float Window::PixelScale() const { return state->PixelScale(); }

bool Window::Present(const DrawList& list, const Rect& area) {
  if (!state->isDesktop && !state->drawsUnseen) return true;
  [[maybe_unused]] const DriverLeaksIgnored ignored;
  const SDL_Rect canvas = state->Canvas();
  const SDL_Rect pixels{Rounded(area.min.x), Rounded(area.min.y), Rounded(area.Width()),
                        Rounded(area.Height())};
  const bool kept = state->renderer->Draw(list, canvas.w, canvas.h, pixels);
  // Without a display there is nobody to show it to.
  if (state->isDesktop) {
    state->renderer->Show(canvas);
    SDL_RenderPresent(state->renderer->Device());
  }
  return kept;
}

Bitmap Window::Shown() { return state->renderer->Read(); }

Bitmap Window::Shown(const Rect& part) {
  const SDL_Rect pixels{Rounded(part.min.x), Rounded(part.min.y), Rounded(part.Width()),
                        Rounded(part.Height())};
  return state->renderer->Read(&pixels);
}

Bitmap Window::Capture(const DrawList& list) {
  [[maybe_unused]] const DriverLeaksIgnored ignored;
  return state->renderer->Capture(list, state->Canvas());
}

void Window::Prepare(const std::shared_ptr<Texture>& texture, int level) {
  [[maybe_unused]] const DriverLeaksIgnored ignored;
  state->renderer->Prepare(texture, level);
}

void Window::SetTextInput(std::optional<Rect> caret) {
  if (!state->isDesktop || caret == state->caret) return;
  if (caret) {
    if (!state->caret) SDL_StartTextInput();
    const Rect area = state->ToCanvas().Inverse().Apply(*caret);
    const SDL_Rect place{Rounded(area.min.x), Rounded(area.min.y), Rounded(area.Width()),
                         Rounded(area.Height())};
    SDL_SetTextInputRect(&place);
  } else {
    SDL_StopTextInput();
  }
  state->caret = caret;
}

}  // namespace quorvel
