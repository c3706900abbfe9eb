/*
 * Checks which banners HomeModel::BuildBannerCellDataList keeps at a given time and in what order.
 * The rows are built in memory and the time is an argument, so no screen, server or clock takes
 * part.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "home/HomeModel.h"

namespace Vantor {
namespace {

std::vector<int32_t> Ids(const std::vector<HomeBannerCellData>& cells) {
  std::vector<int32_t> ids;
  for (const auto& cell : cells) ids.push_back(cell.HomeBannerSettingId);
  return ids;
}

HomeBannerSettingData Banner(int32_t id, int32_t priority, int32_t start, int32_t end) {
  HomeBannerSettingData banner;
  banner.id = id;
  banner.priority_order = priority;
  banner.started_at = start;
  banner.finished_at = end;
  return banner;
}

TEST(HomeBannerListTest, ShowsTheBannersInTheirPeriodLargerPriorityFirstAndTableOrderAmongEquals) {
  constexpr int64_t now = 1000;
  const std::vector<HomeBannerSettingData> rows = {
      Banner(1, 5, 0, 2000),   Banner(2, 9, 0, 0),      // no end
      Banner(3, 5, 0, 1000),                            // ends now: still shown
      Banner(4, 7, 1000, 0),                            // starts now
      Banner(5, 99, 1001, 0),                           // not yet
      Banner(6, 99, 0, 999),                            // over
      Banner(7, 5, 10, 5000),
  };
  // Rows 5 and 6 fall out although 99 is the largest priority, so the period is decided apart from
  // the order. Of the rest, 2 leads with 9, 4 follows with 7, and 1, 3 and 7 share 5 and keep
  // their row order.
  EXPECT_EQ(Ids(HomeModel::BuildBannerCellDataList(rows, now)), (std::vector<int32_t>{2, 4, 1, 3, 7}));
  EXPECT_TRUE(HomeModel::BuildBannerCellDataList({}, now).empty());
  EXPECT_TRUE(HomeModel::BuildBannerCellDataList(std::vector{Banner(5, 1, 2000, 0)}, now).empty());
}

}  // namespace
}  // namespace Vantor
