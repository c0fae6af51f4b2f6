/*
 * Works out the bot's next drag. An open lesson is closed first; otherwise the offered pieces go
 * to the placement chooser, and the slot and origin it returns become a path from the slot to the
 * board. No move is returned while the level or a piece is not ready, or when no placement is
 * found.
 */
#include "games/block_placement/bot.h"

#include "games/block_placement/level_manager.h"
#include "games/block_placement/template/placement_choice.h"
#include "games/block_placement/views/block_shape.h"
#include "games/block_placement/views/board_view.h"
#include "games/common/game_root.h"
#include "platform/random.h"

namespace mm::block_placement {
namespace {

constexpr int kJitter = 4;

}  // namespace

std::optional<Gesture> BlockPlacementBot::NextMove(GameRoot& game, Random& random) {
  if (std::optional<Gesture> close = CloseLesson(game)) return close;
  const Ref<RarizOrud_LevelManager> level = game.Find<RarizOrud_LevelManager>();
  if (!level || !level->AcceptsPieces()) return std::nullopt;
  std::vector<std::optional<Orvane::Shape>> offered;
  for (int slot = 0; slot < RarizOrud_LevelManager::kSlots; ++slot) {
    const Ref<BlockShape>& shape = level->Slot(slot).blockShape;
    // It looks at all three pieces before it chooses, as a player does once the refill is in.
    if (!shape || !shape->IsActiveSelf() || shape->IsTweening()) return std::nullopt;
    // A piece that the tutorial step holds back goes in as an empty entry rather than being left
    // out, so an index in the list is still the slot's number.
    const bool movable = Orvane::CanBeMoved(level->TutorialStepSlot(), shape->slot);
    offered.push_back(movable ? std::optional(shape->shape) : std::nullopt);
  }
  const std::optional<Orvane::PlacementChoice> choice = Orvane::ChoosePlacement(
      level->Rules(), offered,
      [&](int /*slot*/, const std::vector<Cell>& cells) { return level->IsTutorialPlace(cells); },
      [&] { return random.Range(0, kJitter); }, _skill == BotSkill::Expert);
  if (!choice) return std::nullopt;

  const ShapeContainer& slot = level->Slot(choice->slot);
  const std::vector<Cell> cells =
      offered[static_cast<size_t>(choice->slot)]->CellsAt(choice->origin);
  // A piece is held by the middle of its box of tiles.
  Rect box = Rect::Around(level->Board().GlobalCentreOf(cells.front()), Vec2(0));
  // The box grows from the first cell's centre over the others: centres at x 100, 200 and 300 give
  // a middle of 200, whichever cell comes first.
  for (const Cell cell : cells) {
    const Vec2 centre = level->Board().GlobalCentreOf(cell);
    box = {glm::min(box.min, centre), glm::max(box.max, centre)};
  }
  const Vec2 target = box.Center();
  // The finger must end below the target by the offset at which a dragged piece is held, scaled as
  // the slot is on screen.
  const float lift =
      Orvane::kMode9X9.shapeDragPositionOffset * Orvane::kWorldUnit * slot.GlobalScale().y;
  const Vec2 start = slot.GlobalPosition();
  const Vec2 end = target - Vec2(0, lift);
  return Gesture{start, (start + end) / 2.f, end, end};
}

}  // namespace mm::block_placement
