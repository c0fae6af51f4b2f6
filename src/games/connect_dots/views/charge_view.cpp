/*
 * Draws the charge on a dot: a ring of segments, glows and a number, with a shockwave outside it,
 * all moved by one animator. Recolouring waits a moment and then takes its looks from tables
 * filled during the build. Showing the state copies `State` to `NewState`, lights the segments and
 * plays the hit. Once `NewState` is full, ordinary triggers are dropped and the dot's scale is no
 * longer followed. The explosion clip reports its progress by moving `ChargeState` from stage to
 * stage.
 */
#include "games/connect_dots/views/charge_view.h"

#include "engine/motion/animator.h"

#include <algorithm>
#include "games/connect_dots/views/dot_view.h"
#include "games/connect_dots/views/tile_art.h"
#include "kit/basics.h"
#include "kit/effects.h"
#include "kit/motions.h"

namespace mm::connect_dots {
namespace {

constexpr float kRecolorDelay = 0.05f;
constexpr float kUnlitAlpha = 0.16f;
constexpr float kImpactTime = 0.5f;
constexpr float kDebrisTime = 0.75f;
constexpr float kExplosionSeconds = 1;
// Closer than this, two colours are the same.
constexpr float kSameColor = 9.9999994e-11f;

// By `ChargeEffect`.
constexpr std::array<const char*, kChargeEffectCount> kEffectNames{
    "Effect_coreglow",   "Effect_coreglow_0", "Effect_coreglow_1",
    "Effect_coreglow_2", "Effect_detalesbig", "Effect_detalesbigglow"};
constexpr std::array<float, kChargeEffectCount> kEffectWidths{170, 240, 210, 90, 150, 260};
constexpr float kInnerGlowWidth = 130;

// Compares the squared distance over all four channels, so alpha counts too. The limit is a
// distance of about 0.00001: a change of 0.001 in one channel squares to 0.000001 and is a new
// colour.
bool IsSameColor(Color a, Color b) {
  const auto square = [](float difference) { return difference * difference; };
  return square(a.r - b.r) + square(a.g - b.g) + square(a.b - b.b) + square(a.a - b.a) < kSameColor;
}

// Null means that the type has no row, as with a special tile. The result points into the list, so
// it holds only while the list is unchanged.
template <class Row>
const Row* RowFor(const std::vector<Row>& rows, EnumTileType type) {
  const auto row = std::ranges::find(rows, type, &Row::TileType);
  return row == rows.end() ? nullptr : &*row;
}

}  // namespace

void DuvireDizo_Charge::Build() {
  // A child of the charge rather than of the ring, so it can spread while the ring fades out in
  // the explosion.
  _shockwave = kit::Glow(*this, kWhite, {.width = DISTANCE_BW_DOTS * 5, .alpha = 0});
  kit::Picture(*_shockwave, "connect_dots/ring", {.width = DISTANCE_BW_DOTS * 3.4f});
  _ring = kit::Group(*this);
  BuildEffects();
  Effect_outer = kit::Picture(*_ring, "connect_dots/ring", {.name = "Effect_outer", .width = 204});
  Effect_outer->SetAdditive(true);
  kit::Pulse(*Effect_outer, 0.05f, 0.9f);
  kit::Picture(*_ring, "connect_dots/charge_frame");
  for (int segment = 0; segment < MaxCharge; ++segment) {
    // One picture serves for all segments, each turned by an equal share of the circle. With a
    // `MaxCharge` of 6, segment 2 would be a third of a turn round.
    const float turn = -kFullTurn / MaxCharge * static_cast<float>(segment);
    _segments.push_back(kit::Picture(*_ring, "connect_dots/charge_segment",
                                     {.rotation = turn, .alpha = kUnlitAlpha}));
  }
  Effect_inner = kit::Glow(*_ring, kWhite, {.name = "Effect_inner", .width = kInnerGlowWidth});
  _bolt = kit::Picture(*_ring, "connect_dots/charge_bolt");
  kit::Pulse(*_bolt, 0.1f, 0.9f);
  _hitsLeft = kit::Label(*_ring, "", kit::TitleText(72), {.at = {54, -52}});
  _hitsLeft->SetNumber(MaxCharge);
  MaterialListForColors = {_segments.begin(), _segments.end()};
  MaterialListForColors.push_back(_shockwave);
  // The clips refer to the ring and the shockwave, so both must exist by now. The backup comes
  // last to cover each piece built above; a later one would be missed when the charge is lifted
  // over other layers.
  DefineClips();
  BackupSortingData(*this);
}

void DuvireDizo_Charge::BuildEffects() {
  ChargeListColor = ChargeGlowColors();
  const auto materials = ChargeEffectMaterials();
  for (int effect = 0; effect < kChargeEffectCount; ++effect) {
    auto& renderer = kit::Picture(*_ring, "kit/glow",
                                  {.name = kEffectNames[effect], .width = kEffectWidths[effect]});
    renderer.SetAdditive(true);
    // Invisible until the first recolouring brings a picture and a colour for the dot's type.
    renderer.SetColor(kWhite.WithAlpha(0));
    _effects[effect] = {renderer, materials[effect]};
  }
}

void DuvireDizo_Charge::DefineClips() {
  ChargeAnimator = Make<Animator>();
  ChargeAnimator->Define("dot_charge_apearence",
                         Clip(0.5f)
                             .Scale(*_ring, {{0, 2.4f}, {0.5f, 1, Ease::OutBack}})
                             .Rotation(*_ring, {{0, 120}, {0.4f, 0, Ease::OutCubic}})
                             .Alpha(*_ring, kit::FadeInKeys()));
  // Makes a clip that ends with its last key, so `keys` must not be empty. Rotation and alpha are
  // pinned, because a clip that cuts into the appearance would otherwise leave the ring tilted or
  // half faded. `transition` ends at 1.15, where `end` and `hit` begin, so they join without a
  // jump.
  const auto resize = [this](Clip::Keys<float> keys) {
    return Clip(keys.back().time)
        .Scale(*_ring, keys)
        .Rotation(*_ring, {{0, 0}})
        .Alpha(*_ring, {{0, 1}});
  };
  ChargeAnimator->Define("transition", resize({{0, 1}, {0.1f, 1.15f}}));
  ChargeAnimator->Define("end", resize({{0.15f, 1.15f}, {0.35f, 1}}));
  ChargeAnimator->Define("hit", resize({{0, 1.15f}, {0.15f, 1.45f}, {0.5f, 1, Ease::OutBack}}));
  ChargeAnimator->Define("exp", Explosion());
  ChargeAnimator->Play("dot_charge_apearence");
}

// The ring draws in to 0.8 at 0.5 s, when the shockwave starts, and bursts outward until 0.75 s;
// the wave has faded at 1 s. `ChargeState` changes at these same three moments, so whatever reads
// it keeps step with the picture.
Clip DuvireDizo_Charge::Explosion() {
  return Clip(kExplosionSeconds)
      .Rotation(*_ring, {{0, 0}, {kDebrisTime, -2 * kFullTurn, Ease::InQuad}})
      .Scale(*_ring,
             {{0, 1.15f}, {0.2f, 1.4f}, {kImpactTime, 0.8f}, {kDebrisTime, 2.8f, Ease::OutCubic}})
      .Alpha(*_ring, kit::FadeOutKeys(kDebrisTime - 0.1f))
      .Scale(*_shockwave, {{kImpactTime, 0.2f}, {kExplosionSeconds, 1.1f, Ease::OutCubic}})
      .Alpha(*_shockwave, {{kImpactTime, 0}, {kImpactTime + 0.08f, 1}, {kExplosionSeconds, 0}})
      .At(kImpactTime, [this] { ChargeState = Stage::Stage2; })
      .At(kDebrisTime, [this] { ChargeState = Stage::Stage3; })
      .At(kExplosionSeconds, [this] { ChargeState = Stage::Stage4; });
}

// Follows the dot's scale but not below 0.8 on either axis: a dot at 0.5 leaves the charge at 0.8.
// With no active dot, or at full charge, the scale returns to 1.
void DuvireDizo_Charge::Update() {
  const bool follows = TileScale && TileScale->IsActiveSelf() && NewState < MaxCharge;
  SetScale(follows ? glm::max(TileScale->Body().Scale(), Vec2(0.8f)) : Vec2(1));
}

// The comparison comes after the wait, so it is made against the colour applied by then, not the
// one at the call. A new type with the same colour changes nothing.
Task<> DuvireDizo_Charge::SetColor(Color color, EnumTileType type) {
  co_await WaitSeconds(kRecolorDelay);
  if (IsSameColor(color, currentColor)) co_return;
  currentColor = color;
  ApplyColor(color, type);
}

// A list without the tile type ends the recolouring there, and the rest keeps its look.
void DuvireDizo_Charge::ApplyColor(Color color, EnumTileType type) {
  if (const ChargeColor* glow = RowFor(ChargeListColor, type)) {
    Effect_inner->SetColor(glow->InerColor);
    Effect_outer->SetColor(glow->OuterColor);
  }
  for (const EffectRenderer& effect : _effects) {
    const Effects* row = RowFor(effect.materials, type);
    if (!row) return;
    effect.renderer->SetSprite(row->material.picture);
    effect.renderer->SetColor(row->material.color);
  }
  for (const Ref<Image>& renderer : MaterialListForColors) {
    renderer->SetColor(color);
  }
}

// Goes by `NewState`, the state last shown, so a full `State` does not block triggers until
// `ShowState` has run.
void DuvireDizo_Charge::SetTrigger(const std::string& trigger) {
  if (NewState < MaxCharge) ChargeAnimator->SetTrigger(trigger);
}

// A `State` of 2 lights segments 0 and 1 and dims the rest. At full charge the number is hidden
// instead of showing 0.
void DuvireDizo_Charge::ShowState() {
  NewState = State;
  for (int segment = 0; segment < MaxCharge; ++segment) {
    _segments[segment]->SetAlpha(segment < State ? 1 : kUnlitAlpha);
  }
  _hitsLeft->SetNumber(MaxCharge - State);
  _hitsLeft->SetActive(State < MaxCharge);
  // Sent straight to the animator: `NewState` is already updated, so `SetTrigger` would swallow
  // the hit that fills the charge.
  ChargeAnimator->SetTrigger("hit");
}

// Also passes by `SetTrigger`, which lets nothing through at full charge.
void DuvireDizo_Charge::Explode() { ChargeAnimator->SetTrigger("exp"); }

}  // namespace mm::connect_dots
