/*
 * Checks how read scenarios choose the animation name of the bastion, a map background or a
 * facility. GetPhase turns a list of steps and the scenarios read into a number, and the name
 * functions take their steps from the installed tables and put that number after "phase".
 * Facilities add a suffix for crafting, or use a fixed name while not constructed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/FieldSpineUtil.h"
#include "data/GeneralSettingData.h"
#include "data/HomeSettingData.h"
#include "data/MasterDataTestTables.h"

namespace Vantor {
namespace {

using testing::TestTables;

TEST(FieldSpineUtilTest, ThePhaseIsTheLastReadStepOfTheListPlusTwoWhateverCameBefore) {
  const std::vector<int32_t> steps = {10, 20, 30};
  struct Case {
    std::vector<int32_t> read;
    int phase;
  };
  // The position in steps decides, not the order of reading. {30, 10} has 30 at index 2, giving
  // phase 4, though 20 was not read; {99, 7} has no step at all and stays at 1.
  const Case cases[] = {
      {{}, 1},         {{10}, 2},      {{20}, 3},         {{10, 20}, 3}, {{30}, 4},
      {{30, 10}, 4},   {{99, 7}, 1},   {{20, 10, 99}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.read));
    EXPECT_EQ(FieldSpineUtil::GetPhase(steps, c.read), c.phase);
  }
  EXPECT_EQ(FieldSpineUtil::GetPhase({}, std::vector<int32_t>{10}), FieldSpineUtil::BasePhase) << "no steps";
}

TEST(FieldSpineUtilTest, NamesFollowTheTablesOfTheBastionBackgroundsAndFacilities) {
  GeneralSettingData general;
  general.transform_bastion_scenario_id_list = {3, 5};
  MapBackgroundSettingData background;
  background.id = 1;
  background.transform_scenario_id_list = {2};
  FacilitySettingData stepped, plain;
  stepped.id = 1;
  stepped.transform_scenario_id_list = {4, 6};
  plain.id = 2;
  TestTables()
      .With<GeneralSettingData>({general})
      .With<MapBackgroundSettingData>({background})
      .With<FacilitySettingData>({stepped, plain})
      .Install();
  // Each table finds its own step in this list: 3 is the bastion's first and 2 the background's
  // first, so both reach phase 2.
  const std::vector<int32_t> read = {2, 3, 6};
  EXPECT_EQ(FieldSpineUtil::GetBastionAnimationName(read), "phase2");
  EXPECT_EQ(FieldSpineUtil::GetBastionAnimationName({}), "phase1");
  EXPECT_EQ(FieldSpineUtil::GetMapBackgroundAnimationName(1, read), "phase2");
  EXPECT_EQ(FieldSpineUtil::GetMapBackgroundAnimationName(9, read), "phase1") << "a background the table lacks";

  struct Case {
    int32_t facility;
    bool constructed, crafting;
    std::vector<int32_t> read;
    std::string name;
  };
  // Not being constructed outranks phase and crafting. Facility 2 stays at phase 1 because 4 and 6
  // are steps of facility 1 only.
  const Case cases[] = {
      {1, true, true, {6}, "phase3_on"},     // the second step read, while crafting
      {1, true, false, {4}, "phase2_off"},
      {1, true, true, {}, "phase1_on"},
      {1, false, true, {6}, "under_construction"},
      {2, true, false, {4, 6}, "phase1_off"},  // a facility without steps
      {7, true, true, {}, "phase1_on"},        // nor a row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FieldSpineUtil::GetFacilityAnimationName(c.facility, c.constructed, c.crafting, c.read), c.name);
  }
}

}  // namespace
}  // namespace Vantor
