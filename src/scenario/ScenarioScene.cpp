/*
 * Builds the scenario screen in code: a canvas with the stage, the message window and two buttons,
 * then a root object that carries the model, view and presenter. Siblings are added from back to
 * front, so the order of the blocks decides what covers what. The parts are created first and
 * handed to the controller and the view as references afterwards. The view's Init reads some of
 * these references and skips those that are null, so it must run after this function has finished
 * wiring them.
 */
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "scenario/ScenarioMessageController.h"
#include "scenario/ScenarioModel.h"
#include "scenario/ScenarioView.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

using WidgetParts::Child;
using WidgetParts::ChildImage;
using WidgetParts::ChildLabel;

// Five places across the stage; the characters stand on them with their feet a little above
// the bottom, the message window over their legs.
constexpr std::array<float, 5> kStagePositionX = {-380, -190, 0, 190, 380};
// Counted from the middle of the stage: the 1920-high background ends at -960, so the feet stand
// 200 above its lower edge, within the window's band of 40 to 480.
constexpr float kStageFeetY = -760;

engine::GameObject& Stretched(const char* name, engine::GameObject& parent) {
  engine::GameObject& object = Child(name, parent);
  object.transform().Stretch();
  return object;
}

engine::GameObject& BuildCharacter(engine::GameObject& parent) {
  engine::GameObject& character = Child("Character", parent, {400, 900});
  // With the pivot at the bottom centre, a character's position is the point between its feet,
  // which is what the stage positions give.
  character.transform().pivot = {0.5f, 0};
  character.AddComponent<engine::SkeletonGraphic>().raycastTarget = false;
  return character;
}

}  // namespace

void BuildScenarioScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  Stretched("BackgroundBase", canvas).AddComponent<engine::Image>().color = engine::Color(0.06f, 0.06f, 0.09f, 1);
  engine::Image& background = ChildImage("Background", canvas, {1080, 1920});
  background.raycastTarget = false;
  background.SetEnabled(false);

  engine::GameObject& characters = Stretched("Characters", canvas);
  engine::SkeletonGraphic& charaTemplate =
      *engine::MakeTemplate(BuildCharacter, characters).GetComponent<engine::SkeletonGraphic>();
  engine::GameObject& positions = Stretched("StagePositions", canvas);
  // The order matters: the view looks up stage position n at index n - 1, so "Position1" at x =
  // -380 has to be the first entry.
  std::vector<engine::Ref<engine::RectTransform>> anchors;
  for (size_t i = 0; i < kStagePositionX.size(); ++i)
    anchors.emplace_back(
        Child("Position" + std::to_string(i + 1), positions, {0, 0}, {kStagePositionX[i], kStageFeetY}).transform());

  // Sits after the characters and before the window, so a colour laid on it covers the stage but
  // not the text. It starts fully transparent.
  engine::Image& cover = Stretched("Cover", canvas).AddComponent<engine::Image>();
  cover.color = engine::Color::Clear();
  cover.raycastTarget = false;

  engine::GameObject& window = Child("MessageWindow", canvas, {1020, 440});
  // Anchor and pivot both lie at the bottom centre, so the window keeps its 40 units above the
  // lower edge whatever the canvas height.
  window.transform().anchorMin = window.transform().anchorMax = {0.5f, 0};
  window.transform().pivot = {0.5f, 0};
  window.transform().anchoredPosition = {0, 40};
  engine::Image& windowImage = window.AddComponent<engine::Image>();
  windowImage.color = engine::Color(0.05f, 0.06f, 0.12f, 0.86f);
  windowImage.raycastTarget = false;
  auto& windowGroup = window.AddComponent<engine::CanvasGroup>();
  windowGroup.blocksRaycasts = false;
  // The plate straddles the window's top edge: its centre is at 204 and its half height 38, so it
  // spans 166 to 242 while the window ends at 220. The message text reaches up to -30 + 160 = 130
  // and stays clear of it.
  engine::Image& plate = ChildImage("SpeakerPlate", window, {380, 76}, {-300, 204});
  plate.color = engine::Color(0.22f, 0.30f, 0.52f, 1);
  plate.raycastTarget = false;
  engine::Label& speaker = ChildLabel("SpeakerText", plate.gameObject(), {350, 70}, {}, 40);
  engine::Label& message = ChildLabel("MessageText", window, {940, 320}, {0, -30}, 44);
  // The message window and the speaker's plate are dark: their texts are light.
  speaker.color = message.color = engine::Color::White();
  message.alignment = engine::Label::Alignment::TopLeft;

  // A child of the canvas, not of the window, so the window's group alpha does not hide it; the
  // controller has to switch it by itself. A square turned by 45 degrees gives the diamond shape.
  engine::GameObject& endMark = Child("MessageEndImage", canvas, {30, 30});
  endMark.transform().anchorMin = endMark.transform().anchorMax = {0.5f, 0};
  endMark.transform().anchoredPosition = {460, 84};
  endMark.transform().localRotation = 45;
  engine::Image& endMarkImage = endMark.AddComponent<engine::Image>();
  endMarkImage.color = engine::Color(0.95f, 0.85f, 0.45f, 1);
  endMarkImage.raycastTarget = false;

  auto& controller = window.AddComponent<ScenarioMessageController>();
  controller._speakerText = speaker;
  controller._messageText = message;
  controller._messageEndImage = endMark;

  engine::GameObject& proceed = Stretched("ProceedButton", canvas);
  engine::Image& proceedImage = proceed.AddComponent<engine::Image>();
  // Transparent but still a raycast target, so a tap anywhere on the screen advances the text. The
  // skip button is added later and lies above it, which lets it take its own taps.
  proceedImage.color = engine::Color::Clear();
  auto& proceedButton = proceed.AddComponent<BlockMultiTouchButton>();
  proceedButton._seType = ButtonSeType::None;
  proceedButton.targetGraphic = proceedImage;

  engine::GameObject& skip = Child("SkipButton", canvas, {220, 90});
  skip.transform().anchorMin = skip.transform().anchorMax = {1, 1};
  skip.transform().pivot = {1, 1};
  skip.transform().anchoredPosition = {-40, -60};
  engine::Image& skipImage = skip.AddComponent<engine::Image>();
  skipImage.color = engine::Color(0.05f, 0.06f, 0.12f, 0.7f);
  auto& skipButton = skip.AddComponent<BlockMultiTouchButton>();
  skipButton.targetGraphic = skipImage;
  engine::Label& skipText = ChildLabel("Text", skip, {200, 80}, {}, 36);
  skipText.color = engine::Color::White();
  skipText.SetText(LocalizedString::Get("sc_skip_confirm_title"));

  engine::GameObject& root = engine::GameObject::CreateIn(scene, "Scenario");
  root.AddComponent<ScenarioModel>();
  auto& view = root.AddComponent<ScenarioView>();
  root.AddComponent<ScenarioPresenter>();
  view.SkipButton = skipButton;
  view._backgroundImage = background;
  view._messageWindow = windowGroup;
  view._messageController = controller;
  view._charaTemplate = charaTemplate;
  view._charaParent = characters;
  view._proceedButton = proceedButton;
  view._coverImage = cover;
  view._positionAnchors = std::move(anchors);
}

}  // namespace Vantor
