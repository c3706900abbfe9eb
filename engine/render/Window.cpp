/*
 * Ties an SDL window to the current App, feeding SDL's events into the engine's input and giving
 * the engine a renderer, a text input platform and optional sound. Open builds these in steps and
 * registers a frame hook that runs Pump. Pump drains the SDL queue through Handle, lets WheelStep
 * add its simulated fingers, then delivers the queued pointer changes, while keys and text go to
 * the input at once. Positions are converted on arrival to output pixels with y up. The hook and
 * the text callback hold a raw pointer to Impl, so its destructor unregisters them before it frees
 * the SDL objects.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/RenderReport.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Text.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Pointer ids of the wheel's pinch, apart from the mouse (0) and fingers (from 0 up).
constexpr int kWheelAnchor = 1000;
constexpr int kWheelFinger = 1001;
// How far the pinch's moving finger starts from the other, and the zoom of one wheel step.
constexpr float kWheelRadius = 150;
constexpr float kWheelStep = 1.1f;

// One queued pointer change, its position already in engine pixels with y up.
struct PointerEvent {
  enum Kind { Down, Move, Up } kind;
  int id;
  Vector2 position;
};

}  // namespace

struct Window::Impl {
  App* app = nullptr;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  SdlRenderer* renderer = nullptr;  // owned by the engine
  std::unique_ptr<AudioOutput> audio;
  // 0 means no hook has been registered, so the destructor has none to remove.
  int hook = 0;
  bool videoStarted = false;

  std::vector<PointerEvent> pending;  // this poll's pointer changes, moves merged
  bool mouseDown = false;
  // Keyed by device and finger together, because SDL finger ids are told apart only within one
  // touch device. The value is the engine's pointer id.
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
  // The input method's unfinished text. While it is not empty, Handle keeps Escape and the editing
  // keys from the engine.
  std::string composition;

  // The wheel's pinch: notches waiting, and the gesture under way.
  float wheel = 0;
  int wheelPhase = 0;  // 0 idle, 1 fingers down, 2 moved
  Vector2 wheelAnchor, wheelDirection;
  float wheelFactor = 1;
  Vector2 mouse;  // engine coordinates

  // Also runs when Open fails halfway, so each step checks that its resource exists. The App is
  // touched only if it is still the current one, since it may be gone before the window. The null
  // renderer replaces ours first, because ours draws through the SDL renderer destroyed below.
  ~Impl() {
    if (app && App::Exists() && &App::Current() == app) {
      if (hook) app->RemoveFrameHook(hook);
      app->input().text().SetPlatform(nullptr);
      if (renderer) app->SetRenderer(std::make_unique<NullRenderer>());
    }
    // Reset by hand: members are destroyed after this body, which would close the sound after
    // SDL's video had shut down.
    audio.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  // Output pixels, which exceed the window's points on a high-density display.
  Vector2 Size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
  }
  // Window coordinates (points, y down) to engine screen pixels (y up).
  Vector2 ToEngine(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    const Vector2 size = Size();
    const float sx = size.x / std::max(1, ww), sy = size.y / std::max(1, wh);
    return {x * sx, size.y - y * sy};
  }

  // Searches from the newest entry for the same pointer. If its last change is a move, that entry
  // takes the new position and keeps its place in the queue; a down or up ends the search, so a
  // move never slips ahead of it. Down, move, move thus becomes down and one move.
  void Push(PointerEvent::Kind kind, int id, Vector2 p) {
    if (kind == PointerEvent::Move)
      for (auto it = pending.rbegin(); it != pending.rend(); ++it)
        if (it->id == id) {
          if (it->kind == PointerEvent::Move) {
            it->position = p;
            return;
          }
          break;
        }
    pending.push_back({kind, id, p});
  }

  // The lowest id not in use. A finger landing while the mouse button is held gets 1, as the mouse
  // holds 0.
  int FreeFingerId() const {
    std::set<int> used;
    if (mouseDown) used.insert(0);
    for (auto& [key, id] : fingers) used.insert(id);
    int id = 0;
    while (used.count(id)) ++id;
    return id;
  }

  void SyncScreen() {
    const Vector2 size = Size();
    // An empty size is not passed on, so the App keeps its last one.
    if (size.x > 0 && size.y > 0) app->SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
  }

  void Handle(const SDL_Event& e) {
    Input& input = app->input();
    switch (e.type) {
      case SDL_QUIT: App::Quit(); break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: App::Quit(); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED: SyncScreen(); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: app->PostFocus(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: app->PostFocus(false); break;
          case SDL_WINDOWEVENT_MINIMIZED: app->PostPause(true); break;
          case SDL_WINDOWEVENT_RESTORED: app->PostPause(false); break;
          default: break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouse = ToEngine(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        // A repeated press, or a release without a press, changes nothing, so downs and ups stay
        // paired.
        if (down == mouseDown) break;
        mouseDown = down;
        Push(down ? PointerEvent::Down : PointerEvent::Up, 0, mouse);
        break;
      }
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        // Tracked without a button too, because the wheel's pinch starts at this position.
        mouse = ToEngine(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        if (mouseDown) Push(PointerEvent::Move, 0, mouse);
        break;
      case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // SDL reports flipped scrolling with the sign reversed; this turns it back. Fractions of a
        // notch add up until WheelStep takes them.
        wheel += e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const Vector2 size = Size();
        // SDL gives finger positions as fractions of the window from 0 to 1, so they scale
        // directly to pixels.
        const Vector2 p{e.tfinger.x * size.x, size.y - e.tfinger.y * size.y};
        const auto key = std::pair(e.tfinger.touchId, e.tfinger.fingerId);
        auto it = fingers.find(key);
        if (e.type == SDL_FINGERDOWN) {
          if (it != fingers.end()) break;
          const int id = FreeFingerId();
          fingers.emplace(key, id);
          Push(PointerEvent::Down, id, p);
        } else if (it != fingers.end()) {
          Push(e.type == SDL_FINGERUP ? PointerEvent::Up : PointerEvent::Move, it->second, p);
          // Erased after the push has read the id, which the next finger may then reuse.
          if (e.type == SDL_FINGERUP) fingers.erase(it);
        }
        break;
      }
      case SDL_KEYDOWN: {
        const SDL_Keycode key = e.key.keysym.sym;
        TextInput& text = input.text();
        if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !e.key.repeat) {
          // Escape while the input method composes cancels the composition, not the screen.
          if (!(text.active() && !composition.empty())) input.PushBackKey();
          break;
        }
        // During a composition these keys edit the input method's text, so the field must not act
        // on them as well.
        if (!text.active() || !composition.empty()) break;
        using K = TextInput::Key;
        switch (key) {
          case SDLK_BACKSPACE: text.PushKey(K::Backspace); break;
          case SDLK_DELETE: text.PushKey(K::Delete); break;
          case SDLK_LEFT: text.PushKey(K::Left); break;
          case SDLK_RIGHT: text.PushKey(K::Right); break;
          case SDLK_HOME: text.PushKey(K::Home); break;
          case SDLK_END: text.PushKey(K::End); break;
          case SDLK_RETURN:
          case SDLK_KP_ENTER: text.PushKey(K::Enter); break;
          default: break;
        }
        break;
      }
      case SDL_TEXTINPUT:
        // Committed text ends the composition, so the editing keys reach the field again.
        composition.clear();
        input.text().PushText(e.text.text);
        break;
      case SDL_TEXTEDITING:
        composition = e.edit.text;
        input.text().PushComposition({e.edit.text, e.edit.start, e.edit.length});
        break;
      case SDL_TEXTEDITING_EXT:
        composition = e.editExt.text ? e.editExt.text : "";
        input.text().PushComposition({composition, e.editExt.start, e.editExt.length});
        // The receiver of this event owns its string. The composition passed above uses our copy.
        SDL_free(e.editExt.text);
        break;
      default: break;
    }
  }

  // The wheel's pinch runs over three frames: both fingers down, one moves, both up.
  void WheelStep() {
    switch (wheelPhase) {
      case 0: {
        if (wheel == 0) return;
        // Taken even if no pinch can start, so scrolling over something that cannot be dragged is
        // not replayed later. Notches that arrive during a pinch wait for the next one.
        const float notches = std::exchange(wheel, 0.0f);
        if (mouseDown || !fingers.empty()) return;
        EventSystem& events = app->events();
        GameObject* surface = GetEventHandler<IDragHandler>(events.Raycast(mouse));
        if (!surface) return;
        const Vector2 size = Size();
        // Tries right, left, up and down for the moving finger. It takes the first direction whose
        // start and end are on screen and whose start hits the same drag surface as the mouse.
        for (Vector2 d : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}}) {
          const Vector2 p = mouse + d * kWheelRadius;
          // One notch up gives 1.1, moving the finger from 150 to 165 pixels from the anchor; one
          // notch down brings it to about 136. Eight notches would give 2.14 and are held to 2, or
          // 300 pixels.
          const float factor = std::clamp(std::pow(kWheelStep, notches), 0.5f, 2.0f);
          const Vector2 end = mouse + d * (kWheelRadius * factor);
          auto inside = [&](Vector2 q) { return q.x >= 0 && q.y >= 0 && q.x <= size.x && q.y <= size.y; };
          if (!inside(p) || !inside(end) || GetEventHandler<IDragHandler>(events.Raycast(p)) != surface) continue;
          wheelAnchor = mouse;
          wheelDirection = d;
          wheelFactor = factor;
          Push(PointerEvent::Down, kWheelAnchor, wheelAnchor);
          Push(PointerEvent::Down, kWheelFinger, p);
          wheelPhase = 1;
          return;
        }
        return;
      }
      case 1:
        Push(PointerEvent::Move, kWheelFinger, wheelAnchor + wheelDirection * (kWheelRadius * wheelFactor));
        wheelPhase = 2;
        return;
      // Phase 2: the fingers lift where the move left them, so the release adds no further zoom.
      default:
        Push(PointerEvent::Up, kWheelAnchor, wheelAnchor);
        Push(PointerEvent::Up, kWheelFinger, wheelAnchor + wheelDirection * (kWheelRadius * wheelFactor));
        wheelPhase = 0;
        return;
    }
  }

  void Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    // Comes after the events so it sees the current mouse and finger state, and before delivery so
    // its pointers go out in this same pass.
    WheelStep();
    Input& input = app->input();
    for (const PointerEvent& p : pending) {
      switch (p.kind) {
        case PointerEvent::Down: input.PointerDown(p.id, p.position); break;
        case PointerEvent::Move: input.PointerMove(p.id, p.position); break;
        case PointerEvent::Up: input.PointerUp(p.id, p.position); break;
      }
    }
    pending.clear();
  }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, as the unique_ptr needs to delete it.
Window::~Window() = default;

// Needs a current App. Any early return destroys the Impl, which undoes the steps done so far;
// sound is the one part whose failure is reported without failing the call.
Result<std::unique_ptr<Window>> Window::Open(const WindowConfig& config) {
  auto impl = std::make_unique<Impl>();
  impl->app = &App::Current();
  // Touches stay touches and the mouse stays the mouse: neither is made up from the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  // Long compositions then arrive as SDL_TEXTEDITING_EXT, which Handle also accepts.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail(std::string("no video: ") + SDL_GetError());
  impl->videoStarted = true;
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (config.resizable ? SDL_WINDOW_RESIZABLE : 0);
  impl->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(1, config.width), std::max(1, config.height), flags);
  if (!impl->window) return Fail(std::string("no window: ") + SDL_GetError());
  impl->sdl = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!impl->sdl) impl->sdl = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl->sdl) return Fail(std::string("no renderer: ") + SDL_GetError());
  // SDL may turn text input on with the video subsystem; it stays off until a field becomes
  // active.
  SDL_StopTextInput();

  App& app = *impl->app;
  impl->SyncScreen();
  auto renderer = std::make_unique<SdlRenderer>(impl->sdl, true, &TextEngine::Shared());
  impl->renderer = renderer.get();
  app.SetRenderer(std::move(renderer));
  // Stays valid after the move into Window, since moving a unique_ptr does not move the object.
  Impl* self = impl.get();
  impl->hook = app.AddFrameHook(FrameStage::Poll, [self] { self->Pump(); }, -100);
  app.input().text().SetPlatform([self](bool active, Rect area) {
    if (!active) {
      SDL_StopTextInput();
      // Leftover composition text would block the editing keys when the next field becomes active.
      self->composition.clear();
      return;
    }
    // The field's rectangle in window coordinates, for the candidate window.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(self->window, &ww, &wh);
    const Vector2 size = self->Size();
    const float sx = std::max(1, ww) / std::max(1.0f, size.x), sy = std::max(1, wh) / std::max(1.0f, size.y);
    // The reverse of ToEngine: SDL wants the top edge with y down, hence yMax. With 1600x1200
    // pixels on 800x600 points, a field at (200, 100) sized 400x60 becomes (100, 520) sized
    // 200x30.
    SDL_Rect rect{static_cast<int>(area.x * sx), static_cast<int>((size.y - area.yMax()) * sy),
                  static_cast<int>(area.width * sx), static_cast<int>(area.height * sy)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
  });
  if (config.audio) {
    auto audio = AudioOutput::Open();
    if (audio) impl->audio = std::move(*audio);
    else ReportRenderProblem("audio", "no sound: " + audio.error());
  }
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

int Window::width() const { return static_cast<int>(impl_->Size().x); }
int Window::height() const { return static_cast<int>(impl_->Size().y); }
SdlRenderer& Window::renderer() { return *impl_->renderer; }
uint32_t Window::id() const { return SDL_GetWindowID(impl_->window); }
// Null when sound was not requested or could not be opened.
AudioOutput* Window::audio() { return impl_->audio.get(); }
void Window::Pump() { impl_->Pump(); }

// Renders at the window's output size through a separate offscreen renderer instead of reading
// back the window, sharing the same text engine.
Bitmap Window::Screenshot() {
  OffscreenRenderer offscreen(width(), height(), &TextEngine::Shared());
  return offscreen.Capture();
}

}  // namespace engine
