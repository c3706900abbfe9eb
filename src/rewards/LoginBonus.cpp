/*
 * Shows one granted login bonus as a calendar popup. InitInfo turns the granted pool row into a
 * LoginBonusData, and the presenter hands that to the view, which lays the days out in rows and
 * stamps today's icon. The view holds the input from its own Init until OnStampLanded, which also
 * gives the close button its handler; a click then runs through OnClose to the model's
 * UnloadScene. Without a calendar the presenter frees the input itself and unloads once the loader
 * is idle. BuildLoginBonusScene creates the objects and fills the references the view and its
 * icons work with.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include "assets/AssetBundleSpriteLoader.h"
#include "audio/AudioManager.h"
#include "data/DataErrorReport.h"
#include "data/MasterData.h"
#include "data/RequireRecord.h"
#include "engine/async/Scheduler.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MenuParts.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "rewards/LoginBonusModel.h"
#include "rewards/RewardTexts.h"
#include "text/LocalizedString.h"

namespace Vantor {

// ---- Records ----

LoginBonusData::LoginBonusData(int32_t receivedPoolId)
    : ReceivedPoolSettingData(RequireRecord<LoginBonusPoolSettingData>(receivedPoolId)) {
  // The granted row alone names the bonus; the other days are then found by sharing its
  // login_bonus_id.
  LoginBonusId = ReceivedPoolSettingData.login_bonus_id;
  const LoginBonusSettingData& bonus = RequireRecord<LoginBonusSettingData>(LoginBonusId);
  std::vector<const LoginBonusPoolSettingData*> days;
  if (auto pool = MasterData::Instance().LoginBonusPool())
    for (const LoginBonusPoolSettingData& row : pool->Array())
      if (row.login_bonus_id == LoginBonusId) days.push_back(&row);
  // The view places icons in list order, so the days are sorted here. Being stable, the sort keeps
  // rows of the same day in table order.
  std::stable_sort(days.begin(), days.end(), [](const auto* a, const auto* b) { return a->day < b->day; });
  // The day decides what counts as received, the row id what counts as today's. If the granted row
  // is day 3, days 1 to 3 are received, day 4 is not, and only the row with the granted id is
  // today's, even if another row shares day 3.
  for (const LoginBonusPoolSettingData* row : days)
    _itemDataList.emplace_back(static_cast<ItemType>(row->item_type), row->item_id, row->item_count, row->day,
                               ReceivedPoolSettingData.day >= row->day, row->id == ReceivedPoolSettingData.id);
  LoginBonusType = static_cast<Vantor::LoginBonusType>(bonus.login_bonus_type);
}

// ---- Model ----

void LoginBonusModel::InitInfo(int32_t receivedPoolId) {
  _bonusPoolId = receivedPoolId;
  _loginBonusData.reset();
  try {
    // When the constructor throws, the optional stays empty, and that emptiness is what Init and
    // the presenter test for.
    _loginBonusData.emplace(receivedPoolId);
  } catch (const std::runtime_error& e) {
    ReportDataError(std::string("login bonus pool row ") + std::to_string(receivedPoolId) + ": " + e.what());
  }
}

// Works on what InitInfo left behind, so InitInfo has to run first. Without a calendar it returns
// before StopAllVoice, and voices already playing are left alone.
void LoginBonusModel::Init() {
  if (!_loginBonusData) return;
  const LoginBonusSettingData* bonus = FindRecord<LoginBonusSettingData>(_loginBonusData->LoginBonusId);
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->StopAllVoice();
    // The running voices have been stopped by now even if the bonus record is not found; only the
    // new voice depends on it.
    if (bonus) (void)audio->PlayVoiceFromAssetBundle(bonus->voice_file_name);
  }
}

// ---- Icon ----

void LoginBonusItemIcon::Init(const LoginBonusItemData& data) {
  WidgetParts::SetText(_dayText, LocalizedString::ReplaceWithKey("lb_day", "day", data.Day));
  // Today's reward is received but not past: its cover and mark stay hidden because the stamp is
  // about to land there. With day 3 granted, days 1 and 2 get cover and mark, day 3 and later days
  // get neither.
  const bool past = !data.IsReceivedToday && data.HasReceived;
  if (ItemIconUi* icon = _itemIconUi.Get()) {
    icon->Init(ItemIconUiData(data.ItemType, data.ItemId, data.Count, RewardOriginType::NONE, past, false, std::nullopt),
               false);
    // The button sits on the icon's own object: it is switched off, not hidden.
    if (BlockMultiTouchButton* button = icon->Button.Get()) {
      button->SetOnPointerClickCallback({});
      button->OnLongPressCallback = {};
      button->SetEnabled(false);
    }
  }
  WidgetParts::SetShown(_dayGrayCover, past);
  WidgetParts::SetShown(_receivedMark, past);
}

// ---- View ----

void LoginBonusView::Init() {
  // The hold lasts as long as this optional is filled; ReleaseInput empties it.
  _inputBlocker.emplace();
  // The templates serve only as sources for copies, which InitView switches on one by one. The
  // stamp stays hidden until PlayStampAnimation has a place for it.
  WidgetParts::SetShown(_rowTemplate, false);
  WidgetParts::SetShown(_itemIconTemplate, false);
  WidgetParts::SetShown(_stampImage, false);
}

// Needs Init to have run, since it ends by starting the stamp or by releasing the input. The bonus
// record was already required when the data was built, so the lookup here repeats a check that has
// passed.
void LoginBonusView::InitView(const LoginBonusData& data) {
  const LoginBonusSettingData& bonus = RequireRecord<LoginBonusSettingData>(data.LoginBonusId);
  WidgetParts::SetText(_titleText, LocalizedString::Get("lb_title_" + std::to_string(data.LoginBonusId)));
  WidgetParts::SetShown(_dailyNoticeText, data.LoginBonusType == LoginBonusType::Daily);
  // Only the Special type moves the common notice; other types keep the position the scene builder
  // gave it.
  if (data.LoginBonusType == LoginBonusType::Special)
    if (engine::Label* notice = _commonNoticeText.Get()) notice->transform().anchoredPosition = _specialNoticePosition;
  if (engine::Image* card = _cardImage.Get()) AssetBundleSpriteLoader::ReplaceCardFullSprite(*card, bonus.displayed_card_id);
  InitPeriod(bonus);

  const LoginBonusItemIcon* today = nullptr;
  const auto& items = data.ItemDataList();
  engine::GameObject* itemsRoot = _itemsRoot.Get();
  if (!itemsRoot || !_rowTemplate || !_itemIconTemplate) return;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::size_t rowIndex = i / ItemColumnCountMax;
    // Rows are made on demand as the index reaches them. With 5 columns, items 0 to 4 go to row 0
    // and items 5 and 6 to row 1, so a row is created only when an icon is there to fill it.
    while (_rows.size() <= rowIndex) {
      engine::GameObject& row = engine::InstantiateTemplate(*_rowTemplate, *itemsRoot);
      row.SetActive(true);
      _rows.emplace_back(row);
    }
    engine::GameObject& row = *_rows[rowIndex];
    LoginBonusItemIcon& icon = engine::InstantiateTemplate(*_itemIconTemplate, row);
    icon.gameObject().SetActive(true);
    icon.Init(items[i]);
    _icons.emplace_back(icon);
    if (items[i].IsReceivedToday) today = &icon;
  }
  // The rows' layout: each row centred, rows from the top of the items root down.
  for (std::size_t r = 0; r < _rows.size(); ++r) {
    engine::GameObject& row = *_rows[r];
    row.transform().anchoredPosition = {0, -static_cast<float>(r) * _rowPitch};
    const std::size_t first = r * ItemColumnCountMax;
    // The last row may be short. With 7 icons, row 1 starts at 5 and holds min(5, 2) = 2. Each row
    // has at least one icon, so count - 1 below does not wrap around.
    const std::size_t count = std::min<std::size_t>(ItemColumnCountMax, _icons.size() - first);
    for (std::size_t c = 0; c < count; ++c) {
      // Centres the row about x = 0. At a pitch of 180 a full row runs from -360 to 360 in steps
      // of 180, while a row of two stands at -90 and 90.
      const float x = (static_cast<float>(c) - static_cast<float>(count - 1) / 2) * _columnPitch;
      _icons[first + c]->transform().anchoredPosition = {x, 0};
    }
  }
  if (today) {
    PlayStampAnimation(*today);
  } else {
    // No icon to stamp, so the popup goes straight to the state that follows the animation: input
    // free, close button working.
    OnStampLanded();
  }
}

void LoginBonusView::InitPeriod(const LoginBonusSettingData& bonus) {
  // A zero end time means there is no period to show, so the whole block is hidden and the start
  // time is not shown either.
  if (bonus.finished_at == 0) {
    WidgetParts::SetShown(_periodRoot, false);
    return;
  }
  WidgetParts::SetShown(_periodRoot, true);
  // The text is filled in two passes: the first replaces the start date, the second works on that
  // result to put in the end date.
  std::string period = LocalizedString::ReplaceWithKey("lb_period", "started_at", RewardDateText(bonus.started_at));
  WidgetParts::SetText(_periodText, LocalizedString::Replace(period, "finished_at", RewardDateText(bonus.finished_at)));
}

// Runs 0.5 s of waiting, 0.35 s of fading in while shrinking from 5 to 0.6, 0.1 s of settling at
// full size and 1 s of rest, so the input comes free after about 1.95 s. If the stamp or the mark
// is missing, it skips to the end state at once, or the input would stay held.
void LoginBonusView::PlayStampAnimation(const LoginBonusItemIcon& today) {
  engine::Image* stamp = _stampImage.Get();
  if (!stamp || !today._receivedMark) {
    OnStampLanded();
    return;
  }
  engine::RectTransform& t = stamp->transform();
  stamp->gameObject().SetActive(true);
  // The mark is hidden on today's icon but still gives the spot. The stamp hangs under the panel
  // and not under the icon, so position() is carried over instead of the anchored position.
  t.SetPosition(today._receivedMark->transform().position());
  stamp->color.a = 0;
  t.localScale = {5, 5, 1};
  // The callback runs much later, so it goes through a reference it can test instead of a bare
  // this.
  engine::Ref<LoginBonusView> self(this);
  _stampSequence = engine::Tweens::NewSequence();
  _stampSequence->AppendInterval(StampWaitDuration)
      .Append(engine::Tweens::Fade(*stamp, 1, StampFadeDuration)->SetEase(engine::Ease::InSine))
      .Join(engine::Tweens::Scale(t, 0.6f, StampFadeDuration)->SetEase(engine::Ease::InSine))
      .Append(engine::Tweens::Scale(t, 1.0f, StampSettleDuration)->SetEase(engine::Ease::OutSine))
      .AppendInterval(StampKeepDuration)
      .AppendCallback([self] {
        if (self) self->OnStampLanded();
      });
  // Ties the sequence to the view's object, as the animation has no use beyond it.
  _stampSequence->SetLink(gameObject());
}

// The common end of every path that shows a calendar to its end. The close button gets its handler
// only here, so a click cannot close the popup through OnClose before the stamp is down.
void LoginBonusView::OnStampLanded() {
  ReleaseInput();
  engine::Ref<LoginBonusView> self(this);
  if (BlockMultiTouchButton* close = _closeButton.Get())
    close->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      // OnClose is looked up at the click, not copied now, so it may be set before or after the
      // stamp lands.
      if (self && self->OnClose) self->OnClose();
    });
}

// ---- Presenter ----

void LoginBonusPresenter::SubscribeView() {
  // The handler captures the model alone, as closing needs nothing from the presenter, and tests
  // it before use.
  engine::Ref<LoginBonusModel> model = Model_;
  GetView()->OnClose = [model] {
    if (model) model->UnloadScene();
  };
}

void LoginBonusPresenter::Init() {
  LoginBonusView& view = *GetView();
  if (const auto& data = GetModel()->LoginBonusData()) {
    view.InitView(*data);
    return;
  }
  // Nothing to show: the input goes free and the popup gives way to the rest of the chain.
  view.ReleaseInput();
  // The unload is deferred to a task, since the loader may still be in the middle of a transition
  // when Init runs.
  _closing = CloseWhenLoaderIsFree();
}

engine::Task<> LoginBonusPresenter::CloseWhenLoaderIsFree() {
  engine::Ref<LoginBonusPresenter> self(this);
  co_await engine::WaitUntil([] { return !SceneLoader::Instance().IsTransitioning(); }, self);
  // Things may have changed during the wait: the presenter may be gone, or another scene may be
  // current. In either case nothing is unloaded.
  if (self && SceneLoader::IsCurrentScene(self->gameObject().scene())) self->GetModel()->UnloadScene();
}

// ---- Scene ----

namespace {

engine::GameObject& BuildItemIcon(engine::GameObject& parent) {
  engine::GameObject& object = WidgetParts::Child("LoginBonusItemIcon", parent, {170, 220});
  LoginBonusItemIcon& icon = object.AddComponent<LoginBonusItemIcon>();
  engine::Label& day = MenuParts::Label("DayText", object, {170, 50}, {0, 85}, 28);
  icon._dayText = day;
  engine::GameObject& itemIcon = BuildItemIconUi(object);
  itemIcon.transform().anchoredPosition = {0, -20};
  // The icon's references must be filled before Init is called on a copy, because Init reaches its
  // parts through them.
  icon._itemIconUi = itemIcon.GetComponent<ItemIconUi>();
  // Room for counts of three digits and more.
  if (engine::Label* count = icon._itemIconUi->_countText.Get()) count->transform().sizeDelta = {150, 50};
  engine::Image& cover = WidgetParts::ChildImage("DayGrayCover", object, {170, 220});
  cover.color = engine::Color(0.2f, 0.2f, 0.2f, 0.45f);
  cover.raycastTarget = false;
  icon._dayGrayCover = cover.gameObject();
  engine::Image& mark = WidgetParts::ChildImage("ReceivedMark", object, {90, 90}, {0, -20});
  mark.color = engine::Color(0.85f, 0.18f, 0.15f, 0.6f);
  mark.raycastTarget = false;
  icon._receivedMark = mark.gameObject();
  return object;
}

engine::GameObject& BuildRow(engine::GameObject& parent) {
  return WidgetParts::Child("Row", parent, {900, 220});
}

}  // namespace

// Root and canvas are separate objects of the scene: the root carries model, view and presenter,
// the canvas everything drawn. The references assigned below are what joins the two.
void BuildLoginBonusScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::LoginBonus);
  root.AddComponent<LoginBonusModel>();
  LoginBonusView& view = root.AddComponent<LoginBonusView>();
  root.AddComponent<LoginBonusPresenter>();

  engine::Ref<engine::CanvasGroup> panelRoot;
  engine::GameObject& panel = MenuParts::BuildPopupPanel(canvas, {980, 1500}, panelRoot);
  view._titleText = MenuParts::Label("TitleText", panel, {900, 80}, {0, 680}, 52);
  engine::Image& card = WidgetParts::ChildImage("CardImage", panel, {420, 560}, {-240, 320});
  card.raycastTarget = false;
  view._cardImage = card;
  engine::GameObject& period = WidgetParts::Child("PeriodRoot", panel, {500, 60}, {220, 560});
  view._periodText = MenuParts::Label("PeriodText", period, {500, 60}, {}, 28);
  view._periodRoot = period;
  view._commonNoticeText = MenuParts::Label("CommonNoticeText", panel, {500, 120}, {220, 380}, 30,
                                            "Log in every day for a reward.");
  // The common notice is built at height 380; a Special bonus raises it to 460, keeping the same
  // x.
  view._specialNoticePosition = {220, 460};
  view._dailyNoticeText = MenuParts::Label("DailyNoticeText", panel, {500, 120}, {220, 240}, 30,
                                           "The calendar starts over after the last day.");

  engine::GameObject& items = WidgetParts::Child("ItemsRoot", panel, {920, 460}, {0, -110});
  view._itemsRoot = items;
  // Both templates are built under the items root, and the view's Init hides them before copies
  // are made.
  view._rowTemplate = engine::MakeTemplate(BuildRow, items);
  view._itemIconTemplate = engine::MakeTemplate(BuildItemIcon, items).GetComponent<LoginBonusItemIcon>();
  engine::Image& stamp = WidgetParts::ChildImage("StampImage", panel, {130, 130});
  stamp.color = engine::Color(0.90f, 0.12f, 0.10f, 1);
  stamp.raycastTarget = false;
  MenuParts::Label("StampText", stamp.gameObject(), {130, 60}, {}, 34, "OK").color = engine::Color::White();
  view._stampImage = stamp;
  view._closeButton = MenuParts::CloseButton(panel, -660);
}

}  // namespace Vantor
