/*
 * Runs the boosters of a level and its streak bonus: undo, shuffle, the joker, and the two-card
 * gift to the pot. In each, the rules object changes the cards and the table's views are then
 * moved or shown to match, with waits between the two. Shuffle and streak bonus take an input hold
 * at the start and give it back at the end, so every path through them has to reach the release.
 * Undo, shuffle and joker finish with a check for success.
 */
#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "games/matching/card_solitaire/level_master.h"
#include "games/matching/card_solitaire/sound_manager.h"
#include "games/matching/card_solitaire/touch_manager.h"
#include "games/matching/card_solitaire/views/card_view.h"
#include "games/matching/card_solitaire/views/table_view.h"
#include "games/matching/common/gather_scatter.h"
#include "home/audio/haptics_manager.h"
#include "hosting/features/firecracker_booster.h"
#include "hosting/flow/platform_games.h"
#include "hosting/hud/games_hud_manager.h"
#include "kit/kit.h"

namespace mm::card_solitaire {
namespace {

using matching::GatherScatter;

constexpr float kBonusCardsAt = 1.5f;
constexpr float kSecondBonusDelay = 0.15f;
constexpr float kCardFlightDelay = 0.2f;
constexpr float kLongHapticSeconds = 1.0f;
// The ribbon of the bonus stands over the two cards that it adds.
constexpr float kShowAboveCards = 190;
// Seconds between an undo and the success check that follows it.
constexpr float kUndoSettle = 0.5f;
// The heap of the shuffle, in board units up the screen.
constexpr float kHeapDepth = 4.5f;

// The shuffle's flights ease out and overshoot a little.
float ShuffleCurve(float t) { return Eased(Ease::OutBack, t); }

}  // namespace

std::vector<BoosterAction> CardMatch_LevelMaster::Boosters() {
  // Only undo carries a canUse test; shuffle and joker are offered without a condition from here.
  return {{.id = PlatformGames::Undo,
           .apply = [this] { undoLastCard(); },
           .canUse = [this] { return canUseUndo(); }},
          {.id = PlatformGames::Shuffle, .apply = [this] { shuffleTilesTween(); }},
          {.id = PlatformGames::Joker, .apply = [this] { PrepareJoker(); }}};
}

void CardMatch_LevelMaster::OnBoosterOverlay(bool shown, int /*boosterId*/) {
  activateBoosterOverlay(shown);
}

Task<> CardMatch_LevelMaster::undoLastCard() {
  co_await WaitFrames();
  // Asked again after the wait, because the state that enabled the button may have changed in the
  // meantime.
  if (!game->CanUndo()) co_return;
  Get<CardMatch_SoundManager>().PlayUndoSFX();
  game->Undo();
  // The goal number is read back from the rules, since an undo can change the count.
  setGoalNum(game->GoalCount());
  co_await WaitSeconds(kUndoSettle);
  checkSuccess();
}

Task<> CardMatch_LevelMaster::shuffleTilesTween() {
  // Input and table stay held across both flights, gather and scatter, and are let go together
  // once the cards have settled.
  _shuffleHold = root.Holds().Take();
  table->SetBoardHeld(true);
  const GatherScatter heap{.centerX = 0, .depth = kHeapDepth};
  // A copy of the ids, so that the scatter below covers the same cards as the gather whatever the
  // shuffle does to the board's list.
  std::vector<int> board = game->Board();
  for (const int id : board) {
    CardView& view = table->ViewOf(id);
    const Vec2 goal = table->LocalOfBoard(heap.HeapPoint(Rng()));
    const Vec2 from = view.Position();
    Animate(view)
        .Value(0, 1, GatherScatter::kGatherTime,
               [&view, from, goal](float t) {
                 // The curve is applied here, which is why the animation itself runs linear;
                 // another ease on it would bend the motion twice.
                 view.SetPosition(glm::mix(from, goal, ShuffleCurve(t)));
               })
        .SetEase(Ease::Linear);
  }
  co_await WaitSeconds(GatherScatter::kHeapTime);
  // The rules shuffle while the cards lie in the heap. It has to come before the next loop, which
  // reads each card's new position as its goal.
  game->Shuffle();
  for (const int id : board) {
    CardView& view = table->ViewOf(id);
    const Vec2 from = view.Position();
    const Vec2 goal = table->LocalOfBoard(game->At(id).position);
    Animate(view)
        .Value(0, 1, GatherScatter::ScatterDuration(Rng()),
               [&view, from, goal](float t) {
                 view.SetPosition(glm::mix(from, goal, ShuffleCurve(t)));
               })
        .SetEase(Ease::Linear);
  }
  co_await WaitSeconds(GatherScatter::kSettleTime);
  table->SetBoardHeld(false);
  _shuffleHold.Release();
  checkSuccess();
}

void CardMatch_LevelMaster::PrepareJoker() {
  // With an empty pile, or a top card without a view, no target is assigned and the booster still
  // plays.
  if (CardView* top = game->PileTop() ? table->FindView(*game->PileTop()) : nullptr) {
    Get<FirecrackerBooster>().AssignJokerTarget(*top);
  }
  Get<FirecrackerBooster>().JokerHitEvent.Subscribe(*this, [this] {
    // Unsubscribes at the first hit, so that one use adds one joker. The subscription is made
    // before the animation starts, so the hit cannot come first.
    Get<FirecrackerBooster>().JokerHitEvent.Unsubscribe(*this);
    addWildCard();
  });
  Get<FirecrackerBooster>().AnimateJokerBooster(FirecrackerBooster::kStraight);
}

void CardMatch_LevelMaster::addWildCard() {
  // The hit comes some time after the booster was pressed, and the level may have ended by then.
  if (_lifecycle.HasEnded()) return;
  game->AddJoker();
  HoldForBomb();
  // The pot waits until the card under the joker has been hidden.
  touchManager->setIdleAnim(false);
  After(0.5f, [this] { touchManager->setIdleAnim(true); });
  waitSuccess(0);
}

void CardMatch_LevelMaster::startStreakBonus() {
  // The bonus needs at least two cards left on the board.
  if (_lifecycle.HasEnded() || game->Board().size() < 2) return;
  Get<CardMatch_SoundManager>().PlayMiscSFX(CardMatch_SoundManager::Misc::StreakBonus);
  // The flag and the hold set here are cleared at the end of animateLastReserve, so nothing may
  // return between this point and that call.
  streakAnimating = true;
  _bonusHold = root.Holds().Take();
  streakBonus->SetGlobalPosition(table->BonusGlobalPosition() + Vec2(0, kShowAboveCards));
  streakBonus->SetActive(true);
  streakBonus->BringToFront();
  kit::PopIn(*streakBonus);
  Get<HapticsManager>().TriggerLongHapticFeedback(kLongHapticSeconds);
  After(kCardFlightDelay, [this] { root.Hud().PlayCardAnimation(); });
  animateLastReserve();
}

Task<> CardMatch_LevelMaster::animateLastReserve() {
  // The rules own the new cards at once, while their views come later. The list lives in this
  // coroutine across the waits, so the condition below may refer to it.
  const std::vector<int> added = game->AddStreakBonus();
  // The table shows new cards at the end of the frame.
  co_await WaitUntil([&added, this] {
    return std::ranges::all_of(added, [this](int id) { return table->HasView(id); });
  });
  // The first card appears at the bonus place itself; the second is shifted by (-50, -20) and
  // starts 0.15 seconds later.
  for (int i = 0; i < std::ssize(added); ++i) {
    table->ViewOf(added[i]).ShowBadge(i);
    table->ViewOf(added[i]).PlayAnimation(i == 0 ? "card_streak_one" : "card_streak_two");
    table->AppearAtBonus(added[i], {i == 0 ? 0.f : -50.f, i == 0 ? 0.f : -20.f},
                         i == 0 ? 0 : kSecondBonusDelay);
  }
  co_await WaitSeconds(kBonusCardsAt);
  streakBonus->SetActive(false);
  streakAnimating = false;
  _bonusHold.Release();
}

void CardMatch_LevelMaster::activateBoosterOverlay(bool visible) {
  table->LiftAboveOverlay(visible);
}

}  // namespace mm::card_solitaire
