/*
 * Runs the config screen through its tabs, switches and sliders and compares three things: what
 * the panel shows, what UserData holds in memory and what has been written to the local save. The
 * difference between the last two matters most for the sliders, which save on release and not
 * while held. Notification switches are also checked against a recording scheduler that stands in
 * for the platform's. The conversion of a slider rate to a percentage is tested alone, without a
 * screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/LocalSaveData.h"
#include "engine/json/Json.h"
#include "engine/services/LocalNotifications.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/UiDriver.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/CustomSlider.h"
#include "framework/SceneName.h"
#include "framework/SelectableTab.h"
#include "framework/ToggleableObject.h"
#include "menu/ConfigModel.h"
#include "menu/ConfigView.h"
#include "MenuTestSupport.h"
#include "player/UserData.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

class ConfigTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    // Installed after the base SetUp and before a test opens the screen, so the screen's
    // cancellations go to this recorder.
    scheduler_ = &engine::services::Install<engine::services::RecordingNotificationScheduler>();
  }
  ConfigModel& Open() { return OpenChildScreen<ConfigModel>(SceneName::Config); }
  // The view is looked up on each call. A reference kept from before the screen was closed must
  // not be used after it is opened again.
  static ConfigView& View() { return *UiDriver::Get("Config/Config").GetComponent<ConfigView>(); }
  void Tap(const engine::Ref<BlockMultiTouchButton>& button) {
    ui.Tap(button->gameObject());
    ui.WaitIdle();
  }
  // The saved player state, as the next start reads it.
  static UserData Saved() {
    auto text = LocalSaveData::LoadAsString(LocalSaveDataFileName::Key::UserData);
    // A function that returns a value cannot use the ASSERT macros. A failed read is therefore
    // recorded here, and a default UserData is returned so that the test goes on without touching
    // an empty result.
    EXPECT_TRUE(text);
    if (!text) return UserData();
    auto saved = engine::json::Read<UserData>(*text);
    EXPECT_TRUE(saved);
    return saved ? std::move(*saved) : UserData();
  }
  static bool Lit(const engine::Ref<ToggleableObject>& mark) { return mark->_onImage->activeSelf(); }
  // The point lies at the given share of the width and at half the height. With a left edge of 100
  // and a width of 200, a fraction of 0.25 gives x = 150.
  static engine::Vector2 AlongSlider(const CustomSlider& slider, float fraction) {
    engine::Rect r = slider.transform().WorldRect();
    return {r.x + r.width * fraction, r.center().y};
  }
  // The whole chain of parents counts here, unlike in Lit, which asks the mark's image alone.
  static bool Shown(const engine::Component* panel) { return panel->gameObject().activeInHierarchy(); }

  // Not owned: the pointer refers to the scheduler that Install put in place.
  engine::services::RecordingNotificationScheduler* scheduler_ = nullptr;
};

TEST_F(ConfigTest, OpensOnTheNotificationTabAndEachTabShowsItsPanelOnly) {
  Open();
  ConfigView& view = View();
  EXPECT_TRUE(ScreenLooksRight("Config"));
  EXPECT_TRUE(Shown(view.NotificationUi.Get()));
  EXPECT_FALSE(Shown(view.BattleUi.Get()));
  EXPECT_FALSE(Shown(view.AudioUi.Get()));
  EXPECT_TRUE(view.ChangeCategoryNotificationTab->_frame->gameObject().activeSelf());

  ui.Tap(view.ChangeCategoryAudioTab->gameObject());
  EXPECT_FALSE(Shown(view.NotificationUi.Get()));
  EXPECT_TRUE(Shown(view.AudioUi.Get()));
  EXPECT_TRUE(view.ChangeCategoryAudioTab->_frame->gameObject().activeSelf());
  EXPECT_FALSE(view.ChangeCategoryNotificationTab->_frame->gameObject().activeSelf());
  EXPECT_TRUE(ScreenLooksRight("Config-Audio"));
  ui.Tap(view.ChangeCategoryBattleTab->gameObject());
  EXPECT_TRUE(Shown(view.BattleUi.Get()));
  EXPECT_FALSE(Shown(view.AudioUi.Get()));
  EXPECT_TRUE(ScreenLooksRight("Config-Battle"));

  // The shown tab again: nothing is raised, so a panel hidden by hand stays hidden.
  view.BattleUi->gameObject().SetActive(false);
  ui.Tap(view.ChangeCategoryBattleTab->gameObject());
  EXPECT_FALSE(Shown(view.BattleUi.Get()));

  // Closing ends the life of this view, which is why the last check asks View() again instead of
  // using the reference.
  ui.Tap(view._closeButton->gameObject());
  ui.WaitForScene("Screen");
  Open();
  EXPECT_TRUE(Shown(View().NotificationUi.Get())) << "the tab is not remembered";
}

TEST_F(ConfigTest, SwitchingANotificationOffCancelsItsKindAndSwitchingOnSchedulesNothing) {
  Open();
  ConfigNotificationUi& ui_ = *View().NotificationUi;
  EXPECT_TRUE(Lit(ui_._explorationOn));
  EXPECT_FALSE(Lit(ui_._explorationOff));

  Tap(ui_._explorationOffButton);
  // Exploration ids run from 103 to 503 in steps of 100, and the craft ids below from 102 to 602.
  // Cancelling one kind must not touch ids of the other.
  EXPECT_EQ(scheduler_->cancelledIds(), (std::vector<int32_t>{103, 203, 303, 403, 503}));
  EXPECT_FALSE(UserData::Instance().Config.Notification.ExplorationCompleted);
  EXPECT_FALSE(Saved().Config.Notification.ExplorationCompleted);
  EXPECT_FALSE(Lit(ui_._explorationOn));
  EXPECT_TRUE(Lit(ui_._explorationOff));

  Tap(ui_._craftOffButton);
  // The recorder keeps adding to one list, so the five exploration ids from above are skipped.
  EXPECT_EQ(std::vector<int32_t>(scheduler_->cancelledIds().begin() + 5, scheduler_->cancelledIds().end()),
            (std::vector<int32_t>{102, 202, 302, 402, 502, 602})) << "every facility of the sample game";
  Tap(ui_._staminaOffButton);
  EXPECT_EQ(scheduler_->cancelledIds().back(), 1);
  EXPECT_FALSE(Saved().Config.Notification.StaminaFullRecover);

  // The number so far is kept, so that the checks below can show that switching on cancels nothing
  // either.
  const size_t cancelled = scheduler_->cancelledIds().size();
  Tap(ui_._explorationOnButton);
  EXPECT_TRUE(Saved().Config.Notification.ExplorationCompleted);
  EXPECT_EQ(scheduler_->scheduleCount(), 0);
  EXPECT_EQ(scheduler_->cancelledIds().size(), cancelled);
  EXPECT_TRUE(Lit(ui_._explorationOn));

  // On again: saved again (what else changed goes with it) and nothing more.
  UserData::Instance().BattleSpeed = 3;
  Tap(ui_._explorationOnButton);
  // The battle speed was changed in memory only. Finding 3 in the save shows that the tap wrote
  // the whole player state although the switch was already on.
  EXPECT_EQ(Saved().BattleSpeed, 3);
  EXPECT_EQ(scheduler_->scheduleCount(), 0);
  EXPECT_EQ(scheduler_->cancelledIds().size(), cancelled);
}

TEST_F(ConfigTest, TheBattleEffectsSwitchIsSavedAndShown) {
  Open();
  ui.Tap(View().ChangeCategoryBattleTab->gameObject());
  ConfigBattleUi& battle = *View().BattleUi;
  EXPECT_TRUE(Lit(battle._playEffectOn));
  Tap(battle._playEffectOffButton);
  EXPECT_FALSE(Saved().Config.Battle.PlayEffect);
  EXPECT_TRUE(Lit(battle._playEffectOff));
  EXPECT_FALSE(Lit(battle._playEffectOn));
  Tap(battle._playEffectOnButton);
  EXPECT_TRUE(Saved().Config.Battle.PlayEffect);
}

TEST(ConfigVolumeRate, IsTheWholePercentWithinZeroToHundred) {
  struct Case {
    float rate;
    int32_t percent;
  };
  // The percentage is cut off, not rounded: 0.999 gives 99 and 0.004 gives 0. Rates outside 0 to 1
  // are held at the ends, infinity included. NaN has to be caught before the conversion, because
  // turning it into an integer is undefined in C++.
  const Case cases[] = {{0.999f, 99}, {1.0f, 100}, {0.004f, 0}, {0.5f, 50}, {0.0f, 0},
                        {-0.2f, 0},   {1.7f, 100}, {std::numeric_limits<float>::quiet_NaN(), 0},
                        {std::numeric_limits<float>::infinity(), 100}};
  for (const Case& c : cases) EXPECT_EQ(ConfigModel::ConvertVolumeRate(c.rate), c.percent) << c.rate;
}

TEST_F(ConfigTest, TheMusicFollowsItsSliderLiveAndIsSavedOnRelease) {
  // Three different volumes, so that a slider tied to the wrong one would show.
  UserData::Instance().Config.Audio = {40, 60, 80};
  // Saved before the screen opens, so the file holds 40 and the check during the drag can tell an
  // early save from none.
  ASSERT_TRUE(UserData::Instance().Save());
  Open();
  ui.Tap(View().ChangeCategoryAudioTab->gameObject());
  ConfigAudioUi& audio = *View().AudioUi;
  EXPECT_FLOAT_EQ(audio._bgmVolumeSlider->value(), 0.4f);
  EXPECT_FLOAT_EQ(audio._seVolumeSlider->value(), 0.6f);
  EXPECT_FLOAT_EQ(audio._voiceVolumeSlider->value(), 0.8f);

  // The finger goes down at a quarter of the slider and stays down: memory must follow to 25 while
  // the file keeps 40. Only the Up further below may write.
  ui.Down(0, AlongSlider(*audio._bgmVolumeSlider, 0.25f));
  Step();
  EXPECT_EQ(UserData::Instance().Config.Audio.BgmVolumePercent, 25) << "live";
  EXPECT_EQ(Saved().Config.Audio.BgmVolumePercent, 40) << "not saved while held";
  ui.Move(0, AlongSlider(*audio._bgmVolumeSlider, 0.75f));
  Step();
  EXPECT_EQ(UserData::Instance().Config.Audio.BgmVolumePercent, 75);
  ui.Up(0);
  Step();
  EXPECT_EQ(Saved().Config.Audio.BgmVolumePercent, 75);

  ui.Down(0, AlongSlider(*audio._seVolumeSlider, 0.3f));
  Step();
  // Unlike the music, this value stays at 60 even in memory while the finger rests at 0.3, and
  // becomes 30 on release.
  EXPECT_EQ(UserData::Instance().Config.Audio.SeVolumePercent, 60) << "sound effects change on release";
  ui.Up(0);
  Step();
  EXPECT_EQ(Saved().Config.Audio.SeVolumePercent, 30);

  // A tap is press and release in one, so the voice volume is saved without a drag.
  ui.TapAt(AlongSlider(*audio._voiceVolumeSlider, 0.1f));
  Step();
  EXPECT_EQ(Saved().Config.Audio.VoiceVolumePercent, 10);
  EXPECT_TRUE(reportedExceptions().empty()) << "the sample voice's bundle is missing: nothing plays";
}

}  // namespace
}  // namespace Vantor::testing
