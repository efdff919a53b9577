#pragma once

#include <cstdint>
#include <functional>

#include "widgets/Application.h"

namespace tintara {

// A repeating timer. It runs while it is enabled, its interval is not 0 and it is not
// suspended, from its construction on; each tick runs OnTimer under the application's
// general error report.
//
// A timer that animates something nobody can see may sleep: Suspend stops it without
// waking the program at all, and Resume starts it again and tells how many ticks it
// slept through, counted on the backend's clock from the moment it was last started as
// if it had never stopped, so the owner can catch up at once.
class Timer {
 public:
  explicit Timer(Application& application);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  std::uint32_t Interval() const { return interval_; }
  void SetInterval(std::uint32_t intervalMs);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Whether the backend is ticking it now.
  bool Running() const { return running_; }

  void Suspend();
  // The ticks missed since the last one delivered (or since the start), 0 when the
  // timer was not suspended or cannot run.
  std::int64_t Resume();
  bool Suspended() const { return suspended_; }

  std::function<void(Timer& sender)> OnTimer;

  // One tick, as the backend delivers it.
  void Tick();

 private:
  void Restart();

  Application& application_;
  std::uint32_t interval_ = 1000;
  bool enabled_ = true;
  bool suspended_ = false;
  bool running_ = false;
  TimerId id_ = 0;
  // Where the next tick's interval begins on the backend's clock: the start, moved on
  // by one interval per tick delivered or missed. Backend timers are never early, so
  // it never lies ahead of the clock.
  std::int64_t lastTickAt_ = 0;
};

}  // namespace tintara
