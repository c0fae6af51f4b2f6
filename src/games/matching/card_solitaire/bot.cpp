#include "games/matching/card_solitaire/bot.h"

#include <algorithm>

#include "games/common/game_root.h"
#include "games/matching/card_solitaire/level_master.h"
#include "games/matching/card_solitaire/views/table_view.h"

namespace mm::card_solitaire {
namespace {

// The face-down cards that only this card keeps covered, as the layout shows them.
int CardsFreedBy(const Solitaire& rules, int id) {
  const matching::CoverGraph& covers = rules.Covers();
  int freed = 0;
  for (int piece = 0; piece < covers.size(); ++piece) {
    if (!covers.OnBoard(piece)) continue;
    const std::vector<int> over = covers.CoversOf(piece);
    if (over.size() == 1 && rules.CardOfPiece(over.front()) == id) ++freed;
  }
  return freed;
}

}  // namespace

std::optional<Gesture> CardSolitaireBot::NextMove(GameRoot& game, Random& random) {
  const Ref<CardMatch_LevelMaster> level = game.Find<CardMatch_LevelMaster>();
  if (!level || !level->table) return std::nullopt;
  if (std::optional<Gesture> close = CloseLesson(game)) return close;
  if (!level->InputUsable()) return std::nullopt;
  const Solitaire& rules = *level->game;
  // What a player sees: the cards face up on the board, their curtains and the pile top.
  std::vector<int> playable;
  for (const int id : rules.Board()) {
    const Card& card = rules.At(id);
    if (card.faceUp && !card.tutorialLock && rules.CanTap(id) && rules.Matches(id)) {
      playable.push_back(id);
    }
  }
  if (!playable.empty()) {
    random.Shuffle(playable);
    if (_skill == BotSkill::Expert) {
      std::ranges::stable_sort(playable, std::greater{},
                               [&](int id) { return CardsFreedBy(rules, id); });
    }
    return Gesture{level->table->GlobalPositionOf(playable.front())};
  }
  if (rules.Pot().empty() || level->context.IsTutorialBoard(0) ||
      level->context.IsTutorialBoard(1)) {
    return std::nullopt;
  }
  return Gesture{level->table->PotGlobalPosition()};
}

}  // namespace mm::card_solitaire
