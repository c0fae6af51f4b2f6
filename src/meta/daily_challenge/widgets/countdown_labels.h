#pragma once

namespace mm {

class Text;

// A running challenge's time left is shown in a plain label, and in its last minute in a warning
// label in its place.
inline constexpr int kCountdownWarningSeconds = 60;

// Shows the time left in the label that it calls for, and hides the other; whether that is the
// warning label.
bool ShowCountdown(Text& plain, Text& warning, int secondsLeft);

}  // namespace mm
