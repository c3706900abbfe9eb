#pragma once

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The title screen's menu, a child of the title: notices, migration to this device, clearing the
// downloaded data, support, and deleting the player's data on this device.
class TitleMenuModel : public Model {
 public:
  void Init() override {}

  void AddNoticeWebViewScene();
  void AddMigrationScene();
  void OnClickClearCacheButton();
  void AddSupportWebViewScene();
  void DeleteUserData();
};

void BuildTitleMenuScene(engine::Scene& scene);

}  // namespace Vantor
