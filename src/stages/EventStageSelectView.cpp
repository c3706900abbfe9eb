/*
 * Fills the event list's rows and its header. A row is drawn by the base class first, then gets
 * the plays left and the exhausted look. The header shows banner and period when the event has
 * master data, and the list reloads either way.
 */
#include "stages/EventStageSelectView.h"

#include "assets/AssetBundleSpriteLoader.h"
#include "data/RequireRecord.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/WidgetParts.h"
#include "stages/BattleEventTopModel.h"
#include "text/LocalizedString.h"

namespace Vantor {

void EventStageSelectListCell::UpdateCell(const StageSelectCellBaseData& stageData, OnSelectStage onSelectStage,
                                          OnItem onLongPressItemIcon, OnItem showItemDetail) {
  // The callbacks are moved into the base call, so they must not be used below this line.
  StageSelectListCellBase::UpdateCell(stageData, std::move(onSelectStage), std::move(onLongPressItemIcon),
                                      std::move(showItemDetail));
  // The list passes rows by their base type; a row of another type gives null here and is shown
  // without a play count.
  const auto* row = dynamic_cast<const EventStageSelectCellData*>(&stageData);
  const std::optional<int32_t> remain = row ? row->RemainPlayableCount : std::nullopt;
  WidgetParts::SetShown(_remainTrialRoot, remain.has_value());
  // With 2 plays left of 3, remain is replaced first by 2, then total by 3 in the resulting text.
  if (remain) {
    const int32_t total = RequireRecord<BattleStageSettingData>(stageData.StageId).event_trial_count;
    WidgetParts::SetText(_remainTrialText, LocalizedString::Replace(
                                               LocalizedString::ReplaceWithKey("ss_remain_trial", "remain", *remain),
                                               "total", total));
  }
  // Needs a known count: nullopt is not exhausted, while 0 and below are.
  const bool exhausted = remain && *remain <= 0;
  WidgetParts::SetShown(_exhaustedCover, exhausted);
  if (exhausted) SetGrayOutAlpha(ExhaustedGrayOutAlpha);
}

void EventStageSelectView::UpdateView(const std::optional<BattleEventData>& eventData) {
  // Both levels are tested because an event can be present while its master record is not.
  const bool known = eventData && eventData->SettingData;
  SetBanner(known ? AssetBundleSpriteLoader::LoadInfoBannerSprite(eventData->SettingData->banner_name) : nullptr);
  std::string period;
  if (known) {
    period = LocalizedString::Replace(
        LocalizedString::ReplaceWithKey("gs_period", "started_at", LocalDateTimeText(eventData->StartedAt)),
        "finished_at", LocalDateTimeText(eventData->FinishedAt));
  }
  WidgetParts::SetText(_periodText, period);
  ReloadList();
}

}  // namespace Vantor
