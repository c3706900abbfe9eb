/*
 * Builds the screen for trying out skeleton animations: a figure in the middle, with dropdowns,
 * buttons and slider rows below it. It creates the controls, loads the built-in skeletons, shows
 * the first one that loads, and then hands everything to a SpineDebugView. No handler is bound
 * here, because the view does that in Start; its references and its skeleton list must be complete
 * by then.
 */
#include <array>
#include <string>

#include "assets/AssetBundleSpineLoader.h"
#include "debug/DebugWidgets.h"
#include "debug/SpineDebugView.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "framework/ScreenCanvas.h"

namespace Vantor {
namespace {

// The story characters that ship with the application.
constexpr std::array<const char*, 2> kBuiltinSkeletons = {"spine_sc_11", "spine_sc_21"};

}  // namespace

void BuildSpineDebugScene(engine::Scene& scene) {
  using namespace DebugWidgets;
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& background = Box("Background", canvas, {}, {});
  background.transform().Stretch();
  background.AddComponent<engine::Image>().color = engine::Color(0.10f, 0.11f, 0.15f, 1);

  engine::GameObject& skeleton = Box("Skeleton", canvas, {400, 900}, {0, -150});
  // With the pivot at the bottom middle, the position sets where the figure stands, and the size
  // slider scales it upwards from there. Its foot at y -150 is 15 units above the first dropdown
  // row, whose top edge is at -210 + 45 = -165.
  skeleton.transform().pivot = {0.5f, 0};
  auto& graphic = skeleton.AddComponent<engine::SkeletonGraphic>();
  // Keeps the figure from taking presses meant for controls it may overlap.
  graphic.raycastTarget = false;

  engine::Button& back = Button("BackButton", canvas, {240, 100}, {-380, 860}, "Back");
  engine::Label& animName = Text("AnimNameText", canvas, {560, 60}, {230, 880}, "", 32);
  engine::Label& animState = Text("AnimStateText", canvas, {560, 60}, {230, 820}, "", 32);

  engine::Dropdown& spines = Dropdown("SpineDropdown", canvas, {620, 90}, {-160, -210});
  engine::Button& change = Button("ChangeSpineButton", canvas, {280, 90}, {330, -210}, "Change");
  engine::Dropdown& anim1 = Dropdown("AnimDropdown1", canvas, {620, 90}, {-160, -310});
  engine::Button& play1 = Button("PlaySingleAnimButton1", canvas, {280, 90}, {330, -310}, "Play");
  engine::Dropdown& anim2 = Dropdown("AnimDropdown2", canvas, {620, 90}, {-160, -410});
  engine::Button& play2 = Button("PlaySingleAnimButton2", canvas, {280, 90}, {330, -410}, "Play");
  engine::Button& continuous = Button("PlayContinuousAnimButton", canvas, {620, 110}, {-160, -525}, "Play 1 then 2");
  // The empty caption is filled by the view, which rewrites it in every Update.
  engine::Button& loop = Button("LoopButton", canvas, {280, 110}, {330, -525}, "");
  // Relies on ButtonBox naming its caption child "Text"; the result is dereferenced without a
  // test, so the two names must agree.
  engine::Label& loopText = *loop.gameObject().FindChild("Text")->GetComponent<engine::Label>();
  loopText.fontSize = 30;

  // Plain pointers are enough to carry the pair out of the lambda, since the components belong to
  // objects in the scene and not to the lambda.
  struct SliderRow {
    engine::Label* text;
    engine::Slider* slider;
  };
  // Makes a label and a slider at the same height and derives their object names from one stem:
  // "SizeScale" gives SizeScaleText and SizeScaleSlider.
  auto row = [&](const char* name, float y) {
    engine::Label& text = Text(std::string(name) + "Text", canvas, {420, 70}, {-300, y}, "", 32);
    text.alignment = engine::Label::Alignment::Left;
    engine::Slider& slider = Slider(std::string(name) + "Slider", canvas, {520, 36}, {230, y});
    return SliderRow{&text, &slider};
  };
  const SliderRow size = row("SizeScale", -640);
  const SliderRow mix = row("MixDuration", -730);
  const SliderRow speed = row("TimeScale", -820);
  const SliderRow time = row("AnimationTime", -910);
  // Set only when the slider moves.
  time.text->SetText("Time:0");

  engine::GameObject& root = engine::GameObject::CreateIn(scene, "SpineDebug");
  auto& view = root.AddComponent<SpineDebugView>();
  for (const char* name : kBuiltinSkeletons) {
    // The folder and the asset repeat the name: "spine_sc_11" ends in
    // "spine_sc_11/spine_sc_11_SkeletonData".
    const std::string path = std::string(AssetBundleSpineLoader::ScenarioCharacterResourceFolder) + name + "/" + name +
                             "_SkeletonData";
    // A skeleton that does not load is left out instead of stored as null, so front() below is a
    // loaded one.
    if (auto data = engine::BuiltinResources::LoadSkeletonData(path)) view._additionalSkeletonDataList.push_back(data);
  }
  if (!view._additionalSkeletonDataList.empty()) {
    graphic.skeletonDataAsset = view._additionalSkeletonDataList.front();
    // Comes after the assignment so that the graphic is set up from this asset.
    graphic.Initialize(true);
  }
  view._backButton = back;
  view._loopButton = loop;
  view._playSingleAnimButton1 = play1;
  view._playSingleAnimButton2 = play2;
  view._playContinuousAnimButton = continuous;
  view._changeSpineButton = change;
  view._skeletonGraphic = graphic;
  view._animDropdownList1 = anim1;
  view._animDropdownList2 = anim2;
  view._spineDropdownList = spines;
  view._sizeScaleSlider = *size.slider;
  view._mixDurationSlider = *mix.slider;
  view._timeScaleSlider = *speed.slider;
  view._animationTimeSlider = *time.slider;
  view._sizeScaleText = *size.text;
  view._mixDurationText = *mix.text;
  view._timeScaleText = *speed.text;
  view._animationTimeText = *time.text;
  view._loopText = loopText;
  view._animNameText = animName;
  view._animStateText = animState;
}

}  // namespace Vantor
