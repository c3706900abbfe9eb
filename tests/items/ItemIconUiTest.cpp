/*
 * Builds a real ItemIconUi on a test canvas and checks what its parts show after each Init,
 * SetCount or SetGrayedOutRate. The fixture puts texts, master data and small atlas bundles in
 * place first, since Init turns a record into sprites and texts through them. Many tests call Init
 * several times on the same icon, because a reused icon must drop what the previous record left
 * behind. The last test wraps the icon in a RequiredItemUi, which shows owned and needed amounts
 * in a text of its own.
 */
#include "items/ItemIconUi.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "assets/BundleTestSupport.h"
#include "assets/PersistentCacheManager.h"
#include "cards/CardTestTables.h"
#include "data/GachaSettingData.h"
#include "data/ItemSettingData.h"
#include "data/MasterDataTestTables.h"
#include "data/MissionSettingData.h"
#include "engine/assets/Png.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/WidgetScene.h"
#include "items/RequiredItemUi.h"
#include "text/TestTexts.h"

namespace Vantor {
namespace {

using O = RewardOriginType;

// The unnamed namespace gives this test file its own copy of the helper, so an equal name in
// another test file does not clash at link time.
ItemSettingData Item(int32_t id, ItemType type, int32_t rarity) {
  return {.id = id, .rarity = rarity, .type = static_cast<int32_t>(type)};
}

// The icon name ends up in the sprite name of the ticket's picture: "standard" is expected as
// common_icon_gacha_ticket_standard.
GachaEventSettingData Gacha(int32_t id, const char* icon, int32_t ticketId) {
  GachaEventSettingData gacha;
  gacha.id = id;
  gacha.icon_name = icon;
  gacha.gacha_ticket_id = ticketId;
  return gacha;
}

// An atlas bundle as downloaded, one sprite of the given size for each name.
void InstallAtlas(const std::string& bundle, const std::vector<std::pair<std::string, int32_t>>& sprites) {
  const std::string bytes = testing::PackedBundle(bundle, [&](engine::AssetBundleWriter& writer) {
    // All sprites start at the corner 0, 0 and overlap. That is enough here, because the tests
    // look at names and sizes and not at pixels. A size must stay within the 128 by 128 sheet.
    std::vector<engine::AssetBundleManifest::AtlasRect> rects;
    for (const auto& [name, size] : sprites) rects.push_back({name, 0, 0, size, size});
    // ASSERT_TRUE returns from the lambda only. After a failure InstallAtlas still goes on to
    // install whatever was packed, so later failures may just be a consequence of this one.
    ASSERT_TRUE(writer.AddSpriteAtlas(bundle, engine::WriteSolidPng(128, 128, 9, 9, 9), rects));
  });
  testing::InstallBundleFile(bundle, "h1", bytes);
}

// Holds one icon, built anew for each test, and helpers that read its state as names, so that a
// failed check prints something readable.
class ItemIconUiTest : public testing::WidgetFixture {
 protected:
  void SetUp() override {
    // The base class goes first, as the canvas used below comes from it. The icon is built last,
    // when the texts, tables and bundle files it draws on are in place.
    WidgetFixture::SetUp();
    texts_.emplace(testing::TestTexts::Texts{{"co_level_short", "Lv."}});
    // Gem 22 has rarity 4, so a frame taken from its record would show. Ticket 110009 has an item
    // record but no gacha names it, which is the case of a ticket without a picture.
    testing::TestTables()
        .With<ItemSettingData>({Item(21, ItemType::Gem, 1), Item(22, ItemType::Gem, 4),
                                Item(3001, ItemType::CraftMaterial, 3), Item(4001, ItemType::BattleItem, 2),
                                Item(110001, ItemType::GachaTicket, 1), Item(110009, ItemType::GachaTicket, 1),
                                Item(120001, ItemType::SkipTicket, 1)})
        .With<TrophySettingData>({{.id = 1, .type = 1, .general_rarity = 2}, {.id = 2, .type = 2, .general_rarity = 1}})
        .With<CharacterCardSettingData>({testing::TestCard(11, 4, 1, 500, 100, 50)})
        .With<GachaEventSettingData>({Gacha(1, "standard", 110001)})
        .Install();
    // The sprites differ in size (64, 72, 80, 96), so the size of the picture also tells which
    // sprite it was fitted to.
    InstallAtlas("item_icons", {{"item_icon_3001", 64}, {"item_icon_4001", 72}, {"item_icon_120001", 80}});
    InstallAtlas("card_icons", {{"chara_card_thumb_11", 96}});
    CreatePersistentCacheManager();
    icon = BuildItemIconUi(*canvasObject).GetComponent<ItemIconUi>();
  }

  // The defaults describe a plain record: no count, no origin badge, not grayed out, not locked
  // and no level. A test names only what it is about.
  static ItemIconUiData Data(ItemType type, int32_t id, std::optional<int32_t> count = std::nullopt,
                             O origin = O::NONE, bool grayedOut = false, bool locked = false,
                             std::optional<int32_t> level = std::nullopt) {
    return ItemIconUiData(type, id, count, origin, grayedOut, locked, level);
  }
  std::string Picture() const { return icon->_icon->sprite ? icon->_icon->sprite->name : "<none>"; }
  std::string FrameName() const { return icon->_frameImage->sprite ? icon->_frameImage->sprite->name : "<none>"; }
  // Which of the seven origin badges show.
  std::vector<std::string> Badges() const {
    // The names come in the order of the list below, whatever order the badges were switched on
    // in, so expected lists must keep that order. Since activeSelf is asked, a badge still counts
    // when the icon root above it is hidden; the test of the blank icon relies on this.
    std::vector<std::string> shown;
    for (const auto* badge : {&icon->_infoBase, &icon->_fixedRewardRoot, &icon->_challengeRewardIcon1,
                              &icon->_challengeRewardIcon2, &icon->_challengeRewardIcon3, &icon->_bonusBase,
                              &icon->_rankingEventTotalScoreBase}) {
      if ((*badge)->activeSelf()) shown.push_back((*badge)->name());
    }
    return shown;
  }

  std::optional<testing::TestTexts> texts_;
  ItemIconUi* icon = nullptr;
};

TEST_F(ItemIconUiTest, ARecordShowsInEveryPart) {
  // This record fills every part, so that the second Init below has something to clear in each of
  // them.
  icon->Init(Data(ItemType::CraftMaterial, 3001, 12, O::STAGE_CHALLENGE2_REWARD, true, true, 8), false);
  EXPECT_TRUE(icon->_iconRoot->activeSelf());
  EXPECT_FALSE(icon->_blankRoot->activeSelf());
  EXPECT_TRUE(icon->_grayOutImage->gameObject().activeSelf());
  EXPECT_EQ(FrameName(), "item_icon_frame_rarity_3");
  EXPECT_EQ(Picture(), "item_icon_3001");
  EXPECT_EQ(icon->_icon->transform().sizeDelta, (engine::Vector2{64, 64})) << "the picture at its own size";
  EXPECT_EQ(icon->_countText->text, "12");
  EXPECT_EQ(Badges(), (std::vector<std::string>{"InfoBase", "ChallengeRewardIcon2"}));
  EXPECT_TRUE(icon->_lockedRoot->activeSelf());
  EXPECT_EQ(icon->_unlockedLevelText->text, "Lv.8");

  // The second record is neither grayed out nor locked and has no level or badge. Init must switch
  // all of that off again, because the icon is the same object.
  icon->Init(Data(ItemType::BattleItem, 4001, 3, O::EXPLORATION_RANDOM_REWARD), false);
  EXPECT_FALSE(icon->_grayOutImage->gameObject().activeSelf());
  EXPECT_EQ(FrameName(), "item_icon_frame_rarity_2");
  EXPECT_EQ(Picture(), "item_icon_4001");
  EXPECT_TRUE(Badges().empty()) << "a random exploration reward has no badge";
  EXPECT_FALSE(icon->_lockedRoot->activeSelf());
  EXPECT_EQ(icon->_unlockedLevelText->text, "");
}

TEST_F(ItemIconUiTest, NoRecordShowsOnlyTheBlankAndKeepsWhatWasThereHidden) {
  icon->Init(Data(ItemType::CraftMaterial, 3001, 12, O::STAGE_FIXED_REWARD), false);
  // Without a record Init swaps the two roots and leaves the parts under the icon root alone. The
  // old picture, count and badges are therefore still set, only hidden along with their root.
  icon->Init(std::nullopt, false);
  EXPECT_TRUE(icon->_blankRoot->activeSelf());
  EXPECT_FALSE(icon->_iconRoot->activeSelf());
  EXPECT_EQ(Picture(), "item_icon_3001");
  EXPECT_EQ(icon->_countText->text, "12");
  EXPECT_EQ(Badges(), (std::vector<std::string>{"InfoBase", "FixedRewardRoot"}));

  icon->Init(Data(ItemType::CraftMaterial, 3001), false);
  EXPECT_FALSE(icon->_blankRoot->activeSelf());
  EXPECT_TRUE(icon->_iconRoot->activeSelf());
  EXPECT_EQ(icon->_countText->text, "") << "a record without a count clears the old one";
}

TEST_F(ItemIconUiTest, TrophiesNeverShowACountAndSpecialOnesWearTheFourthFrame) {
  // A count of 5 is passed on purpose: the kind decides that it is not shown.
  icon->Init(Data(ItemType::Trophy, 1, 5, O::MISSION_REWARD), false);
  EXPECT_EQ(icon->_countText->text, "");
  EXPECT_EQ(FrameName(), "item_icon_frame_rarity_2");
  EXPECT_EQ(Picture(), "item_icon_picture_trophy");
  // Trophy 2 has type 2 and general rarity 1. The frame must be number 4, which comes from the
  // type and not from the rarity.
  icon->Init(Data(ItemType::Trophy, 2, 1), false);
  EXPECT_EQ(FrameName(), "item_icon_frame_rarity_4");
  // Id 3 is in none of the installed tables, so the unlock kinds must get their frame and picture
  // without reading a record.
  for (ItemType unlock : {ItemType::StoryUnlocked, ItemType::CraftFacilityUnlocked}) {
    icon->Init(Data(unlock, 3, 1), false);
    EXPECT_EQ(icon->_countText->text, "") << static_cast<int>(unlock);
    EXPECT_EQ(FrameName(), "item_icon_frame_other");
  }
  // The loop ended with the facility unlock, so its picture is the one still showing.
  EXPECT_EQ(Picture(), "item_icon_picture_facility_unlocked");
  icon->Init(Data(ItemType::StoryUnlocked, 3), false);
  EXPECT_EQ(Picture(), "item_icon_picture_story_unlocked");
}

TEST_F(ItemIconUiTest, GemsKeepTheGemFrameAndPictureWhateverTheId) {
  // The two gem records have rarity 1 and 4, and neither value may reach the frame.
  for (int32_t id : {21, 22}) {
    icon->Init(Data(ItemType::Gem, id, 300), false);
    EXPECT_EQ(FrameName(), "item_icon_frame_gem") << id;
    EXPECT_EQ(Picture(), "item_icon_picture_gem") << id;
    EXPECT_EQ(icon->_countText->text, "300");
  }
}

TEST_F(ItemIconUiTest, CardsTicketsAndOtherKindsTakeTheirFramesAndPictures) {
  // Cards use a frame list of their own: rarity 4 gives item_icon_frame_card_4 and not the item
  // frame of the same number.
  icon->Init(Data(ItemType::CharacterCard, 11, 1), false);
  EXPECT_EQ(FrameName(), "item_icon_frame_card_4");
  EXPECT_EQ(Picture(), "chara_card_thumb_11");
  EXPECT_EQ(icon->_icon->transform().sizeDelta, (engine::Vector2{96, 96}));

  icon->Init(Data(ItemType::SkipTicket, 120001, 2), false);
  EXPECT_EQ(FrameName(), "item_icon_frame_other");
  EXPECT_EQ(Picture(), "item_icon_120001");

  icon->Init(Data(ItemType::GachaTicket, 110001, 1), false);
  EXPECT_EQ(FrameName(), "item_icon_frame_other");
  EXPECT_EQ(Picture(), "common_icon_gacha_ticket_standard");
  // The skip ticket before it was 80 wide, so 96 shows that the size was set again for this
  // picture.
  EXPECT_EQ(icon->_icon->transform().sizeDelta, (engine::Vector2{96, 96}));

  icon->Init(Data(ItemType::CraftMaterial, 3001), false);
  // The size is spoiled by hand. Init finds no new sprite for the next ticket, yet it must fit the
  // rectangle to the kept one, from 1 back to 64.
  icon->_icon->transform().sizeDelta = {1, 1};
  icon->Init(Data(ItemType::GachaTicket, 110009, 1), false);
  EXPECT_EQ(Picture(), "item_icon_3001") << "a ticket that no gacha names keeps the picture";
  EXPECT_EQ(icon->_icon->transform().sizeDelta, (engine::Vector2{64, 64})) << "at its own size again";
}

TEST_F(ItemIconUiTest, AFrameListShorterThanTheRarityGivesNoFrame) {
  // Two frames are left, while rarity 3 needs the third. The frame must then be empty rather than
  // read from past the end of the list.
  icon->_itemRarityFrameSpriteArray.resize(2);
  icon->Init(Data(ItemType::CraftMaterial, 3001), false);
  EXPECT_EQ(FrameName(), "<none>");
  icon->_cardRarityFrameSpriteArray.clear();
  icon->Init(Data(ItemType::CharacterCard, 11), false);
  EXPECT_EQ(FrameName(), "<none>");
}

TEST_F(ItemIconUiTest, TheItemFormTakesTheTypeFromTheRecordAndShowsTheCount) {
  // This form is given an item id without a type. The record of 4001 supplies both the type, a
  // battle item, and the rarity 2 of the frame. It takes no unlock level, so the level text is
  // empty even though the lock shows.
  icon->Init(4001, 7, true, true, O::STAGE_EXCHANGE_EVENT_BONUS);
  EXPECT_EQ(FrameName(), "item_icon_frame_rarity_2");
  EXPECT_EQ(icon->_countText->text, "7");
  EXPECT_EQ(Badges(), std::vector<std::string>{"BonusBase"});
  EXPECT_TRUE(icon->_grayOutImage->gameObject().activeSelf());
  EXPECT_TRUE(icon->_lockedRoot->activeSelf());
  EXPECT_EQ(icon->_unlockedLevelText->text, "");
  icon->Init(21, std::nullopt, false, false, O::RANKING_EVENT_TOTAL_SCORE_REWARD);
  EXPECT_EQ(FrameName(), "item_icon_frame_gem");
  EXPECT_EQ(icon->_countText->text, "");
  EXPECT_EQ(Badges(), std::vector<std::string>{"RankingEventTotalScoreBase"});
}

TEST_F(ItemIconUiTest, CountAndGrayOutCanBeSetAlone) {
  icon->Init(Data(ItemType::CraftMaterial, 3001, 12), true);
  EXPECT_EQ(icon->_countText->text, "") << "forced invisible";
  // The invisible flag counts for one call only: the Init above hid the count, and this call shows
  // it again.
  icon->SetCount(40, false);
  EXPECT_EQ(icon->_countText->text, "40");
  icon->SetCount(40, true);
  EXPECT_EQ(icon->_countText->text, "");
  // The rate is held between 0 and 1: 1.5 fills to 1 and -0.5 to 0, while values inside the range
  // pass unchanged.
  for (auto [rate, fill] : {std::pair{0.25f, 0.25f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {1.5f, 1.0f}, {-0.5f, 0.0f}}) {
    icon->SetGrayedOutRate(rate);
    EXPECT_EQ(icon->_grayOutImage->fillAmount, fill) << rate;
  }
  EXPECT_EQ(icon->RootCanvasGroup(), icon->GetComponent<engine::CanvasGroup>());
}

TEST_F(ItemIconUiTest, ARequiredItemIsRedWhileTooFewAreOwned) {
  auto& required = *BuildRequiredItemUi(*canvasObject).GetComponent<RequiredItemUi>();
  // A colour unlike red, so that the given colour and the shortage colour cannot be mixed up.
  const engine::Color given{0.2f, 0.4f, 0.6f, 1};
  struct Case {
    int32_t owned, needed;
    const char* text;
    engine::Color color;
  };
  // The text is red only while owned is less than needed, so 5/5 and 0/0 keep the given colour.
  // One widget runs through all rows, so 5/5 after 3/5 also shows that the red is taken back.
  for (Case c : {Case{3, 5, "3/5", RequiredItemUi::ShortColor}, Case{5, 5, "5/5", given}, Case{9, 5, "9/5", given},
                 Case{0, 1, "0/1", RequiredItemUi::ShortColor}, Case{0, 0, "0/0", given}}) {
    SCOPED_TRACE(c.text);
    required.UpdateView(3001, c.owned, c.needed, given);
    EXPECT_EQ(required._requiredCountText->text, c.text);
    EXPECT_EQ(required._requiredCountText->color, c.color);
  }
  EXPECT_EQ(RequiredItemUi::ShortColor, (engine::Color{1, 0, 0, 1}));
  const ItemIconUi& inner = *required._itemIconUi;
  EXPECT_EQ(inner._countText->text, "") << "the icon shows no count of its own";
  EXPECT_EQ(inner._icon->sprite->name, "item_icon_3001");
  EXPECT_FALSE(inner._grayOutImage->gameObject().activeSelf());
  EXPECT_FALSE(inner._lockedRoot->activeSelf());
  // The outer button is the icon's own. The next check rules out that both are null and equal for
  // that reason.
  EXPECT_EQ(required.Button(), inner.Button.Get());
  EXPECT_NE(required.Button(), nullptr);
}

}  // namespace
}  // namespace Vantor
