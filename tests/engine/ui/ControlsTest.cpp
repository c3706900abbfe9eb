/*
 * Exercises a slider and a dropdown through simulated pointer input on a scaled canvas. SetUp
 * builds both controls from game objects, and the tests press, drag and tap at screen points taken
 * from the laid-out rectangles, so the same code holds for both screen sizes. Input is queued
 * first and takes effect in the next step. After each action the tests compare the control's
 * value, its visuals and the number of change notifications.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "UiFixtures.h"

using namespace engine;

namespace {

// A slider of 800 units and a dropdown of three options on a canvas scaled from 1080 x 1920.
class ControlsTest : public engine::testing::ScaledCanvasFixture {
 protected:
  void SetUp() override {
    ScaledCanvasFixture::SetUp();

    GameObject& s = GameObject::Create("Slider", canvasObject);
    s.transform().sizeDelta = {800, 60};
    s.transform().anchoredPosition = {0, 400};
    s.AddComponent<Image>();
    GameObject& fillArea = GameObject::Create("FillArea", &s);
    fillArea.transform().Stretch();
    GameObject& fill = GameObject::Create("Fill", &fillArea);
    // With a size delta of 0 the fill's width comes from its anchors alone. The slider moves
    // anchorMax.x, so that number is the filled fraction.
    fill.transform().anchorMin = {0, 0};
    fill.transform().anchorMax = {0, 1};
    fill.transform().sizeDelta = {0, 0};
    slider = &s.AddComponent<Slider>();
    slider->fillRect = &fill.transform();

    GameObject& d = GameObject::Create("Dropdown", canvasObject);
    d.transform().sizeDelta = {400, 80};
    d.AddComponent<Image>();
    GameObject& caption = GameObject::Create("Caption", &d);
    // The caption lies over the dropdown's image; as a raycast target it could take the press
    // meant for the dropdown.
    caption.AddComponent<Label>().raycastTarget = false;
    dropdown = &d.AddComponent<Dropdown>();
    dropdown->captionText = caption.GetComponent<Label>();
    // The templates are functions that build a new object under the given parent. The dropdown
    // calls them when it opens, so list and items do not exist before that.
    dropdown->listTemplate = [](GameObject& parent) -> GameObject& {
      auto& list = GameObject::Create("List", &parent);
      list.transform().sizeDelta = {400, 150};
      list.transform().anchoredPosition = {0, -150};
      list.AddComponent<Image>();
      auto& content = GameObject::Create("Content", &list);
      list.AddComponent<ScrollRect>().content = &content.transform();
      return list;
    };
    dropdown->itemTemplate = [](GameObject& parent) -> GameObject& {
      auto& item = GameObject::Create("Item", &parent);
      // The item height of 50 decides the content height checked later: three options give 150.
      item.transform().sizeDelta = {0, 50};
      item.AddComponent<Image>();
      auto& text = GameObject::Create("Text", &item);
      text.AddComponent<Label>().raycastTarget = false;
      item.AddComponent<DropdownItem>().text = text.GetComponent<Label>();
      return item;
    };
    dropdown->AddOptions({"a", "b", "c"});
    Step();
  }

  // The screen point at fraction f along the slider's length.
  Vector2 AlongSlider(float f) const {
    // Uses the rectangle after canvas scaling. Values of f above 1 are allowed and give points
    // beyond the slider's end.
    Rect r = slider->transform().WorldRect();
    return {r.x + r.width * f, r.center().y};
  }
  std::vector<std::string> ItemTexts() const {
    std::vector<std::string> texts;
    // A closed dropdown has no list, which gives an empty result.
    if (GameObject* list = dropdown->list())
      for (DropdownItem* item : list->GetComponentsInChildren<DropdownItem>()) texts.push_back(item->text->text);
    return texts;
  }

  Slider* slider = nullptr;
  Dropdown* dropdown = nullptr;
  // The driver is given the fixture's Step, so its taps run frames and need no step after them.
  engine::testing::UiDriver driver{[this] { Step(); }};
};

// The second screen is 4/3 of the first in both directions, so the 800 units of the slider cover
// about 1067 pixels there.
INSTANTIATE_TEST_SUITE_P(Screens, ControlsTest, ::testing::Values(Vector2{1080, 1920}, Vector2{1440, 2560}));

TEST_P(ControlsTest, ASliderFollowsThePointerAlongItsLength) {
  std::vector<float> changes;
  slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
  Input& input = app().input();
  input.PointerDown(0, AlongSlider(0.75f));
  Step();
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4) << "a press sets the value at once";
  input.PointerMove(0, AlongSlider(0.25f));
  Step();
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4);
  // The pointer is already down on the slider, so the drag goes on outside its rectangle and the
  // value is clamped to 1. The release at the same point adds no fourth change.
  input.PointerMove(0, AlongSlider(1.5f));
  Step();
  input.PointerUp(0, AlongSlider(1.5f));
  Step();
  EXPECT_EQ(slider->value(), 1) << "held past the end, the value stays at the maximum";
  EXPECT_EQ(changes.size(), 3u);
  EXPECT_EQ(slider->fillRect->anchorMax.x, 1);

  // The listener is skipped, but the fill must still follow the value.
  slider->SetValueWithoutNotify(0.5f);
  EXPECT_EQ(changes.size(), 3u);
  EXPECT_EQ(slider->fillRect->anchorMax.x, 0.5f);

  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  slider->direction = Slider::Direction::RightToLeft;
  // From the right, 0.33 along the slider is 0.67 of the range: 6.7 of 10, rounded to 7.
  driver.TapAt(AlongSlider(0.33f));
  EXPECT_EQ(slider->value(), 7) << "right to left, rounded to a whole number";
  slider->SetValue(42);
  EXPECT_EQ(slider->value(), 10);
  slider->interactable = false;
  // If the tap counted, it would set 1, since 0.9 from the left is 0.1 from the right.
  driver.TapAt(AlongSlider(0.9f));
  EXPECT_EQ(slider->value(), 10);
}

TEST_P(ControlsTest, ADropdownOpensItsListOnTopAndAnItemSelectsAndCloses) {
  std::vector<int> changes;
  dropdown->onValueChanged.AddListener([&](int v) { changes.push_back(v); });
  EXPECT_EQ(dropdown->captionText->text, "a");
  driver.Tap("Canvas/Dropdown");
  ASSERT_TRUE(dropdown->IsExpanded());
  EXPECT_EQ(ItemTexts(), (std::vector<std::string>{"a", "b", "c"}));
  auto* scroll = dropdown->list()->GetComponent<ScrollRect>();
  EXPECT_EQ(scroll->content->rect().height, 150);

  // Items are looked up in the open list, since they are destroyed with it when a choice closes
  // it. The pointer must not be used after the tap.
  DropdownItem* third = dropdown->list()->GetComponentsInChildren<DropdownItem>()[2];
  driver.TapAt(engine::testing::UiDriver::CenterOf(third->gameObject()));
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(changes, (std::vector<int>{2}));
  EXPECT_EQ(dropdown->captionText->text, "c");
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(canvasObject->FindChild("Blocker"), nullptr) << "list and blocker are gone by the frame's end";

  driver.Tap("Canvas/Dropdown");
  ASSERT_TRUE(dropdown->IsExpanded());
  // The point near the corner is outside the list and hits the blocker, which closes the list
  // without a choice, so the count of changes stays at 1.
  driver.TapAt({5, 5});  // the blocker behind the list
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(changes.size(), 1u);

  dropdown->SetValueWithoutNotify(0);
  // With no options left there is no valid index: the value becomes -1 and the caption is emptied.
  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->value(), -1);
  EXPECT_EQ(dropdown->captionText->text, "");
}

}  // namespace
