/*
 * Backs the list of open battle events and formats its times. Init takes the list from UserData,
 * SelectEvent opens the stage list of one entry, and TransitionToBattleTop goes back. Both ways
 * out pass their data to the next scene's model through a Route::Filling callback.
 */
#include "stages/BattleEventTopModel.h"

#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "player/UserData.h"
#include "stages/BattleTopModel.h"
#include "stages/EventStageSelectModel.h"
#include "text/DateUtil.h"
#include "util/Format.h"

namespace Vantor {

std::string LocalDateTimeText(int64_t unixTime) {
  const DateTime local = DateUtil::DateFromUnixTimeWithLocalTime(unixTime);
  return Format::Composite("{0:0000}/{1:00}/{2:00} {3:00}:{4:00}", local.year, local.month, local.day, local.hour,
                           local.minute);
}

// Month 3, day 5, 9 hours and 7 minutes give "03/05 09:07".
std::string LocalShortDateTimeText(int64_t unixTime) {
  const DateTime local = DateUtil::DateFromUnixTimeWithLocalTime(unixTime);
  return Format::Composite("{0:00}/{1:00} {2:00}:{3:00}", local.month, local.day, local.hour, local.minute);
}

void BattleEventTopModel::Init() { _availableEventDataList = UserData::Instance().BattleEventData.AvailableEventStageList(); }

// The index is the row reported by the tapped cell; one outside the list is ignored. The event is
// copied into the callback, so filling the next model doesn't depend on this one's list.
void BattleEventTopModel::SelectEvent(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _availableEventDataList.size()) return;
  const BattleEventData event = _availableEventDataList[static_cast<std::size_t>(index)];
  Route::LoadSceneAlone(SceneName::EventStageSelect,
                        Route::Filling<EventStageSelectModel>([event](EventStageSelectModel& list) { list.InitInfo(event); }));
}

// Passing false makes the battle top skip its stage fetch and keep the records it already has.
void BattleEventTopModel::TransitionToBattleTop() {
  Route::LoadSceneAlone(SceneName::BattleTop,
                        Route::Filling<BattleTopModel>([](BattleTopModel& top) { top.InitInfo(false); }));
}

}  // namespace Vantor
