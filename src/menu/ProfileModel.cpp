/*
 * Opens the screens for editing the profile and reports back when one of them closes. The nickname
 * and favourite card screens open at once, while the trophy screen waits for the server's list.
 * Returning runs OnReturnToScene, through which the view refreshes itself.
 */
#include "menu/ProfileModel.h"

#include <cstdint>
#include <vector>

#include "engine/services/Clipboard.h"
#include "framework/GlobalCanvas.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "menu/SelectTrophyModel.h"
#include "network/ApiResponseSchema.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"

namespace Vantor {

void ProfileModel::OnBeforeUnloadChildScene(bool isTopScene) {
  Model::OnBeforeUnloadChildScene(isTopScene);
  // The refresh is skipped when isTopScene is false. The handler is also optional, so a profile
  // without a presenter attached still unloads its children.
  if (isTopScene && OnReturnToScene) OnReturnToScene();
}

void ProfileModel::CopyOpenIdToClipboard() {
  engine::services::Clipboard::Current().SetText(UserData::Instance().OpenId);
  GlobalCanvas::OpenMessagePopup(LocalizedString::Get("pr_copy_title"), LocalizedString::Get("pr_copy_body"), "");
}

void ProfileModel::AddEditUserNameScene() { AddEditUserNameSceneForChange(); }

void ProfileModel::AddEditFavoriteCardScene() { Route::AddChildScene(SceneName::EditFavoriteCard); }

void ProfileModel::AddSelectTrophyScene() {
  SendApi(ApiType::Trophies, [](const ApiRequest& request) {
    auto answer = Route::ReadAnswer<Network::ApiResponseSchema::TrophiesApi>(request);
    // Just the ids go to the selection screen. It opens even when the list is empty, and a failed
    // check on the trophies is left to that screen.
    std::vector<int32_t> ids;
    for (const auto& trophy : Route::Items(std::move(answer.trophies))) ids.push_back(trophy.id);
    Route::AddChildScene(SceneName::SelectTrophy, Route::Filling<SelectTrophyModel>([ids = std::move(ids)](
                                                                                      SelectTrophyModel& select) {
                           select.InitInfo(ids);
                         }));
  });
}

}  // namespace Vantor
