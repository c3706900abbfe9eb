/*
 * Runs a window on SDL's dummy drivers and checks that system events reach the engine as screen
 * size, pointer, touches, wheel, back key, quit and text. A test builds objects under one canvas,
 * pushes hand-made SDL events into SDL's queue and calls Step, in which the window reads them.
 * Events pushed between two steps arrive in the same frame, so the placing of the steps decides
 * what counts as one move. A pixel covers two canvas units at first, as 540 by 960 pixels show
 * 1080 by 1920 units.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Input.h"
#include "engine/core/TextInput.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "RenderFixtures.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Zooms its object as the game's pan-and-zoom surface does: while two fingers drag, by the
// ratio of their distance now to their distance a move ago.
class PinchSurface : public Component, public IDragHandler, public IBeginDragHandler, public IPointerDownHandler {
 public:
  float zoom = 1;
  int pinches = 0;
  void OnPointerDown(PointerEventData&) override {}
  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData&) override {
    // Each of the two fingers may raise its own drag in a frame, and both would read the same two
    // touches. The frame number lets only the first through, or one move from 200 to 300 pixels
    // would count twice, as 1.5 * 1.5 = 2.25.
    if (Input::TouchCount() != 2 || frame_ == Time::FrameCount()) return;
    frame_ = Time::FrameCount();
    Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    // Taking a finger's last movement off its position gives where it was before. Fingers now at
    // 120 and 420 that moved by -50 and +50 were at 170 and 370, so before is 200 and the zoom
    // grows by 300 / 200 = 1.5.
    const float before = Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    if (before > 0) zoom *= Vector2::Distance(a.position, b.position) / before;
    ++pinches;
  }

 private:
  int frame_ = -1;
};

// A window on SDL's dummy video driver, with events pushed as the system would send them.
class WindowInputTest : public EngineFixture {
 protected:
  void Configure(AppConfig& c) override {
    c.screenWidth = 100;  // the window's size must win
    c.screenHeight = 100;
  }
  void SetUp() override {
    // SDL chooses its drivers from the environment when a subsystem starts, so both are set before
    // the window opens.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EngineFixture::SetUp();
    LoadEmptyScene();
    WindowConfig config;
    config.audio = false;
    auto opened = Window::Open(config);
    ASSERT_TRUE(opened) << opened.error();
    window = std::move(*opened);
    canvas = &MakeCanvas("Canvas");
  }
  void TearDown() override {
    window.reset();
    EngineFixture::TearDown();
  }

  // Window coordinates (y down) of an object's centre.
  static std::pair<int, int> WindowPoint(const GameObject& obj) {
    // World y grows upwards and window y downwards, hence the flip: a centre at world y 580 of 960
    // is at window y 380.
    Rect r = obj.transform().WorldRect();
    return {static_cast<int>(r.center().x), static_cast<int>(Screen::Height() - r.center().y)};
  }
  static void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&e);
  }
  static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = finger;
    // SDL gives finger positions as fractions of the window, so pixels are divided by the screen
    // size: x 270 of 540 becomes 0.5.
    e.tfinger.x = x / Screen::Width();
    e.tfinger.y = y / Screen::Height();
    SDL_PushEvent(&e);
  }
  static void Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.state = SDL_PRESSED;
    SDL_PushEvent(&e);
  }

  std::unique_ptr<Window> window;
  GameObject* canvas = nullptr;
};

TEST_F(WindowInputTest, TheWindowSetsTheScreenSizeAndDrawsEachFrame) {
  EXPECT_EQ(Screen::Width(), 540);
  EXPECT_EQ(Screen::Height(), 960);
  Step(3);
  EXPECT_EQ(window->renderer().frames(), 3);
}

TEST_F(WindowInputTest, AResizedWindowResizesTheScreenTheCanvasesScaleTo) {
  auto& object = Child(*canvas, "Box", {0, 0}, {1080, 1920});
  object.AddComponent<Image>();
  SDL_Window* sdlWindow = SDL_GetWindowFromID(window->id());
  ASSERT_TRUE(sdlWindow);
  SDL_SetWindowSize(sdlWindow, 1080, 1920);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.windowID = window->id();
  e.window.data1 = 1080;
  e.window.data2 = 1920;
  SDL_PushEvent(&e);
  Step();
  EXPECT_EQ(Screen::Width(), 1080);
  EXPECT_EQ(Screen::Height(), 1920);
  EXPECT_EQ(object.transform().WorldRect().width, 1080) << "the canvas scales at 1 now";
}

TEST_F(WindowInputTest, AClickPressesTheButtonUnderTheMouse) {
  auto& object = Child(*canvas, "Button", {0, 200}, {400, 160});
  object.AddComponent<Image>();
  int clicks = 0;
  object.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
  auto [x, y] = WindowPoint(object);
  // Press and release come in separate frames, so the press can be seen through GetMouseButtonDown
  // before the release makes the click.
  Mouse(SDL_MOUSEBUTTONDOWN, x, y);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Mouse(SDL_MOUSEBUTTONUP, x, y);
  Step();
  EXPECT_EQ(clicks, 1);
  // Elsewhere, nothing.
  Mouse(SDL_MOUSEBUTTONDOWN, x, y + 300);
  // The button is 160 units or 80 pixels high, so a point 300 pixels below its centre misses it.
  Step();
  Mouse(SDL_MOUSEBUTTONUP, x, y + 300);
  Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInputTest, ADragMovesAScrollersContent) {
  auto& view = Child(*canvas, "Scroll", {0, 0}, {600, 600});
  view.AddComponent<Image>();
  auto& content = Child(view, "Content", {0, 0}, {600, 2000});
  auto& scroll = view.AddComponent<ScrollRect>();
  scroll.content = &content.transform();
  scroll.viewport = &view.transform();
  scroll.horizontal = false;
  Step();
  const float before = content.transform().anchoredPosition.y;
  auto [x, y] = WindowPoint(view);
  Mouse(SDL_MOUSEBUTTONDOWN, x, y);
  Step();
  Mouse(SDL_MOUSEMOTION, x, y - 20);  // past the drag threshold: the drag begins here
  Step();
  // Many moves in one poll are one move of the pointer: the drag keeps up with the mouse.
  for (int k = 1; k <= 10; ++k) Mouse(SDL_MOUSEMOTION, x, y - 20 - 10 * k);
  Step();
  // The drag is measured from where it began, at y - 20, to y - 120: 100 pixels or 200 units, not
  // the 240 that counting the first 20 pixels would give.
  EXPECT_NEAR(content.transform().anchoredPosition.y - before, 200.0f, 0.5f)
      << "a window pixel is two canvas units (540 for 1080)";
  Mouse(SDL_MOUSEMOTION, x, y - 170);
  Step();
  Mouse(SDL_MOUSEBUTTONUP, x, y - 170);
  Step();
  EXPECT_GE(content.transform().anchoredPosition.y - before, 300.0f);
}

TEST_F(WindowInputTest, TwoFingersPinchAndTheWheelZoomsWhereThePanSurfaceListens) {
  auto& object = Child(*canvas, "Map", {0, 0}, {1000, 1600});
  object.AddComponent<Image>();
  auto& surface = object.AddComponent<PinchSurface>();
  Finger(SDL_FINGERDOWN, 1, 170, 480);
  Finger(SDL_FINGERDOWN, 2, 370, 480);
  Step();
  EXPECT_EQ(Input::TouchCount(), 2);
  Finger(SDL_FINGERMOTION, 1, 120, 480);
  Finger(SDL_FINGERMOTION, 2, 420, 480);
  Step();
  Finger(SDL_FINGERUP, 1, 120, 480);
  Finger(SDL_FINGERUP, 2, 420, 480);
  Step(2);
  EXPECT_NEAR(surface.zoom, 1.5f, 1e-3f);
  EXPECT_EQ(Input::TouchCount(), 0);

  surface.zoom = 1;
  // The wheel event below is given no position, so the pointer is first put over the surface.
  Mouse(SDL_MOUSEMOTION, 270, 480);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  wheel.wheel.preciseY = 1;
  SDL_PushEvent(&wheel);
  // The wheel is played as two fingers that touch, move and lift, which takes several frames;
  // hence four steps before the result is read.
  Step(4);
  EXPECT_NEAR(surface.zoom, 1.1f, 1e-3f);
  EXPECT_EQ(Input::TouchCount(), 0) << "the wheel's fingers are lifted";
  wheel.wheel.y = -2;
  wheel.wheel.preciseY = -2;
  SDL_PushEvent(&wheel);
  Step(4);
  // One notch forward multiplies by 1.1 and two notches back divide by 1.1 * 1.1 = 1.21. Starting
  // from the 1.1 left above, that gives about 0.909.
  EXPECT_NEAR(surface.zoom, 1.1f / 1.21f, 1e-3f);
}

TEST_F(WindowInputTest, TheWheelOverNothingThatDragsPressesNothing) {
  auto& object = Child(*canvas, "Button", {0, 0}, {1000, 1600});
  object.AddComponent<Image>();
  int clicks = 0;
  object.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
  Mouse(SDL_MOUSEMOTION, 270, 480);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  wheel.wheel.preciseY = 1;
  SDL_PushEvent(&wheel);
  // As many frames as the zoom test gives the wheel, so a press and release sent to the button
  // would have shown up as a click by now.
  Step(4);
  EXPECT_EQ(clicks, 0);
}

TEST_F(WindowInputTest, EscapeIsTheBackKeyAndClosingTheWindowQuits) {
  int backs = 0;
  app().input().AddBackKeyListener([&] { ++backs; });
  Key(SDLK_ESCAPE);
  Step();
  EXPECT_EQ(backs, 1);
  EXPECT_TRUE(Input::GetBackKeyDown());
  Step();
  EXPECT_FALSE(Input::GetBackKeyDown());
  EXPECT_EQ(backs, 1);

  EXPECT_FALSE(app().QuitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  Step();
  EXPECT_TRUE(app().QuitRequested());
}

TEST_F(WindowInputTest, TypedTextAndCompositionReachTheFocusedField) {
  std::string committed;
  std::vector<TextInput::Composition> compositions;
  std::vector<TextInput::Key> keys;
  int backs = 0;
  app().input().AddBackKeyListener([&] { ++backs; });
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, "lost", sizeof e.text.text);
  SDL_PushEvent(&e);
  Step();  // no field has focus: nothing is kept for a later one
  const int focus = app().input().text().Begin({0, 0, 200, 50}, {[&](const std::string& t) { committed += t; },
                                                                   [&](const auto& c) { compositions.push_back(c); },
                                                                   [&](TextInput::Key k) { keys.push_back(k); }});
  EXPECT_TRUE(SDL_IsTextInputActive());
  e = {};
  e.type = SDL_TEXTEDITING;
  SDL_strlcpy(e.edit.text, "にほん", sizeof e.edit.text);
  // The position counts characters, not bytes: 3 is the end of this text, which takes 9 bytes in
  // UTF-8.
  e.edit.start = 3;
  SDL_PushEvent(&e);
  Key(SDLK_ESCAPE);  // cancels the composition, not the screen
  e = {};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, "日本", sizeof e.text.text);
  SDL_PushEvent(&e);
  Key(SDLK_BACKSPACE);
  // All four events are read in one step, so their order in the queue matters. Escape comes while
  // the composition is open and reaches neither keys nor the back listener; Backspace comes after
  // the commit and is passed on.
  Step();
  EXPECT_EQ(committed, "日本");
  ASSERT_EQ(compositions.size(), 1u);
  EXPECT_EQ(compositions[0], (TextInput::Composition{"にほん", 3, 0}));
  EXPECT_EQ(keys, std::vector<TextInput::Key>{TextInput::Key::Backspace});
  EXPECT_EQ(backs, 0);
  app().input().text().End(focus);
  EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
