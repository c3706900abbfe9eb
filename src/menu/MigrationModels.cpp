/*
 * Carries out the requests for moving an account between devices: issuing a code, withdrawing it,
 * and taking over an account with a user id and a code. Each answer arrives in a callback, and the
 * next scene or popup is opened from there rather than by the method that sent the request. An
 * issued code is handed to MigrationCodeConfirmationModel, while DataMigrationModel replaces the
 * stored credentials and then returns to the title.
 */
#include "menu/MigrationModels.h"

#include <utility>

#include "engine/core/App.h"
#include "engine/services/Clipboard.h"
#include "framework/GlobalCanvas.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "api/ApiRequestSchema.h"
#include "menu/SupportPage.h"
#include "network/ApiResponseSchema.h"
#include "network/UrlManager.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

namespace Res = Network::ApiResponseSchema;
namespace Req = Network::ApiRequestSchema;

std::string Text(std::string_view key) { return LocalizedString::Get(key); }

void AddMigrationNoticeWebViewScene() {
  AddWebViewScene("wb_mn_title", UrlManager::LocalizedMigrationNotice(UserData::CurrentLanguageSuffix()));
}

}  // namespace

void ReceiveMigrationCodeModel::SendMigrationUpdateApi() {
  SendApi(ApiType::MigrationUpdate, [](const ApiRequest& request) {
    auto answer = Route::ReadAnswer<Res::MigrationUpdateApi>(request);
    // An answer without a code still opens the confirmation, with an empty string as the code. The
    // filling callback stores it through InitInfo, where the presenter's Init later reads it.
    SceneLoader::Instance().ReplaceTopScene(
        SceneName::MigrationCodeConfirmation,
        Route::Filling<MigrationCodeConfirmationModel>(
            [code = answer.migration_code.value_or("")](MigrationCodeConfirmationModel& confirmation) {
              confirmation.InitInfo(code);
            }));
  });
}

void ReceiveMigrationCodeModel::AddNoticeWebViewScene() { AddMigrationNoticeWebViewScene(); }

void MigrationCodeConfirmationModel::SendMigrationCancelApi() {
  // The answer and the popup's callback both come after this method has returned, so they hold a
  // Ref and test it before using the scene's handler.
  engine::Ref<MigrationCodeConfirmationModel> self(this);
  SendApi(ApiType::MigrationCancel, [self](const ApiRequest&) {
    GlobalCanvas::OpenMessagePopup(Text("mc_complete_title"), Text("mc_complete_body"), "", std::nullopt, [self] {
      if (self && self->OnCancelMigrationCode) self->OnCancelMigrationCode();
    });
  });
}

void MigrationCodeConfirmationModel::CopyCodeToClipboard() {
  engine::services::Clipboard::Current().SetText(UserData::Instance().OpenId + " / " + GeneratedMigrationCode);
  GlobalCanvas::OpenMessagePopup(Text("mc_copy_title"), Text("mc_copy_body"), "");
}

void MigrationCodeConfirmationModel::AddNoticeWebViewScene() { AddMigrationNoticeWebViewScene(); }

void DataMigrationModel::MigrateData(const std::string& userId, const std::string& migrationCode) {
  // This is the sole check on the input; SendApiMigrationMigrate sends whatever it is given.
  if (userId.empty() || migrationCode.empty()) return;
  SendApiMigrationMigrate(userId, migrationCode);
}

void DataMigrationModel::SendApiMigrationMigrate(const std::string& userId, const std::string& migrationCode) {
  Req::MigrationMigrateApi body;
  body.open_id = userId;
  body.migration_code = migrationCode;
  body.application_version = engine::App::Version();
  SendApi(ApiType::MigrationMigrate, body, [](const ApiRequest& request) {
    auto answer = Route::ReadAnswer<Res::MigrationMigrateApi>(request);
    const std::string openId = answer.open_id.value_or("");
    const std::string password = answer.password.value_or("");
    // Without both credentials the account could not log in again: keep the one there is.
    if (openId.empty() || password.empty()) {
      OpenCommonApiErrorPopup({}, std::nullopt);
      return;
    }
    // The new credentials have to be stored before the title loads. On failure the migration scene
    // stays open under the error popup, so the player can try again.
    if (!UserData::MigrateData(openId, password)) {
      OpenCommonApiErrorPopup({}, std::nullopt);
      return;
    }
    GlobalCanvas::OpenMessagePopup(Text("es_md_complete_title"), Text("es_md_complete_body"), "", std::nullopt,
                                   [] { Route::LoadSceneAlone(SceneName::Title); });
  });
}

}  // namespace Vantor
