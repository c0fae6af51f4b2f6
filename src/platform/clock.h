#pragma once

#include <optional>

#include "platform/date_time.h"

namespace mm {

// The calendar: the system's, or one that begins at `start` and moves only when advanced.
class WallClock {
 public:
  explicit WallClock(std::optional<DateTime> start = std::nullopt) : _start(start) {}

  DateTime Now() const;
  DateTime UtcNow() const;
  DateTime Today() const { return Now().Date(); }

  bool IsStepped() const { return _start.has_value(); }
  // The system's clock ignores this.
  void Advance(double seconds) { _elapsed += seconds; }

 private:
  std::optional<DateTime> _start;
  double _elapsed = 0;
};

}  // namespace mm
