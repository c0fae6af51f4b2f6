/*
 * Switches a countdown between its plain and its warning label, so that exactly one of the two is
 * active after each call.
 */
#include "meta/daily_challenge/widgets/countdown_labels.h"

#include "engine/text/text.h"
#include "home/timers/time_to_string_convertor.h"

namespace mm {

bool ShowCountdown(Text& plain, Text& warning, int secondsLeft) {
  // 60 seconds left still uses the plain label; 59 is the first to use the warning.
  const bool isWarning = secondsLeft < kCountdownWarningSeconds;
  Text& shown = isWarning ? warning : plain;
  Text& hidden = isWarning ? plain : warning;
  shown.SetText(TimeToStringConvertor::GetTimeInString(secondsLeft, false));
  shown.SetActive(true);
  hidden.SetActive(false);
  return isWarning;
}

}  // namespace mm
