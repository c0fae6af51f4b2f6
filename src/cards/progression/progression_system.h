#pragma once

#include <vector>

#include "core/settings/progression_level.h"

namespace mm {

// The player's table of levels, and the arithmetic that keeps it one row ahead of them. The row at
// position i has level i + 1. Past the configured table, the last configured level repeats.
class ProgressionSystem {
 public:
  using Rows = std::vector<ProgressionLevel>;

  // A table that the player has not outgrown is kept to this many levels.
  static constexpr int MAX_INIT_LEVEL = 20;

  ProgressionSystem() = default;
  // `configured` is the settings' table, from which `rows` grows. Neither may be empty.
  ProgressionSystem(Rows rows, Rows configured);

  const Rows& ProgressionTable() const { return _rows; }
  ProgressionSystemDto progressionSystemToDto() const;

  ProgressionLevel* FindFeature(int featureId);
  const ProgressionLevel* FindLevel(int level) const;
  // The last row whose threshold is at most `discoballs`.
  const ProgressionLevel& Reached(int discoballs) const { return _rows[ReachedIndex(discoballs)]; }
  // The threshold that one more level would have, going by the last step.
  int NextThreshold() const;

  // Takes thresholds, features and rewards from a newer settings table; the flags stay.
  void UpdateFrom(const std::vector<ProgressionLevelDto>& settingsRows);
  void AdjustTableSize(int level, int discoballs);
  void GrowPastDiscoballs(int discoballs);
  // Each flags the levels that `discoballs` has left behind.
  void MarkUnlocked(int discoballs);
  void MarkOnboarded(int discoballs);

 private:
  size_t ReachedIndex(int discoballs) const;
  int ConfiguredLastStep() const;
  void AddLevelToProgressionTable();
  void UpdateProgressionLevelsOnDataUpdate(int level, int discoballs);
  void UpdateRetroActiveLevels(int level, int discoballs);
  void UpdateCurrentLevelDiscoballs(int level);

  Rows _rows;
  Rows _configured;
};

// To the nearest thousand, halves going to the even one.
int RoundUpToThousand(int value);

}  // namespace mm
