/*
 * Keeps one backend timer running while the timer is enabled, has a nonzero interval and is not
 * suspended. Each setting change restarts it and resets lastTickAt_ to the clock. Each tick then
 * moves lastTickAt_ on by one interval, which lets Resume count the intervals it missed.
 */
#include "widgets/Timer.h"

namespace tintara {

Timer::Timer(Application& application) : application_(application) {
  Restart();
}

Timer::~Timer() {
  if (running_) application_.Backend().StopTimer(id_);
}

void Timer::SetInterval(std::uint32_t intervalMs) {
  // Setting the same value keeps the timer's phase, while any change restarts the count from now.
  if (intervalMs == interval_) return;
  interval_ = intervalMs;
  Restart();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Restart();
}

void Timer::Suspend() {
  if (suspended_) return;
  suspended_ = true;
  if (running_) {
    application_.Backend().StopTimer(id_);
    running_ = false;
  }
}

std::int64_t Timer::Resume() {
  if (!suspended_) return 0;
  suspended_ = false;
  if (!enabled_ || interval_ == 0) return 0;
  const std::int64_t now = application_.Backend().Now();
  // With the last tick at 1000, an interval of 300 and now at 2000, missed is 1000 / 300 = 3 and
  // the next interval counts from 1900.
  const std::int64_t missed = now > lastTickAt_ ? (now - lastTickAt_) / interval_ : 0;
  // What is left over counts toward the next tick, so no time is lost over many sleeps.
  const std::int64_t nextFrom = lastTickAt_ + missed * interval_;
  id_ = application_.Backend().StartTimer(interval_, [this] { Tick(); });
  running_ = true;
  lastTickAt_ = nextFrom;
  return missed;
}

void Timer::Restart() {
  if (running_) {
    application_.Backend().StopTimer(id_);
    running_ = false;
  }
  lastTickAt_ = application_.Backend().Now();
  if (enabled_ && interval_ != 0 && !suspended_) {
    id_ = application_.Backend().StartTimer(interval_, [this] { Tick(); });
    running_ = true;
  }
}

void Timer::Tick() {
  // It is moved by exactly one interval rather than set to the clock, so late deliveries do not
  // push later ticks back.
  lastTickAt_ += interval_;
  application_.RunHandler([this] {
    if (OnTimer) OnTimer(*this);
  });
}

}  // namespace tintara
