/*
 * Creates firecrackers as rewards. A long chain starts a timed sequence of praise, sound and one
 * random dot that turns into a firecracker, while the dots enclosed by a square turn at once. Both
 * ways end in setRocket, which checks the dot again before changing it. A count of running
 * sequences tells others that a firecracker is still to come.
 */
#include "games/connect_dots/specials/combos.h"

#include <algorithm>

#include "games/connect_dots/rules/hits/blasts.h"
#include "games/connect_dots/sound_manager.h"
#include "games/connect_dots/tutorials/tutorials.h"
#include "games/connect_dots/views/board_effects.h"
#include "games/connect_dots/views/board_view.h"
#include "games/connect_dots/views/combo_text.h"
#include "games/connect_dots/views/dot_view.h"

namespace mm::connect_dots {
namespace {

using Sound = DuvireDizo_SoundManager::Misc;

// Counted from 0, like `levelNumber`.
constexpr int kFirstComboLevel = 5;
constexpr int kFirstSquareFirecrackerLevel = 2;

constexpr float kTextDelay = 0.5f;
constexpr float kFirecrackerDelay = 1;
constexpr float kSwitchSeconds = 0.2f;

}  // namespace

void Combos::OnCollected(int comboAmount) {
  if (comboAmount >= kSmallestCombo && _level.levelNumber >= kFirstComboLevel) {
    waitComboShow(comboAmount);
  }
}

Task<> Combos::waitComboShow(int comboAmount) {
  // Held until the firecracker is placed or no dot qualifies. The text comes after 0.5 seconds,
  // the sound at 1.5, and the dot changes at about 1.7.
  ++_pending;
  co_await WaitSeconds(kTextDelay);
  // A guiding tutorial suppresses only the text; the firecracker still comes.
  if (!_level.tutorials->IsGuiding()) showComboText(comboAmount);
  co_await WaitSeconds(kFirecrackerDelay);
  _level.soundManager->PlayMiscSFX(Sound::ComboFirecracker);
  co_await createRocketTile(ComboDirection(comboAmount));
  --_pending;
}

void Combos::showComboText(int comboAmount) {
  // A combo of 7 gives index 0 and one of 9 gives 2, up to the top index. The lower bound matters
  // because waitComboShow can be called directly, without the size check in OnCollected.
  const int index = std::clamp(comboAmount - kSmallestCombo, 0, ComboText::kTopIndex);
  _level.soundManager->PlayMiscSFX(index < ComboText::kTopIndex ? Sound::ComboText
                                                                : Sound::TopComboText);
  _level.view->Parent()->Add<ComboText>(index).SetGlobalPosition(_level.view->TopCenter());
}

Task<> Combos::createRocketTile(RocketDirection direction) {
  Dots candidates = _level.board.AllDots();
  std::erase_if(candidates, [](const Dot* dot) { return !CanBecomeComboRocket(*dot); });
  // Without a suitable dot the reward lapses, and the caller still lowers its pending count.
  if (candidates.empty()) co_return;

  Dot* dot = _level.rng.Pick(candidates);
  ViewOf(*dot).PlayAnimation("dot_switch");
  // The board may change during this pause, which is why setRocket has to look at the dot again.
  co_await WaitSeconds(kSwitchSeconds);
  setRocket(*dot, direction);
}

void Combos::MakeSquareFirecrackers(const Dots& enclosed) {
  // Levels 0 and 1 give no firecrackers for squares.
  if (_level.levelNumber < kFirstSquareFirecrackerLevel) return;
  for (Dot* dot : enclosed) {
    ViewOf(*dot).PlayAnimation("dot_switch");
    setRocket(*dot, RocketDirection::Cross);
  }
}

// Since it was chosen, the dot may have left the board, or come back as a special tile.
void Combos::setRocket(Dot& dot, RocketDirection direction) {
  if (!_level.board.Holds(dot) || dot.Is(EnumTileType::Pinata)) return;
  dot.rocketDirection = direction;
  _level.view->Effects().Splash(_level.view->PositionOf(dot.location_on_map), dot.match_index);
  _level.Haptic(HAPTIC_TYPE::HEAVY);
}

}  // namespace mm::connect_dots
