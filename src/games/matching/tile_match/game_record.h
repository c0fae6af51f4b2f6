/*
 * Describes the game to the host as one compile-time value: where its levels lie, how they wrap,
 * its end delays and HUD settings, and how to make its scene and bots.
 */
#pragma once

#include "games/common/game_record.h"
#include "games/matching/tile_match/levels/level_choice.h"
#include "hosting/records/game_id.h"

namespace mm::tile_match {

std::unique_ptr<GameRoot> MakeGame();
std::unique_ptr<Bot> MakeBot();
std::unique_ptr<Bot> MakeNoviceBot();

// The factories are declared above because the initializer takes their addresses.
inline constexpr GameRecord kRecord{
    .id = game_id::kTileMatch,
    .name = "TileMatch",
    .levels = {"data/levels/tile_match"},
    // The second part of a level starts with the number of its layout.
    .wrap = {.played = &PlayedLevel,
             .skipped = kTutorialLevels,
             .nextBoardStart = ReportedLevel::Played},
    .endDelays = {.win = 0.2f, .loss = 0.2f, .nextBoard = 0.2f},
    .hud = {.introShowsGoals = true},
    .spaceRevive = SpaceRevive::Tray,
    .makeGame = &MakeGame,
    .makeBot = &MakeBot,
    .makeNoviceBot = &MakeNoviceBot,
};

}  // namespace mm::tile_match
