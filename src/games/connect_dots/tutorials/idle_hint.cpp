/*
 * Searches the board for an available square at a fixed interval and marks the one it finds, in a
 * loop that does not end by itself.
 */
#include "games/connect_dots/tutorials/idle_hint.h"

#include "games/connect_dots/rules/hint_search.h"
#include "games/connect_dots/views/board_effects.h"
#include "games/connect_dots/views/board_view.h"

namespace mm::connect_dots {
namespace {

constexpr float kHintInterval = 3;
constexpr float kRestartDelay = 2;

}  // namespace

Task<> ZadiviDaHint::PlayHint() {
  // The loop waits again, so the first mark comes after 3 + 3 = 6 seconds at the earliest, or 3 +
  // 2 + 3 = 8 on a later run.
  co_await WaitSeconds(kHintInterval + (std::exchange(firstLoad, false) ? 0 : kRestartDelay));
  while (true) {
    co_await WaitSeconds(kHintInterval);
    // The old mark goes before the switch is tested, so stopping the hints clears it too.
    if (_hint) _hint->Destroy();
    if (GlobalStopHints) continue;

    const Dots square = HintSearch(_level.board, _level.goalsRemaining).CheckForAvailableSquare();
    if (square.empty()) continue;
    BoardView& view = *_level.view;
    _hint = view.Effects().SquareMark(view.PositionOf(square[0]->location_on_map),
                                      view.PositionOf(square[2]->location_on_map));
  }
}

}  // namespace mm::connect_dots
