#pragma once

#include <functional>

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The player's profile: nickname, id, trophy and favourite card, with the ways to change them.
class ProfileModel : public Model {
 public:
  // Runs when a screen opened from the profile has closed and the profile is on top again.
  std::function<void()> OnReturnToScene;

  void Init() override {}
  void OnBeforeUnloadChildScene(bool isTopScene) override;
  void CopyOpenIdToClipboard();
  void AddEditUserNameScene();
  void AddEditFavoriteCardScene();
  void AddSelectTrophyScene();
};

void BuildProfileScene(engine::Scene& scene);

}  // namespace Vantor
