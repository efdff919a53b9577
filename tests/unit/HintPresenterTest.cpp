// The hint presenter's timing: wait, fade in, stay, fade out.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/memory/MemoryDesktop.h"
#include "widgets/HintPresenter.h"
#include "widgets/headless/HeadlessBackend.h"

namespace tintara {
namespace {

using Phase = HintPresenter::Phase;

// The members are declared in dependency order: desktop, backend, the timer-driven stage and then
// the presenter. C++ constructs them in that order, so each one exists before the next is handed a
// reference to it. It destroys them in reverse, so the presenter goes first.
class HintTest : public ::testing::Test {
 protected:
  // Returns the opacity of each frame the backend recorded, oldest first. Tests can then compare a
  // whole fade against one literal list.
  std::vector<int> Opacities() const {
    std::vector<int> values;
    for (const HintFrame& f : backend.hintFrames) values.push_back(f.opacity);
    return values;
  }

  MemoryDesktop desktop;
  headless::HeadlessBackend backend{desktop};
  headless::TimerHintStage stage{backend};
  HintPresenter hints{stage};
};

// The values fit 255 × step / 10 rounded half up. Step 1 gives 25.5, which becomes 26. Step 5
// gives 127.5, which becomes 128. Step 9 gives 229.5, which becomes 230. The end points are
// exactly 0 and 255.
TEST(HintOpacity, TenEvenStepsFromInvisibleToOpaque) {
  EXPECT_EQ(HintPresenter::OpacityAtStep(0), 0);
  EXPECT_EQ(HintPresenter::OpacityAtStep(1), 26);
  EXPECT_EQ(HintPresenter::OpacityAtStep(5), 128);
  EXPECT_EQ(HintPresenter::OpacityAtStep(9), 230);
  EXPECT_EQ(HintPresenter::OpacityAtStep(10), 255);
}

// 499 ms is one short of the 500 ms wait. After leaving, the clock runs a further 2000 ms, so any
// timer left running would have fired a frame or still be counted.
TEST_F(HintTest, NothingAppearsWhenThePointerLeavesWithinTheWait) {
  hints.PointerEntered(u"Click to change the mode.", {400, 300});
  backend.Advance(499);
  EXPECT_EQ(hints.CurrentPhase(), Phase::Waiting);
  hints.PointerLeft();
  backend.Advance(2000);
  EXPECT_EQ(hints.CurrentPhase(), Phase::Idle);
  EXPECT_TRUE(backend.hintFrames.empty());
  EXPECT_EQ(backend.RunningTimers(), 0u);
}

// At 500 ms the first frame appears at 26. Eight more 20 ms steps bring the level to 9, and the
// tenth step reaches 255 and the Shown phase.
TEST_F(HintTest, AfterTheWaitItFadesInOverTenStepsAndStaysWhileThePointerStays) {
  hints.PointerEntered(u"Click here to save rendered icon.", {210, 90});
  backend.Advance(500);
  ASSERT_EQ(backend.hintFrames.size(), 1u);
  EXPECT_EQ(backend.hintFrames[0].text, u"Click here to save rendered icon.");
  EXPECT_EQ(backend.hintFrames[0].position, (Point{210, 90}));
  EXPECT_EQ(hints.CurrentPhase(), Phase::FadingIn);
  backend.Advance(20 * 8);
  EXPECT_EQ(hints.Level(), 9);
  backend.Advance(20);
  EXPECT_EQ(hints.CurrentPhase(), Phase::Shown);
  EXPECT_EQ(Opacities(), (std::vector<int>{26, 51, 77, 102, 128, 153, 179, 204, 230, 255}));
  // It never goes on its own.
  backend.Advance(60000);
  // Ten frames are still the only ones after a minute. No timer runs while the hint rests.
  EXPECT_EQ(backend.hintFrames.size(), 10u);
  ASSERT_TRUE(backend.hintWindow.has_value());
  EXPECT_EQ(backend.hintWindow->opacity, 255);
  EXPECT_EQ(backend.RunningTimers(), 0u);
}

// 1000 ms covers the 500 ms wait plus ten 20 ms steps, so the hint is fully shown. Clearing the
// frames leaves only the fade-out to compare. Nine steps show 230 down to 26, and the tenth
// removes the window instead of showing 0.
TEST_F(HintTest, LeavingFadesItOutOverTenStepsAndRemovesIt) {
  hints.PointerEntered(u"Click here to change Aero color manually.", {480, 90});
  backend.Advance(1000);
  backend.hintFrames.clear();
  hints.PointerLeft();
  EXPECT_EQ(hints.CurrentPhase(), Phase::FadingOut);
  backend.Advance(20 * 9);
  EXPECT_EQ(Opacities(), (std::vector<int>{230, 204, 179, 153, 128, 102, 77, 51, 26}));
  EXPECT_TRUE(backend.hintWindow.has_value());
  backend.Advance(20);
  EXPECT_FALSE(backend.hintWindow.has_value());
  EXPECT_EQ(backend.hintWindowsRemoved, 1);
  EXPECT_EQ(hints.CurrentPhase(), Phase::Idle);
  EXPECT_EQ(backend.RunningTimers(), 0u);
}

// After two fade-out steps (40 ms), entering a new control removes the old window at once. A new
// 500 ms wait then starts from zero.
TEST_F(HintTest, EnteringAnotherControlStartsAFreshWait) {
  hints.PointerEntered(u"first", {1, 1});
  backend.Advance(1000);
  hints.PointerLeft();
  backend.Advance(40);
  hints.PointerEntered(u"second", {2, 2});
  EXPECT_FALSE(backend.hintWindow.has_value());  // the old one goes at once
  EXPECT_EQ(hints.CurrentPhase(), Phase::Waiting);
  backend.Advance(499);
  EXPECT_FALSE(backend.hintWindow.has_value());
  backend.Advance(1);
  ASSERT_TRUE(backend.hintWindow.has_value());
  EXPECT_EQ(backend.hintWindow->text, u"second");
}

// A stage that only records what it is asked, so the presenter's requests of any stage
// (a worker thread's clock among them) can be read off.
class RecordingStage final : public HintStage {
 public:
  // Logs the interval and keeps the callback so the test can fire steps by hand. StopSteps clears
  // it, so an empty step shows that no cadence is left running.
  void StartSteps(std::uint32_t intervalMs, std::function<void()> onStep) override {
    calls.push_back("start " + std::to_string(intervalMs));
    step = std::move(onStep);
  }
  void StopSteps() override {
    calls.push_back("stop");
    step = nullptr;
  }
  void Show(const HintFrame& frame) override {
    calls.push_back("show " + std::to_string(frame.opacity));
  }
  void Remove() override { calls.push_back("remove"); }

  std::vector<std::string> calls;
  std::function<void()> step;
};

// The wait is one 500 ms start whose single step shows 26 and stops. A 20 ms cadence then carries
// the other nine fade-in steps up to 255 and stops. Leaving starts another 20 ms cadence of ten
// steps: nine shows down to 26, then a stop and a remove.
TEST(HintStageRequests, OneCadenceAtATimeAndNoStepLeftRunningWhenItRests) {
  RecordingStage stage;
  {
    HintPresenter hints{stage};
    hints.PointerEntered(u"hint", {5, 6});
    ASSERT_TRUE(stage.step);
    stage.step();  // the wait is over
    for (int i = 0; i < 9; ++i) stage.step();
    EXPECT_EQ(hints.CurrentPhase(), Phase::Shown);
    EXPECT_FALSE(stage.step);
    hints.PointerLeft();
    for (int i = 0; i < 10; ++i) {
      ASSERT_TRUE(stage.step) << i;
      stage.step();
    }
    EXPECT_FALSE(stage.step);
  }
  // Each "stop" comes before the next "start", so two cadences never overlap.
  const std::vector<std::string> expected{
      "start 500", "show 26",  "stop",     "start 20", "show 51",  "show 77",  "show 102",
      "show 128",  "show 153", "show 179", "show 204", "show 230", "show 255", "stop",
      "start 20",  "show 230", "show 204", "show 179", "show 153", "show 128", "show 102",
      "show 77",   "show 51",  "show 26",  "stop",     "remove"};
  EXPECT_EQ(stage.calls, expected);
}

// The presenter is destroyed mid fade-in, after the first step. Its destruction alone must stop
// the steps and then remove the window.
TEST(HintStageRequests, GoingAwayRemovesAWindowThatIsUp) {
  RecordingStage stage;
  {
    HintPresenter hints{stage};
    hints.PointerEntered(u"hint", {5, 6});
    stage.step();
    stage.calls.clear();
  }
  EXPECT_EQ(stage.calls, (std::vector<std::string>{"stop", "remove"}));
}

// A stage whose window cannot be made: the steps it was asked for, run by hand.
class FailingStage final : public HintStage {
 public:
  // Show always throws and counts the tries. It never creates a window, so Remove has nothing to
  // do.
  void StartSteps(std::uint32_t, std::function<void()> onStep) override {
    step = std::move(onStep);
  }
  void StopSteps() override { step = nullptr; }
  void Show(const HintFrame&) override {
    ++attempts;
    throw std::runtime_error("The hint window could not be created");
  }
  void Remove() override {}
  std::function<void()> step;
  int attempts = 0;
};

// The exception leaves through the step callback. Afterwards no step is stored and the phase is
// Idle, so staying over the control retries nothing. Only a fresh PointerEntered starts a new wait
// and a second attempt.
TEST(HintFailure, AHintThatCannotBeShownIsTriedAgainOnlyWhenThePointerComesBack) {
  FailingStage stage;
  HintPresenter hints(stage);
  hints.PointerEntered(u"Click to change the mode.", {400, 300});
  ASSERT_TRUE(stage.step);
  EXPECT_THROW(stage.step(), std::runtime_error);
  EXPECT_EQ(stage.attempts, 1);
  // Nothing more is stepped while the pointer stays, so nothing is made again.
  EXPECT_FALSE(stage.step);
  EXPECT_EQ(hints.CurrentPhase(), Phase::Idle);
  hints.PointerLeft();
  EXPECT_FALSE(stage.step);
  hints.PointerEntered(u"Click to change the mode.", {400, 300});
  ASSERT_TRUE(stage.step);
  EXPECT_THROW(stage.step(), std::runtime_error);
  EXPECT_EQ(stage.attempts, 2);
}

}  // namespace
}  // namespace tintara
