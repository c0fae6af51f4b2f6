/*
 * Chooses at most one tap per call, in a fixed order: a lesson to close, then the tutorial hand,
 * then the best column on the board. An empty result means that there is nothing to tap now.
 */
#include "games/column_drop/bot.h"

#include "games/column_drop/level_manager.h"
#include "games/column_drop/rules/drop_choice.h"
#include "games/column_drop/views/board_view.h"
#include "games/common/game_root.h"
#include "games/common/tutorial_hand.h"
#include "platform/random.h"

namespace mm::column_drop {
std::optional<Gesture> ColumnDropBot::NextMove(GameRoot& game, Random& random) {
  if (std::optional<Gesture> close = CloseLesson(game)) return close;
  const Ref<LevelManager> level = game.Find<LevelManager>();
  if (!level || !level->TakesTaps()) return std::nullopt;
  if (const Ref<TutorialHand> hand = game.Find<TutorialHand>(); hand && hand->IsShown()) {
    return Gesture{hand->Route().front()};
  }
  const PreviewQueue& previews = level->Previews();
  // Only the expert passes on the preview after the current one; the novice's empty value leaves
  // it out of the choice.
  const std::optional<Preview> next = _skill == BotSkill::Expert ? previews.slots[1] : std::nullopt;
  const std::vector<int> best = BestColumns(level->Board(), previews.Selected(), next);
  if (best.empty()) return std::nullopt;
  // When several columns come back, the caller's generator picks among them.
  const int column = random.Pick(best);
  // Any point of the column in the window drops there; a tall board hides its top under the bar.
  const BoardView& view = level->View();
  return Gesture{{view.GlobalPositionOf({column, 0}).x, view.Window().Center().y}};
}

}  // namespace mm::column_drop
