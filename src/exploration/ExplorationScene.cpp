/*
 * Builds the exploration screen in code: slot row, place detail, reward panel, action buttons,
 * popup builders and the two bars. Small helpers create a widget and return a reference, which the
 * caller stores in the component that will drive it. BuildExplorationScene creates the model, view
 * and presenter first, then fills the view's fields as the widgets are made. Those fields must be
 * set before the presenter subscribes, because it reads the buttons and the reward panel from the
 * view. Positions are offsets from the parent, so moving a parent moves its whole group.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "exploration/ExplorationModel.h"
#include "exploration/ExplorationPresenter.h"
#include "exploration/ExplorationView.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvasBuilder.h"
#include "framework/MinimalScene.h"
#include "framework/MultiCellScrollList.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "text/LocalizedText.h"
#include "util/Constant.h"

namespace Vantor {
namespace {

using WidgetParts::Child;
using WidgetParts::ChildImage;
using WidgetParts::ChildLabel;

constexpr engine::Color kBackground{0.86f, 0.90f, 0.84f, 1};
constexpr engine::Color kPanel{0.97f, 0.96f, 0.92f, 1};
constexpr engine::Color kDarkText{0.12f, 0.12f, 0.16f, 1};
constexpr engine::Color kButton{0.80f, 0.86f, 0.95f, 1};

// Returns the label so that the caller can give it a key, set its text or store it in a component
// field.
engine::Label& DarkLabel(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                         engine::Vector2 position, float fontSize = 32) {
  engine::Label& label = ChildLabel(name, parent, size, position, fontSize);
  label.color = kDarkText;
  return label;
}

// Puts the LocalizedText on the label's own object. Labels stored in a component's text field are
// built without a key, which leaves their text to that component.
void Keyed(engine::Label& label, const std::string& key) { label.gameObject().AddComponent<LocalizedText>()._textKey = key; }

// The image is both the visible face and the button's target graphic. The caption is inset by 20
// in width and 10 in height, so a 440 by 130 button gets a 420 by 120 label.
BlockMultiTouchButton& Button(engine::GameObject& parent, const std::string& name, const std::string& textKey,
                              engine::Vector2 position, engine::Vector2 size, engine::Color color = kButton) {
  engine::GameObject& object = Child(name, parent, size, position);
  engine::Image& image = object.AddComponent<engine::Image>();
  image.color = color;
  auto& button = object.AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = image;
  Keyed(DarkLabel("Text", object, {size.x - 20, size.y - 10}, {}, 36), textKey);
  return button;
}

ExplorationSlotUi& BuildSlot(engine::GameObject& parent, int index) {
  constexpr engine::Vector2 kSize{190, 170};
  // Names count from 1 but positions from 0: index 0 is ExplorationSlotUi1 at x -400 and index 4
  // is ExplorationSlotUi5 at x 400. A step of 200 with a width of 190 leaves a gap of 10, and the
  // row is centred when there are five slots.
  engine::GameObject& root = Child("ExplorationSlotUi" + std::to_string(index + 1), parent, kSize,
                                   {-400.0f + 200.0f * static_cast<float>(index), 0});
  auto& slot = root.AddComponent<ExplorationSlotUi>();
  // At 202 by 182 against the 190 by 170 face, the mark shows as a border 6 wide on each side.
  engine::Image& mark = ChildImage("SelectedMark", root, {kSize.x + 12, kSize.y + 12});
  mark.color = engine::Color(0.98f, 0.72f, 0.20f, 1);
  slot._selectedMarkRoot = mark.gameObject();
  engine::Image& face = ChildImage("SelectButton", root, kSize);
  face.color = kPanel;
  auto& button = face.gameObject().AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = face;
  slot._selectButton = button;
  // The three status groups share one size and position, so they overlap unless just one is
  // active. The slot component gets a reference to each root for switching them.
  auto group = [&](const char* name, engine::Color color) -> engine::GameObject& {
    engine::Image& image = ChildImage(name, root, {kSize.x - 16, 60}, {0, -44});
    image.color = color;
    // The group lies over the select button's face. With raycasts off, a tap on it goes through to
    // the button.
    image.raycastTarget = false;
    return image.gameObject();
  };
  engine::GameObject& explorable = group("ExplorableRoot", engine::Color(0.72f, 0.90f, 0.72f, 1));
  slot._explorableRoot = explorable;
  engine::GameObject& exploring = group("ExploringRoot", engine::Color(0.80f, 0.88f, 0.98f, 1));
  slot._exploringRoot = exploring;
  slot._exploringRemainTimeText = DarkLabel("RemainTimeText", exploring, {kSize.x - 20, 56}, {}, 24);
  engine::GameObject& finished = group("FinishedRoot", engine::Color(0.95f, 0.62f, 0.25f, 1));
  slot._finishedRoot = finished;
  // Covers the full face but also ignores raycasts, so a locked slot's button can still be tapped,
  // and what the tap does is decided by its handler.
  engine::Image& locked = ChildImage("NotEnoughToUnlockRoot", root, kSize);
  locked.color = engine::Color(0.70f, 0.70f, 0.72f, 1);
  locked.raycastTarget = false;
  slot._notEnoughToUnlockRoot = locked.gameObject();
  slot._notEnoughToUnlockText = DarkLabel("NotEnoughToUnlockText", locked.gameObject(), {kSize.x - 20, 140}, {}, 28);
  // Centred at y 40 with height 60, the label spans 10 to 70, clear of the status groups, which
  // span -74 to -14.
  slot._slotText = DarkLabel("SlotText", root, {kSize.x - 20, 60}, {0, 40}, 32);
  return slot;
}

engine::GameObject& Panel(const std::string& name, engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position) {
  engine::Image& image = ChildImage(name, parent, size, position);
  image.color = kPanel;
  return image.gameObject();
}

// A close-only popup window with a title and what build adds under it.
template <class Popup, class Fill>
engine::GameObject& BuildPopup(engine::GameObject& parent, const char* name, const char* titleKey, Fill fill) {
  // The popup type is a template parameter so that the frame carries the right component and fill
  // receives it with its own fields.
  auto& popup = BuildPopupFrame<Popup>(parent, name);
  engine::GameObject& window = PopupWindow(popup);
  engine::Label& title = AddPopupLabel(window, "TitleText", {0, 250}, {800, 80});
  title.fontSize = 44;
  title.color = kDarkText;
  Keyed(title, titleKey);
  // Runs after the frame and title exist, so fill can add to the window and store what it creates
  // in the popup's fields.
  fill(popup, window);
  return popup.gameObject();
}

engine::GameObject& BuildRewardDetailPopup(engine::GameObject& parent) {
  return BuildPopup<ExplorationRewardDetailPopup>(
      parent, "ExplorationRewardDetailPopup", "ep_reward_detail_title",
      [](ExplorationRewardDetailPopup& popup, engine::GameObject& window) {
        Keyed(DarkLabel("FixedTitle", window, {800, 44}, {0, 205}, 28), "ep_reward_fixed");
        // The list roots are created empty. The popup reaches them through these fields, so a root
        // left unassigned would give it nowhere to put its icons.
        popup._fixedListRoot = Child("FixedListRoot", window, {850, 170}, {0, 98});
        popup._randomDrawnTimesText = DarkLabel("RandomDrawnTimesText", window, {850, 44}, {0, -8}, 28);
        popup._randomListRoot = Child("RandomListRoot", window, {850, 170}, {0, -112});
      });
}

engine::GameObject& BuildCompletePopup(engine::GameObject& parent) {
  return BuildPopup<ExplorationCompletePopup>(parent, "ExplorationCompletePopup", "ep_complete_title",
                                              [](ExplorationCompletePopup& popup, engine::GameObject& window) {
                                                // Just an empty container; the rewards are known
                                                // only when the popup is shown.
                                                popup._rewardListRoot = Child("RewardListRoot", window, {850, 340}, {0, 80});
                                              });
}

engine::GameObject& BuildPlaceSelectCell(engine::GameObject& parent) {
  // Three columns of 280 fill the popup grid's width of 840, and two rows of 180 fit its height of
  // 370. With three columns the face shift is -280 * 2 / 2 = -280, so cells at 0, 280 and 560 show
  // their faces at -280, 0 and 280. Change this size and the grid's size together.
  constexpr engine::Vector2 kCell{280, 180};
  engine::GameObject& object = Child("ExplorationPlaceSelectCell", parent, kCell);
  auto& cell = object.AddComponent<ExplorationPlaceSelectCell>();
  // A row puts its cells one width apart from its centre; the faces shift back so that the
  // three of a row sit centred in the grid.
  engine::Image& face = ChildImage("SelectButton", object, {kCell.x - 16, kCell.y - 12},
                                   {-kCell.x * (SelectExplorationPlacePopup::ColumnCount - 1) / 2, 0});
  face.color = kButton;
  auto& button = face.gameObject().AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = face;
  cell._selectButton = button;
  engine::Image& picture = ChildImage("PlaceImage", face.gameObject(), {240, 100}, {0, 25});
  picture.color = engine::Color(1, 1, 1, 1);
  // The picture sits on the button's face, so it must ignore raycasts for taps on it to select the
  // place.
  picture.raycastTarget = false;
  cell._placeImage = picture;
  cell._placeNameText = DarkLabel("PlaceNameText", face.gameObject(), {250, 50}, {0, -52}, 30);
  // The shade has the same size as the face and is only visual: taps pass through it to the
  // button, so the response to an unavailable place belongs to the cell's handler.
  engine::Image& unavailable = ChildImage("UnavailableRoot", face.gameObject(), {kCell.x - 16, kCell.y - 12});
  unavailable.color = engine::Color(0.20f, 0.20f, 0.24f, 0.45f);
  unavailable.raycastTarget = false;
  cell._unavailableRoot = unavailable.gameObject();
  return object;
}

engine::GameObject& BuildSelectPlacePopup(engine::GameObject& parent) {
  return BuildPopup<SelectExplorationPlacePopup>(
      parent, "SelectExplorationPlacePopup", "ep_select_place_title",
      [](SelectExplorationPlacePopup& popup, engine::GameObject& window) {
        engine::GameObject& grid = Child("ScrollList", window, {840, 370}, {0, 20});
        grid.AddComponent<engine::Image>().color = kBackground;
        // The builder is passed as a function, with the grid as the parent for the template it
        // makes.
        engine::GameObject& cellTemplate = engine::MakeTemplate(BuildPlaceSelectCell, grid, false);
        auto& list = grid.AddComponent<MultiCellScrollList>();
        // The list takes the cell component rather than the object, so BuildPlaceSelectCell must
        // keep ExplorationPlaceSelectCell on the object it returns.
        list._subCellTemplate = cellTemplate.GetComponent<ExplorationPlaceSelectCell>();
        popup._scrollList = list;
      });
}

}  // namespace

void BuildExplorationScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::Exploration);
  // Model, view and presenter share one object, apart from the canvas. The presenter is added
  // last, when the two it connects already exist.
  root.AddComponent<ExplorationModel>();
  ExplorationView& view = root.AddComponent<ExplorationView>();
  root.AddComponent<ExplorationPresenter>();

  engine::GameObject& background = Child("Background", canvas);
  background.transform().Stretch();
  background.AddComponent<engine::Image>().color = kBackground;

  engine::GameObject& slots = Child("SlotList", canvas, {1000, 180}, {0, 580});
  // Slots are appended from left to right, so a slot's position in the view's list equals its slot
  // index.
  for (int i = 0; i < Constant::Exploration::SlotCountMax; ++i) view._explorationSlotUiList.push_back(BuildSlot(slots, i));

  engine::GameObject& detailRoot = Panel("ExplorationDetailUi", canvas, {1000, 420}, {0, 250});
  auto& detail = detailRoot.AddComponent<ExplorationDetailUi>();
  engine::Image& picture = ChildImage("PlaceImage", detailRoot, {420, 300}, {-260, 30});
  picture.color = engine::Color(1, 1, 1, 1);
  detail._placeImage = picture;
  detail._placeNameText = DarkLabel("PlaceNameText", detailRoot, {480, 70}, {230, 140}, 40);
  detail._requiredTimeText = DarkLabel("RequiredTimeText", detailRoot, {480, 60}, {230, 60}, 36);
  detail._changePlaceButton = Button(detailRoot, "ChangePlaceButton", "ep_btn_change_place", {230, -40}, {400, 100},
                                     engine::Color(1, 1, 1, 1));
  // The storage line is made of four labels: a keyed title, the current count, a slash and the
  // capacity. The slash is fixed text, so either count can change without the others being
  // rebuilt.
  Keyed(DarkLabel("StorageTitle", detailRoot, {300, 50}, {-300, -165}, 30), "ep_storage");
  detail._storageCurrentCountText = DarkLabel("StorageCurrentCountText", detailRoot, {160, 50}, {-90, -165}, 30);
  DarkLabel("StorageSlash", detailRoot, {40, 50}, {10, -165}, 30).text = "/";
  detail._storageCapacityCountText = DarkLabel("StorageCapacityCountText", detailRoot, {160, 50}, {110, -165}, 30);
  view.DetailUi = detail;

  engine::GameObject& rewardRoot = Panel("ExplorationRewardUi", canvas, {1000, 260}, {0, -100});
  auto& reward = rewardRoot.AddComponent<ExplorationRewardUi>();
  engine::GameObject& icons = Child("Icons", rewardRoot, {860, 180}, {-60, 0});
  // Fixed icons go under their own root, and random ones directly under Icons, so the fixed icons
  // can be shown or hidden as a group.
  reward._fixedRewardRoot = Child("FixedRewardRoot", icons, {860, 180});
  // The first x and the spacing repeat the literals used in the loop below, where icon 0 is at
  // -340, icon 1 at -170 and icon 2 at 0. Change them together, or the component's layout values
  // will no longer match the positions built here.
  reward._firstIconX = -340;
  reward._iconSpacing = 170;
  for (int i = 0; i < ExplorationRewardUi::DisplayedRewardCountMax; ++i) {
    engine::GameObject& fixed = BuildExplorationItemIcon(*reward._fixedRewardRoot);
    fixed.transform().anchoredPosition = {-340.0f + 170.0f * static_cast<float>(i), 0};
    reward._fixedRewardIconUiList.push_back(fixed.GetComponent<ItemIconUi>());
    // The random icon starts at the same x as the fixed icon of the same index, so the two overlap
    // until the reward component arranges them.
    engine::GameObject& random = BuildExplorationItemIcon(icons);
    random.transform().anchoredPosition = {-340.0f + 170.0f * static_cast<float>(i), 0};
    reward._randomRewardIconUiList.push_back(random.GetComponent<ItemIconUi>());
  }
  reward._rewardDetailButton = Button(rewardRoot, "RewardDetailButton", "ep_btn_reward_detail", {420, 0}, {140, 200});
  // The presenter gives this panel its item detail callback while subscribing and skips it when
  // the Ref is null, so the assignment has to come before that.
  view.RewardUi = reward;

  // Start, skip and receive share one spot and size. All three are built here, and choosing the
  // one to show is left to the view. The presenter attaches their click actions through these view
  // fields.
  const engine::Vector2 buttonAt{0, -400};
  view.StartButton = Button(canvas, "StartButton", "ep_btn_start", buttonAt, {440, 130},
                            BlockMultiTouchButton::CommonButtonOnColor);
  view.SkipButton = Button(canvas, "SkipButton", "ep_btn_skip", buttonAt, {440, 130}, engine::Color(0.98f, 0.80f, 0.45f, 1));
  view.ReceiveButton = Button(canvas, "ReceiveButton", "ep_btn_receive", buttonAt, {440, 130},
                              BlockMultiTouchButton::CommonButtonOnColor);

  // The view receives the builder functions themselves. Each takes the parent to build under and
  // returns the popup's root object.
  view._rewardDetailPopupTemplate = BuildRewardDetailPopup;
  view._selectPlacePopupTemplate = BuildSelectPlacePopup;
  view._completePopupTemplate = BuildCompletePopup;

  // Both bars are built as an anchor carrying its root component, and the view keeps a reference
  // to each.
  auto& header = AddBarAnchor(canvas, "PlayerInfoUiRoot").AddComponent<PlayerInfoUiRoot>();
  view._playerInfoUiRoot = header;
  view._sceneSwitchUiRoot = AddBarAnchor(canvas, "SceneSwitchUiRoot").AddComponent<SceneSwitchUiRoot>();
}

}  // namespace Vantor
