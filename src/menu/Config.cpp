/*
 * Builds the settings popup scene and connects its panels to ConfigModel. A click on a switch goes
 * through the panel's callback to the model, which writes and saves UserData and signals back, and
 * the panel then redraws its marks from UserData. Volumes run one way, from slider to model,
 * because the slider already shows its new value. The scene builder must fill the widget fields
 * before Init and the subscriptions use them, since an empty widget reference is skipped and stays
 * unbound.
 */
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/CustomSlider.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/SelectableTab.h"
#include "framework/ToggleableObject.h"
#include "framework/WidgetParts.h"
#include "menu/ConfigModel.h"
#include "menu/ConfigView.h"
#include "framework/MenuParts.h"
#include "player/UserData.h"

namespace Vantor {
namespace {

// A missing button is skipped. The action is called unchecked and must not be empty, because
// calling an empty std::function throws.
void OnClick(const engine::Ref<BlockMultiTouchButton>& button, std::function<void()> action) {
  if (BlockMultiTouchButton* b = button.Get())
    b->SetOnPointerClickCallback([action = std::move(action)](engine::PointerEventData&) { action(); });
}

// One flag gives the two marks opposite states: true lights the On mark and clears the Off mark. A
// missing mark does not stop the other.
void SetMarks(const engine::Ref<ToggleableObject>& on, const engine::Ref<ToggleableObject>& off, bool isOn) {
  if (ToggleableObject* mark = on.Get()) mark->SetIsOn(isOn);
  if (ToggleableObject* mark = off.Get()) mark->SetIsOn(!isOn);
}

}  // namespace

void ConfigNotificationUi::Init() {
  UpdateView();
  engine::Ref<ConfigNotificationUi> self(this);
  // Binds a category and a wanted state into one click handler. The handler leaves the marks
  // alone; they change when the model's signal reaches UpdateView. Pressing On while it is already
  // on sends true again.
  auto select = [self](ConfigNotificationCategory category, bool isOn) {
    return [self, category, isOn] {
      if (self && self->OnSelectConfig) self->OnSelectConfig(category, isOn);
    };
  };
  OnClick(_staminaOnButton, select(ConfigNotificationCategory::StaminaFullRecover, true));
  OnClick(_staminaOffButton, select(ConfigNotificationCategory::StaminaFullRecover, false));
  OnClick(_craftOnButton, select(ConfigNotificationCategory::CraftCompleted, true));
  OnClick(_craftOffButton, select(ConfigNotificationCategory::CraftCompleted, false));
  OnClick(_explorationOnButton, select(ConfigNotificationCategory::ExplorationCompleted, true));
  OnClick(_explorationOffButton, select(ConfigNotificationCategory::ExplorationCompleted, false));
}

void ConfigNotificationUi::UpdateView() {
  // Rereads all three flags instead of taking the changed one, so it serves both the first display
  // and later signals. UserData must be written before it runs.
  const UserConfigNotificationData& config = UserData::Instance().Config.Notification;
  SetMarks(_staminaOn, _staminaOff, config.StaminaFullRecover);
  SetMarks(_craftOn, _craftOff, config.CraftCompleted);
  SetMarks(_explorationOn, _explorationOff, config.ExplorationCompleted);
}

void ConfigBattleUi::Init() {
  UpdateView();
  engine::Ref<ConfigBattleUi> self(this);
  auto change = [self](bool isOn) {
    return [self, isOn] {
      if (self && self->OnChangeBattlePlayEffect) self->OnChangeBattlePlayEffect(isOn);
    };
  };
  OnClick(_playEffectOnButton, change(true));
  OnClick(_playEffectOffButton, change(false));
}

void ConfigBattleUi::UpdateView() { SetMarks(_playEffectOn, _playEffectOff, UserData::Instance().Config.Battle.PlayEffect); }

void ConfigAudioUi::Init() {
  engine::Ref<ConfigAudioUi> self(this);
  // Takes a pointer to the callback member, not a copy of the callback, so the lookup happens at
  // release. A copy made here would stay empty if SubscribeView assigned the callback later. The
  // slider's value is also read at release.
  auto onRelease = [self](const engine::Ref<CustomSlider>& slider, std::function<void(float)> ConfigAudioUi::*callback) {
    if (CustomSlider* s = slider.Get()) {
      engine::Ref<CustomSlider> sliderRef(s);
      s->OnPointerUpCallback = [self, sliderRef, callback](engine::PointerEventData&) {
        if (self && sliderRef && self.Get()->*callback) (self.Get()->*callback)(sliderRef->value());
      };
    }
  };
  onRelease(_bgmVolumeSlider, &ConfigAudioUi::OnFixBgmVolumeRate);
  onRelease(_seVolumeSlider, &ConfigAudioUi::OnFixSeVolumeRate);
  onRelease(_voiceVolumeSlider, &ConfigAudioUi::OnFixVoiceVolumeRate);
  const UserConfigAudioData& audio = UserData::Instance().Config.Audio;
  // Stored percents become slider values, for example 75 becomes about 0.75. Setting them without
  // notification, and before the listener below exists, keeps opening the popup from counting as a
  // volume change.
  if (CustomSlider* s = _bgmVolumeSlider.Get()) s->SetValueWithoutNotify(audio.BgmVolumePercent * 0.01f);
  if (CustomSlider* s = _seVolumeSlider.Get()) s->SetValueWithoutNotify(audio.SeVolumePercent * 0.01f);
  if (CustomSlider* s = _voiceVolumeSlider.Get()) s->SetValueWithoutNotify(audio.VoiceVolumePercent * 0.01f);
  // Only the music also reports while its slider moves. SubscribeView leads this to a method that
  // applies the volume without saving; the release handler does the save.
  if (CustomSlider* s = _bgmVolumeSlider.Get())
    s->onValueChanged.AddListener([self](float value) {
      if (self && self->OnChangeBgmSliderValue) self->OnChangeBgmSliderValue(value);
    });
}

void ConfigView::Init() {
  if (ConfigNotificationUi* ui = NotificationUi.Get()) ui->Init();
  if (ConfigBattleUi* ui = BattleUi.Get()) ui->Init();
  if (ConfigAudioUi* ui = AudioUi.Get()) ui->Init();
  engine::Ref<ConfigView> self(this);
  MenuParts::BindPopupClose(_popupRoot.Get(), _closeButton.Get(), [self] {
    if (self && self->OnClose) self->OnClose();
  });
}

void ConfigView::OnChangeCategory(ConfigTabCategory tab) {
  // Every tab is compared with the chosen one, so choosing Battle also takes the focus from
  // Notification and Audio.
  auto focus = [tab](const engine::Ref<SelectableTab>& tabRef, ConfigTabCategory own) {
    if (SelectableTab* t = tabRef.Get()) t->SetFocus(own == tab);
  };
  focus(ChangeCategoryNotificationTab, ConfigTabCategory::Notification);
  focus(ChangeCategoryBattleTab, ConfigTabCategory::Battle);
  focus(ChangeCategoryAudioTab, ConfigTabCategory::Audio);
  WidgetParts::SetShown(NotificationUi, tab == ConfigTabCategory::Notification);
  WidgetParts::SetShown(BattleUi, tab == ConfigTabCategory::Battle);
  WidgetParts::SetShown(AudioUi, tab == ConfigTabCategory::Audio);
}

void ConfigPresenter::SubscribeModel() {
  engine::Ref<ConfigView> view = View_;
  ConfigModel& model = *GetModel();
  model.OnChangeCategory = [view](ConfigTabCategory tab) {
    if (view) view->OnChangeCategory(tab);
  };
  model.OnChangeNotificationConfig = [view] {
    if (view && view->NotificationUi) view->NotificationUi->UpdateView();
  };
  model.OnChangeBattleConfig = [view] {
    if (view && view->BattleUi) view->BattleUi->UpdateView();
  };
}

void ConfigPresenter::SubscribeView() {
  engine::Ref<ConfigModel> model = Model_;
  ConfigView& view = *GetView();
  view.OnClose = [model] {
    if (model) model->UnloadScene();
  };
  // The tabs are bound straight to the button inside each SelectableTab, not through a callback of
  // the view as the panels' switches are.
  auto tab = [model](const engine::Ref<SelectableTab>& tabRef, ConfigTabCategory category) {
    if (SelectableTab* t = tabRef.Get())
      OnClick(t->Button, [model, category] {
        if (model) model->ChangeCategory(category);
      });
  };
  tab(view.ChangeCategoryNotificationTab, ConfigTabCategory::Notification);
  tab(view.ChangeCategoryBattleTab, ConfigTabCategory::Battle);
  tab(view.ChangeCategoryAudioTab, ConfigTabCategory::Audio);
  auto rate = [model](void (ConfigModel::*action)(float)) {
    return [model, action](float value) {
      if (model) (model.Get()->*action)(value);
    };
  };
  // Moving the music slider goes to the method that does not save, releasing it to the one that
  // does. Swapping them would save the user data on every step of a drag.
  if (ConfigAudioUi* audio = view.AudioUi.Get()) {
    audio->OnChangeBgmSliderValue = rate(&ConfigModel::ChangeBgmVolumeRate);
    audio->OnFixBgmVolumeRate = rate(&ConfigModel::FixBgmVolumeRate);
    audio->OnFixSeVolumeRate = rate(&ConfigModel::FixSeVolumeRate);
    audio->OnFixVoiceVolumeRate = rate(&ConfigModel::FixVoiceVolumeRate);
  }
  if (ConfigBattleUi* battle = view.BattleUi.Get())
    battle->OnChangeBattlePlayEffect = [model](bool isOn) {
      if (model) model->ChangeBattlePlayEffect(isOn);
    };
  if (ConfigNotificationUi* notification = view.NotificationUi.Get())
    notification->OnSelectConfig = [model](ConfigNotificationCategory category, bool isOn) {
      if (model) model->ChangeNotificationConfig(category, isOn);
    };
}

// Pushes the starting tab straight to the view. ChangeCategory would return early for the current
// tab, and all three panels would stay as built, with none of them hidden.
void ConfigPresenter::Init() { GetView()->OnChangeCategory(GetModel()->CurrentTabCategory); }

namespace {

// An "On" and an "Off" button side by side, each with its lit and unlit mark.
void SwitchRow(engine::GameObject& panel, const std::string& name, const std::string& text, float y,
               engine::Ref<ToggleableObject>& on, engine::Ref<ToggleableObject>& off,
               engine::Ref<BlockMultiTouchButton>& onButton, engine::Ref<BlockMultiTouchButton>& offButton) {
  engine::GameObject& row = WidgetParts::Child(name, panel, {860, 120}, {0, y});
  MenuParts::Label("Text", row, {400, 100}, {-220, 0}, 38, text).alignment = engine::Label::Alignment::Left;
  auto button = [&](const char* buttonName, const char* label, float x, engine::Ref<ToggleableObject>& mark,
                    engine::Ref<BlockMultiTouchButton>& field) {
    BlockMultiTouchButton& b = MenuParts::Button(row, buttonName, label, {x, 0}, {180, 100});
    engine::GameObject& markObject = WidgetParts::Child("Mark", b.gameObject(), {180, 12}, {0, -44});
    // No sprites are given, so colour alone tells the states apart: orange for on, grey for off.
    ToggleableObject& toggle = WidgetParts::AddToggle(markObject, nullptr, nullptr, {180, 12});
    toggle._onImage->GetComponent<engine::Image>()->color = engine::Color(1.0f, 0.42f, 0.0f, 1);
    toggle._offImage->GetComponent<engine::Image>()->color = engine::Color(0.6f, 0.6f, 0.6f, 1);
    // The mark images lie over the button, so they are taken out of pointer hit testing and the
    // press is left to the button.
    for (engine::Image* image : markObject.GetComponentsInChildren<engine::Image>(true)) image->raycastTarget = false;
    mark = toggle;
    field = b;
  };
  button("OnButton", "On", 130, on, onButton);
  button("OffButton", "Off", 330, off, offButton);
}

// Assembles a slider from plain coloured images. Its value is left unset here; ConfigAudioUi::Init
// loads the saved percent and attaches the handlers.
CustomSlider& VolumeSlider(engine::GameObject& panel, const std::string& name, const std::string& text, float y) {
  engine::GameObject& row = WidgetParts::Child(name, panel, {860, 160}, {0, y});
  MenuParts::Label("Text", row, {860, 60}, {0, 45}, 38, text).alignment = engine::Label::Alignment::Left;
  engine::GameObject& box = WidgetParts::Child("Slider", row, {800, 50}, {0, -30});
  box.AddComponent<engine::Image>().color = engine::Color(0.75f, 0.75f, 0.78f, 1);
  auto& slider = box.AddComponent<CustomSlider>();
  engine::GameObject& fillArea = WidgetParts::Child("FillArea", box);
  fillArea.transform().Stretch();
  engine::GameObject& fill = WidgetParts::Child("Fill", fillArea);
  fill.transform().Stretch();
  fill.AddComponent<engine::Image>().color = engine::Color(0.37f, 0.75f, 0.96f, 1);
  engine::GameObject& handleArea = WidgetParts::Child("HandleArea", box);
  handleArea.transform().Stretch();
  engine::GameObject& handle = WidgetParts::Child("Handle", handleArea, {50, 70});
  // With both anchors on one point, the handle keeps its own 50 by 70 size instead of stretching
  // with its area.
  handle.transform().anchorMin = handle.transform().anchorMax = {0, 0.5f};
  auto& handleImage = handle.AddComponent<engine::Image>();
  handleImage.color = engine::Color(0.2f, 0.3f, 0.5f, 1);
  // Fill and handle are ordinary children until assigned here; this is what lets the slider move
  // them.
  slider.fillRect = fill.transform();
  slider.handleRect = handle.transform();
  slider.targetGraphic = handleImage;
  return slider;
}

}  // namespace

// Model, view and presenter share one root object, while the widgets live under the canvas and are
// reached through the view's fields. The callbacks are left empty for the presenter's
// subscriptions to assign.
void BuildConfigScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::Config);
  root.AddComponent<ConfigModel>();
  ConfigView& view = root.AddComponent<ConfigView>();
  root.AddComponent<ConfigPresenter>();

  engine::GameObject& panel = MenuParts::BuildPopupPanel(canvas, {960, 1200}, view._popupRoot);
  MenuParts::Label("TitleText", panel, {860, 90}, {0, 520}, 52, "Settings");
  // The tab component sits on the button's own object and uses that object's image as its base,
  // with a thin strip added as its frame.
  auto tab = [&](const char* name, const char* text, float x) -> SelectableTab& {
    BlockMultiTouchButton& button = MenuParts::Button(panel, name, text, {x, 390}, {280, 100});
    SelectableTab& t = button.gameObject().AddComponent<SelectableTab>();
    t.Button = button;
    t._base = button.gameObject().GetComponent<engine::Image>();
    engine::Image& frame = WidgetParts::ChildImage("Frame", button.gameObject(), {280, 8}, {0, -46});
    frame.color = MenuParts::kTextColor;
    frame.raycastTarget = false;
    t._frame = frame;
    return t;
  };
  view.ChangeCategoryNotificationTab = tab("NotificationTab", "Notifications", -300);
  view.ChangeCategoryBattleTab = tab("BattleTab", "Battle", 0);
  view.ChangeCategoryAudioTab = tab("AudioTab", "Sound", 300);

  // The three panels share one size and position, so they overlap until OnChangeCategory shows one
  // and hides the others. The rows here step down by 160: 200, 40, -120.
  engine::GameObject& notificationPanel = WidgetParts::Child("NotificationUi", panel, {900, 700}, {0, -20});
  auto& notification = notificationPanel.AddComponent<ConfigNotificationUi>();
  SwitchRow(notificationPanel, "StaminaRow", "Stamina full", 200, notification._staminaOn, notification._staminaOff,
            notification._staminaOnButton, notification._staminaOffButton);
  SwitchRow(notificationPanel, "CraftRow", "Craft finished", 40, notification._craftOn, notification._craftOff,
            notification._craftOnButton, notification._craftOffButton);
  SwitchRow(notificationPanel, "ExplorationRow", "Exploration back", -120, notification._explorationOn,
            notification._explorationOff, notification._explorationOnButton, notification._explorationOffButton);
  view.NotificationUi = notification;

  engine::GameObject& battlePanel = WidgetParts::Child("BattleUi", panel, {900, 700}, {0, -20});
  auto& battle = battlePanel.AddComponent<ConfigBattleUi>();
  SwitchRow(battlePanel, "PlayEffectRow", "Battle effects", 200, battle._playEffectOn, battle._playEffectOff,
            battle._playEffectOnButton, battle._playEffectOffButton);
  view.BattleUi = battle;

  engine::GameObject& audioPanel = WidgetParts::Child("AudioUi", panel, {900, 700}, {0, -20});
  auto& audio = audioPanel.AddComponent<ConfigAudioUi>();
  // Rows are 160 high and step down by 180, which leaves a gap of 20 between them.
  audio._bgmVolumeSlider = VolumeSlider(audioPanel, "BgmRow", "Music", 200);
  audio._seVolumeSlider = VolumeSlider(audioPanel, "SeRow", "Sound effects", 20);
  audio._voiceVolumeSlider = VolumeSlider(audioPanel, "VoiceRow", "Voices", -160);
  view.AudioUi = audio;

  view._closeButton = MenuParts::CloseButton(panel, -520);
}

}  // namespace Vantor
