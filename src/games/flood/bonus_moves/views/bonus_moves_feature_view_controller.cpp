/*
 * Shows a token on each tile that carries bonus moves and plays the chain that pays them out.
 * `PlayCollected` takes the input hold and starts `Collect`, which pops the token and then starts
 * `ShowText` and `Fly` side by side; when the flight lands, `Count` hands the moves to the rules
 * one at a time. The chain runs across waits, so each step copies the numbers it needs from a view
 * before it waits. `Update` gives the input back once the rules report no counting under way.
 */
#include "games/flood/bonus_moves/views/bonus_moves_feature_view_controller.h"

#include "core/settings/consts.h"
#include "games/flood/board/sorting_order.h"
#include "games/flood/bonus_moves/views/bonus_moves_effect_views.h"
#include "home/audio/haptics_manager.h"
#include "hosting/hud/games_hud_manager.h"
#include "hosting/hud/moves_container.h"

namespace mm::flood {
namespace {

constexpr const char* kCollectedSound = "BonusMovesCollected";
// The flying token crosses the HUD, above everything of the board.
constexpr int kFlightOrder =
    SortingOrder::FrontSortingOrder + SortingOrder::AfterEffectorUniqueSortingOrder;

}  // namespace

// The rules get this controller as the effects they call back, and the methods that use `_rules`
// rely on this having run first.
void BonusMovesFeatureViewController::OnBound() {
  _rules = std::make_unique<BonusMovesRules>(Rules(), *this);
}

void BonusMovesFeatureViewController::LoadView() {
  LevelPlayerData& level = Rules().PlayerData();
  for (int x = 0; x < level.GridSize.x; ++x) {
    for (int y = 0; y < level.GridSize.y; ++y) {
      const TilePlayerData* tile = level.GetTile({x, y});
      // Skipping tiles that already have an entry lets this run again without putting a second
      // token on a tile.
      if (!tile || _bonusMovesViews.contains(tile)) continue;
      const auto* bonus = tile->GetFirstModifierOfType<BonusMovesModifierPlayerData>();
      if (!bonus) continue;
      BonusMovesModifierView& view = GetView()->CreateBonusMovesView(
          TileLocalPosition(tile->Position), TileLocalScale(), TileSize());
      view.SetBonusMovesCount(bonus->Count);
      view.PlayIdle();
      _bonusMovesViews[tile] = &view;
    }
  }
  SetViewVisible(true);
}

void BonusMovesFeatureViewController::SetSorting(SortingLayer layer, int order,
                                                 const std::vector<Cell>* onlyForTiles) {
  for (const auto& [tile, view] : _bonusMovesViews) {
    // The offset is added to the order passed in, so tokens keep their place relative to it.
    if (view && Listed(onlyForTiles, tile->Position))
      view->SetSorting(layer, order + SortingOrder::ModifierCommonSortingOrderMax);
  }
}

bool BonusMovesFeatureViewController::HasToken(const TilePlayerData& tile) const {
  const auto found = _bonusMovesViews.find(&tile);
  return found != _bonusMovesViews.end() && found->second;
}

void BonusMovesFeatureViewController::PlayCollected(const TilePlayerData& tile, int moves,
                                                    std::function<void()> counting) {
  // Collections that overlap share one hold: a second token taken while the first still flies
  // finds it held and takes no other.
  if (!_hold.IsHeld()) _hold = Context().holdInput();
  Collect(&tile, moves, std::move(counting));
}

Task<> BonusMovesFeatureViewController::Collect(const TilePlayerData* tile, int moves,
                                                std::function<void()> counting) {
  // Needs a tile for which `HasToken` is true, since the token is used at once. The entry goes
  // before the first wait, so `HasToken` answers false for this tile as soon as the pop starts.
  Ref<BonusMovesModifierView> token = _bonusMovesViews[tile];
  _bonusMovesViews.erase(tile);
  const Vec2 from = token->Position();
  const float delay = token->EffectStartDelay();
  token->DestroyAfter(token->AnimatorPlay(kBonusMovesViewCollected));
  // The wait is the token's own start delay, not the length of its pop, so text and flight can
  // begin while the token is still popping.
  co_await WaitSeconds(delay);
  ShowText(moves);
  Fly(from, moves, std::move(counting));
}

void BonusMovesFeatureViewController::ShowText(int moves) {
  BonusMovesTextEffectView& text =
      GetView()->CreateTextEffectView({0, 0}, TileLocalScale(), TileSize());
  text.SetBonusCount(moves);
  text.SetSorting(SortingLayer::Front, kFlightOrder);
  // The lambda runs later, so it holds a `Ref` and tests it instead of relying on the local
  // reference.
  After(text.DelayBeforeTextShow(), [view = Ref(&text)] {
    if (view) view->DestroyAfter(view->AnimatorPlay(kBonusMovesTextAppear));
  });
}

// Null when there is no HUD or the HUD has no active moves counter; `Fly` then leaves out the
// movement.
Node* BonusMovesFeatureViewController::FlyingEffectTarget() const {
  if (!Context().hud) return nullptr;
  const Ref<GameMovesContainerManager> counter = Context().hud->ActiveMovesContainer();
  return counter ? &counter->AnimatorTransform() : nullptr;
}

Task<> BonusMovesFeatureViewController::Fly(Vec2 from, int moves, std::function<void()> counting) {
  BonusMovesFlyingEffectView& flying =
      GetView()->CreateFlyingEffectView(from, TileLocalScale(), TileSize());
  flying.SetBonusCount(moves);
  flying.SetSorting(SortingLayer::Front, kFlightOrder);
  // The length of the fly state also times the movement and the landing, so the three stay in step
  // when the animation changes.
  const float seconds = flying.AnimatorPlay(kBonusMovesFlyingEffectFly);
  const float initialDelay = flying.CounterInitialDelay();
  const float delay = flying.CounterDelay();
  // Without a counter to fly to the token fades where it is, and the moves still count in.
  if (Node* target = FlyingEffectTarget()) {
    Animate(flying).MoveToGlobal(target->GlobalPosition(), seconds).SetEase(flying.FlyEaseType());
  }
  // The token outlives its landing by `FlyTimeExtend`, 0.1 seconds by default.
  flying.DestroyAfter(seconds + flying.FlyTimeExtend());
  co_await WaitSeconds(seconds);
  Context().sounds.PlaySound(kCollectedSound);
  counting();
  // The counter is looked up again after the wait rather than kept from the start of the flight.
  if (Context().hud) {
    if (const Ref<GameMovesContainerManager> counter = Context().hud->ActiveMovesContainer())
      counter->PlayAnimation(GameMovesContainerManager::kGetBonusMoves);
  }
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::HEAVY);
  Count(moves, initialDelay, delay);
}

Task<> BonusMovesFeatureViewController::Count(int moves, float initialDelay, float delay) {
  co_await WaitSeconds(initialDelay);
  // With 3 moves and the default delays, `CountOne` runs 0.05, 0.17 and 0.29 seconds after the
  // landing. A count of 0 or less calls it not at all.
  for (int left = moves; left > 0; --left) {
    _rules->CountOne();
    co_await WaitSeconds(delay);
  }
}

void BonusMovesFeatureViewController::Update() {
  // Only the rules' count decides the release, so one collection that ends does not free the
  // player while another is still counting.
  if (_hold.IsHeld() && _rules->CountingsUnderWay() < 1) _hold.Release();
}

}  // namespace mm::flood
