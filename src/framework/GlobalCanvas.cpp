/*
 * Serves popups, input blocking, the connecting view, the tutorial highlight, mission notices and
 * two shared bars from one overlay object, which Awake records as the instance. Calls that can do
 * without the overlay return quietly when there is none, while those that must return a reference
 * to something of it go through Required and throw. Blockers and connecting requests are counted:
 * blocker reductions wait for LateUpdate, connecting ones act at once. The two bars are created in
 * their hold layers on first request and can be parked there again or removed.
 */
#include "framework/GlobalCanvas.h"

#include <algorithm>
#include <stdexcept>

#include "audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/CommonPopup.h"
#include "framework/MissionNoticeUi.h"
#include "framework/MissionNotificationData.h"
#include "framework/PopupBase.h"
#include "framework/SceneLoader.h"
#include "framework/SharedBars.h"
#include "framework/View.h"
#include "network/ApiResponseSchema.h"
#include "platform/Platform.h"
#include "player/UserData.h"

namespace Vantor {

void GlobalCanvas::Awake() {
  s_instance = this;
  // BlockMultiTouchButton::UnbindTutorialButton reaches the overlay through this hook; without it
  // the binding would be lifted and the highlight would stay.
  BlockMultiTouchButton::HideTutorialHighlightHook = &GlobalCanvas::HideTutorialHighlight;
  _willReduceBlockerCountOnLateUpdate = 0;
  if (_globalBlocker) _globalBlocker->SetActive(false);
  if (_connectingView) _connectingView->Hide();
}

void GlobalCanvas::Start() {
  if (_missionNoticeUi) _missionNoticeUi->Init();
}

// The argument is ignored, so displayed notifications are cleared on leaving the application as
// well as on returning to it.
void GlobalCanvas::OnApplicationPause(bool /*paused*/) { Platform::ClearDisplayedNotification(); }

void GlobalCanvas::OnDestroy() {
  // Another overlay may have awoken and taken the place meanwhile; its registration must survive
  // the end of this one.
  if (s_instance.Get() == this) s_instance.Reset();
}

GlobalCanvas& GlobalCanvas::Required() {
  if (!s_instance) throw std::logic_error("GlobalCanvas: the overlay does not exist");
  return *s_instance;
}

void GlobalCanvas::InstallFeaturePopups(std::unique_ptr<OverlayFeaturePopups> popups) {
  // The overlay takes ownership, and a set installed earlier is destroyed here. Installing null
  // makes RequiredFeaturePopups throw again.
  s_featurePopups = std::move(popups);
}

OverlayFeaturePopups& GlobalCanvas::RequiredFeaturePopups() {
  if (!s_featurePopups) throw std::logic_error("GlobalCanvas: the program has not installed the feature popups");
  return *s_featurePopups;
}

void GlobalCanvas::AddBlocker() {
  GlobalCanvas* g = Instance();
  if (!g) return;
  g->_blockingCount += 1;
  if (g->_globalBlocker) g->_globalBlocker->SetActive(true);
}

void GlobalCanvas::ReduceBlocker() {
  // The reduction is only noted here, so the blocker stays up until LateUpdate and input is not
  // let through in the middle of a frame.
  if (Instance()) _willReduceBlockerCountOnLateUpdate += 1;
}

void GlobalCanvas::LateUpdate() {
  if (_willReduceBlockerCountOnLateUpdate <= 0) return;
  // All reductions noted since the last pass are taken off together. With a count of 1, a
  // reduction and a new blocker in the same frame give 2 - 1 = 1, and the blocker never drops in
  // between.
  _blockingCount -= _willReduceBlockerCountOnLateUpdate;
  _willReduceBlockerCountOnLateUpdate = 0;
  if (_globalBlocker) _globalBlocker->SetActive(_blockingCount > 0);
}

bool GlobalCanvas::IsBlocking() {
  GlobalCanvas* g = Instance();
  if (!g) return false;
  // Reads the objects' active state and not the counters, so a blocker whose reduction is still
  // waiting counts as blocking.
  return (g->_globalBlocker && g->_globalBlocker->activeSelf()) ||
         (g->_connectingView && g->_connectingView->gameObject().activeSelf());
}

void GlobalCanvas::AddConnecting() {
  GlobalCanvas* g = Instance();
  if (!g) return;
  // Only the step from 0 to 1 shows the view; nested requests just raise the count.
  if (g->_connectingCount++ == 0 && g->_connectingView) g->_connectingView->Show();
}

void GlobalCanvas::ReduceConnecting() {
  GlobalCanvas* g = Instance();
  if (!g) return;
  // Compares the count before the decrement, so only the step from 1 to 0 hides the view. Unlike
  // the blocker this happens at once, and each reduction must pair with one earlier AddConnecting.
  if (g->_connectingCount-- == 1 && g->_connectingView) g->_connectingView->Hide();
}

int GlobalCanvas::BlockingCount() { return Instance() ? Instance()->_blockingCount : 0; }
int GlobalCanvas::ConnectingCount() { return Instance() ? Instance()->_connectingCount : 0; }

// Chooses the parent in order: the current scene's root canvas, the overlay's popup layer, the
// overlay's own object. Required comes first, so without an overlay it throws before any sound is
// played or popup made.
engine::GameObject& GlobalCanvas::PlaceInForefront(const engine::Prefab& popupTemplate) {
  GlobalCanvas& g = Required();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayOpenDialogButtonSe();
  BlockerScope blocking;
  engine::GameObject* parent = nullptr;
  if (View* view = SceneLoader::CurrentSceneView())
    if (engine::Canvas* canvas = view->SceneRootCanvas()) parent = &canvas->gameObject();
  // A scene without a root canvas has nowhere to hold a popup: the overlay takes it.
  if (!parent) parent = g._popupLayer ? g._popupLayer.Get() : &g.gameObject();
  engine::GameObject& popup = engine::Instantiate(popupTemplate, *parent);
  // Caught here, where the template is named, rather than as a null root when it first animates.
  if (const PopupBase* base = popup.GetComponent<PopupBase>(); base && !base->_popupAnimationRoot) {
    // The name is copied because the popup no longer exists when the message is put together.
    // Destroying it before the throw leaves no unusable popup in the scene.
    std::string name = popup.name();
    engine::DestroyImmediate(popup);
    throw std::logic_error("GlobalCanvas: the popup template '" + name + "' has no animation root");
  }
  popup.SetAsLastSibling();
  return popup;
}

CommonPopup& GlobalCanvas::OpenCommonPopup(PopupType popupType, const std::string& title, const std::string& body,
                                          const std::string& notice, const std::optional<std::string>& okButtonText,
                                          const std::optional<std::string>& cancelButtonText, PreCheck onOkPreCallback,
                                          Action onOkPostCallback, Action onCancelPostCallback, bool withBlur) {
  // The popup is already in the scene when Init gives it its texts and callbacks. The returned
  // reference is to an object the scene owns, so a caller must not hold on to it past the popup's
  // closing.
  CommonPopup& popup = AddPopupToForefrontInScene<CommonPopup>(Required()._commonPopupTemplate);
  popup.Init(popupType, title, body, notice, okButtonText, cancelButtonText, std::move(onOkPreCallback),
             std::move(onOkPostCallback), std::move(onCancelPostCallback), withBlur);
  return popup;
}

void GlobalCanvas::OpenMessagePopup(const std::string& title, const std::string& body, const std::string& notice,
                                    const std::optional<std::string>& okButtonText, Action onOkPostCallback,
                                    bool withBlur) {
  (void)OpenCommonPopup(PopupType::OkOnly, title, body, notice, okButtonText, std::nullopt, {},
                        std::move(onOkPostCallback), {}, withBlur);
}

CommonPopup& GlobalCanvas::OpenConfirmPopup(const std::string& title, const std::string& body,
                                           const std::string& notice, const std::optional<std::string>& okButtonText,
                                           const std::optional<std::string>& cancelButtonText,
                                           PreCheck onOkPreCallback, Action onOkPostCallback,
                                           Action onCancelPostCallback, bool withBlur) {
  return OpenCommonPopup(PopupType::OkAndCancel, title, body, notice, okButtonText, cancelButtonText,
                         std::move(onOkPreCallback), std::move(onOkPostCallback), std::move(onCancelPostCallback),
                         withBlur);
}

ItemPopup& GlobalCanvas::OpenItemPopup(const ItemIconUiData& iconUiData, PopupType popupType, const std::string& title,
                                       const std::string& body, Action onOk) {
  return RequiredFeaturePopups().OpenItemPopup(iconUiData, popupType, title, body, std::move(onOk));
}

void GlobalCanvas::OpenQuitPopup(const std::string& title, const std::string& body) {
  RequiredFeaturePopups().OpenQuitPopup(title, body);
}

TrophyDetailPopup& GlobalCanvas::OpenTrophyDetailPopup(int32_t trophyId) {
  return RequiredFeaturePopups().OpenTrophyDetailPopup(trophyId);
}

void GlobalCanvas::SetTutorialHighlight(const engine::RectTransform& target, TutorialLayer::GuidePosition guidePosition,
                                        float coverAlpha) {
  // Does nothing without an overlay or a tutorial layer, so callers need no check of their own.
  if (GlobalCanvas* g = Instance(); g && g->_tutorialLayer) g->_tutorialLayer->SetHighlight(target, guidePosition, coverAlpha);
}

void GlobalCanvas::HideTutorialHighlight() {
  if (GlobalCanvas* g = Instance(); g && g->_tutorialLayer) g->_tutorialLayer->Hide();
}

void GlobalCanvas::ShowAdditionalTutorialIfNeeded(AdditionalTutorial::Type type) {
  UserData& user = UserData::Instance();
  // Nothing is recorded before the main tutorial is completed, so the same type can still be shown
  // on a later call.
  if (!user.TutorialData.IsTutorialCompleted) return;
  std::vector<AdditionalTutorial::Type>& shown = user.ShownAdditionalTutorialList;
  if (std::find(shown.begin(), shown.end(), type) != shown.end()) return;
  // Comes before the type is added to the list: if the feature popups are not installed this
  // throws, and the tutorial is not marked as shown.
  RequiredFeaturePopups().ShowAdditionalTutorial(type);
  // Counted when it opens, even if the application closes before the last picture.
  shown.push_back(type);
  (void)user.Save();
}

void GlobalCanvas::EnqueueMissionProgressNotifications(const UpdatedMissions& remoteUpdatedMissions,
                                                       const UpdatedMissions& remoteUpdateTrophyMissions) {
  UserData& user = UserData::Instance();
  // One routine serves both lists; the member pointer selects which unlock check applies, and the
  // flag tells the notice which kind it carries.
  auto enqueue = [&](const UpdatedMissions& updates, bool (UserMissionData::*isUnlocked)(int32_t) const,
                     bool isTrophyMission) {
    if (!updates) return;
    for (const auto& update : *updates) {
      // An update for a mission still locked is dropped whole: no notice, and no reward mark even
      // if it is achieved.
      if (!(user.MissionData.*isUnlocked)(update.id)) continue;
      if (GlobalCanvas* g = Instance(); g && g->_missionNoticeUi)
        g->_missionNoticeUi->EnqueueProgressNotification(MissionNotificationData(update, isTrophyMission));
      // Kept apart from the notice, so the reward mark is set even without an overlay. Testing the
      // mark first saves once for a batch: three achieved missions cause one save, and none if it
      // was already set.
      if (update.achieved && !user.ExistsUnreceivedMissionReward) {
        user.ExistsUnreceivedMissionReward = true;
        (void)user.Save();
      }
    }
  };
  enqueue(remoteUpdatedMissions, &UserMissionData::IsMissionUnlocked, false);
  enqueue(remoteUpdateTrophyMissions, &UserMissionData::IsTrophyMissionUnlocked, true);
}

void GlobalCanvas::UpdatePlayerGemCount() {
  if (!UserData::Instance().IsValidUser()) return;
  // Does not create the bar: with none present there is no count to refresh.
  if (PlayerInfoUi* bar = CurrentPlayerInfoUi()) bar->UpdateGemCount();
}

engine::GameObject& GlobalCanvas::GetSceneSwitchUi() {
  GlobalCanvas& g = Required();
  // Made on first use and reused afterwards. A reference to a destroyed bar tests false, so a bar
  // lost with its scene is made anew.
  if (!g._sceneSwitchUi)
    g._sceneSwitchUi = &engine::InstantiateComponent<SceneSwitchUi>(g._sceneSwitchUiTemplate, *g._sceneSwitchUiHoldLayer);
  // The active scene is the one last loaded alone; children on top do not count.
  if (engine::Scene* active = engine::SceneManager::GetActiveScene()) g._sceneSwitchUi->SetCurrentScene(active->name());
  return g._sceneSwitchUi->gameObject();
}

PlayerInfoUi& GlobalCanvas::GetOrInstantiatePlayerInfoUi() {
  GlobalCanvas& g = Required();
  if (!g._playerInfoUi)
    g._playerInfoUi = &engine::InstantiateComponent<PlayerInfoUi>(g._playerInfoUiTemplate, *g._playerInfoHoldLayer);
  return *g._playerInfoUi;
}

void GlobalCanvas::InitPlayerInfo() { GetOrInstantiatePlayerInfoUi().Init(); }

namespace {
template <class Bar>
void Hold(engine::Ref<Bar>& bar, engine::GameObject* holdLayer) {
  // Moves the bar back under the overlay's layer, so it is no longer a child of the scene object
  // that held it and does not go down with it.
  if (bar) bar->gameObject().SetParent(holdLayer, true);
}

// A bar bound to a scene is left alone; a parked one is destroyed and forgotten.
template <class Bar>
void RemoveIfParked(engine::Ref<Bar>& bar, engine::GameObject* holdLayer) {
  // The parent tells the two cases apart: only a bar directly under its hold layer is parked.
  if (!bar || bar->gameObject().parent() != holdLayer) return;
  engine::Destroy(bar->gameObject());
  // Forgotten at once, so the next request makes a new bar and cannot hand out the one being
  // destroyed.
  bar.Reset();
}
}  // namespace

void GlobalCanvas::HoldSceneSwitchUi() {
  if (GlobalCanvas* g = Instance()) Hold(g->_sceneSwitchUi, g->_sceneSwitchUiHoldLayer.Get());
}

void GlobalCanvas::HoldPlayerInfoUi() {
  if (GlobalCanvas* g = Instance()) Hold(g->_playerInfoUi, g->_playerInfoHoldLayer.Get());
}

void GlobalCanvas::RemoveSceneSwitchUi() {
  if (GlobalCanvas* g = Instance()) RemoveIfParked(g->_sceneSwitchUi, g->_sceneSwitchUiHoldLayer.Get());
}

void GlobalCanvas::RemovePlayerInfoUi() {
  if (GlobalCanvas* g = Instance()) RemoveIfParked(g->_playerInfoUi, g->_playerInfoHoldLayer.Get());
}

void GlobalCanvas::RemoveCommonUiFromGlobalCanvas() {
  RemoveSceneSwitchUi();
  RemovePlayerInfoUi();
}

// Null when there is no overlay or the bar has not been made; unlike GetSceneSwitchUi, this
// neither creates nor throws.
SceneSwitchUi* GlobalCanvas::CurrentSceneSwitchUi() { return Instance() ? Instance()->_sceneSwitchUi.Get() : nullptr; }
PlayerInfoUi* GlobalCanvas::CurrentPlayerInfoUi() { return Instance() ? Instance()->_playerInfoUi.Get() : nullptr; }

}  // namespace Vantor
