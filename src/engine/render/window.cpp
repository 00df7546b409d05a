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
#include <cstdlib>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/render/draw_list.h"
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

// Mesa's software OpenGL starts a rasteriser thread for each core and wakes every one of them for
// each frame. A frame here mostly repaints a few small parts, where those wakes cost far more than
// the drawing, and two threads draw a whole frame as soon. Read as the driver starts; a number the
// user set stands, and the programs that the client starts later do not inherit this one.
class FewRasteriserThreads {
 public:
  FewRasteriserThreads() : isOurs(std::getenv(kName) == nullptr) {
    if (isOurs) setenv(kName, "2", 0);
  }
  ~FewRasteriserThreads() {
    if (isOurs) unsetenv(kName);
  }
  FewRasteriserThreads(const FewRasteriserThreads&) = delete;
  FewRasteriserThreads& operator=(const FewRasteriserThreads&) = delete;

 private:
  static constexpr const char* kName = "LP_NUM_THREADS";
  bool isOurs;
};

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

// OpenGL through GLX where the driver can send the window a part of the back buffer without
// swapping, so that the back buffer keeps the last frame and only what changed goes out. The entry
// points are looked up at run time: nothing else here speaks GLX.
class BackBufferParts {
 public:
  // Empty unless the renderer's context is a GLX one that offers the copy.
  static std::optional<BackBufferParts> Find(SDL_Renderer* device) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(device, &info) != 0 || std::string_view(info.name) != "opengl") {
      return std::nullopt;
    }
    using GetContext = void* (*)();
    using GetDisplay = void* (*)();
    using GetDrawable = unsigned long (*)();
    using QueryContext = int (*)(void*, void*, int, int*);
    using QueryExtensions = const char* (*)(void*, int);
    const auto context = Function<GetContext>("glXGetCurrentContext");
    const auto display = Function<GetDisplay>("glXGetCurrentDisplay");
    const auto drawable = Function<GetDrawable>("glXGetCurrentDrawable");
    const auto query = Function<QueryContext>("glXQueryContext");
    const auto extensions = Function<QueryExtensions>("glXQueryExtensionsString");
    BackBufferParts parts;
    parts.copy = Function<CopySubBuffer>("glXCopySubBufferMESA");
    if (!context || !display || !drawable || !query || !extensions || !parts.copy) {
      return std::nullopt;
    }
    // The renderer's context is current once it is made, and no other is ever made current.
    void* const current = context();
    parts.display = display();
    parts.drawable = drawable();
    constexpr int kScreen = 0x800C;  // GLX_SCREEN
    int screen = 0;
    if (!current || !parts.display || !parts.drawable ||
        query(parts.display, current, kScreen, &screen) != 0) {
      return std::nullopt;
    }
    const char* const names = extensions(parts.display, screen);
    if (!names || !HasName(names, "GLX_MESA_copy_sub_buffer")) return std::nullopt;
    return parts;
  }

  // Sends the window those parts of the back buffer, given from its top left corner in an output
  // `height` pixels high. The renderer's drawing must have been flushed to OpenGL.
  void Send(std::span<const SDL_Rect> parts, int height) const {
    // OpenGL counts rows from the bottom.
    for (const SDL_Rect& part : parts) {
      copy(display, drawable, part.x, height - part.y - part.h, part.w, part.h);
    }
  }

 private:
  using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);

  template <typename Pointer>
  static Pointer Function(const char* name) {
    return reinterpret_cast<Pointer>(SDL_GL_GetProcAddress(name));
  }

  static bool HasName(std::string_view names, std::string_view name) {
    for (size_t at = names.find(name); at != std::string_view::npos;
         at = names.find(name, at + 1)) {
      const size_t end = at + name.size();
      if ((at == 0 || names[at - 1] == ' ') && (end == names.size() || names[end] == ' ')) {
        return true;
      }
    }
    return false;
  }

  void* display = nullptr;
  unsigned long drawable = 0;
  CopySubBuffer copy = nullptr;
};

// The parts of a canvas `size` that the list drew within `area`, in its pixels: its own areas, or
// all of `area`.
std::vector<SDL_Rect> DrawnParts(const DrawList& list, const SDL_Rect& area, const SDL_Rect& size) {
  std::vector<SDL_Rect> parts;
  const auto add = [&](const SDL_Rect& part) {
    SDL_Rect within{};
    SDL_Rect shown{};
    if (SDL_IntersectRect(&part, &area, &within) && SDL_IntersectRect(&within, &size, &shown)) {
      parts.push_back(shown);
    }
  };
  const auto areas = list.Areas();
  if (areas.empty()) add(area);
  for (const DrawList::Area& part : areas) {
    SDL_Rect pixels{ToInt(std::floor(part.rect.min.x)), ToInt(std::floor(part.rect.min.y)), 0, 0};
    pixels.w = ToInt(std::ceil(part.rect.max.x)) - pixels.x;
    pixels.h = ToInt(std::ceil(part.rect.max.y)) - pixels.y;
    add(pixels);
  }
  return parts;
}

}  // namespace

struct Window::State {
  ~State() { Close(); }

  void OpenDesktop(const std::string& title);
  bool OpenOffscreen();
  void OpenSoftware(int width = kCanvasWidth, int height = kCanvasHeight);
  void Close();
  // A desktop window that draws in software keeps the canvas in a surface of its own, and copies
  // only what changed to the window's. False when nothing was shown.
  bool ShowOnSurface(const DrawList& list, const SDL_Rect& area);
  // A desktop window that draws through a renderer: the kept canvas is copied to the back buffer
  // and shown, whole or, where the driver allows, in the parts that changed.
  bool ShowThroughRenderer(const DrawList& list, const SDL_Rect& area);

  Vec2 OutputSize() const;
  float PixelScale() const;
  // Where the canvas lies in the output, in pixels.
  SDL_Rect Canvas() const;
  // From window coordinates, which are coarser than pixels on a dense display.
  Transform ToCanvas() const;

  bool isDesktop = false;
  bool drawsUnseen = false;
  bool hasVideo = false;
  bool drawsOnSurface = false;
  SDL_Window* window = nullptr;
  // The window's surface as last drawn to, and its size then.
  SDL_Surface* shownSurface = nullptr;
  SDL_Rect shownSize{};
  std::vector<SDL_Rect> presented;
  std::optional<BackBufferParts> backBufferParts;
  // The output's size when the back buffer last held all of a frame; empty when it holds none.
  std::optional<SDL_Point> backBufferSize;
  // Whether the next frame sends all of the back buffer, whatever it draws.
  bool sendsAllNext = false;
  Surface surface;
  std::optional<Renderer> renderer;
  std::optional<Rect> caret;
};

void Window::State::OpenDesktop(const std::string& title) {
  [[maybe_unused]] const DriverLeaksIgnored ignored;
  [[maybe_unused]] const FewRasteriserThreads fewThreads;
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // A window drawn in software shows its surface as it is, not through OpenGL, which may be
  // software too and costs far more.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
  SDL_RendererInfo info{};
  drawsOnSurface = SDL_GetRendererInfo(device, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  if (drawsOnSurface) {
    SDL_DestroyRenderer(device);
  } else {
    renderer.emplace(device);
    backBufferParts = BackBufferParts::Find(device);
  }
  isDesktop = true;
  if (drawsOnSurface) {
    const SDL_Rect canvas = Canvas();
    OpenSoftware(canvas.w, canvas.h);
  }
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

void Window::State::OpenSoftware(int width, int height) {
  renderer.reset();
  surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XBGR8888));
  SDL_Renderer* device = surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr;
  if (!device) throw std::runtime_error(fmt::format("cannot draw: {}", SDL_GetError()));
  renderer.emplace(device, surface.get());
}

void Window::State::Close() {
  if (isDesktop) wakeEventType = 0;
  renderer.reset();
  surface.reset();
  if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
  if (std::exchange(hasVideo, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::State::OutputSize() const {
  int width = kCanvasWidth;
  int height = kCanvasHeight;
  if (drawsOnSurface) {
    SDL_GetWindowSizeInPixels(window, &width, &height);
  } else if (isDesktop) {
    SDL_GetRendererOutputSize(renderer->Device(), &width, &height);
  }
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
    if (event.type == SDL_RENDER_DEVICE_RESET) {
      state->renderer->ForgetTextures();
      state->backBufferSize.reset();
    }
    if (event.type == SDL_RENDER_TARGETS_RESET) state->backBufferSize.reset();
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
  if (state->drawsOnSurface) return state->ShowOnSurface(list, pixels);
  // Without a display there is nobody to show it to.
  if (state->isDesktop) return state->ShowThroughRenderer(list, pixels);
  return state->renderer->Draw(list, canvas.w, canvas.h, pixels);
}

bool Window::State::ShowThroughRenderer(const DrawList& list, const SDL_Rect& area) {
  const SDL_Rect canvas = Canvas();
  const Vec2 output = OutputSize();
  const SDL_Point size{ToInt(output.x), ToInt(output.y)};
  const SDL_Rect all{0, 0, size.x, size.y};
  SDL_Renderer* const device = renderer->Device();
  if (!backBufferParts) {
    const bool kept = renderer->Draw(list, canvas.w, canvas.h, area);
    renderer->Show(canvas);
    SDL_RenderPresent(device);
    presented = {all};
    return kept;
  }
  // The back buffer is never swapped: it is the kept picture, drawn into where frames change. A
  // frame drawn whole sends all of it, bars included, and else only what was drawn. A new size or a
  // lost back buffer has nothing to draw a part over, and has the next frame drawn whole.
  const bool isWhole =
      area.x <= 0 && area.y <= 0 && area.x + area.w >= canvas.w && area.y + area.h >= canvas.h;
  const bool isKept = backBufferSize && backBufferSize->x == size.x && backBufferSize->y == size.y;
  presented.clear();
  if (backBufferSize && !isKept) {
    // The driver takes the window's new size only as it swaps, and until then refuses to send a
    // part of it. A swap lets it; the frame after, drawn whole, is sent as usual.
    backBufferSize.reset();
    SDL_RenderPresent(device);
    presented = {all};
    return false;
  }
  if (!isWhole && !isKept) return false;
  renderer->DrawInOutput(list, canvas, area);
  if (isWhole || std::exchange(sendsAllNext, false)) {
    presented = {all};
  } else {
    for (const SDL_Rect& part : DrawnParts(list, area, {0, 0, canvas.w, canvas.h})) {
      presented.push_back({part.x + canvas.x, part.y + canvas.y, part.w, part.h});
    }
  }
  backBufferSize = size;
  if (presented.empty()) return true;
  SDL_RenderFlush(device);
  backBufferParts->Send(presented, size.y);
  return true;
}

bool Window::State::ShowOnSurface(const DrawList& list, const SDL_Rect& area) {
  presented.clear();
  const SDL_Rect canvas = Canvas();
  if (!surface || surface->w != canvas.w || surface->h != canvas.h) {
    OpenSoftware(canvas.w, canvas.h);
  }
  if (!renderer->Draw(list, canvas.w, canvas.h, area)) return false;
  SDL_Surface* const shown = SDL_GetWindowSurface(window);
  if (!shown) {
    LogInfo("窗口无法显示: {}", SDL_GetError());
    return false;
  }
  // A new window surface, or a frame drawn whole, shows all of it with the bars.
  const SDL_Rect size{0, 0, shown->w, shown->h};
  const bool isWhole =
      area.x <= 0 && area.y <= 0 && area.x + area.w >= canvas.w && area.y + area.h >= canvas.h;
  const bool isNew = shown != shownSurface || !SDL_RectEquals(&size, &shownSize);
  shownSurface = shown;
  shownSize = size;
  if (isWhole || isNew) {
    SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 0, 0, 0));
    SDL_Rect at{canvas.x, canvas.y, canvas.w, canvas.h};
    SDL_BlitSurface(surface.get(), nullptr, shown, &at);
    presented = {size};
    return SDL_UpdateWindowSurface(window) == 0;
  }
  for (const SDL_Rect& part : DrawnParts(list, area, {0, 0, canvas.w, canvas.h})) {
    SDL_Rect to{part.x + canvas.x, part.y + canvas.y, part.w, part.h};
    SDL_BlitSurface(surface.get(), &part, shown, &to);
    presented.push_back({part.x + canvas.x, part.y + canvas.y, part.w, part.h});
  }
  if (presented.empty()) return true;
  return SDL_UpdateWindowSurfaceRects(window, presented.data(), ToInt(presented.size())) == 0;
}

std::vector<Rect> Window::Presented() const {
  std::vector<Rect> parts;
  for (const SDL_Rect& part : state->presented) {
    parts.push_back({{static_cast<float>(part.x), static_cast<float>(part.y)},
                     {static_cast<float>(part.x + part.w), static_cast<float>(part.y + part.h)}});
  }
  return parts;
}

bool Window::PresentsParts() const {
  return state->isDesktop && (state->drawsOnSurface || state->backBufferParts);
}

Bitmap Window::Shown() { return state->renderer->Read(); }

Bitmap Window::Shown(const Rect& part) {
  const SDL_Rect pixels{Rounded(part.min.x), Rounded(part.min.y), Rounded(part.Width()),
                        Rounded(part.Height())};
  return state->renderer->Read(&pixels);
}

Bitmap Window::Capture(const DrawList& list) {
  [[maybe_unused]] const DriverLeaksIgnored ignored;
  // A canvas of its own lies at the corner of its surface.
  SDL_Rect canvas = state->Canvas();
  if (state->drawsOnSurface) canvas.x = canvas.y = 0;
  // It goes through the device that shows frames, and is rare: the frame after it sends all that
  // the window shows, which leaves no doubt of what the display has.
  state->sendsAllNext = true;
  return state->renderer->Capture(list, canvas);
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
