#include "app/AppDelegate.h"

#include "app/EssentialObjects.h"
#include "assets/UserAssetBundleData.h"
#include "data/MasterData.h"
#include "engine/core/App.h"
#include "platform/Platform.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"
#include "title/StartUpNotice.h"

#ifndef NDEBUG
#include "data/LocalSaveData.h"
#include "platform/LocalNotificationUtil.h"
#include "records/CardTypes.h"
#include "util/EnumExtension.h"
#endif

namespace Vantor {
namespace {

constexpr int kTargetFrameRate = 60;

// A new version of the application may read its data differently: a registered player fetches
// the master data and the bundle list again. Without an account the version is simply stored.
void ApplyApplicationVersion(UserData& user) {
  const std::string& version = engine::App::Version();
  if (user.IsValidUser()) {
    if (user.SavedApplicationVersion == version) return;
    (void)user.ResetMasterDataUpdatedTime();
    UserAssetBundleData& assets = UserAssetBundleData::Instance();
    assets.ResetAssetUpdatedAt();
    (void)assets.Save();
  }
  user.SavedApplicationVersion = version;
  (void)user.Save();
}

}  // namespace

// The JSON rules need no installing: they are the JSON layer's own (CustomContractResolver).
// A failed save is reported by the save itself and changes nothing here.
void AppDelegate::OnInitializeBeforeSceneLoad() {
  engine::App::SetTargetFrameRate(kTargetFrameRate);
  engine::App::SetVSync(false);

  UserData& user = UserData::Instance();
  StartUpNotice::Instance().CollectFromStartUp();
  ApplyApplicationVersion(user);
  (void)user.ApplyCurrentLanguage();

  const MasterDataLoadResult loaded = MasterData::Instance().LoadFromLocalIfExists();
  if (loaded.status == MasterDataLoadResult::Status::Failed) {
    // The archive stays as it is; a zero time stamp has the title flow fetch one that loads. The
    // failed load has put the essential texts back already.
    (void)user.ResetMasterDataUpdatedTime();
  } else if (!MasterData::HasData()) {
    // Only a broken installation lacks the essential texts; the failure popups then show keys.
    (void)LocalizedString::Instance().Reset();
  }

  Platform::ClearDisplayedNotification();
}

void AppDelegate::OnInitializeAfterSceneLoad() { EssentialObjects::Load().InstantiateEssentialObjects(); }

#ifndef NDEBUG
void AppDelegate::ValidateEnumsUniqueness() {
  EnumExtension::ValidateValueUniqueness<LocalSaveDataFileName::Key>();
  EnumExtension::ValidateValueUniqueness<LocalNotificationCategory>();
  EnumExtension::ValidateValueUniqueness<CardSortType>();
}
#endif

}  // namespace Vantor
