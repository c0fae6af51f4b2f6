#pragma once

#include "games/common/game_record.h"
#include "hosting/records/game_id.h"

namespace mm::card_solitaire {

std::unique_ptr<GameRoot> MakeGame();
std::unique_ptr<Bot> MakeBot();
std::unique_ptr<Bot> MakeNoviceBot();

// The layouts of the levels past the authored list.
inline constexpr LevelList kBoardPool{"data/levels/card_solitaire/pool"};

inline constexpr GameRecord kRecord{
    .id = game_id::kCardMatch,
    .name = "CardSolitaire",
    .levels = {"data/levels/card_solitaire"},
    .pool = kBoardPool,
    // The authored list does not wrap: past its end a layout of the pool is played.
    .wrap = {.played = &UnwrappedLevel, .end = ReportedLevel::PlayedOrZeroPastList},
    .endDelays = {.win = 0.5f, .loss = 0.3f, .nextBoard = 0.2f},
    .makeGame = &MakeGame,
    .makeBot = &MakeBot,
    .makeNoviceBot = &MakeNoviceBot,
};

}  // namespace mm::card_solitaire
