/*
 * Follows input from SDL's event queue through the engine's window to the objects on the screen.
 * The helpers fill in an event and push it, and the next Step lets the engine take it up, so a
 * press, a move and a release that must count separately need a step between them. Three
 * coordinate systems meet here: mouse events use window pixels with y down, finger events use
 * fractions of the window, and world rectangles have y up. One test drags and pinches a map, the
 * other sends Escape and clicks through two stacked popups.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "app/Boot.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Window.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BackKeyActionManager.h"
#include "framework/CommonPopup.h"
#include "framework/GlobalCanvas.h"
#include "framework/ScreenFixture.h"
#include "framework/ScrollZoomInputUI.h"

namespace Vantor::testing {
namespace {

using engine::GameObject;
using engine::Vector2;

// A screen of the game in the program's window on SDL's dummy video driver, pressed through
// the events the system would send: the mouse, fingers and the keyboard.
class WindowEventsTest : public ScreenFixture {
 protected:
  void SetUp() override {
    // SDL reads these variables when it starts its video and audio, so they must be set before the
    // window is opened. The last argument replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ScreenFixture::SetUp();
    engine::WindowConfig config;
    config.audio = false;
    auto opened = engine::Window::Open(config);
    // If this fails, gtest skips the test body but still runs TearDown, where resetting the null
    // window does nothing.
    ASSERT_TRUE(opened) << opened.error();
    window = std::move(*opened);
    Step();
  }
  void TearDown() override {
    // The window goes before the fixture beneath it, the reverse of the order in SetUp.
    window.reset();
    ScreenFixture::TearDown();
  }

  // A map on the screen as the battle field has one: a surface that pans with one finger and
  // zooms with two, over content larger than the screen.
  ScrollZoomInputUI& AddMap() {
    GameObject& canvas = engine::testing::UiDriver::Get("Screen/Canvas");
    auto& surfaceObject = GameObject::Create("Surface", &canvas);
    surfaceObject.transform().Stretch();
    surfaceObject.AddComponent<engine::Image>().color = engine::Color::FromBytes(200, 220, 200);
    auto& zoom = GameObject::Create("ZoomLayer", &surfaceObject);
    zoom.transform().Stretch();
    auto& content = GameObject::Create("Content", &zoom);
    // Far larger than the screen in both directions, so that a drag has room to move it.
    content.transform().sizeDelta = {3000, 4000};
    auto& surface = surfaceObject.AddComponent<ScrollZoomInputUI>();
    surface._scrollContent = content.transform();
    surface._zoomLayer = zoom.transform();
    // With no glide after the release, the map moves no further than the pointer did, and the drag
    // test can set an upper limit.
    surface.InertialScrollSustainRate = 0;
    Step(2);
    return surface;
  }

  // Window coordinates (y down) of an object's centre.
  static std::pair<int, int> WindowPoint(const GameObject& object) {
    // World y grows upwards and window y downwards, so y is taken from the screen height: on a
    // screen 960 high, a centre at y 200 becomes 760. Dropping the fraction does not matter for a
    // point in the middle of a button.
    const engine::Rect r = object.transform().WorldRect();
    return {static_cast<int>(r.center().x), static_cast<int>(engine::Screen::Height() - r.center().y)};
  }
  // SDL_Event is a union, so a move fills its motion member and a press or release its button
  // member. The mask marks the left button as held during a move, and any type other than a move
  // or a press is sent as a release.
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
  // Takes window pixels and divides them by the screen size, because SDL reports fingers from 0 to
  // 1: x 270 on a screen 540 wide becomes 0.5. The touch id is the same for every call, so the
  // fingers belong to one device and differ only in their finger id.
  static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 3;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x / static_cast<float>(engine::Screen::Width());
    e.tfinger.y = y / static_cast<float>(engine::Screen::Height());
    SDL_PushEvent(&e);
  }
  static void Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.state = SDL_PRESSED;
    SDL_PushEvent(&e);
  }
  void Click(const GameObject& object) {
    auto [x, y] = WindowPoint(object);
    Mouse(SDL_MOUSEBUTTONDOWN, x, y);
    // Keeps the press and the release in separate steps.
    Step();
    Mouse(SDL_MOUSEBUTTONUP, x, y);
    Step();
  }

  std::unique_ptr<engine::Window> window;
};

TEST_F(WindowEventsTest, TheMouseDragsTheMapAndTwoFingersPinchIt) {
  // The positions below are written for a window this wide, so another width ends the test here.
  ASSERT_EQ(engine::Screen::Width(), 540) << "the window's size is the screen's";
  ScrollZoomInputUI& map = AddMap();
  const engine::RectTransform& content = *map._scrollContent;
  const float startY = content.WorldRect().center().y;
  Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
  Step();
  // Ten moves of 10 pixels each, from 480 down to 380 in window coordinates. Up in the window is
  // up in the world too, so the distance measured afterwards is positive.
  for (int y = 470; y >= 380; y -= 10) {
    Mouse(SDL_MOUSEMOTION, 270, y);
    Step();
  }
  Mouse(SDL_MOUSEBUTTONUP, 270, 380);
  Step(2);
  // The drag begins past the threshold, so a few of its first pixels are not the map's.
  const float moved = content.WorldRect().center().y - startY;
  EXPECT_GT(moved, 70.0f) << "dragged 100 pixels up";
  EXPECT_LE(moved, 100.5f);

  EXPECT_NEAR(map.CurrentZoomRate(), 1.0f, 1e-3f);
  Finger(SDL_FINGERDOWN, 1, 170, 480);
  Finger(SDL_FINGERDOWN, 2, 370, 480);
  Step();
  EXPECT_EQ(engine::Input::TouchCount(), 2);
  // Each pass moves both fingers 10 pixels outwards, ending at 120 and 420. The distance grows
  // from 200 to 300, so the zoom can reach at most 300 / 200 = 1.5; the lower limit leaves room
  // for the part spent before the pinch takes hold.
  for (int k = 1; k <= 5; ++k) {
    Finger(SDL_FINGERMOTION, 1, 170.0f - 10 * k, 480);
    Finger(SDL_FINGERMOTION, 2, 370.0f + 10 * k, 480);
    Step();
  }
  Finger(SDL_FINGERUP, 1, 120, 480);
  Finger(SDL_FINGERUP, 2, 420, 480);
  Step(2);
  EXPECT_GT(map.CurrentZoomRate(), 1.3f) << "the fingers spread from 200 to 300 pixels apart";
  EXPECT_LE(map.CurrentZoomRate(), 1.5f + 1e-3f);
  EXPECT_EQ(engine::Input::TouchCount(), 0);
}

TEST_F(WindowEventsTest, EscapeIsTheBackKeyWhichLeavesThePopupsOpenAndAClickPressesTheOneBelow) {
  int backs = 0;
  engine::App::Current().input().AddBackKeyListener([&] { ++backs; });
  std::vector<std::string> calls;
  CommonPopup& below = GlobalCanvas::OpenConfirmPopup("Below", "The first popup", "", std::nullopt, std::nullopt, {},
                                                      [&] { calls.push_back("below ok"); },
                                                      [&] { calls.push_back("below cancel"); });
  SettlePopup();
  // Closing a popup ends its object. A Ref then turns false, which the check on the lower popup
  // uses at the end, whereas the plain reference could no longer be used.
  const engine::Ref<CommonPopup> belowRef(below);
  CommonPopup& top = GlobalCanvas::OpenConfirmPopup("Top", "The second popup", "", std::nullopt, std::nullopt, {},
                                                    [&] { calls.push_back("top ok"); },
                                                    [&] { calls.push_back("top cancel"); });
  SettlePopup();
  const engine::Ref<CommonPopup> topRef(top);
  ASSERT_EQ(BackKeyActionManager::BackKeyActionRegisterStack().size(), 2u);

  Key(SDLK_ESCAPE);
  Step();
  SettlePopup();
  EXPECT_EQ(backs, 1) << "Escape arrives as the back key";
  // Neither the OK nor the cancel callback of either popup has run.
  EXPECT_TRUE(calls.empty()) << "the game acts on the back key nowhere";
  EXPECT_TRUE(topRef) << "the top popup stays open";
  EXPECT_EQ(BackKeyActionManager::BackKeyActionRegisterStack().size(), 2u);

  // The top popup has to go first; the next click can then reach the button of the one below. The
  // recorded calls confirm that order.
  Click(topRef->_okButton->gameObject());
  SettlePopup();
  Click(belowRef->_okButton->gameObject());
  SettlePopup();
  EXPECT_EQ(calls, (std::vector<std::string>{"top ok", "below ok"}));
  EXPECT_FALSE(belowRef) << "closed by its OK";
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
}

}  // namespace
}  // namespace Vantor::testing
