#include "exploration/ExplorationModel.h"
#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {
namespace {

class ExplorationPresenter : public MinimalPresenter<ExplorationModel> {
 public:
  void Init() override {
    GetModel()->InitList();
    GetModel()->StartUpdateStatus();
  }
};

}  // namespace

void BuildExplorationScene(engine::Scene& scene) {
  BuildMinimalScene<ExplorationModel, ExplorationPresenter>(scene, SceneName::Exploration,
                                                            {.header = true, .navigation = true});
}

}  // namespace Vantor
