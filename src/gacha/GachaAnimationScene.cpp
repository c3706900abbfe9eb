/*
 * Builds the draw animation's object tree: a backdrop, three full-screen stages on one canvas, a
 * skip button above them, and a root with the model, view and presenter. Each stage has a function
 * that creates it and fills the references its component later drives; the last step hands the
 * stages to the view. Nothing plays here: the view hides the stages and shows them one after
 * another.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "gacha/GachaAnimationModel.h"
#include "gacha/GachaAnimationView.h"
#include "gacha/GachaSkeletons.h"
#include "gacha/GachaWidgets.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

using GachaWidgets::Text;
using WidgetParts::BuiltinSprite;
using WidgetParts::Child;
using WidgetParts::ChildImage;

engine::GameObject& Stage(const char* name, engine::GameObject& canvas) {
  engine::GameObject& stage = Child(name, canvas);
  stage.transform().Stretch();
  return stage;
}

GachaAnimationScene1Ui& BuildScene1(engine::GameObject& canvas) {
  engine::GameObject& stage = Stage("GachaAnimationScene1Ui", canvas);
  auto& ui = stage.AddComponent<GachaAnimationScene1Ui>();
  engine::Image& image = ChildImage("Image", stage, {900, 900}, {0, 200});
  image.raycastTarget = false;
  ui._image = image;
  ui._level1Sprite = BuiltinSprite("gacha_scene1_chara_1", {900, 900});
  ui._level2Sprite = BuiltinSprite("gacha_scene1_chara_2", {900, 900});
  // Both skeletons use the same data; the level decides which object the component shows.
  ui._level1Skeleton = GachaSkeletons::AddSkeleton(Child("Level1Skeleton", stage, {600, 600}), GachaSkeletons::Stage1Skeleton());
  ui._level2Skeleton = GachaSkeletons::AddSkeleton(Child("Level2Skeleton", stage, {600, 600}), GachaSkeletons::Stage1Skeleton());
  // The phase clip names are the component's own constants, so its Play calls find the states made
  // here.
  ui._animation = GachaSkeletons::AddStatesAnimator(stage, {"Idle", GachaAnimationScene1Ui::Phase1ClipName,
                                                            GachaAnimationScene1Ui::Phase2ClipName},
                                                    GachaSkeletons::Stage1Duration);
  // The whole stage is the resume button, under the skip button.
  engine::Image& hit = ChildImage("ResumeButton", stage);
  hit.transform().Stretch();
  // Clear but still a raycast target, so it catches taps across the stage without being seen.
  hit.color = engine::Color::Clear();
  auto& resume = hit.gameObject().AddComponent<BlockMultiTouchButton>();
  resume.targetGraphic = hit;
  ui._resumeButton = resume;
  engine::GameObject& tap = GachaWidgets::Panel("TapToResumeText", stage, {700, 90}, {0, -600}, GachaWidgets::kPanelColor);
  // The panel lies over the resume button; as a raycast target it would swallow the very tap it
  // asks for.
  tap.GetComponent<engine::Image>()->raycastTarget = false;
  Text("Text", tap, LocalizedString::Get("ga_tap"), {680, 80}, {}, 40);
  ui._tapToResumeText = tap;
  return ui;
}

GachaAnimationScene2Ui& BuildScene2(engine::GameObject& canvas) {
  engine::GameObject& stage = Stage("GachaAnimationScene2Ui", canvas);
  auto& ui = stage.AddComponent<GachaAnimationScene2Ui>();
  engine::GameObject& mask = Child("BackgroundMask", stage);
  mask.transform().Stretch();
  mask.AddComponent<engine::RectMask2D>();
  // Twice 1920 high, because the scroll moves it by up to half its height before jumping back.
  engine::Image& background = ChildImage("Background", mask, {1080, 3840});
  background.color = engine::Color(0.30f, 0.33f, 0.55f, 1);
  background.raycastTarget = false;
  ui._background = background;
  ui._skeleton = GachaSkeletons::AddSkeleton(Child("Skeleton", stage, {700, 700}), GachaSkeletons::Stage2Skeleton());
  engine::Image& overlay = ChildImage("FadeOverlay", stage);
  overlay.transform().Stretch();
  // Starts at alpha 0; the component raises it to full white to hide a change of animation.
  overlay.color = engine::Color(1, 1, 1, 0);
  overlay.raycastTarget = false;
  ui._fadeOverlay = overlay;
  return ui;
}

GachaAnimationScene3Ui& BuildScene3(engine::GameObject& canvas) {
  engine::GameObject& stage = Stage("GachaAnimationScene3Ui", canvas);
  auto& ui = stage.AddComponent<GachaAnimationScene3Ui>();
  // The three statues share size and place and differ in colour; the component leaves one of them
  // shown.
  auto statue = [&stage](const char* name, engine::Color color) -> engine::GameObject& {
    engine::Image& image = ChildImage(name, stage, {500, 800}, {0, 100});
    image.color = color;
    image.raycastTarget = false;
    return image.gameObject();
  };
  ui._statueLevel1 = statue("StatueLevel1", engine::Color(0.6f, 0.6f, 0.6f, 1));
  ui._statueLevel2 = statue("StatueLevel2", engine::Color(0.5f, 0.7f, 1.0f, 1));
  ui._statueLevel3 = statue("StatueLevel3", engine::Color(1.0f, 0.8f, 0.4f, 1));
  ui._skeleton = GachaSkeletons::AddSkeleton(Child("Skeleton", stage, {700, 700}), GachaSkeletons::Stage3Skeleton());
  return ui;
}

}  // namespace

void BuildGachaAnimationScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::Image& background = ChildImage("Background", canvas);
  background.transform().Stretch();
  background.color = engine::Color(0.08f, 0.08f, 0.14f, 1);
  GachaAnimationScene1Ui& scene1 = BuildScene1(canvas);
  GachaAnimationScene2Ui& scene2 = BuildScene2(canvas);
  GachaAnimationScene3Ui& scene3 = BuildScene3(canvas);
  // Added after the stages, so it lies above the resume button and gets the taps in its corner.
  BlockMultiTouchButton& skip = GachaWidgets::Button("SkipButton", canvas, LocalizedString::Get("ga_skip"), {220, 90}, {});
  GachaWidgets::Anchor(skip.gameObject(), {1, 1}, {1, 1});
  // Measured from the top right corner: 30 to the left and 40 down.
  skip.transform().anchoredPosition = {-30, -40};

  engine::GameObject& root = engine::GameObject::CreateIn(scene, "GachaAnimation");
  root.AddComponent<GachaAnimationModel>();
  auto& view = root.AddComponent<GachaAnimationView>();
  root.AddComponent<GachaAnimationPresenter>();
  // The stages start each other through these references, so an empty one ends the chain at that
  // point.
  view.SkipButton = skip;
  view._scene1 = scene1;
  view._scene2 = scene2;
  view._scene3 = scene3;
}

}  // namespace Vantor
