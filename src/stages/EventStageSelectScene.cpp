/*
 * Assembles the event stage list scene and the cell factory its list uses. Each cell takes the
 * common row parts and adds a plays-left badge and an exhausted cover. The shared list builder
 * receives BuildCell and the view.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "stages/EventStageSelectModel.h"
#include "stages/EventStageSelectPresenter.h"
#include "stages/EventStageSelectView.h"
#include "stages/StageWidgets.h"

namespace Vantor {
namespace {

using namespace StageWidgets;

engine::GameObject& BuildCell(engine::GameObject& parent) {
  engine::GameObject& object = WidgetParts::Child("EventStageSelectListCell", parent);
  auto& cell = object.AddComponent<EventStageSelectListCell>();
  // Must run first: it fills SelectButton and creates the StageNameText that the next line looks
  // up.
  BuildStageSelectListCellParts(cell);
  // The name text's parent is the row body, so the badge is placed beside the name inside the
  // button.
  engine::GameObject& body = *cell.SelectButton->gameObject().FindChild("StageNameText")->parent();
  engine::Image& remain = Panel("RemainTrialRoot", body, {300, 50}, {330, 90}, SubPanelColor);
  // The badge lies over the select button; without this it would catch taps meant for the row.
  remain.raycastTarget = false;
  cell._remainTrialRoot = remain.gameObject();
  cell._remainTrialText = Text("RemainTrialText", remain.gameObject(), {290, 46}, {}, 24);
  // Attached to the cell itself and not the body, so it spans the row's width, 10 short of its
  // height.
  engine::Image& cover = Panel("ExhaustedCover", object, {StageCellWidth, StageCellHeight - 10}, {}, {0.1f, 0.1f, 0.1f, 0.55f});
  engine::Label& text = Text("Text", cover.gameObject(), {900, 80}, {0, -40}, 36);
  text.color = engine::Color::White();
  text.SetText("No plays left");
  cell._exhaustedCover = cover.gameObject();
  return object;
}

}  // namespace

void BuildEventStageSelectScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::EventStageSelect);
  root.AddComponent<EventStageSelectModel>();
  EventStageSelectView& view = root.AddComponent<EventStageSelectView>();
  root.AddComponent<EventStageSelectPresenter>();
  BuildStageListParts(canvas, view, BuildCell, 0);
}

}  // namespace Vantor
