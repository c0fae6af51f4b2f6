#pragma once

#include <array>
#include <memory>
#include <span>

#include "games/block_placement/game_record.h"
#include "games/column_drop/game_record.h"
#include "games/common/bot.h"
#include "games/common/game_record.h"
#include "games/connect_dots/game_record.h"
#include "games/flood/game_record.h"
#include "games/matching/card_solitaire/game_record.h"
#include "games/matching/tile_match/game_record.h"
#include "games/merge_shooter/game_record.h"
#include "games/pipe_connect/game_record.h"

namespace mm {

using GameRecords = std::span<const GameRecord>;

// Every mini-game, in the order of their ids: the host finds a game's scene by its place here.
inline constexpr std::array kGames{
    tile_match::kRecord,
    merge_shooter::kRecord,
    block_placement::kRecord,
    pipe_connect::kRecord,
    column_drop::kRecord,
    // The version that its data file picks.
    flood::kRecord,
    card_solitaire::kRecord,
    connect_dots::kRecord,
};

// Null for an id that no game has.
const GameRecord* FindGame(GameRecords games, int gameId);
// Null for a game that has no bot of that skill.
std::unique_ptr<Bot> MakeBot(GameRecords games, int gameId, BotSkill skill = BotSkill::Expert);

}  // namespace mm
