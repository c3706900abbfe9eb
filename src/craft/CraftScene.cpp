#include "craft/CraftModel.h"
#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {

namespace {

class CraftQueuePresenter : public MinimalPresenter<CraftModel> {
 public:
  void Init() override {
    GetModel()->InitFacility();
    GetModel()->StartUpdateCraftStatus();
  }
};

}  // namespace

void BuildCraftScene(engine::Scene& scene) {
  BuildMinimalScene<CraftModel, CraftQueuePresenter>(scene, SceneName::Craft);
}

}  // namespace Vantor
