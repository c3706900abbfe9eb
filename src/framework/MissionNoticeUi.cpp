/*
 * Shows mission progress notices one after another from a queue whose head is the notice on
 * screen. The head stays queued while its tween sequence runs; the closing callback pops it and
 * starts the next, so the queue empties without any per-frame polling. For each notice the goal
 * and title are looked up in the master data, and a notice with no row is dropped in favour of the
 * one behind it. The banner is active only from the first showable notice until the queue runs
 * dry.
 */
#include "framework/MissionNoticeUi.h"

#include <algorithm>
#include <string>

#include "data/LocalizeUtil.h"
#include "data/MasterData.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Vantor {

namespace {
// The goal and title of the notice's row: a trophy mission's from its own table (the two tables'
// ids overlap); a mission's from the mission table or, failing that, the trophy-mission table.
struct NoticeRow {
  int32_t target;
  std::string title;
};
std::optional<NoticeRow> RowOf(const MissionNotificationData& data) {
  const MasterData& master = MasterData::Instance();
  const int32_t id = data.MissionOrTrophyMissionId;
  if (!data.IsTrophyMission)
    if (auto missions = master.Mission())
      if (const MissionSettingData* row = missions->ByID(id))
        return NoticeRow{row->mission_value, LocalizeUtil::GetMissionName(*row, true)};
  if (auto trophies = master.TrophyMission())
    if (const TrophyMissionSettingData* row = trophies->ByID(id))
      return NoticeRow{row->mission_value, LocalizeUtil::GetTrophyMissionName(*row, true)};
  return std::nullopt;
}
}  // namespace

void MissionNoticeUi::Init() {
  engine::RectTransform& t = transform();
  engine::Vector3 p = t.position();
  t.SetPosition({p.x, static_cast<float>(engine::Screen::Height()), p.z});
  gameObject().SetActive(false);
}

void MissionNoticeUi::EnqueueProgressNotification(const MissionNotificationData& data) {
  _notificationQueue.push_back(data);
  // A size of 1 means that nothing was on screen, so the chain has to be started. With more, the
  // running sequence reaches this notice by itself; a second start would animate the banner twice
  // and pop notices too early.
  if (_notificationQueue.size() == 1) PlayNoticeAnimation();
}

void MissionNoticeUi::PlayNoticeAnimation() {
  while (!_notificationQueue.empty() && !SetMissionInfo(_notificationQueue.front())) _notificationQueue.pop_front();
  if (_notificationQueue.empty()) {
    gameObject().SetActive(false);
    return;
  }
  engine::RectTransform& root = *_animationRoot;
  engine::Ref<MissionNoticeUi> self(this);
  auto sequence = engine::Tweens::NewSequence();
  // With a root 120 high the banner moves to local y -120 in 0.1 seconds, stays 1.5 and returns to
  // 0 in 0.1, about 1.7 seconds a notice.
  sequence->Append(engine::Tweens::LocalMoveY(root, -root.rect().height, MoveDuration))
      .AppendInterval(KeepDuration)
      .Append(engine::Tweens::LocalMoveY(root, 0, MoveDuration))
      .AppendCallback([self] {
        if (!self) return;
        self->_notificationQueue.pop_front();
        self->PlayNoticeAnimation();
      });
  sequence->SetLink(gameObject());
}

bool MissionNoticeUi::SetMissionInfo(const MissionNotificationData& data) {
  const std::optional<NoticeRow> row = RowOf(data);
  if (!row) return false;
  const std::optional<int32_t> target = row->target;
  gameObject().SetActive(true);
  if (_titleText) _titleText->SetText(row->title);
  engine::Vector3 p = _animationRoot->localPosition();
  // The slide starts from y 0 and ends there, so each notice begins at the same place.
  _animationRoot->SetLocalPosition({p.x, 0, p.z});
  if (_gauge && _gaugeFrame) {
    // The goal is raised to at least 1 for the division and the ratio capped at 1: on a frame 200
    // wide, progress 3 of 4 gives 150 and 6 of 4 gives 200.
    const float ratio = std::min(static_cast<float>(data.Progress) / static_cast<float>(std::max(*target, 1)), 1.0f);
    _gauge->SetSizeWithCurrentAnchors(0, ratio * _gaugeFrame->rect().width);
  }
  if (_progressCountText) _progressCountText->SetText(std::to_string(data.Progress));
  if (_targetCountText) _targetCountText->SetText(std::to_string(*target));
  if (_completedMark) _completedMark->SetActive(data.Progress >= *target);
  return true;
}

}  // namespace Vantor
