/*
 * Draws the lines that firecrackers would clear, following them from one firecracker to the next.
 * Each firecracker sends out a line for each of its blast steps, and each tile on the way is
 * itself tried as a firecracker, so the two spawn methods call each other. The list of
 * firecrackers already shown ends that recursion.
 */
#include "games/connect_dots/specials/firecracker_previews.h"

#include "games/connect_dots/rules/hits/blasts.h"
#include "games/connect_dots/sound_manager.h"
#include "games/connect_dots/views/board_effects.h"
#include "games/connect_dots/views/board_view.h"
#include "games/connect_dots/views/dot_view.h"
#include "games/connect_dots/views/tile_art.h"
#include "platform/lists.h"

namespace mm::connect_dots {

void FirecrackerPreviews::spawnFirecrackerPreview(Dot& dot) {
  if (!dot.isRocket()) return;
  // The loop starts again with every firecracker that a finger or a line reaches.
  _level.soundManager->StartLaserLoop();
  // Two firecrackers in the same row would otherwise call each other forever, so a firecracker is
  // noted before its lines are followed.
  if (!AddOnce(_previewed, &dot)) return;
  for (const Cell step : BlastSteps(*dot.rocketDirection)) {
    spawnFirecrackerLine(dot, step);
  }
}

// The line reaches past holes to the farthest tile on its side.
void FirecrackerPreviews::spawnFirecrackerLine(const Dot& firecracker, Cell step) {
  const Cell origin = firecracker.location_on_map;
  const Dot* end = nullptr;
  // From (1, 3) with step (1, 0), tiles at (2, 3) and (4, 3) and a hole at (3, 3) give a line that
  // ends at (4, 3).
  for (Cell cell = origin + step; _level.board.Contains(cell); cell = cell + step) {
    if (Dot* tile = _level.board.TileAt(cell)) {
      spawnFirecrackerPreview(*tile);
      end = tile;
    }
  }
  // With no tile on this side, no line is drawn.
  if (!end) return;

  BoardView& view = *_level.view;
  firecrackerLines.emplace_back(
      view.Effects().PreviewLine(view.PositionOf(origin), view.PositionOf(end->location_on_map),
                                 get_color_from_id(firecracker.match_index)));
  selectFirecrackerEnd(*end);
}

void FirecrackerPreviews::selectFirecrackerEnd(const Dot& end) {
  // A running square animation is not replaced.
  if (ViewOf(end).IsPlaying("dot_square")) return;
  ViewOf(end).PlayAnimation(end.currentState ? "dot_firecracker_line_select_effectsOn"
                                             : "dot_firecracker_line_select");
}

void FirecrackerPreviews::despawnAllFirecrackerPreviews() {
  _level.soundManager->StopLaserLoop();
  // Must be emptied along with the lines, or the same firecrackers would not be drawn again.
  _previewed.clear();
  for (const Ref<Node>& line : std::exchange(firecrackerLines, {})) {
    line->Destroy();
  }
}

void FirecrackerPreviews::ShowOnly(const Dots& dots) {
  // Lines are not stored per firecracker, so the set is rebuilt from nothing.
  despawnAllFirecrackerPreviews();
  for (Dot* dot : dots) {
    spawnFirecrackerPreview(*dot);
  }
}

}  // namespace mm::connect_dots
