#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

// Records, for each frame, when it started on the fake clock and what it saw; its work
// advances the fake clock.
class FrameProbe : public Component {
 public:
  std::function<void(int frame)> onUpdate;
  std::vector<double> starts;
  std::vector<float> deltas;
  int lateUpdates = 0;
  int quits = 0;
  FakeClock* clock = nullptr;
  std::vector<double> work;  // seconds each frame takes

  void Update() override {
    const int frame = static_cast<int>(starts.size());
    starts.push_back(clock->Now());
    deltas.push_back(Time::UnscaledDeltaTime());
    if (frame < static_cast<int>(work.size())) clock->Advance(work[frame]);
    if (onUpdate) onUpdate(frame);
  }
  void LateUpdate() override { ++lateUpdates; }
  void OnApplicationQuit() override { ++quits; }
};

class RunLoopTest : public engine::testing::EngineFixture {
 protected:
  void Configure(AppConfig& config) override {
    config.paced = paced_;
    config.sleep = [this](double seconds) {
      sleeps_.push_back(seconds);
      clock().Advance(seconds + oversleep_);
    };
  }
  void SetUp() override {
    EngineFixture::SetUp();
    probe_ = &GameObject::CreateIn(SceneManager::PersistentScene(), "Probe").AddComponent<FrameProbe>();
    probe_->clock = &clock();
  }
  // The probe starts in Run's first frame, so its records begin with that frame.
  std::vector<double> StartGaps() const {
    std::vector<double> gaps;
    for (size_t i = 1; i < probe_->starts.size(); ++i) gaps.push_back(probe_->starts[i] - probe_->starts[i - 1]);
    return gaps;
  }

  bool paced_ = true;
  double oversleep_ = 0;
  std::vector<double> sleeps_;
  FrameProbe* probe_ = nullptr;
};

TEST_F(RunLoopTest, PacesFramesAtTheTargetRateWithSixtyByDefault) {
  EXPECT_EQ(App::TargetFrameRate(), 60);
  struct Case {
    int target;
    double period;
  };
  for (Case c : {Case{60, 1.0 / 60}, Case{30, 1.0 / 30}, Case{0, 1.0 / 60}, Case{-1, 1.0 / 60}}) {
    SCOPED_TRACE(c.target);
    App::SetTargetFrameRate(c.target);
    probe_->starts.clear();
    probe_->deltas.clear();
    probe_->work = {0.004, 0.004, 0.004, 0.004, 0.004};
    sleeps_.clear();
    EXPECT_EQ(app().Run(5), 0);
    ASSERT_EQ(probe_->starts.size(), 5u);
    for (double gap : StartGaps()) EXPECT_NEAR(gap, c.period, 1e-9);
    for (size_t i = 1; i < probe_->deltas.size(); ++i) EXPECT_NEAR(probe_->deltas[i], c.period, 1e-6);
    ASSERT_EQ(sleeps_.size(), 4u) << "no sleep after the last frame";
    for (double s : sleeps_) EXPECT_NEAR(s, c.period - 0.004, 1e-9) << "the frame's own work counts";
  }
}

TEST_F(RunLoopTest, ALateWakeIsMadeUpAndAnOverrunMovesTheScheduleOn) {
  oversleep_ = 0.002;
  probe_->work = {0, 0, 0, 0.1, 0, 0, 0};
  app().Run(7);
  ASSERT_EQ(probe_->starts.size(), 7u);
  // Waking 2 ms late does not stretch the frames: each start stays on the 1/60 schedule.
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(probe_->starts[i], i / 60.0 + 0.002, 1e-9);
  // Frame 3 took six periods: frame 4 starts at once, and the missed frames are not caught up.
  const double overrunEnd = probe_->starts[3] + 0.1;
  EXPECT_NEAR(probe_->starts[4], overrunEnd, 1e-9);
  EXPECT_NEAR(probe_->starts[5], overrunEnd + 1.0 / 60 + 0.002, 1e-9);
  EXPECT_NEAR(probe_->starts[6], overrunEnd + 2.0 / 60 + 0.002, 1e-9);
}

class UnpacedRunLoopTest : public RunLoopTest {
 protected:
  UnpacedRunLoopTest() { paced_ = false; }
};

TEST_F(UnpacedRunLoopTest, RunsFramesBackToBack) {
  probe_->work = {0.001, 0.001, 0.001};
  app().Run(3);
  EXPECT_EQ(probe_->starts.size(), 3u);
  EXPECT_TRUE(sleeps_.empty());
  EXPECT_NEAR(clock().Now(), 0.003, 1e-12);
}

// Counts what reaches the handler that was in place before Run.
volatile std::sig_atomic_t g_outerSignals = 0;
extern "C" void CountOuterSignal(int) { g_outerSignals = g_outerSignals + 1; }

class QuitSignalTest : public RunLoopTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuitSignalTest, EndsTheLoopAtTheEndOfTheFrameAndRunsTheQuitHooks) {
  const int signal = GetParam();
  auto* outerInt = std::signal(SIGINT, CountOuterSignal);
  auto* outerTerm = std::signal(SIGTERM, CountOuterSignal);
  g_outerSignals = 0;
  probe_->onUpdate = [signal](int frame) {
    if (frame == 2) std::raise(signal);
  };
  EXPECT_EQ(app().Run(10), 0);
  EXPECT_EQ(probe_->starts.size(), 3u) << "no frame after the signal's";
  EXPECT_EQ(probe_->lateUpdates, 3) << "the signal's frame runs to its end";
  EXPECT_EQ(probe_->quits, 1);
  EXPECT_EQ(g_outerSignals, 0);
  EXPECT_TRUE(app().QuitRequested());

  // Once the loop is over, the signals reach the handlers that were there before.
  std::raise(SIGINT);
  std::raise(SIGTERM);
  EXPECT_EQ(g_outerSignals, 2);
  std::signal(SIGINT, outerInt);
  std::signal(SIGTERM, outerTerm);
}

INSTANTIATE_TEST_SUITE_P(IntAndTerm, QuitSignalTest, ::testing::Values(SIGINT, SIGTERM));

}  // namespace
