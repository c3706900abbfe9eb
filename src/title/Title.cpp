/*
 * Carries the title screen from the tap to the next scene. The steps are asynchronous: a request's
 * callback or the download routine starts the next one, so LoginOrRegister returns long before the
 * chain ends. _fetchedAssetInfo, set from the login or registration answer, is read only by the
 * last steps. Callbacks hold a Ref to the model and test it before use. The presenter binds the
 * model's events to the view's animations and popup, and the view's buttons to the model.
 */
#include "title/Title.h"

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "api/ApiRequestSchema.h"
#include "assets/AssetUtil.h"
#include "assets/UserAssetBundleData.h"
#include "assetdownload/AssetDownloadModel.h"
#include "audio/AudioManager.h"
#include "data/LocalSaveData.h"
#include "data/MasterData.h"
#include "engine/core/Exceptions.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Url.h"
#include "engine/async/Scheduler.h"
#include "engine/zip/Zip.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "framework/SceneTransitions.h"
#include "menu/WebViewModel.h"
#include "network/LoginChecker.h"
#include "network/UrlManager.h"
#include "platform/FirebaseManager.h"
#include "player/UserData.h"
#include "records/TutorialProgress.h"
#include "shop/IapManager.h"
#include "text/Language.h"
#include "text/LocalizedString.h"
#include "title/EditUserNameModel.h"
#include "title/StartUpNotice.h"
#include "util/ZQLog.h"

namespace Vantor {
namespace {

namespace Request = Network::ApiRequestSchema;
namespace Response = Network::ApiResponseSchema;

// The answer of a call that succeeded, or none when its body is not that answer.
template <class T>
std::optional<T> ReadAnswer(const ApiRequest& request) {
  auto read = request.DeserializeResponse<T>();
  // Both the read result and the value inside it must be there before the value is moved out.
  if (read && *read) return std::move(**read);
  ZQLOG_ERROR("the title's answer could not be read");
  return std::nullopt;
}

}  // namespace

void TitleModel::LoginOrRegister() {
  UserData& user = UserData::Instance();
  // Without an account or a confirmation the tap ends here, before the voice, the animation and
  // any request. OnConfirmTermsOfUse sets the flag and calls this method again, which then passes
  // this test and registers.
  if (!user.IsValidUser() && !_isTermsConfirmed) {
    if (OnBeforeConfirmTermsOfUse) OnBeforeConfirmTermsOfUse();
    return;
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayRandomTitleVoice();
  if (OnStartInitialize) OnStartInitialize();
  if (user.IsValidUser()) SendLoginApi();
  else SendRegisterApi();
}

void TitleModel::OnConfirmTermsOfUse() {
  // Nothing here clears the flag, so a tap after a failed registration does not ask for the terms
  // again.
  _isTermsConfirmed = true;
  LoginOrRegister();
}

void TitleModel::TransitionToTermsOfUseWebView() {
  std::string title = LocalizedString::Get("es_wb_tu_title");
  std::string url = UrlManager::LocalizedTermsOfUse(Language::CurrentSuffix());
  SceneLoader::Instance().TransitionScene(
      SceneName::WebView,
      [title, url](Model& model) {
        // The callback is given the base Model, so the cast finds the web view's own type before
        // its title and address are set.
        if (auto* web = dynamic_cast<WebViewModel*>(&model)) web->InitInfo(title, url);
      },
      engine::LoadSceneMode::Additive);
}

void TitleModel::AddTitleMenuScene() {
  SceneLoader::Instance().TransitionScene(SceneName::TitleMenu, {}, engine::LoadSceneMode::Additive);
}

void TitleModel::RaiseFailInitialize() {
  if (OnFailInitialize) OnFailInitialize();
}

// For failures that show up after a call itself succeeded, such as an unreadable answer or a
// refused archive. When SendApi reports the failure, its callback raises OnFailInitialize
// directly, without this popup.
void TitleModel::OpenConnectionErrorPopup() {
  engine::Ref<TitleModel> self(this);
  GlobalCanvas::OpenMessagePopup(LocalizedString::Get("api_error_title"), LocalizedString::Get("api_error_connection"),
                                 "", std::nullopt, [self] {
                                   // Raised from the popup's callback, so the screen goes back to
                                   // idle after the player has answered, not behind the open
                                   // popup.
                                   if (self) self->RaiseFailInitialize();
                                 });
}

void TitleModel::SendRegisterApi() {
  engine::Ref<TitleModel> self(this);
  // The device record is made for this call: the push token may have come since the last one.
  SendApi(
      ApiType::Register, Request::RegisterApi(FirebaseManager::CurrentFcmToken()),
      [self](const ApiRequest& request) {
        if (!self) return;
        auto answer = ReadAnswer<Response::RegisterApi>(request);
        if (!answer) return self->OpenConnectionErrorPopup();
        UserData& user = UserData::Instance();
        // The account is stored and saved before the later steps, which may still fail. Once it
        // counts as valid, the next tap logs in with it instead of registering another.
        user.UpdateUser(answer->open_id.value_or(""), answer->password.value_or(""));
        (void)user.Save();
        FirebaseManager::SetCrashlyticsUserId();
        self->_fetchedAssetInfo = answer->asset;
        LoginChecker::Instance().SaveLoginTime();
        // A new account always fetches the archive.
        (void)user.ResetMasterDataUpdatedTime();
        self->OnLoginOrRegister(answer->resource_updated);
      },
      [self] {
        if (self) self->RaiseFailInitialize();
      });
}

void TitleModel::SendLoginApi() {
  engine::Ref<TitleModel> self(this);
  SendApi(
      ApiType::Login, Request::LoginApi(UserData::Instance(), FirebaseManager::CurrentFcmToken()),
      [self](const ApiRequest& request) {
        if (!self) return;
        auto answer = ReadAnswer<Response::LoginApi>(request);
        if (!answer) return self->OpenConnectionErrorPopup();
        UserData& user = UserData::Instance();
        user.ProfileData.NickName = answer->nickname;
        // Kept for BeginTutorial and TransitionToAssetDownloadIfNeeded, which run after the master
        // data is settled and no longer have this answer.
        self->_fetchedAssetInfo = answer->asset;
        LoginChecker::Instance().SaveLoginTime();
        // The server's state goes in first, since the test below decides by it whether to reset
        // the progress.
        user.TutorialData.UpdateFromServer(answer->tutorial_completed);
        // A login always restarts an unfinished tutorial from its beginning.
        if (!user.TutorialData.IsTutorialCompleted) user.TutorialData.Progress = TutorialProgress::Begin;
        self->OnLoginOrRegister(answer->resource_updated);
      },
      [self] {
        if (self) self->RaiseFailInitialize();
      });
}

void TitleModel::OnLoginOrRegister(bool shouldResourceUpdated) {
  // The request is skipped only when tables are loaded and the server reports no change. With no
  // tables loaded it is sent even if the flag is false.
  if (MasterData::HasData() && !shouldResourceUpdated) OnFinishUpdateDatatable();
  else SendResourceMetadataApi();
}

void TitleModel::SendResourceMetadataApi() {
  engine::Ref<TitleModel> self(this);
  SendApi(
      ApiType::ResourceMetadata, Request::ResourceMetadataApi{std::string(Language::CurrentSuffix())},
      [self](const ApiRequest& request) {
        if (!self) return;
        auto answer = ReadAnswer<Response::ResourceMetadataApi>(request);
        if (!answer) return self->OpenConnectionErrorPopup();
        if (answer->updated) {
          // The answer is moved into the routine, which goes on after this callback has returned.
          engine::StartRoutine(*self, self->DownloadMasterDataZipFile(std::move(*answer)));
          return;
        }
        // The client asks only when it needs an archive: an answer without one is a failure.
        (void)UserData::Instance().ResetMasterDataUpdatedTime();
        self->OpenConnectionErrorPopup();
      },
      [self] {
        if (self) self->RaiseFailInitialize();
      });
}

// The response is taken by value, so the routine's own frame keeps it alive across the co_await; a
// reference could dangle by then.
engine::Task<> TitleModel::DownloadMasterDataZipFile(Response::ResourceMetadataApi response) {
  ConnectingScope connecting;
  // Stays false when the download throws, so an exception takes the same way out as a refused
  // archive.
  bool loaded = false;
  try {
    loaded = co_await FetchAndLoadArchive(std::move(response));
  } catch (...) {
    engine::ReportException(std::current_exception(), "master-data download");
  }
  // Ended by hand, not at the end of the routine, so that it no longer holds while the error popup
  // opens or the next step starts.
  connecting.Dispose();
  if (!loaded) {
    OpenConnectionErrorPopup();
    co_return;
  }
  // The archive is already in place here. A separate try catches what the next step throws, so
  // that this too reaches the popup and not just the log.
  try {
    OnFinishUpdateDatatable();
  } catch (...) {
    engine::ReportException(std::current_exception(), "master-data download");
    OpenConnectionErrorPopup();
  }
}

// The checks run from the address to the exchange, the size and the contents, and each returns
// false before the saved archive is touched. Only then is the archive replaced, and the time stamp
// is written last.
engine::Task<bool> TitleModel::FetchAndLoadArchive(Response::ResourceMetadataApi response) {
  const std::string url = response.download_url.value_or("");
  // The archive carries every rule of the game: it comes over https only, or from this machine.
  if (!engine::IsSecureOrLoopbackUrl(url)) {
    ZQLOG_ERROR("the master-data address is not https");
    co_return false;
  }
  engine::HttpRequest request = engine::HttpRequest::Get(url);
  request.SetTimeout(MasterDataDownloadTimeoutSeconds);
  // The body is capped at the zip reader's own archive limit, so no more is accepted than could be
  // unpacked anyway.
  request.SetMaxBodyBytes(engine::zip::ZipLimits{}.archive);
  // Held for the exchange itself, not until this routine resumes.
  request.HoldUntilDone(std::make_shared<BlockerScope>());
  // What Send throws is dropped on purpose: the request's state, tested right after, decides
  // whether the exchange worked. An empty body counts as a failure too.
  try {
    co_await request.Send();
  } catch (...) {
  }
  if (request.IsNetworkError() || request.IsHttpError() || !request.IsDone() || request.Body().empty()) co_return false;
  const std::string& body = request.Body();
  // A size of 0 or less means none was announced, and the check is skipped. With 1000 announced, a
  // body of 999 bytes is refused. Testing for a positive value first also keeps the cast from
  // turning a negative number into a huge one.
  if (response.filesize > 0 && body.size() != static_cast<size_t>(response.filesize)) {
    ZQLOG_ERROR("the master-data archive is not of its announced size");
    co_return false;
  }
  std::vector<uint8_t> bytes(body.begin(), body.end());
  // Tried on the bytes in memory, while the saved archive is still untouched.
  if (auto checked = MasterData::CheckArchive(bytes); !checked) {
    ZQLOG_ERROR("the downloaded master-data archive does not load: " + checked.error());
    co_return false;
  }
  if (!ReplaceSavedArchive(bytes)) co_return false;
  UserData& user = UserData::Instance();
  // Set only after the replacement succeeded. Set earlier, a failure would leave the old archive
  // under the new time stamp.
  user.MasterDataUpdatedAt = response.updated_at;
  (void)user.Save();
  co_return true;
}

bool TitleModel::ReplaceSavedArchive(const std::vector<uint8_t>& bytes) {
  using Key = LocalSaveData::Key;
  // Read before the save below overwrites it; it is the only copy to go back to.
  auto previous = LocalSaveData::LoadAsByteArray(Key::DataTableZipFile);
  // A failed save returns before any reload, so the loaded tables stay as they are.
  if (!LocalSaveData::Save(bytes, Key::DataTableZipFile)) return false;
  // The load reads the saved file, not the bytes, which is why the save has to come first.
  if (MasterData::Instance().LoadFromLocalIfExists().ok()) return true;
  // Its texts did not load: the archive that was there goes back, with its tables and texts.
  if (previous && *previous) (void)LocalSaveData::Save(**previous, Key::DataTableZipFile);
  else (void)LocalSaveData::Delete(Key::DataTableZipFile);
  (void)MasterData::Instance().LoadFromLocalIfExists();
  // False even when the old archive loads again: the new one was not taken, and the caller must
  // not write its time stamp.
  return false;
}

void TitleModel::OnFinishUpdateDatatable() {
  // Not awaited: the store client sets itself up while the chain goes on to the next scene.
  IapManager::Instance().InitializeAsync().Forget();
  if (UserData::Instance().TutorialData.IsTutorialCompleted) TransitionToAssetDownloadIfNeeded();
  else BeginTutorial();
}

void TitleModel::BeginTutorial() {
  // A copy for the lambda, which then needs neither this model nor its member when the new scene's
  // model is set up.
  auto asset = _fetchedAssetInfo;
  TransitionSceneWhenIdle(
      SceneName::EditUserName,
      [asset](Model& model) {
        if (auto* edit = dynamic_cast<EditUserNameModel*>(&model)) edit->InitInfo(EditUserNameType::FirstSubmit, asset);
      },
      TransitionGuard::Await, engine::LoadSceneMode::Additive);
}

void TitleModel::TransitionToAssetDownloadIfNeeded() {
  const Asset* asset = _fetchedAssetInfo ? &*_fetchedAssetInfo : nullptr;
  // The pointer is null when the answer carried no asset information.
  std::vector<DownloadAssetBundleInfo> required = AssetUtil::CalcRequiredDownloadList(asset);
  if (!required.empty()) {
    // The lambda takes this number and the list, not the pointer into _fetchedAssetInfo, so it
    // does not depend on this model's lifetime.
    const int64_t updatedAt = asset->updated_at;
    TransitionSceneWhenIdle(SceneName::AssetDownload,
                            [updatedAt, required = std::move(required)](Model& model) {
                              if (auto* download = dynamic_cast<AssetDownloadModel*>(&model))
                                download->InitDownloadInfo(updatedAt, required);
                            });
    return;
  }
  // Nothing is left to download, so the server's stamp is recorded here; otherwise it goes to the
  // download model with the list. A stamp of 0 is not recorded.
  if (asset && asset->updated_at != 0) {
    UserAssetBundleData& record = UserAssetBundleData::Instance();
    record.AssetUpdatedAt = asset->updated_at;
    (void)record.Save();
  }
  TransitionSceneWhenIdle(SceneName::Home, {});
}

void TitlePresenter::SubscribeModel() {
  engine::Ref<TitleView> view = View_;
  TitleModel& model = *GetModel();
  // The three events run from the model to the view. Failing plays the tap text's initial
  // animation again, undoing the disappearance that OnStartInitialize played.
  model.OnFailInitialize = [view] {
    if (view) view->PlayTapToStartInitialAnimation();
  };
  model.OnStartInitialize = [view] {
    if (view) view->PlayTapToStartDisappearAnimation();
  };
  model.OnBeforeConfirmTermsOfUse = [view] {
    if (view) view->OpenTermsOfUseConfirmPopup();
  };
}

void TitlePresenter::SubscribeView() {
  engine::Ref<TitleModel> model = Model_;
  TitleView& view = *GetView();
  // Skips a button that is not set, and wraps the action so that it need not take the pointer
  // event.
  auto bind = [](const engine::Ref<BlockMultiTouchButton>& button, std::function<void()> action) {
    if (BlockMultiTouchButton* b = button.Get())
      b->SetOnPointerClickCallback([action = std::move(action)](engine::PointerEventData&) { action(); });
  };
  bind(view._transitionToNextButton, [model] {
    if (model) model->LoginOrRegister();
  });
  bind(view._addTitleMenuSceneButton, [model] {
    if (model) model->AddTitleMenuScene();
  });
  view.OnConfirmTermsOfUse = [model] {
    if (model) model->OnConfirmTermsOfUse();
  };
  view.OnClickShowTermsOfUseButton = [model] {
    if (model) model->TransitionToTermsOfUseWebView();
  };
}

// The notice is cleared as it is shown, so entering the title again does not repeat it.
void TitlePresenter::Init() { StartUpNotice::Instance().ShowPending(); }

}  // namespace Vantor
