#include "games/matching/card_solitaire/bot.h"

#include <algorithm>
#include <unordered_map>

#include "games/common/game_root.h"
#include "games/matching/card_solitaire/level_master.h"
#include "games/matching/card_solitaire/views/table_view.h"

namespace mm::card_solitaire {
namespace {

// For each card, the face-down cards that only it keeps covered, as the layout shows them. Counted
// once a move: a recount at every comparison of the sort took minutes on a large layout.
std::unordered_map<int, int> CardsFreedByEach(const Solitaire& rules) {
  const matching::CoverGraph& covers = rules.Covers();
  std::unordered_map<int, int> freed;
  for (int piece = 0; piece < covers.size(); ++piece) {
    if (!covers.OnBoard(piece)) continue;
    const std::vector<int> over = covers.CoversOf(piece);
    if (over.size() == 1) ++freed[rules.CardOfPiece(over.front())];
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
      const std::unordered_map<int, int> freed = CardsFreedByEach(rules);
      std::ranges::stable_sort(playable, std::greater{}, [&](int id) {
        const auto found = freed.find(id);
        return found == freed.end() ? 0 : found->second;
      });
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
