#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/MissionNotificationData.h"

namespace engine {
class GameObject;
class Label;
class RectTransform;
}  // namespace engine

namespace Vantor {

// The mission progress banner on the overlay: one notice at a time slides down from the top
// edge, stays, slides back, and the next one follows. Its queue outlives scene changes.
class MissionNoticeUi : public engine::Component {
 public:
  static constexpr float MoveDuration = 0.1f;
  static constexpr float KeepDuration = 1.5f;

  // Set by the overlay's builder.
  engine::Ref<engine::RectTransform> _animationRoot;
  engine::Ref<engine::Label> _titleText;
  engine::Ref<engine::Label> _progressCountText;
  engine::Ref<engine::Label> _targetCountText;
  engine::Ref<engine::GameObject> _completedMark;
  engine::Ref<engine::RectTransform> _gauge;
  engine::Ref<engine::RectTransform> _gaugeFrame;

  // Puts the banner at the top edge of the screen and hides it.
  void Init();
  void EnqueueProgressNotification(const MissionNotificationData& data);
  const std::deque<MissionNotificationData>& NotificationQueue() const { return _notificationQueue; }

 private:
  // Shows the head of the queue and slides it in and out; hides the banner once it is empty.
  void PlayNoticeAnimation();
  // False when neither mission table knows the id: such a notice cannot be shown.
  bool SetMissionInfo(const MissionNotificationData& data);

  std::deque<MissionNotificationData> _notificationQueue;
};

}  // namespace Vantor
