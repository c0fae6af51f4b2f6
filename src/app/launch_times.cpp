/*
 * Turns each presented frame into a line of text. The frame's stage goes to the marks first; their
 * answer gives the words at the end of the line and sets the moment from which the closing second
 * is counted. A later first moves that moment, so a chat followed by a playable home counts from
 * the home.
 */
#include "app/launch_times.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/app.h"

namespace mm {
namespace {

std::string EpochSeconds(std::chrono::system_clock::time_point moment) {
  using std::chrono::microseconds;
  constexpr long long kMicrosecondsPerSecond = 1'000'000;
  const long long since =
      std::chrono::duration_cast<microseconds>(moment.time_since_epoch()).count();
  // The padding keeps the fraction's zeros: 5000042 microseconds print as 5.000042, where a plain
  // number would give 5.42.
  return fmt::format("{}.{:06}", since / kMicrosecondsPerSecond, since % kMicrosecondsPerSecond);
}

}  // namespace

std::unique_ptr<LaunchTimes> LaunchTimes::Requested() {
  // A variable that is set but empty counts as unset.
  const char* file = std::getenv(kVariable);
  return file && *file ? std::make_unique<LaunchTimes>(file) : nullptr;
}

LaunchTimes::LaunchTimes(const std::filesystem::path& file) : _out(file) {
  if (!_out) throw std::runtime_error(fmt::format("cannot write {}: {}", kVariable, file.string()));
}

void LaunchTimes::Presented(App& app, const PresentedFrame& frame) {
  const LaunchMarks::Firsts firsts = _marks.Look(app.Stage());
  if (firsts.playable || firsts.chatShown) _endedAt = frame.presented;
  _out << EpochSeconds(frame.began) << ' ' << EpochSeconds(frame.presented)
       << (firsts.homeShown ? " home" : "") << (firsts.chatShown ? " chat" : "")
       << (firsts.playable ? " play" : "") << '\n';
  if (_endedAt && frame.presented - *_endedAt >= kAfterEnd) {
    _out.flush();
    app.Quit();
  }
}

}  // namespace mm
