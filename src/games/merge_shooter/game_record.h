#pragma once

#include <array>

#include "games/common/game_record.h"
#include "hosting/records/game_id.h"

namespace mm::merge_shooter {

std::unique_ptr<GameRoot> MakeGame();
std::unique_ptr<Bot> MakeBot();
std::unique_ptr<Bot> MakeNoviceBot();

// The lessons of glass and cameras, which the wrap past the last level passes over.
inline constexpr std::array kLessonLevels{15, 34};

inline constexpr GameRecord kRecord{
    .id = game_id::kMergeShooter,
    .name = "MergeShooter",
    .levels = {"data/levels/merge_shooter"},
    .wrap = {.skipped = kLessonLevels},
    // A loss lets the banner's sound and the settling board be seen before the host hears it.
    .endDelays = {.loss = 1.4f},
    .hud = {.introShowsGoals = true},
    .spaceRevive = SpaceRevive::Tiles,
    .makeGame = &MakeGame,
    .makeBot = &MakeBot,
    .makeNoviceBot = &MakeNoviceBot,
};

}  // namespace mm::merge_shooter
