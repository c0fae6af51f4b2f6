/*
 * Grows, trims and bends the level table so that its last threshold stays above the player's disco
 * balls. AdjustTableSize is the full fit: it trims, grows, flags passed levels and, if the stored
 * level is still beyond the table, moves thresholds to match it. New rows come from the settings'
 * table by position, and once that runs out its last row is repeated with rising thresholds. The
 * code reads the last row freely, so neither table may be empty, and lookups expect thresholds in
 * rising order.
 */
#include "cards/progression/progression_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/lists.h"

namespace mm {
namespace {

constexpr int kThousand = 1000;

int LastStep(const ProgressionSystem::Rows& rows) {
  return rows.size() < 2 ? 0 : rows.back().discoballs - rows[rows.size() - 2].discoballs;
}

// Rounds down so that the player's own level does not start above their count: 2999 gives 2000,
// not 3000.
int FloorToThousand(int value) {
  return static_cast<int>(std::floor(static_cast<float>(value) / kThousand)) * kThousand;
}

// A row is passed once the next row's threshold is met, so the last row is never flagged. With
// thresholds 0, 1000 and 3000, a count of 1000 flags only the first. Flags are set but never
// cleared.
void MarkPassed(ProgressionSystem::Rows& rows, int discoballs, bool ProgressionLevel::* flag) {
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    if (discoballs >= rows[i + 1].discoballs) rows[i].*flag = true;
  }
}

}  // namespace

// 2500 gives 2000, while 3500 gives 4000.
int RoundUpToThousand(int value) {
  return static_cast<int>(std::nearbyint(static_cast<float>(value) / kThousand)) * kThousand;
}

ProgressionSystem::ProgressionSystem(Rows rows, Rows configured)
    : _rows(std::move(rows)), _configured(std::move(configured)) {}

ProgressionSystemDto ProgressionSystem::progressionSystemToDto() const {
  ProgressionSystemDto dto;
  for (const ProgressionLevel& row : _rows) {
    dto.progression_table.push_back(ProgressionLevel::ProgressionLevelToDto(row));
  }
  return dto;
}

// The pointer leads into the table, so it must not be kept across a call that adds or cuts rows.
ProgressionLevel* ProgressionSystem::FindFeature(int featureId) {
  return FindBy(_rows, featureId, &ProgressionLevel::unlockFeatureId);
}

const ProgressionLevel* ProgressionSystem::FindLevel(int level) const {
  return FindBy(_rows, level, &ProgressionLevel::level);
}

// Thresholds ending in 1000 and 3000 give 5000; a single row has no step and gives its own
// threshold.
int ProgressionSystem::NextThreshold() const { return _rows.back().discoballs + LastStep(_rows); }

void ProgressionSystem::UpdateFrom(const std::vector<ProgressionLevelDto>& settingsRows) {
  for (const ProgressionLevelDto& source : settingsRows) {
    const auto row = std::ranges::find(_rows, source.level, &ProgressionLevel::level);
    // Levels that the table lacks are skipped; growth brings them in from the settings later.
    if (row == _rows.end()) continue;
    row->discoballs = source.discoballs;
    row->featureName = source.featureName;
    row->unlockFeatureId = source.unlockFeatureId;
    row->levelUpRewards = source.levelUpRewards;
  }
}

void ProgressionSystem::AdjustTableSize(int level, int discoballs) {
  // At level 8, a table of 35 rows is cut to 20. Cut rows that are needed again return as the
  // settings have them, which is why MarkUnlocked comes after the growth.
  if (std::max(level, MAX_INIT_LEVEL) < std::ssize(_rows)) _rows.resize(MAX_INIT_LEVEL);
  GrowPastDiscoballs(discoballs);
  MarkUnlocked(discoballs);
  if (level > _rows.back().level) UpdateProgressionLevelsOnDataUpdate(level, discoballs);
}

void ProgressionSystem::GrowPastDiscoballs(int discoballs) {
  // Equality adds a row too, so the last threshold ends up strictly above the count.
  while (discoballs >= _rows.back().discoballs)
    AddLevelToProgressionTable();
}

void ProgressionSystem::MarkUnlocked(int discoballs) {
  MarkPassed(_rows, discoballs, &ProgressionLevel::isUnlocked);
}

void ProgressionSystem::MarkOnboarded(int discoballs) {
  MarkPassed(_rows, discoballs, &ProgressionLevel::isOnBoardingComplete);
}

size_t ProgressionSystem::ReachedIndex(int discoballs) const {
  size_t index = _rows.size() - 1;
  // Stops at the first row even if its threshold is higher than the count.
  while (index > 0 && _rows[index].discoballs > discoballs)
    --index;
  return index;
}

// At least 1, or growing past a number of disco balls would never end.
int ProgressionSystem::ConfiguredLastStep() const { return std::max(LastStep(_configured), 1); }

void ProgressionSystem::AddLevelToProgressionTable() {
  if (_rows.size() < _configured.size()) {
    _rows.push_back(_configured[_rows.size()]);
    return;
  }
  ProgressionLevel row = _configured.back();
  // If the settings end in 9000 and 12000, the step is 3000, and a table ending at 12000 goes on
  // with 15000.
  row.discoballs = _rows.back().discoballs + ConfiguredLastStep();
  row.level = _rows.back().level + 1;
  _rows.push_back(std::move(row));
}

// The player's level is higher than their disco balls justify. Rather than demote them, the
// thresholds are moved until the two agree.
void ProgressionSystem::UpdateProgressionLevelsOnDataUpdate(int level, int discoballs) {
  // Goes on until a row above the player's level exists; UpdateCurrentLevelDiscoballs then sets
  // that row's threshold.
  while (level >= _rows.back().level)
    AddLevelToProgressionTable();
  UpdateRetroActiveLevels(level, discoballs);
  UpdateCurrentLevelDiscoballs(level);
  // The new last threshold may still be within the player's count.
  GrowPastDiscoballs(discoballs);
}

void ProgressionSystem::UpdateRetroActiveLevels(int level, int discoballs) {
  // The first row keeps its threshold of 0, so that every player has a level.
  const size_t first = std::max<size_t>(ReachedIndex(discoballs), 1);
  const int gap = std::abs(_rows[first].discoballs - _rows[first - 1].discoballs);
  const int levels = level - _rows[first].level + 1;
  // Take thresholds 0, 10000 and 50000, a count of 30000 and level 4. The reached row is level 2,
  // the gap 10000 is shared by 3 levels, and the step is 3333. Levels 2 and 3 then start at 3000
  // and 6000, and level 4 at 30000.
  const int step = std::max(levels != 0 ? gap / levels : 0, 1);
  for (size_t i = first; i < _rows.size(); ++i) {
    _rows[i].discoballs = _rows[i].level == level
                              ? FloorToThousand(discoballs)
                              : RoundUpToThousand(_rows[i - 1].discoballs + step);
  }
}

void ProgressionSystem::UpdateCurrentLevelDiscoballs(int level) {
  ProgressionLevel& last = _rows.back();
  const auto configured = std::ranges::find(_configured, last.level, &ProgressionLevel::level);
  if (level < _configured.back().level && configured != _configured.end()) {
    last.discoballs = configured->discoballs;
  } else {
    last.discoballs = _rows[_rows.size() - 2].discoballs + ConfiguredLastStep();
  }
}

}  // namespace mm
