/*
 * Checks the item detail popup at two levels: the strings it composes for different item types,
 * and its behaviour as a scene opened over another. The text cases swap in their own small item
 * table and texts, then feed one open view a series of items. The scene cases use the sample
 * game's data, compare the shown texts and the object tree with expected ones, and follow the
 * popup from its opening animation through to its closing. There the waits matter, because several
 * checks hold only while an animation is still running.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/ItemSettingData.h"
#include "data/MasterDataTestTables.h"
#include "engine/testing/Golden.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/SceneName.h"
#include "framework/ScreenFixture.h"
#include "items/ItemDetailModel.h"
#include "items/ItemDetailView.h"
#include "items/ItemIconUi.h"
#include "text/TestTexts.h"

namespace Vantor::testing {
namespace {

// Item 3001 has no name or flavor entry here on purpose: its case expects the bare keys to be
// shown. The flavor of 3401 is present so that its absence from the view proves the type hides it.
const TestTexts::Texts kTexts = {
    {"di_name_facility", "New facility"},
    {"di_name_story", "New story"},
    {"di_desc_facility", "You can now build the ${facility_name}."},
    {"di_desc_story", "Story ${story_id}, \"${stroy_name}\", can be read."},
    {"di_rarity", "Rarity ${rarity}"},
    {"co_facility_2", "Forge"},
    {"sc_title_5", "Dawn"},
    {"item_name_4001", "Bomb"},
    {"item_flavor_4001", "Handle with care."},
    {"item_battle_desc", "${effect}Cooldown ${cd_sec}s"},
    {"item_name_3401", "Skill book"},
    {"item_desc_3401", "Raises a skill."},
    {"item_flavor_3401", "never shown"},
    {"item_name_5001", "Old key"},
    {"item_desc_5001", "Opens something."},
    {"item_flavor_5001", "Rusty."},
    {"item_craft_material_desc_prefix", "Found:"},
};

// The cooldown is in milliseconds, while the description shows seconds: 1500 appears as "1.5s".
ItemSettingData Item(int32_t id, ItemType type, int32_t rarity, int32_t cooldown = 0) {
  return {.id = id, .rarity = rarity, .type = static_cast<int32_t>(type), .cooldown_millisec = cooldown};
}

// The detail over the plain screen, with the sample game's items and texts.
class ItemDetailTest : public ScreenFixture {
 protected:
  static Model& Screen() { return *engine::testing::UiDriver::Get("Screen/Screen").GetComponent<TestModel>(); }
  static ItemDetailView& Detail() {
    return *engine::testing::UiDriver::Get("ItemDetail/ItemDetail").GetComponent<ItemDetailView>();
  }
  // Limiting text searches and dumps to this canvas keeps the screen underneath out of the
  // results.
  static engine::GameObject& DetailCanvas() { return engine::testing::UiDriver::Get("ItemDetail/Canvas"); }
  // The item is handed over in the callback, which captures type and id by value and so does not
  // depend on this call's arguments.
  ItemDetailModel& Open(ItemType type, int32_t id) {
    return OpenChildScreen<ItemDetailModel>(SceneName::ItemDetail,
                                            [type, id](ItemDetailModel& detail) { detail.InitInfo(type, id); });
  }
};

// Texts written so that every placeholder and every kind's rule shows.
class ItemDetailTextsTest : public ItemDetailTest {
 protected:
  void SetUp() override {
    ItemDetailTest::SetUp();
    texts_.emplace(kTexts);
    // The skill book and the key have nonzero rarities, 3 and 4, so a hidden rarity must come from
    // their type and not from a missing value.
    TestTables()
        .With<ItemSettingData>({Item(4001, ItemType::BattleItem, 2, 1500), Item(3401, ItemType::SkillUpItem, 3),
                                Item(5001, ItemType::KeyItem, 4), Item(3001, ItemType::CraftMaterial, 1)})
        .Install();
  }

  // Optional so that the texts are put in place during SetUp, after the base fixture's own setup,
  // and not when the fixture is constructed.
  std::optional<TestTexts> texts_;
};

TEST_F(ItemDetailTextsTest, TextsByKind) {
  Open(ItemType::BattleItem, 4001);
  ItemDetailView& view = Detail();
  struct Case {
    ItemType type;
    int32_t id;
    const char* name;
    const char* desc;
    const char* flavor;
    const char* rarity;  // null: hidden
  };
  // The order makes the rarity row switch both ways: shown for the bomb, hidden again for the
  // skill book, shown for the material. The bomb has no effect text, so its description starts
  // directly at "Cooldown"; the material's ends after the prefix and its line break.
  const Case cases[] = {
      {ItemType::CraftFacilityUnlocked, 2, "New facility", "You can now build the Forge.", "", nullptr},
      {ItemType::StoryUnlocked, 5, "New story", "Story 5, \"Dawn\", can be read.", "", nullptr},
      {ItemType::BattleItem, 4001, "Bomb", "Cooldown 1.5s", "Handle with care.", "Rarity 2"},
      {ItemType::SkillUpItem, 3401, "Skill book", "Raises a skill.", "", nullptr},
      {ItemType::KeyItem, 5001, "Old key", "Opens something.", "Rusty.", nullptr},
      {ItemType::CraftMaterial, 3001, "item_name_3001", "Found:\n", "item_flavor_3001", "Rarity 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same view is refilled for each case, so anything left over from the previous item would
    // fail the next one.
    view.SetItemId(c.type, c.id);
    EXPECT_EQ(view._nameText->text, c.name);
    EXPECT_EQ(view._descText->text, c.desc);
    EXPECT_EQ(view._flavorText->text, c.flavor);
    EXPECT_EQ(view._rarityRoot->activeSelf(), c.rarity != nullptr);
    // A null rarity means there is no text to expect, and a null pointer must not be compared as a
    // string.
    if (c.rarity) {
      EXPECT_EQ(view._rarityText->text, c.rarity);
    }
    EXPECT_TRUE(view._iconUi->_iconRoot->activeSelf());
    EXPECT_EQ(view._iconUi->_countText->text, "") << "the detail's icon shows no count";
  }
}

TEST_F(ItemDetailTest, ABattleItemShowsItsNameRarityCooldownAndFlavourAsItsGoldenLayout) {
  Open(ItemType::BattleItem, 2205);
  EXPECT_EQ(engine::testing::UiDriver::ShownTexts(&DetailCanvas()),
            (std::vector<std::string>{"Fire Jar", "Rarity 3", "Deals 500 damage to enemies\nCooldown: 1.5s",
                                      "Fire Jar: a trusty part of outpost life.", "Close"}));
  EXPECT_TRUE(engine::testing::MatchesGolden(engine::testing::UiDriver::DumpTree(DetailCanvas()),
                                             "tests/items/golden/ItemDetailBattleItem.txt"));
  EXPECT_TRUE(ScreenLooksRight("ItemDetail"));
}

TEST_F(ItemDetailTest, OpensOnTopOfTheScreenAndItsCloseButtonClosesItAfterItsAnimation) {
  Screen().ShowItemDetail(ItemType::KeyItem, 5101);
  // Waits only until the scene is on top and no connection is pending, not until the UI is idle,
  // so the opening animation is still running for the blocked tap below.
  ui.WaitUntil([] { return Stack().back() == SceneName::ItemDetail && GlobalCanvas::ConnectingCount() == 0; },
               "the item detail's scene");
  EXPECT_THAT([this] { ui.Tap(Detail()._closeButton->gameObject()); },
              ::testing::ThrowsMessage<engine::testing::UiDriverError>(::testing::HasSubstr("GlobalBlocker")))
      << "while the detail animates in, a press lands on the overlay's blocker";
  ui.WaitForScene(SceneName::ItemDetail);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", "ItemDetail"}));
  ItemDetailView& view = Detail();
  EXPECT_EQ(view._popupRoot->alpha, 1) << "shown in full";
  // The frame reflects the rarity even though a key item has no rarity line.
  EXPECT_EQ(view._iconUi->_frameImage->sprite->name, "item_icon_frame_rarity_3");
  EXPECT_EQ(engine::testing::UiDriver::ShownTexts(&DetailCanvas()),
            (std::vector<std::string>{"Old Map", "Shows the way to forgotten places.",
                                      "Old Map: a trusty part of outpost life.", "Close"}))
      << "a key item shows no rarity";
  EXPECT_EQ(engine::testing::UiDriver::HitAt({20, 20}), engine::testing::UiDriver::Find("ItemDetail/Canvas/Cover"))
      << "the screen behind takes no press";

  ui.Tap(*engine::testing::UiDriver::GetByText("Close", &DetailCanvas()).parent());
  // A single frame starts the closing without finishing it; the next two checks must come before
  // the wait for the screen underneath.
  Step();
  EXPECT_EQ(Stack().back(), SceneName::ItemDetail) << "the scene stays while the popup hides";
  EXPECT_THAT(ui.Busy(), ::testing::HasSubstr("the input blocker is up"));
  ui.WaitForScene("Screen");
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
}

}  // namespace
}  // namespace Vantor::testing
