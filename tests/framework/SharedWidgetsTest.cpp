/*
 * Builds shared widgets in code, fills their references by hand, and checks the text, colours,
 * visibility, scroll position or timing that results. Simple widgets are called directly and read
 * at once, while the slider, dropdown, tap effect and animation wait need frames, run by Step,
 * before their outcome can be read. The dropdown and tap effect fixtures prepare templates in
 * SetUp; their tests then open lists or touch the screen and inspect the objects made from them.
 * Timed checks count frames on both sides of a half-second limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "WidgetScene.h"
#include "engine/async/Task.h"
#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Template.h"
#include "engine/ui/UiParticle.h"
#include "framework/AspectFitter.h"
#include "framework/Badge.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/CustomSlider.h"
#include "framework/DropdownItemModifier.h"
#include "framework/DropdownPositionAdjuster.h"
#include "framework/HighlightableTabWithIndex.h"
#include "framework/SelectableTab.h"
#include "framework/TapEffecter.h"
#include "framework/ToggleableObject.h"
#include "framework/WaitUntilAnimationFinished.h"
#include "util/Constant.h"

namespace Vantor::testing {
namespace {

using engine::Vector2;
using WidgetsTest = WidgetFixture;

TEST_F(WidgetsTest, ABadgeHidesAtZeroAndCapsAtNinetyNine) {
  auto& badge = Panel("Badge", {40, 40}).AddComponent<Badge>();
  badge._count = engine::GameObject::Create("Count", &badge.gameObject()).AddComponent<engine::Label>();
  struct Case {
    int count;
    const char* text;  // null: hidden
  };
  // Hiding counts stand between showing ones, so the badge must also come back after being hidden:
  // 0 hides it and 99 has to show it again. 99 and 100 are the two sides of the cap.
  for (Case c : {Case{1, "1"}, Case{0, nullptr}, Case{99, "99"}, Case{-3, nullptr}, Case{100, "99+"},
                 Case{12345, "99+"}}) {
    SCOPED_TRACE(c.count);
    badge.UpdateView(c.count);
    EXPECT_EQ(badge.gameObject().activeSelf(), c.text != nullptr);
    if (c.text) {
      EXPECT_EQ(badge._count->text, c.text);
    }
  }
}

TEST_F(WidgetsTest, AnAspectFitterMatchesTheShorterSideOfScreensLongerThanSixteenToNine) {
  struct Case {
    int width, height;
    float match;  // 0 width, 1 height
  };
  // Screens longer than 16:9 match the shorter side: 2000x1000 has a ratio of 2, so height (1),
  // and 900x1950 has about 2.17, so width (0). Others match the longer side: 1600x1200 gives width
  // and 900x1200 height. Exactly 16:9 counts as not longer, so 1920x1080 gives width, and a square
  // is treated like a portrait screen.
  for (Case c : {Case{2000, 1000, 1}, Case{1600, 1200, 0}, Case{900, 1950, 0}, Case{900, 1200, 1},
                 Case{1920, 1080, 0}, Case{1080, 1920, 1}, Case{1000, 1000, 1}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(AspectFitter::MatchFor(c.width, c.height), c.match);
    app().SetScreenSize(c.width, c.height);
    auto& root = engine::GameObject::Create("Overlay");
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    // 0.5 is neither of the expected results, so the check below passes only if the fitter wrote
    // the scaler itself. No frame runs in between, so it must do so as it is added.
    scaler.matchWidthOrHeight = 0.5f;
    root.AddComponent<AspectFitter>();
    EXPECT_EQ(scaler.matchWidthOrHeight, c.match);
    engine::Destroy(root);
  }
}

TEST_F(WidgetsTest, TabsAndTogglesShowTheirFocusAndState) {
  auto& tab = Panel("Tab", {200, 80}).AddComponent<SelectableTab>();
  tab._base = tab.GetComponent<engine::Image>();
  tab._frame = Panel("Frame", {200, 80}, {}, &tab.gameObject()).GetComponent<engine::Image>();
  tab.SetFocus(true);
  EXPECT_TRUE(tab._frame->gameObject().activeSelf());
  EXPECT_EQ(tab._base->color, Constant::Ui::FocusedBaseColor);
  tab.SetFocus(false);
  EXPECT_FALSE(tab._frame->gameObject().activeSelf());
  EXPECT_EQ(tab._base->color, Constant::Ui::UnfocusedBaseColor);

  using Tab = HighlightableTabWithIndex;
  auto& indexed = Panel("Indexed", {200, 80}).AddComponent<Tab>();
  auto image = [&](const char* name) { return Panel(name, {200, 80}, {}, &indexed.gameObject()).GetComponent<engine::Image>(); };
  indexed._firstBaseImage = image("FirstBase");
  indexed._firstFrameImage = image("FirstFrame");
  indexed._middleBaseImage = image("MiddleBase");
  indexed._middleFrameImage = image("MiddleFrame");
  indexed._lastBaseImage = image("LastBase");
  indexed._lastFrameImage = image("LastFrame");
  indexed._text = engine::GameObject::Create("Text", &indexed.gameObject()).AddComponent<engine::Label>();
  indexed._textFocusedMaterial = std::make_shared<engine::Material>(engine::Material{"focused"});
  indexed._textUnfocusedMaterial = std::make_shared<engine::Material>(engine::Material{"unfocused"});
  // Names the active children in the order they were created, with a space after each name. The
  // label is left out because only the base and frame images depend on the category.
  auto shown = [&] {
    std::string s;
    for (auto& child : indexed.gameObject().children())
      if (child->activeSelf() && child->name() != "Text") s += child->name() + " ";
    return s;
  };
  // Init alone shows both images of the chosen pair; it takes SetFocus(false) to hide the frame,
  // and the base stays visible either way.
  indexed.Init(Tab::IndexCategory::Middle);
  EXPECT_EQ(shown(), "MiddleBase MiddleFrame ");
  indexed.SetFocus(false);
  EXPECT_EQ(shown(), "MiddleBase ");
  EXPECT_EQ(indexed._middleBaseImage->color, Tab::UnfocusedBaseColor);
  EXPECT_EQ(indexed._text->material->name, "unfocused");
  EXPECT_EQ(indexed._text->color, Tab::UnfocusedTextColor);
  indexed.SetFocus(true);
  EXPECT_EQ(shown(), "MiddleBase MiddleFrame ");
  EXPECT_EQ(indexed._middleBaseImage->color, Tab::FocusedBaseColor);
  EXPECT_EQ(indexed._text->material->name, "focused");
  EXPECT_EQ(indexed._text->color, engine::Color::FromBytes(67, 30, 10));
  // 7 selects none of the three pairs, so Init hides all six images. SetFocus still works on the
  // last pair, but it switches only the frame's visibility: LastFrame appears alone, while
  // LastBase takes the focused colour although it remains hidden.
  indexed.Init(static_cast<Tab::IndexCategory>(7));
  EXPECT_EQ(shown(), "") << "another value shows no pair";
  indexed.SetFocus(true);
  EXPECT_EQ(shown(), "LastFrame ") << "and keeps the last pair as the displayed one";
  EXPECT_EQ(indexed._lastBaseImage->color, Tab::FocusedBaseColor);

  auto& toggle = Panel("Toggle", {50, 50}).AddComponent<ToggleableObject>();
  toggle._onImage = &Panel("On", {50, 50}, {}, &toggle.gameObject());
  toggle._offImage = &Panel("Off", {50, 50}, {}, &toggle.gameObject());
  for (bool on : {true, false}) {
    toggle.SetIsOn(on);
    EXPECT_EQ(toggle._onImage->activeSelf(), on);
    EXPECT_EQ(toggle._offImage->activeSelf(), !on);
  }
}

TEST_F(WidgetsTest, ACustomSliderReportsItsReleaseAfterItsOwnHandling) {
  auto& slider = Panel("Slider", {800, 60}).AddComponent<CustomSlider>();
  std::vector<std::string> log;
  slider.onValueChanged.AddListener([&](float) { log.push_back("changed"); });
  // Records the state at the moment of the callback. If it ran before the slider's own release
  // handling, IsPressed would still be true and " pressed" would end up in the log.
  slider.OnPointerUpCallback = [&](engine::PointerEventData&) {
    log.push_back(std::string("released at ") + std::to_string(std::lround(slider.value() * 100)) +
                  (slider.IsPressed() ? " pressed" : ""));
  };
  // A tap at 0.3 of the width should set the value to about 0.3; times 100 and rounded this logs
  // 30, which keeps float error out of the compared text.
  engine::Rect r = slider.transform().WorldRect();
  engine::testing::UiDriver([this] { Step(); }).TapAt({r.x + r.width * 0.3f, r.center().y});
  EXPECT_EQ(log, (std::vector<std::string>{"changed", "released at 30"}));
}

// A dropdown whose list shows four items of 100 units at a time.
class DropdownTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    auto& d = Panel("Dropdown", {400, 80});
    dropdown = &d.AddComponent<engine::Dropdown>();
    engine::Ref<engine::Dropdown> self(dropdown);
    // The list is 400 high and an item 100, which gives the four visible rows. The adjuster sits
    // on the list itself, so a newly built list gets its own, pointed back at the dropdown whose
    // selection it has to centre.
    dropdown->listTemplate = [self](engine::GameObject& parent) -> engine::GameObject& {
      auto& list = engine::GameObject::Create("List", &parent);
      list.transform().sizeDelta = {400, 400};
      list.AddComponent<engine::Image>();
      auto& content = engine::GameObject::Create("Content", &list);
      list.AddComponent<engine::ScrollRect>().content = &content.transform();
      list.GetComponent<engine::ScrollRect>()->horizontal = false;
      list.AddComponent<DropdownPositionAdjuster>()._dropdown = self;
      return list;
    };
    dropdown->itemTemplate = [this](engine::GameObject& parent) -> engine::GameObject& {
      auto& item = engine::GameObject::Create("Item", &parent);
      item.transform().sizeDelta = {0, 100};
      auto& text = engine::GameObject::Create("Text", &item).AddComponent<engine::Label>();
      item.AddComponent<engine::DropdownItem>().text = text;
      auto& modifier = item.AddComponent<DropdownItemModifier>();
      modifier._itemText = text;
      // Runs once for an item and depends on its label being filled already, since it both records
      // the text and compares it with the selected option's. The selected item turns red and the
      // others black.
      modifier._onStart.AddListener([this](engine::Label& label) {
        started.push_back(label.text);
        label.color = label.text == dropdown->options[dropdown->value()].text ? engine::Color(1, 0, 0) : engine::Color::Black();
      });
      return item;
    };
  }
  // Replaces the options, so one test can open several lists in turn. The value has to be set
  // before Show, because the item hook and the position adjuster read the selection while the list
  // is being built; the Step then lets them run. Texts count up from 2000, so option 5 reads
  // "2005".
  void Open(int options, int selected) {
    dropdown->ClearOptions();
    std::vector<std::string> texts;
    for (int i = 0; i < options; ++i) texts.push_back(std::to_string(2000 + i));
    dropdown->AddOptions(texts);
    dropdown->SetValueWithoutNotify(selected);
    dropdown->Show();
    Step();
  }
  // Dereferences the dropdown's current list, so it is meant to be called between Open and Hide.
  engine::ScrollRect& ListScroll() const { return *dropdown->list()->GetComponent<engine::ScrollRect>(); }

  engine::Dropdown* dropdown = nullptr;
  // Item texts in the order the start hook received them.
  std::vector<std::string> started;
};

TEST_F(DropdownTest, TheOpenedListCentresTheSelectedOption) {
  // Option 5 has its centre at 550 units; bringing that to the middle of a 400-unit view scrolls
  // by 550 - 200 = 350, and 350 of the 600 hidden units leaves 1 - 350/600. The ends are clamped:
  // option 0 would need -150 and stays at the top (1), while options 8 and 9 would need 650 and
  // 750 and stop at the bottom (0).
  struct Case {
    int options, selected;
    float position;  // vertical, 1 the top
  };
  // Ten options: 1000 units of content, 600 of them hidden.
  for (Case c : {Case{10, 0, 1}, Case{10, 5, 1 - 350.0f / 600}, Case{10, 9, 0}, Case{10, 8, 0}}) {
    SCOPED_TRACE(c.selected);
    Open(c.options, c.selected);
    EXPECT_NEAR(ListScroll().verticalNormalizedPosition(), c.position, 1e-4);
    dropdown->Hide();
    Step();
  }
}

TEST_F(DropdownTest, AListAsHighAsItsViewportOpensAtTheTop) {
  for (int selected : {0, 1, 2, 3}) {
    SCOPED_TRACE(selected);
    Open(4, selected);
    // Four items of 100 fill the 400-unit viewport exactly, so there is no hidden height to divide
    // by and the content must stay at its origin whichever option is selected.
    EXPECT_EQ(ListScroll().content->rect().height, 400);
    EXPECT_EQ(ListScroll().content->anchoredPosition, (Vector2{0, 0}));
    dropdown->Hide();
    Step();
  }
  Open(1, 0);  // the selected option's centre is the viewport's: 0 / 0 before the mend
  EXPECT_TRUE(std::isfinite(ListScroll().content->anchoredPosition.y));
  EXPECT_EQ(ListScroll().content->anchoredPosition.y, 0);

  // Calls the calculation without a dropdown, to reach inputs the opened lists above don't give:
  // content shorter than its viewport (300 in 400) and no options at all. Where nothing can scroll
  // the answer is the top, 1.
  struct Case {
    float content, viewport;
    int options, selected;
  };
  for (Case c : {Case{400, 400, 4, 3}, Case{400, 400, 4, 0}, Case{100, 100, 1, 0}, Case{300, 400, 3, 2},
                 Case{400, 400, 0, 0}})
    EXPECT_EQ(DropdownPositionAdjuster::CenteredScrollPosition(c.content, c.viewport, c.options, c.selected), 1);
}

TEST_F(DropdownTest, EachItemIsHandedToTheScreenOnceFilled) {
  Open(3, 1);
  // The texts prove that the hook came after filling, and the list's length that it came once per
  // item. With option 1 selected, only the middle colour below is red.
  EXPECT_EQ(started, (std::vector<std::string>{"2000", "2001", "2002"}));
  std::vector<engine::Color> colours;
  for (auto* item : dropdown->list()->GetComponentsInChildren<engine::DropdownItem>()) colours.push_back(item->text->color);
  EXPECT_EQ(colours, (std::vector<engine::Color>{engine::Color::Black(), {1, 0, 0}, engine::Color::Black()}));
}

// A tap effect of one particle system lasting half a second, placed on an effect layer.
class TapEffectTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    layer = &engine::GameObject::Create("Effects", canvasObject);
    layer->transform().Stretch();
    auto& effect = engine::MakeTemplate(
        [](engine::GameObject& parent) -> engine::GameObject& {
          auto& e = engine::GameObject::Create("Tap", &parent);
          e.AddComponent<engine::UiParticle>();
          auto& system = engine::GameObject::Create("Sparks", &e).AddComponent<engine::ParticleSystem>();
          // This duration sets the effect's life on screen, and the frame counts in the test rest
          // on it. The particles' own lifetime of 0.4 is shorter and doesn't decide when the
          // effect goes.
          system.duration = 0.5f;
          system.burstCount = 8;
          system.startLifetime = 0.4f;
          return e;
        },
        *layer);
    effecter = &engine::GameObject::Create("TapEffecter", canvasObject).AddComponent<TapEffecter>();
    effecter->_tapEffectTemplate = effect.GetComponent<engine::UiParticle>();
  }
  // Counts only effects still on show: inactive children are left out, and so are objects already
  // marked for destruction but not yet removed.
  std::vector<engine::GameObject*> Clones() const {
    std::vector<engine::GameObject*> clones;
    for (auto& child : layer->children())
      if (child->activeSelf() && !child->IsPendingDestroy()) clones.push_back(child.get());
    return clones;
  }
  engine::GameObject* layer = nullptr;
  TapEffecter* effecter = nullptr;
};

TEST_F(TapEffectTest, ATouchPlaysAnEffectWhereItLandsForTheLengthOfItsFirstSystem) {
  EXPECT_EQ(TapEffecter::Instance(), effecter);
  Vector2 at{300, 500};
  app().input().PointerDown(0, at);
  Step();
  ASSERT_EQ(Clones().size(), 1u);
  engine::GameObject& clone = *Clones()[0];
  EXPECT_NEAR(clone.transform().position().x, at.x, 1e-3);
  EXPECT_NEAR(clone.transform().position().y, at.y, 1e-3);
  Step();
  // The burst is looked for one frame after the clone appears, when its system has had a frame to
  // emit its eight particles.
  EXPECT_EQ(clone.GetComponentInChildren<engine::ParticleSystem>()->particleCount(), 8);
  // The frames add up to 1 + 1 + 25 = 27 here, 29 after the release and 32 at the end, so the
  // effect must vanish between frames 29 and 32, around its half second. The finger stays down for
  // the first 27 to show that holding adds no second effect.
  Step(25);
  EXPECT_EQ(Clones().size(), 1u) << "one effect a touch, however long it is held";
  app().input().PointerUp(0, at);
  Step(2);  // 29 frames
  EXPECT_EQ(Clones().size(), 1u);
  Step(3);
  EXPECT_TRUE(Clones().empty()) << "gone after half a second";

  effecter->IsAvailable = false;
  engine::testing::UiDriver([this] { Step(); }).TapAt(at);
  EXPECT_TRUE(Clones().empty());

  effecter->IsAvailable = true;
  app().input().PointerDown(0, at);
  Step();
  // The effect's removal is part of a sequence owned by the effecter. Destroying the effecter
  // midway stops that sequence, so the clone is still there after 60 frames, about twice its usual
  // life.
  engine::Destroy(effecter->gameObject());
  Step(60);
  EXPECT_EQ(Clones().size(), 1u) << "the effect's sequence ended with the effecter";
}

TEST_F(WidgetsTest, WaitingForAnAnimationEndsAtItsEndOrWhenAnotherStatePlays) {
  auto clip = std::make_shared<engine::AnimationClip>(engine::AnimationClip{"show", 0.5f, false, {}, nullptr});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->states = {{"Show", clip, 1}, {"Hide", clip, 1}};
  auto& object = engine::GameObject::Create("Popup", canvasObject);
  auto& animator = object.AddComponent<engine::Animator>();
  animator.runtimeAnimatorController = controller;
  animator.Play("Show");

  int finished = 0;
  // The counter rises only if the coroutine gets past its co_await, which tells a finished wait
  // from an abandoned one. The coroutine reaches its captures through this lambda object, so the
  // lambda must outlive the tasks started from it.
  auto wait = [&]() -> engine::Task<> {
    co_await WaitUntilAnimationFinished(animator);
    ++finished;
  };
  engine::Task<> first = wait();
  // 20 frames fall short of the half-second clip, and 12 more make 32, just past its end.
  Step(20);
  EXPECT_EQ(finished, 0);
  Step(12);
  EXPECT_EQ(finished, 1) << "half a second";

  animator.Play("Show");
  engine::Task<> second = wait();
  // Only three frames pass in all, far fewer than the clip needs, so the wait can have ended only
  // because Hide replaced Show.
  Step(2);
  animator.Play("Hide");
  Step();
  EXPECT_EQ(finished, 2) << "another state";

  animator.Play("Show");
  engine::Task<> third = wait();
  // With the animator gone the wait must not count as finished: the count stays at 2 even after 60
  // frames, well beyond the clip's length.
  engine::Destroy(object);
  Step(60);
  EXPECT_EQ(finished, 2) << "the wait ends with the animator";
}

}  // namespace
}  // namespace Vantor::testing
