/*
 * Turns the state of a PlayTile into pictures and plays the tile's motions. Show() compares the
 * new state with what is on display, so a lost glass layer or a changed bomb count becomes an
 * animation instead of a plain redraw. Clips move _body, while slides and flights move the node
 * itself, so both can run at once. Once tileDeath is set, playAnimation(), slideToPosition() and
 * both ways of removal do nothing, and the node waits for its timed destruction.
 */
#include "games/matching/tile_match/views/tile_view.h"

#include <algorithm>

#include "engine/motion/animator.h"
#include "games/common/glass_overlay.h"
#include "games/matching/common/curve_flight.h"
#include "games/matching/common/undo_burst.h"
#include "games/matching/tile_match/rules/tile_board.h"
#include "games/matching/tile_match/sound_manager.h"
#include "games/matching/tile_match/views/tile_art.h"
#include "home/audio/haptics_manager.h"
#include "hosting/features/bomb_feature.h"
#include "hosting/features/curtain_feature.h"
#include "hosting/game_order.h"
#include "kit/kit.h"

namespace mm::tile_match {
namespace {

constexpr float kIconSide = 0.72f * kTileSide;
constexpr float kGlassSide = 0.97f * kTileSide;
// The face's middle lies a little above the picture's, which has the tile's edge below it.
constexpr Vec2 kFaceOffset{0, -6};
constexpr Vec2 kShadowOffset{5, -12};
constexpr float kBombScale = 0.45f;
constexpr Vec2 kBombAt{0.3f * kTileSide, -0.3f * kTileSide};
// Above the overlay's dark layer, and below what the overlay shows.
constexpr int kFrontFirst = 210;
constexpr int kMostRank = 320;
// The undo flight rises over the board by this much of its size, halfway.
constexpr float kUndoRise = 1.3f;
constexpr float kUndoSecondsPerUnit = 0.08f;
constexpr float kShortestUndo = 0.3f;
// The burst where an undone tile lands lasts this long.
constexpr float kUndoBurstSeconds = 2;
// Glass over a covered tile lets a little more of the board show through.
constexpr float kCoveredGlassAlpha = 0.9f;

// Runs from 0 to 1 and passes the target on the way: t = 0.5 gives 1 - 0.275 + 0.3 = 1.025, and t
// = 1 gives exactly 1.
float EaseOutBackCurve(float t) {
  constexpr float kOvershoot = 1.2f;
  const float u = t - 1;
  return 1 + (kOvershoot + 1) * u * u * u + kOvershoot * u * u;
}

}  // namespace

void ZedorOraru_TileScript::Build() {
  // The shadow is a child of the tile and not of _body, so the body's clips and tint leave it
  // alone; the collect clip fades it by itself.
  shadowRenderer =
      kit::Picture(*this, "tile_match/shadow", {.at = kShadowOffset, .width = kTileSide * 1.16f});
  _body = kit::Group(*this);
  kit::Picture(*_body, "tile_match/tile", {.at = kFaceOffset, .width = kTileSide});
  iconRenderer = kit::Picture(*_body, "", {.width = kIconSide, .height = kIconSide});
  tileAnimator = Make<Animator>();
}

void ZedorOraru_TileScript::OnStart() { playAnimation("matchTile_idle"); }

void ZedorOraru_TileScript::playAnimation(const std::string& state) {
  if (tileDeath) return;
  // The body's placement is reset first, so a new state doesn't start from the pose of one that
  // was cut short.
  _body->Place({});
  // A clip is defined once for each tile and state, and later plays reuse it. ClipFor() reads the
  // tile's parts at that moment, so they must exist by then.
  if (!tileAnimator->Has(state)) {
    if (std::optional<Clip> clip = ClipFor(state)) tileAnimator->Define(state, std::move(*clip));
  }
  tileAnimator->Play(state);
}

void ZedorOraru_TileScript::Show(const PlayTile& tile) {
  // tileIndex starts at -1, so the first real icon counts as a change and sets the sprite. Later
  // calls touch it only when the icon or the mystery flag differs.
  if (tile.tileIndex != tileIndex || tile.isMystery != _mystery) {
    tileIndex = tile.tileIndex;
    _mystery = tile.isMystery;
    iconRenderer->SetSprite(_mystery ? Sprite("tile_match/mystery") : IconSprite(tileIndex));
  }
  // A curtain that exists is told of kNoCurtain too, or it would stay up after the rules had
  // dropped it.
  if (tile.curtainState != kNoCurtain || curtainManager)
    Curtain().setCurtainState(tile.curtainState);
  // A tile that leaves the board takes no glass with it, and breaks none.
  if (tile.selected) {
    // glassCount keeps its value here. When an undo brings the tile back with the same count,
    // ShowGlass() sees no loss and plays no break.
    if (glassRenderer) glassRenderer->SetLayers(0, false);
  } else {
    ShowGlass(tile.glassCount);
  }
  ShowBomb(tile.bombAmount);
}

void ZedorOraru_TileScript::ShowGlass(int count) {
  count = std::max(count, 0);
  // The first count shown is never a break. A tile first shown with 2 layers just gets them; going
  // from 2 to 1 later breaks one.
  const bool broke = firstGlassSet && count < glassCount;
  glassCount = count;
  // Most tiles never carry glass, so theirs is made when it is first needed.
  if (!glassRenderer && count == 0) return;
  if (!glassRenderer) {
    _glassHolder = kit::Group(*_body);
    // Straight above the icon. A curtain made earlier moves up by one and stays over the glass.
    _glassHolder->SetIndexInParent(iconRenderer->IndexInParent() + 1);
    glassRenderer = _glassHolder->Add<GlassOverlay>(kGlassSide);
    // setColor() may have run before there was any glass, so the remembered state sets the alpha.
    glassRenderer->SetAlpha(_covered ? kCoveredGlassAlpha : 1);
  }
  // The exchange passes false for the first layers and true from then on.
  glassRenderer->SetLayers(count, std::exchange(firstGlassSet, true));
  if (broke) StartRoutine(BreakGlass());
}

CurtainFeature& ZedorOraru_TileScript::Curtain() {
  if (!curtainManager) {
    // The curtain goes over the glass holder if there is one, else over the icon. Together with
    // the index chosen in ShowGlass(), the order is the same whichever part is made first.
    const Node& below = _glassHolder ? *_glassHolder : static_cast<Node&>(*iconRenderer);
    curtainManager =
        Placed(_body->Add<CurtainFeature>(), {.width = kGlassSide, .height = kGlassSide});
    curtainManager->SetIndexInParent(below.IndexInParent() + 1);
  }
  return *curtainManager;
}

Task<> ZedorOraru_TileScript::BreakGlass() {
  // glassCount already holds the layers that are left, so the sound is chosen by the new count.
  Get<ZedorOraru_SoundManager>().PlayGlassSFX(glassCount);
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::HEAVY);
  playAnimation("matchTile_glassBlocked");
  // The wait lets the blocked state start before the broken one takes over. If the tile starts
  // dying meanwhile, playAnimation() ignores the second call.
  co_await WaitFrames();
  playAnimation("matchTile_glassBroken");
}

// The bomb comes last among the tile's parts, over the glass and the curtain.
BombFeature& ZedorOraru_TileScript::Bomb() {
  if (!bombManager) {
    bombManager = Placed(_body->Add<BombFeature>(), {.at = kBombAt, .scale = kBombScale});
    // Subscribed where the bomb is made, so once for each tile; listeners of the tile needn't know
    // whether it has a bomb yet.
    bombManager->BombActivation.Subscribe(*this, [this] { BombActivation.Raise(); });
  }
  return *bombManager;
}

void ZedorOraru_TileScript::DiffuseBomb() {
  if (bombManager) bombManager->diffuseBomb(false, false);
}

void ZedorOraru_TileScript::ShowBomb(int amount) {
  if (amount == kNoBomb) {
    // kNoBomb after a running count means that the bomb is gone, so it is diffused. A tile without
    // a bomb isn't given one for this.
    if (bombManager && bombManager->isBombActive() && bombManager->hasBombAmount())
      bombManager->diffuseBomb(false, false);
    return;
  }
  BombFeature& bomb = Bomb();
  if (!bomb.hasBombAmount()) {
    if (amount > 0) bomb.setBombAmount(amount, false);
    return;
  }
  // The bomb is told the difference and not the new count: 5 on display and 4 in the rules is a
  // decrease by 1, and equal counts do nothing.
  const int change = amount - bomb.getBombAmount();
  if (change < 0) bomb.decreaseBombAmount(-change);
  if (change > 0) bomb.increaseBombAmount(change);
}

void ZedorOraru_TileScript::setColor(bool covered) {
  _covered = covered;
  _body->SetTint(covered ? kCoveredTint : kWhite);
  if (glassRenderer) glassRenderer->SetAlpha(covered ? kCoveredGlassAlpha : 1);
}

void ZedorOraru_TileScript::setSortOrder(int rank, bool front) {
  // The clamp keeps board orders within 0 to 320 and front orders within 210 to 530, so a high
  // rank can't leave its band.
  rank = std::clamp(rank, 0, kMostRank);
  SetSortOrder(front ? game_order::Front(kFrontFirst + rank) : game_order::Board(rank));
}

void ZedorOraru_TileScript::slideToPosition(Vec2 slot, float scale, std::function<void()> onLand) {
  if (tileDeath) return;
  // A new slide without a callback keeps the one that is waiting, so sliding the tile again on its
  // way doesn't lose the landing.
  if (onLand) _landing = std::move(onLand);
  KillTweens();
  // A landed tile glides for 0.4 seconds with a slight overshoot, and neither drops nor reports
  // again.
  if (_landed) {
    Animate(*this).MoveToGlobal(slot, 2 * kTileSpeed).SetEase(Ease::OutBack);
    Animate(*this).ScaleTo(scale, 2 * kTileSpeed);
    return;
  }
  Animate(*this).ScaleTo(scale, kTileSpeed).SetEase(Ease::Linear);
  Animate(*this).MoveToGlobal(slot, kTileSpeed).SetEase(Ease::Linear).OnComplete([this] {
    _landed = true;
    playAnimation("matchTile_drop");
    if (!_landing) return;
    Get<ZedorOraru_SoundManager>().PlayGenericSFX(1);
    // The callback is taken out of the member before it runs, so it can't run twice and may itself
    // start a slide with a new one.
    std::exchange(_landing, nullptr)();
  });
}

void ZedorOraru_TileScript::unselectTile(Vec2 place, float scale) {
  KillTweens();
  // The tile counts as not landed again, so its next slide ends with a full landing. The callback
  // of the undone slide is dropped uncalled.
  _landed = false;
  _landing = nullptr;
  const Vec2 from = GlobalPosition();
  // The distance in tiles at the target's scale; the floor of 0.01 keeps a zero scale from
  // dividing by zero.
  const float units = glm::distance(from, place) / (kTileSide * std::max(scale, 0.01f));
  // At scale 1 a way of 600 is 5 tiles and takes 0.4 seconds; 2 tiles would take 0.16 and get the
  // shortest time, 0.3.
  const float seconds = std::max(kShortestUndo, kUndoSecondsPerUnit * units);
  Animate(*this)
      .FollowGlobalPath({(from + place) / 2.f, place}, seconds, PathType::Linear)
      .SetEase(Ease::OutQuad)
      .OnComplete([this] { matching::ShowUndoBurst(*this, {0, 0}, kUndoBurstSeconds); });
  // 4t(1 - t) is 0 at both ends and 1 halfway, so the tile swells to 1.3 times its scale and lands
  // at exactly `scale`.
  Animate(*this)
      .Value(0, 1, seconds,
             [this, scale](float t) { SetScale(scale * (1 + (kUndoRise - 1) * 4 * t * (1 - t))); })
      .SetEase(Ease::Linear);
}

Tween ZedorOraru_TileScript::FlyTo(Vec2 target, float seconds, bool backwards) {
  const Vec2 here = GlobalPosition();
  // The curve works in three dimensions with the canvas's y as its z. For a backwards flight the
  // ends are swapped, and the flag goes along with them.
  const matching::CurveFlight flight{
      .start =
          backwards ? matching::Vec3(target.x, 0, target.y) : matching::Vec3(here.x, 0, here.y),
      .end = backwards ? matching::Vec3(here.x, 0, here.y) : matching::Vec3(target.x, 0, target.y),
      .duration = seconds,
      .backwards = backwards};
  KillTweens();
  // The value runs evenly from 0 to `seconds`, so it is the elapsed time; the easing is applied
  // inside the flight. The tween is returned so that the caller can add to it.
  return Animate(*this)
      .Value(0, seconds, seconds,
             [this, flight](float elapsed) {
               const matching::Vec3 at = flight.At(elapsed, EaseOutBackCurve);
               SetGlobalPosition({at.x, at.z});
             })
      .SetEase(Ease::Linear);
}

void ZedorOraru_TileScript::deathScaleTween() {
  if (tileDeath) return;
  // This must come before tileDeath is set, as playAnimation() refuses a dying tile.
  playAnimation("matchTile_collect");
  tileDeath = true;
  DiffuseBomb();
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  // One second, the length of the collect clip, so the node outlives its burst.
  DestroyAfter(5 * kTileSpeed);
}

void ZedorOraru_TileScript::Sink() {
  if (tileDeath) return;
  tileDeath = true;
  DiffuseBomb();
  KillTweens();
  // Shrinking and fading take 0.6 seconds, well inside the second before the node is destroyed.
  Animate(*this).ScaleTo(0, 3 * kTileSpeed).SetEase(Ease::InBack);
  Animate(*this).FadeTo(0, 3 * kTileSpeed);
  DestroyAfter(5 * kTileSpeed);
}

}  // namespace mm::tile_match
