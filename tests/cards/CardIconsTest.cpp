/*
 * Checks what the small, middle and large card icons display for a given card and how they behave
 * when the same icon is used again. The fixture installs texts, two cards and their list pictures,
 * then builds the sprite holders that the icon builders need. Each test builds one icon, feeds it
 * cards through Init or SetCard and reads the text, sprite name and active flag of its parts.
 * Icons are deliberately reused within a test, so that leftovers from an earlier card would show
 * up as failures.
 */
#include "cards/CardIconUi.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "assets/BundleTestSupport.h"
#include "cards/CardRarityAndRankUi.h"
#include "cards/CardTestTables.h"
#include "engine/assets/Png.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/ToggleableObject.h"
#include "framework/WidgetParts.h"
#include "framework/WidgetScene.h"
#include "text/TestTexts.h"

namespace Vantor {
namespace {

using testing::TestCard;

// A card's list picture as downloaded.
void InstallListPicture(int32_t cardId, uint32_t width, uint32_t height) {
  // The bundle and the sprite inside it share this name, which ends in the card id; the tests
  // later expect the same name on the icon's picture.
  const std::string name = "chara_card_list_" + std::to_string(cardId);
  testing::InstallBundleFile(name, "h1", testing::PackedBundle(name, [&](engine::AssetBundleWriter& writer) {
                               // The assertion sits in a lambda, so a failure marks the test as
                               // failed but leaves only the lambda, not the calling SetUp.
                               ASSERT_TRUE(writer.AddSprite(name, engine::WriteSolidPng(width, height, 1, 2, 3)));
                             }));
}

class CardIconsTest : public testing::WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    texts_.emplace(testing::TestTexts::Texts{{"co_pa_lv_dot", "Lv.${level}"}, {"co_pa_hp", "HP"},
                                             {"co_pa_atk", "ATK"}, {"co_pa_def", "DEF"}});
    // Card 11: rarity 1, a short-range unit, default cost 5; card 30: rarity 4, a guard, cost 3.
    testing::InstallCardTables({TestCard(11, 1, 1, 500, 100, 50), TestCard(30, 4, 2, 700, 200, 30)});
    // The two pictures differ in size, so a test can tell from the size alone which one an icon
    // has taken.
    InstallListPicture(11, 240, 300);
    InstallListPicture(30, 200, 260);
    holders = BuildCardSpriteHolders(*canvasObject);
  }

  // Gives a readable placeholder for an image without a sprite, so that a comparison fails with a
  // message instead of dereferencing null.
  static std::string NameOf(const engine::Ref<engine::Image>& image) {
    return image->sprite ? image->sprite->name : "<none>";
  }
  // Counts the lit stars without looking at their position, so it does not prove that they are the
  // first ones.
  static int LitStars(const CardRankUi& rank) {
    int lit = 0;
    for (const auto& star : rank._toggleableIconArray) lit += star->_onImage->activeSelf() ? 1 : 0;
    return lit;
  }

  std::optional<testing::TestTexts> texts_;
  CardSpriteHolders holders;
};

TEST_F(CardIconsTest, ASmallIconShowsTheCardReadyToPlay) {
  auto& icon = *BuildSmallCardIconUi(*canvasObject, holders).GetComponent<SmallCardIconUi>();
  // The icon is first made unavailable, downed and cooling down. Init must clear all three,
  // otherwise a reused icon would carry the state of its previous card.
  icon.SetAvailability(false);
  icon.SetIsDowned(true);
  icon.SetRemainCooldownRate(0.7f);
  icon.Init(30, true);
  EXPECT_TRUE(icon._cardRoot->activeSelf());
  EXPECT_FALSE(icon._blankRoot->activeSelf());
  EXPECT_FALSE(icon._unavailableMask->activeSelf());
  EXPECT_FALSE(icon._downedImage->gameObject().activeSelf());
  EXPECT_EQ(icon._cooldownMask->fillAmount, 0);
  EXPECT_TRUE(icon._leaderMark->activeSelf());
  EXPECT_EQ(NameOf(icon._rarityFrame), "card_frame_s_4");
  // The cost follows from the card id in the test tables: 30 % 7 + 1 = 3, and for card 11 below 11
  // % 7 + 1 = 5.
  EXPECT_EQ(icon._costText->text, "<sprite index=0>3");
  EXPECT_EQ(NameOf(icon._typeIconImage), "common_icon_type_2");
  EXPECT_EQ(NameOf(icon._cardImage), "chara_card_list_30");

  icon.Init(11, false);
  EXPECT_FALSE(icon._leaderMark->activeSelf());
  EXPECT_EQ(NameOf(icon._rarityFrame), "card_frame_s_1");
  EXPECT_EQ(icon._costText->text, "<sprite index=0>5");
  EXPECT_EQ(NameOf(icon._typeIconImage), "common_icon_type_1");

  // An unknown cost switches to the other inline sprite and shows dashes; a later number switches
  // back.
  icon.UpdateCost(std::nullopt);
  EXPECT_EQ(icon._costText->text, "<sprite index=1>--");
  icon.UpdateCost(12);
  EXPECT_EQ(icon._costText->text, "<sprite index=0>12");
  icon.SetIsDowned(true);
  EXPECT_TRUE(icon._downedImage->gameObject().activeSelf());
  icon.SetAvailability(false);
  EXPECT_TRUE(icon._unavailableMask->activeSelf());
  icon.SetAvailability(true);
  EXPECT_FALSE(icon._unavailableMask->activeSelf());
  icon.SetRemainCooldownRate(0.4f);
  EXPECT_EQ(icon._cooldownMask->fillAmount, 0.4f);
}

TEST_F(CardIconsTest, ASmallIconWithoutACardShowsOnlyTheBlankSlot) {
  auto& icon = *BuildSmallCardIconUi(*canvasObject, holders).GetComponent<SmallCardIconUi>();
  icon.Init(30, true);
  // The second Init passes no card and no leader, yet only the two roots change. The leader mark
  // still reports active because activeSelf reads the object's own flag, not whether a hidden
  // parent conceals it.
  icon.Init(std::nullopt, false);
  EXPECT_TRUE(icon._blankRoot->activeSelf());
  EXPECT_FALSE(icon._cardRoot->activeSelf());
  EXPECT_EQ(icon._costText->text, "<sprite index=0>3") << "what the card showed stays, hidden";
  EXPECT_EQ(NameOf(icon._rarityFrame), "card_frame_s_4");
  EXPECT_EQ(NameOf(icon._cardImage), "chara_card_list_30");
  EXPECT_TRUE(icon._leaderMark->activeSelf());
}

TEST_F(CardIconsTest, TheSortedLargeIconShowsTheValueOfTheSort) {
  auto& icon = *BuildLargeCardIconUi(*canvasObject, holders).GetComponent<LargeCardIconUi>();
  // Card 30 has rarity 4, which needs 10 experience a level, so 40 experience give level 40 / 10 +
  // 1 = 5.
  const CardParameterData card(30, 40, 3, 1, 1);  // level 5
  struct Case {
    CardSortType sort;
    const char* hp;
    const char* atk;
    const char* def;
    const char* cost;
    bool stars;
  };
  // The expected texts come from the card's own stats, so the test does not depend on the growth
  // formula. These strings must outlive the case table, which keeps only pointers into them.
  const std::string hp = "HP:" + std::to_string(card.Hp());
  const std::string atk = "ATK:" + std::to_string(card.Atk());
  const std::string def = "DEF:" + std::to_string(card.Def());
  // One icon runs through all cases, so each sort must also blank what the previous one wrote.
  // Rank comes again at the end to show that the stars return, and to leave them visible for the
  // check after the loop.
  const Case cases[] = {
      {CardSortType::Level, "", "", "", "<sprite index=0>3", false},
      {CardSortType::Rank, "", "", "", "", true},
      {CardSortType::Rarity, "", "", "", "<sprite index=0>3", false},
      {CardSortType::Hp, hp.c_str(), "", "", "", false},
      {CardSortType::Atk, "", atk.c_str(), "", "", false},
      {CardSortType::Def, "", "", def.c_str(), "", false},
      {CardSortType::Id, "", "", "", "<sprite index=0>3", false},
      {CardSortType::Cost, "", "", "", "<sprite index=0>3", false},
      {CardSortType::Rank, "", "", "", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.sort));
    icon.SetCard(card, c.sort);
    EXPECT_EQ(icon._hpText->text, c.hp);
    EXPECT_EQ(icon._atkText->text, c.atk);
    EXPECT_EQ(icon._defText->text, c.def);
    EXPECT_EQ(icon._costText->text, c.cost);
    EXPECT_EQ(icon._rankUi->gameObject().activeSelf(), c.stars);
    EXPECT_EQ(icon._levelText->text, "Lv.5");
    EXPECT_EQ(NameOf(icon._rarityFrame), "card_frame_l_4");
    EXPECT_EQ(NameOf(icon._typeIconImage), "common_icon_type_2");
  }
  EXPECT_EQ(LitStars(*icon._rankUi), 3) << "the card's rank lit";

  // Without a sort argument the icon falls back to showing the cost.
  icon.SetCard(card);
  EXPECT_EQ(icon._costText->text, "<sprite index=0>3");
  EXPECT_FALSE(icon._rankUi->gameObject().activeSelf());
  EXPECT_EQ(icon._hpText->text, "");
}

TEST_F(CardIconsTest, TheLargeIconShowsAGivenPictureAtItsSizeElseTheListImage) {
  auto& icon = *BuildLargeCardIconUi(*canvasObject, holders).GetComponent<LargeCardIconUi>();
  const CardParameterData card(11, 0, 1, 1, 1);
  icon.SetCard(card, CardSortType::Hp, WidgetParts::BuiltinSprite("given", {111, 222}));
  EXPECT_EQ(NameOf(icon._cardImage), "given");
  // The image takes on the size of whichever sprite it shows: 111 by 222 for the given one, then
  // 240 by 300 for the downloaded list picture.
  EXPECT_EQ(icon._cardImage->transform().sizeDelta, (engine::Vector2{111, 222}));
  icon.SetCard(card, CardSortType::Hp);
  EXPECT_EQ(NameOf(icon._cardImage), "chara_card_list_11");
  EXPECT_EQ(icon._cardImage->transform().sizeDelta, (engine::Vector2{240, 300}));
  // A picture given for one card must not stick: the next SetCard without a picture goes back to
  // the list image of its own card.
  icon.InitCardInfo(CardParameterData(30, 0, 1, 1, 1), WidgetParts::BuiltinSprite("other", {10, 10}));
  icon.SetCard(card);
  EXPECT_EQ(NameOf(icon._cardImage), "chara_card_list_11");
}

TEST_F(CardIconsTest, TheMiddleIconSortsLikeTheLargeOneWithTheListImage) {
  auto& icon = *BuildMiddleCardIconUi(*canvasObject, holders).GetComponent<MiddleCardIconUi>();
  // Rank 5 lights the full row of stars. The middle icon also uses the large frame set, as the
  // expected frame name shows.
  const CardParameterData card(11, 0, 5, 1, 1);
  icon.SetCard(card, CardSortType::Rank);
  EXPECT_TRUE(icon._rankUi->gameObject().activeSelf());
  EXPECT_EQ(LitStars(*icon._rankUi), 5);
  EXPECT_EQ(icon._costText->text, "");
  EXPECT_EQ(NameOf(icon._cardImage), "chara_card_list_11");
  EXPECT_EQ(NameOf(icon._rarityFrame), "card_frame_l_1");
  // Changing only the sort must hide the stars again and bring the cost back.
  icon.SetCard(card, CardSortType::Level);
  EXPECT_FALSE(icon._rankUi->gameObject().activeSelf());
  EXPECT_EQ(icon._costText->text, "<sprite index=0>5");
}

}  // namespace
}  // namespace Vantor
