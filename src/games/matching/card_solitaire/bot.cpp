#include "games/matching/card_solitaire/bot.h"

#include "games/common/game_root.h"
#include "games/matching/card_solitaire/level_master.h"
#include "games/matching/card_solitaire/touch_manager.h"
#include "games/matching/card_solitaire/views/table_view.h"

namespace mm::card_solitaire {

std::optional<Gesture> CardSolitaireBot::NextMove(GameRoot& game, Random& random) {
  const Ref<CardMatch_LevelMaster> level = game.Find<CardMatch_LevelMaster>();
  if (!level || !level->InputUsable() || !level->table) return std::nullopt;
  const Solitaire& rules = *level->game;
  // What a player sees: the cards face up on the board, and their curtains.
  std::vector<int> playable;
  for (const int id : rules.Board()) {
    if (rules.At(id).faceUp && rules.CanTap(id) && rules.Matches(id)) playable.push_back(id);
  }
  if (!playable.empty()) {
    return Gesture{level->table->GlobalPositionOf(
        playable[random.Range(0, static_cast<int>(playable.size()))])};
  }
  if (rules.Pot().empty()) return std::nullopt;
  return Gesture{level->table->PotGlobalPosition()};
}

}  // namespace mm::card_solitaire
