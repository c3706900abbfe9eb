/*
 * Checks that GachaResultData keeps the gacha id and draw kind it is given and turns the server's
 * results into card entries in the same order, card_id becoming CardId and first_joined becoming
 * IsNew.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gacha/GachaResultData.h"

namespace Vantor {
namespace {

using Network::ApiResponseSchema::Definition::GachaResult;

TEST(GachaResultDataTest, OneCardPerResultInTheServersOrder) {
  std::vector<GachaResult> results = {{.card_id = 252001, .first_joined = true}, {.card_id = 1203, .first_joined = false}};
  GachaResultData data(7, results, GachaType::NORMAL_CONSECUTIVE);
  EXPECT_EQ(data.GachaId, 7);
  EXPECT_EQ(data.DrawnGachaType, GachaType::NORMAL_CONSECUTIVE);
  ASSERT_EQ(data.ResultCardList.size(), 2u);
  EXPECT_EQ(data.ResultCardList[0].CardId, 252001);
  EXPECT_TRUE(data.ResultCardList[0].IsNew);
  EXPECT_EQ(data.ResultCardList[1].CardId, 1203);
  EXPECT_FALSE(data.ResultCardList[1].IsNew);
  // The tutorial's draw kind has a negative number.
  EXPECT_EQ(static_cast<int>(GachaType::TUTORIAL), -1);
}

}  // namespace
}  // namespace Vantor
