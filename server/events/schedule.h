#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>
#include "platform/json.h"
#include "platform/time_units.h"

namespace mm::server {

// A run's id is the day it starts on, times this, plus the slot of its track. So older runs have
// lower ids, and an id alone says what ran and when.
inline constexpr int kSlotCount = 100;

// One run of an entry, between two instants in Unix seconds.
template <typename Entry>
struct Run {
  int id = 0;
  int64_t start = 0;
  int64_t end = 0;
  const Entry* entry = nullptr;

  bool IsOver(int64_t now) const { return now >= end; }
  // From 0 at its start to 1 at its end.
  double Progress(int64_t now) const {
    return std::clamp(static_cast<double>(now - start) / static_cast<double>(end - start), 0.0,
                      1.0);
  }
};

// Entries that take turns without a gap, each for the same number of UTC days.
template <typename Entry>
struct Track {
  int slot = 0;
  int days = 0;
  // A day on which the first entry starts, counted from 1970-01-01, a Thursday.
  int firstDay = 0;
  // The run after the current one is listed too.
  bool listsNext = false;
  std::vector<Entry> rotation;

  Run<Entry> RunAt(int64_t time) const {
    const int64_t turn = std::max<int64_t>(0, time / kSecondsPerDay - firstDay) / days;
    const int64_t day = firstDay + turn * days;
    return {.id = static_cast<int>(day * kSlotCount + slot),
            .start = day * kSecondsPerDay,
            .end = (day + days) * kSecondsPerDay,
            .entry = &rotation[turn % rotation.size()]};
  }

  void Fields(JsonFields& f) {
    f("slot", slot);
    f("days", days);
    f("first_day", firstDay);
    f("lists_next", listsNext);
    f("rotation", rotation);
  }
};

// A calendar that repeats for ever.
template <typename Entry>
class Schedule {
 public:
  explicit Schedule(const Json& tracks)
      : _tracks(tracks.As<std::vector<Track<Entry>>>().value_or(std::vector<Track<Entry>>())) {
    const auto isSound = [](const Track<Entry>& track) {
      return track.slot > 0 && track.slot < kSlotCount && track.days > 0 && !track.rotation.empty();
    };
    if (std::ssize(_tracks) != tracks.Size() || !std::ranges::all_of(_tracks, isSound)) {
      throw std::runtime_error("A schedule in data/server has a malformed track");
    }
  }

  std::vector<Run<Entry>> ListedAt(int64_t now) const {
    std::vector<Run<Entry>> runs;
    for (const Track<Entry>& track : _tracks) {
      runs.push_back(track.RunAt(now));
      if (track.listsNext) runs.push_back(track.RunAt(runs.back().end));
    }
    return runs;
  }

  std::optional<Run<Entry>> Find(int id) const {
    for (const Track<Entry>& track : _tracks) {
      const Run<Entry> run = track.RunAt(id / kSlotCount * kSecondsPerDay);
      if (run.id == id) return run;
    }
    return std::nullopt;
  }

 private:
  std::vector<Track<Entry>> _tracks;
};

}  // namespace mm::server
