/*
 * Builds the home screen's object tree in code and ends by handing the finished parts to the view.
 * BuildHomeScene makes the canvas, then the field, the main controls, the loading cover and the
 * object that carries model, view and presenter. The helpers before it make one part at a time,
 * attach its component and fill that component's references, so the caller only has to place and
 * store the result. Nothing here reacts to input or data: the buttons get their actions later,
 * from HomePresenter, through the references set at the end.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/Badge.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MinimalScene.h"
#include "framework/ScreenCanvas.h"
#include "framework/ScrollZoomInputUI.h"
#include "framework/SharedBars.h"
#include "framework/ToggleableObject.h"
#include "framework/WidgetParts.h"
#include "home/HomeBannerUi.h"
#include "home/HomeFieldUi.h"
#include "home/HomeModel.h"
#include "home/HomeView.h"
#include "text/LocalizedText.h"

namespace Vantor {
namespace {

using WidgetParts::Child;
using WidgetParts::ChildImage;
using WidgetParts::ChildLabel;

// Both the list and its cells take this size, so one banner fills the visible part of the list.
constexpr float kBannerWidth = 960;
constexpr float kBannerHeight = 300;
// The phases the sample story can reach, with room to spare.
constexpr int kPhaseCount = 6;

const engine::Color kPanel = engine::Color::FromBytes(250, 244, 228);
const engine::Color kInk = engine::Color::FromBytes(75, 32, 10);

// What the field's artwork can play: every phase, crafting or not, and the building site.
std::shared_ptr<const engine::SkeletonData> FieldSkeleton(const std::string& name, float width, float height) {
  auto data = std::make_shared<engine::SkeletonData>();
  data->SetName(name);
  // The bounds are centred on the origin: a 240 by 240 facility gets -120, -120, 240, 240.
  data->SetBounds({-width / 2, -height / 2, width, height});
  data->AddAnimation("under_construction", 1);
  // Phases count from 1, so the names run from phase1, phase1_on and phase1_off up to phase6_off:
  // 18 from the loop, 19 with the building site. A phase above kPhaseCount would have no animation
  // under its name.
  for (int phase = 1; phase <= kPhaseCount; ++phase) {
    const std::string base = "phase" + std::to_string(phase);
    data->AddAnimation(base, 1);
    data->AddAnimation(base + "_on", 1);
    data->AddAnimation(base + "_off", 1);
  }
  return data;
}

// Adds a skeleton child whose bounds match its own rectangle. It takes no presses, so they reach
// what lies under it: the clear hit image of a facility or the bastion, or the field surface.
engine::SkeletonGraphic& FieldSpine(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                                    engine::Vector2 position = {}) {
  auto& spine = Child(name, parent, size, position).AddComponent<engine::SkeletonGraphic>();
  spine.skeletonDataAsset = FieldSkeleton(name, size.x, size.y);
  spine.raycastTarget = false;
  return spine;
}

// Makes the object itself pressable: one image shows the colour, catches the press and serves as
// the button's target graphic.
BlockMultiTouchButton& AddButton(engine::GameObject& object, engine::Color color) {
  engine::Image& image = object.AddComponent<engine::Image>();
  image.color = color;
  auto& button = object.AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = image;
  return button;
}

// The label gets a text key instead of a text; the LocalizedText on the same object supplies the
// words.
engine::Label& KeyLabel(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                        engine::Vector2 position, float fontSize, const std::string& key) {
  engine::Label& label = ChildLabel(name, parent, size, position, fontSize);
  label.color = kInk;
  label.gameObject().AddComponent<LocalizedText>()._textKey = key;
  return label;
}

// A labelled button on a light plate.
BlockMultiTouchButton& TextButton(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                                  engine::Vector2 position, const std::string& key) {
  engine::GameObject& object = Child(name, parent, size, position);
  BlockMultiTouchButton& button = AddButton(object, kPanel);
  // The label keeps 8 units free at each side and 4 above and below: a 196 by 100 button holds a
  // 180 by 92 text.
  KeyLabel("Text", object, {size.x - 16, size.y - 8}, {}, 34, key);
  return button;
}

// The id picks both the object names and the text key: 3 gives Facility3 and co_facility_3. The
// click action is not set here; HomePresenter::SubscribeView adds it through the Button reference.
HomeFieldFacility& BuildFacility(engine::GameObject& parent, int id, engine::Vector2 position) {
  engine::GameObject& object = Child("Facility" + std::to_string(id), parent, {240, 240}, position);
  auto& facility = object.AddComponent<HomeFieldFacility>();
  engine::Image& hit = object.AddComponent<engine::Image>();
  // Clear, but still a target for presses, so the whole 240 square acts as the button whatever the
  // artwork's shape.
  hit.color = engine::Color::Clear();
  auto& button = object.AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = hit;
  facility.Button = button;
  facility._spine = FieldSpine("Facility" + std::to_string(id) + "Spine", object, {240, 240});
  // The plate hangs just below the artwork: its centre at -146 and height of 52 put its top edge
  // at -120, the lower edge of the 240 square. Its image takes no presses, so the button's area
  // stays the square.
  engine::GameObject& plate = Child("NameText", object, {260, 52}, {0, -146});
  plate.AddComponent<engine::Image>().color = kPanel;
  plate.GetComponent<engine::Image>()->raycastTarget = false;
  KeyLabel("Text", plate, {250, 48}, {}, 30, "co_facility_" + std::to_string(id));
  facility._nameText = plate;
  // Sits over the upper right corner: 120 by 56 around (80, 110) covers x 20 to 140 and y 82 to
  // 138, while the square ends at 120.
  engine::GameObject& mark = Child("CraftCompletedMark", object, {120, 56}, {80, 110});
  engine::Image& markImage = mark.AddComponent<engine::Image>();
  markImage.color = engine::Color::FromBytes(255, 214, 92);
  markImage.raycastTarget = false;
  KeyLabel("Text", mark, {116, 52}, {}, 28, "hm_completed");
  // Hidden from the start, so a facility shows no finished craft before a status says so.
  mark.SetActive(false);
  facility._craftCompletedMark = mark;
  return facility;
}

// Nests three layers: the surface fills the screen, the zoom layer fills the surface, and the
// content in it carries the map. Anything that must move with the map belongs under the content;
// anything fixed on the screen must stay out of it.
HomeFieldUi& BuildField(engine::GameObject& canvas) {
  engine::GameObject& surface = Child("HomeFieldUi", canvas);
  surface.transform().Stretch();
  surface.AddComponent<engine::Image>().color = engine::Color::FromBytes(120, 170, 110);
  engine::GameObject& zoom = Child("ZoomLayer", surface);
  zoom.transform().Stretch();
  engine::GameObject& content = Child("Content", zoom, {1080, 1920});
  // The input component sits on the surface, outside the layers it is given to move, so the area
  // that takes the gestures stays put while the map scrolls or zooms.
  auto& input = surface.AddComponent<ScrollZoomInputUI>();
  input._scrollContent = content.transform();
  input._zoomLayer = zoom.transform();
  input._viewport = surface.transform();

  auto& field = surface.AddComponent<HomeFieldUi>();
  field._scrollZoomInputUi = input;
  // Made first under the content, so that the bastion and the facilities, made later, are drawn
  // over it.
  engine::SkeletonGraphic& background = FieldSpine("Background1", content, {1080, 1920});
  background.color = engine::Color::FromBytes(150, 196, 130);
  field._background1Spine = background;

  // Built like a facility: a clear image takes the press and the artwork is a child that ignores
  // it.
  engine::GameObject& bastion = Child("Bastion", content, {420, 300}, {0, 50});
  engine::Image& bastionHit = bastion.AddComponent<engine::Image>();
  bastionHit.color = engine::Color::Clear();
  auto& bastionButton = bastion.AddComponent<BlockMultiTouchButton>();
  bastionButton.targetGraphic = bastionHit;
  field.AddBastionSceneButton = bastionButton;
  field._bastionSpine = FieldSpine("BastionSpine", bastion, {420, 300});

  const float xs[] = {-340, 0, 340};
  // Pointers to the members let the loop fill them by index. The array needs at least
  // FacilityCount entries, in the order of the ids.
  engine::Ref<HomeFieldFacility>* slots[] = {&field.Facility1, &field.Facility2, &field.Facility3,
                                             &field.Facility4, &field.Facility5, &field.Facility6};
  // Two rows of three, with ids from 1: index 3 becomes facility 4 at (-340, -565). The rows lie
  // 320 apart to leave room for the name plates: a plate in the first row ends at -245 - 172 =
  // -417, and the second row's squares begin at -565 + 120 = -445.
  for (int i = 0; i < HomeFieldUi::FacilityCount; ++i)
    *slots[i] = BuildFacility(content, i + 1, {xs[i % 3], i < 3 ? -245.0f : -565.0f});
  return field;
}

// Serves as the builder of a template, so it must return the object that carries HomeBannerCell:
// BuildBanners fetches that component from the result.
engine::GameObject& BuildBannerCell(engine::GameObject& parent) {
  engine::GameObject& object = Child("HomeBannerCell", parent, {kBannerWidth, kBannerHeight});
  auto& cell = object.AddComponent<HomeBannerCell>();
  engine::Image& image = object.AddComponent<engine::Image>();
  // White leaves the colours of the banner picture unchanged, because the image colour is
  // multiplied into it.
  image.color = engine::Color::White();
  auto& button = object.AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = image;
  cell._bannerImage = image;
  cell._button = button;
  return object;
}

// Also a template builder, with ToggleableObject on the returned object. The two images share one
// place, and the toggle chooses between them.
engine::GameObject& BuildPageMark(engine::GameObject& parent) {
  engine::GameObject& object = Child("BannerIndexMark", parent, {24, 24});
  auto& toggle = object.AddComponent<ToggleableObject>();
  engine::Image& on = ChildImage("On", object, {24, 24});
  on.color = engine::Color::FromBytes(255, 214, 92);
  engine::Image& off = ChildImage("Off", object, {24, 24});
  off.color = engine::Color(1, 1, 1, 0.6f);
  toggle._onImage = on.gameObject();
  toggle._offImage = off.gameObject();
  // Called after both images are assigned, so that the toggle has them when it is set to off.
  toggle.SetIsOn(false);
  return object;
}

// Hangs from the middle of the top edge: with the pivot at the top, an offset of -180 and a height
// of 300 + 60, the block covers 180 to 540 units below the edge. The list takes the upper 300 and
// the page marks the strip of 60 under it.
HomeBannerUi& BuildBanners(engine::GameObject& parent) {
  engine::GameObject& root = Child("HomeBannerUi", parent, {1080, kBannerHeight + 60});
  root.transform().anchorMin = root.transform().anchorMax = {0.5f, 1};
  root.transform().pivot = {0.5f, 1};
  root.transform().anchoredPosition = {0, -180};
  auto& banners = root.AddComponent<HomeBannerUi>();

  engine::GameObject& list = Child("BannerScroller", root, {kBannerWidth, kBannerHeight});
  list.transform().anchorMin = list.transform().anchorMax = {0.5f, 1};
  list.transform().pivot = {0.5f, 1};
  // The clear image gives drags something to hit between and around the cells; the mask cuts off
  // cells that slide past the list's edge.
  list.AddComponent<engine::Image>().color = engine::Color::Clear();
  list.AddComponent<engine::RectMask2D>();
  auto& scroller = list.AddComponent<engine::RecyclingScroller>();
  scroller.scrollDirection = engine::ScrollDirection::Horizontal;
  scroller.loop = true;
  banners._bannerScroller = scroller;
  // Cells and marks come from templates, so the number of banners is not fixed here.
  banners._bannerCellTemplate = engine::MakeTemplate(BuildBannerCell, list).GetComponent<HomeBannerCell>();

  engine::GameObject& marks = Child("BannerIndexMarkRoot", root, {kBannerWidth, 30});
  marks.transform().anchorMin = marks.transform().anchorMax = {0.5f, 0};
  marks.transform().anchoredPosition = {0, 30};
  banners._bannerIndexMarkRoot = marks;
  banners._bannerIndexMarkTemplate = engine::MakeTemplate(BuildPageMark, root).GetComponent<ToggleableObject>();

  // The list's middle lies 30 above the middle of the block (60 + 150 = 210 against 180), hence
  // the y of 30. At x 505 with a width of 60 an arrow covers 475 to 535, which stays inside the
  // half width of 540.
  auto arrow = [&](const char* name, const char* text, float x) -> BlockMultiTouchButton& {
    engine::GameObject& object = Child(name, root, {60, 140}, {x, 30});
    BlockMultiTouchButton& button = AddButton(object, engine::Color(0, 0, 0, 0.45f));
    ChildLabel("Text", object, {60, 140}, {}, 56).SetText(text);
    return button;
  };
  banners._showPrevButton = arrow("ShowPrevButton", "<", -505);
  banners._showNextButton = arrow("ShowNextButton", ">", 505);
  return banners;
}

}  // namespace

void BuildHomeScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  HomeFieldUi& field = BuildField(canvas);

  engine::GameObject& mainUi = Child("MainUiRoot", canvas);
  mainUi.transform().Stretch();
  HomeBannerUi& banners = BuildBanners(mainUi);

  // The buttons in a row below the banners, from the top of the screen.
  auto top = [](engine::GameObject& object, float x, float y) {
    // Anchors the object to the middle of the top edge. The y passed in counts downwards, so its
    // sign is turned: 590 becomes -590.
    object.transform().anchorMin = object.transform().anchorMax = {0.5f, 1};
    object.transform().anchoredPosition = {x, -y};
  };
  // The two arrays and the row share one index. The badges and the view's references below pick
  // buttons by that index, so a change of order here has to be made there too.
  const char* names[] = {"AddMissionSceneButton", "AddGiftTraySceneButton", "AddNoticeWebViewSceneButton",
                         "TransitionToShopTopSceneButton", "TransitionToExchangeShopTopSceneButton"};
  const char* keys[] = {"hm_mission", "hm_gift", "hm_notice", "hm_shop", "hm_exchange"};
  BlockMultiTouchButton* row[5];
  // A step of 216 with a width of 196 leaves gaps of 20. The centres run from -432 to 432, so the
  // row spans -530 to 530.
  for (int i = 0; i < 5; ++i) {
    row[i] = &TextButton(names[i], mainUi, {196, 100}, {}, keys[i]);
    top(row[i]->gameObject(), -432.0f + 216.0f * static_cast<float>(i), 590);
  }
  // A plain dot, since the view only switches it on or off. Its 28 square around (84, 36) ends at
  // 98 and 50, exactly in the corner of the 196 by 100 button.
  engine::GameObject& missionBadge = Child("MissionBadge", row[0]->gameObject(), {28, 28}, {84, 36});
  missionBadge.AddComponent<engine::Image>().color = engine::Color::FromBytes(230, 60, 50);
  // Wider than the mission's dot because it holds a count, and it reaches past the button's corner
  // by 12 to the right and 10 upwards.
  engine::GameObject& giftBadgeObject = Child("GiftTrayBadge", row[1]->gameObject(), {64, 48}, {78, 36});
  giftBadgeObject.AddComponent<engine::Image>().color = engine::Color::FromBytes(230, 60, 50);
  auto& giftBadge = giftBadgeObject.AddComponent<Badge>();
  engine::Label& giftCount = ChildLabel("Count", giftBadgeObject, {64, 48}, {}, 26);
  giftBadge._count = giftCount;

  // This second row, at 700, has three parts: the level button from -520 to -220, the mission
  // plate from -170 to 390 and the toggle from 400 to 520.
  engine::GameObject& levelObject = Child("BastionLevelButton", mainUi, {300, 84});
  top(levelObject, -370, 700);
  BlockMultiTouchButton& levelButton = AddButton(levelObject, kPanel);
  // Caption and number are separate labels, because one comes from a text key and the other is
  // written by the view. They share the 300 wide button: the caption covers -140 to 30, the number
  // 35 to 145.
  KeyLabel("Caption", levelObject, {170, 76}, {-55, 0}, 30, "hm_bastion_level");
  engine::Label& level = ChildLabel("PlayerBastionLevelText", levelObject, {110, 76}, {90, 0}, 40);
  level.color = kInk;

  engine::GameObject& plate = Child("RecommendedMissionRoot", mainUi, {560, 84});
  top(plate, 110, 700);
  engine::Image& plateImage = plate.AddComponent<engine::Image>();
  plateImage.color = kPanel;
  plateImage.raycastTarget = false;
  // Two lines of a mission's text fit the plate.
  engine::Label& mission = ChildLabel("RecommendedMissionText", plate, {540, 76}, {}, 24);
  mission.color = kInk;
  // Stays hidden until UpdateRecommendedMission finds a mission to show.
  plate.SetActive(false);

  // Placed under the canvas and not under MainUiRoot: it hides that root, and as its child it
  // would vanish too and could not bring the controls back.
  engine::GameObject& toggleObject = Child("ToggleMainUiRootVisibilityButton", canvas, {120, 84});
  top(toggleObject, 460, 700);
  BlockMultiTouchButton& toggle = AddButton(toggleObject, kPanel);
  KeyLabel("Text", toggleObject, {112, 76}, {}, 30, "hm_toggle_ui");

  // An opaque cover over the field and the controls, made after them so that it lies on top. The
  // group lets HomeView fade it as a whole.
  engine::GameObject& loading = Child("LoadingView", canvas);
  loading.transform().Stretch();
  loading.AddComponent<engine::Image>().color = engine::Color::FromBytes(20, 24, 40);
  auto& loadingGroup = loading.AddComponent<engine::CanvasGroup>();

  // Model, view and presenter sit on one object that bears the scene's name.
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::Home);
  root.AddComponent<HomeModel>();
  auto& view = root.AddComponent<HomeView>();
  root.AddComponent<HomePresenter>();
  auto& header = AddBarAnchor(canvas, "PlayerInfoUiRoot").AddComponent<PlayerInfoUiRoot>();
  view._playerInfoUiRoot = header;
  view._sceneSwitchUiRoot = AddBarAnchor(canvas, "SceneSwitchUiRoot").AddComponent<SceneSwitchUiRoot>();
  // HomeView::Init and the presenter read these references, so they must be set before those run.
  // The view skips an empty reference without an error: a button left out here shows up but does
  // nothing when pressed.
  view.FieldUi = field;
  view.BannerUi = banners;
  view.BastionLevelButton = levelButton;
  // The indices follow the names array above: 0 mission, 1 gift tray, 2 notice, 3 shop, 4 exchange
  // shop.
  view.AddMissionSceneButton = *row[0];
  view.AddGiftTraySceneButton = *row[1];
  view.AddNoticeWebViewSceneButton = *row[2];
  view.TransitionToShopTopSceneButton = *row[3];
  view.TransitionToExchangeShopTopSceneButton = *row[4];
  view._playerBastionLevelText = level;
  view._loadingView = loadingGroup;
  view._mainUiRoot = mainUi;
  view._toggleMainUiRootVisibilityButton = toggle;
  view._recommendedMissionRoot = plate;
  view._recommendedMissionText = mission;
  view._missionBadge = missionBadge;
  view._giftTrayBadge = giftBadge;
}

}  // namespace Vantor
