#pragma once

#include <functional>
#include <string>

#include "framework/TutorialLayer.h"
#include "framework/TutorialRoad.h"

namespace engine {
class RectTransform;
}

namespace Vantor {

class BlockMultiTouchButton;
class Model;

// A screen's part in the first-run tutorial: the rows of the road (TutorialRoad) told for its
// scene. The screen's model keeps one, runs it at its start and from its child-closed hook; the
// step does nothing once the tutorial is completed, and a checkpoint the screen has no row for
// leaves it without a step (nothing bound, every button works).
class TutorialStep {
 public:
  using RowHandler = std::function<void(const TutorialRoadRow&)>;

  TutorialStep(Model& model, std::string screen) : model_(model), screen_(std::move(screen)) {}

  // Binds the screen's own control of a row (TutorialStep::Bind does it the road's way); the
  // navigation bar's buttons need none.
  RowHandler BindControl;
  // The screen's own action of a row, after the row's write.
  RowHandler RunAction;

  // The step at the screen's start (a picker: at the end of its show animation).
  const TutorialRoadRow* RunAtStart() { return Run(TutorialMoment::Start); }
  // The step after a child scene closed; only when the screen became the top one again.
  const TutorialRoadRow* RunAfterChildClosed(bool isTopScene) {
    return isTopScene ? Run(TutorialMoment::ChildClosed) : nullptr;
  }
  // The row run, or null when there was none.
  const TutorialRoadRow* Run(TutorialMoment moment);

  // Makes button the one that reacts and highlights target around it.
  static void Bind(BlockMultiTouchButton& button, const engine::RectTransform& target,
                   TutorialLayer::GuidePosition guidePosition, float coverAlpha);
  // The same with the row's guide position and cover alpha, on the button's own rectangle.
  static void Bind(BlockMultiTouchButton& button, const TutorialRoadRow& row);

 private:
  void RunRowAction(const TutorialRoadRow& row);
  void BindRowControl(const TutorialRoadRow& row);

  Model& model_;
  std::string screen_;
};

}  // namespace Vantor
