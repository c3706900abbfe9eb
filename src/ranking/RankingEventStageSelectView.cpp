/*
 * Fills the ranking event's stage selection screen with banner, battle period, total score and
 * standing. UpdateView refreshes the whole screen and goes through UpdateCurrentRankingStatus,
 * which can also be called alone when just score and rank change.
 */
#include "ranking/RankingEventStageSelectView.h"

#include "assets/AssetBundleSpriteLoader.h"
#include "data/RankingSettingData.h"
#include "data/RequireRecord.h"
#include "engine/ui/Graphic.h"
#include "framework/WidgetParts.h"
#include "network/ServerTime.h"
#include "text/LocalizedString.h"
#include "util/Format.h"

namespace Vantor {

void RankingEventStageSelectView::UpdateView(const std::optional<RankingEventData>& rankingEventData) {
  // Null both without event data and when no settings row has its id, so the banner and period
  // need a single test.
  const auto* event = rankingEventData ? FindRecord<RankingEventSettingData>(rankingEventData->RankingEventId) : nullptr;
  SetBanner(event ? AssetBundleSpriteLoader::LoadRankingEventBannerSprite(event->ranking_event_banner_name) : nullptr);
  WidgetParts::SetText(_periodText, event ? ShortPeriodText(event->started_at, event->battle_finished_at) : "");
  // Without event data the score and rank texts keep what they showed before.
  if (rankingEventData) UpdateCurrentRankingStatus(*rankingEventData);
  ReloadList();
}

void RankingEventStageSelectView::UpdateCurrentRankingStatus(const RankingEventData& rankingEventData) {
  WidgetParts::SetText(_totalScoreText, Format::Composite("{0}", rankingEventData.TotalScore));
  const auto* event = FindRecord<RankingEventSettingData>(rankingEventData.RankingEventId);
  std::string rank;
  // The time is tested first, so a known rank stays hidden until viewing starts; at the exact
  // start second it appears. Without a settings row CurrentRank alone decides.
  if (event && ServerTime::Instance().ServerUnixTime() < event->ranking_view_started_at)
    rank = LocalizedString::Get("ress_rank_out_of_period");
  else if (rankingEventData.CurrentRank)
    rank = LocalizedString::ReplaceWithKey("ress_rank_current", "rank", *rankingEventData.CurrentRank);
  else
    rank = LocalizedString::Get("ress_rank_out_of_ranking");
  WidgetParts::SetText(_rankText, rank);
}

}  // namespace Vantor
