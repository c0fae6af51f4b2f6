/*
 * Plays the steps of an outcome one after another on the board view, then brings the shooter and
 * the preview in line with the rules. The rules in `game` have already moved on when a step is
 * shown, so the methods take ids, squares and numbers from the step and read `game` for the final
 * state. Play awaits PlayStep, which picks the method for the step's kind; slides, bursts and
 * flights that need no waiting run beside it. `shooterView` passes from the shooter's place to the
 * board during a shot, and ShowShooter makes the next one when it finds the Ref null.
 */
#include <cmath>

#include "games/common/game_root.h"
#include "games/merge_shooter/level_manager.h"
#include "games/merge_shooter/sound_manager.h"
#include "games/merge_shooter/views/board_view.h"
#include "games/merge_shooter/views/tile_art.h"
#include "games/merge_shooter/views/tile_view.h"
#include "home/audio/haptics_manager.h"
#include "hosting/game_order.h"
#include "hosting/hud/games_hud_manager.h"
#include "hosting/sound/booster_sound_manager.h"
#include "kit/kit.h"

namespace mm::merge_shooter {
namespace {

using Misc = VuzizUdezuzo_SoundManager::Misc;

// A shot flies forty cells a second.
constexpr float kFlightSpeed = 40 * kCellSize;
constexpr float kShortestFlight = 0.08f;
constexpr float kTrailFade = 0.45f;
constexpr float kDegreesPerRadian = 57.2958f;
constexpr float kSlideSeconds = 0.25f;
constexpr float kShooterSlideWait = 0.1f;
// An absorbed tile stays this long after its slide starts.
constexpr float kDeleteSeconds = 0.25f;
constexpr float kRiseSeconds = 0.2f;
constexpr float kQueueSeconds = 0.25f;
constexpr float kRocketSeconds = 1;
// The x2 turns a hit tile over in two halves of 333 ms.
constexpr float kFlipSeconds = 0.333f;
constexpr float kTrailDelay = 0.2f;
constexpr float kTrailSeconds = 0.75f;
constexpr float kShuffleGather = 0.6f;
constexpr float kShuffleReturn = 0.7f;
constexpr float kDoubleWait = 0.8f;
constexpr float kDoubleFlight = 0.1f;
constexpr float kDoubleSettle = 0.3f;
constexpr float kPreviewEntry = 2 * kCellSize;
constexpr float kPreviewScale = 0.7f;
constexpr Color kBurstColor{1, 0.93f, 0.6f, 1};

using HitSide = VuzizUdezuzo_TileScript::HitSide;

// The side from which a rocket's half reaches a tile that lies `offset` from the rocket.
HitSide SideOfHit(Vec2 offset) {
  // A tie counts as vertical, and so does a zero offset. A tile at (-2, 0) lies left of the
  // rocket, so it is hit on its right side.
  if (std::abs(offset.x) <= std::abs(offset.y)) return HitSide::Up;
  return offset.x < 0 ? HitSide::Right : HitSide::Left;
}

}  // namespace

Task<> VuzizUdezuzo_LevelManager::Play(Outcome outcome) {
  // The hold lives as long as this coroutine, so input stays shut through the steps, the trails,
  // the flights and AfterSettle.
  const InputHolds::Hold hold = _busy.Take();
  // Kept for PlayLand and PlayShooterMerge, which bring up the next tile in the middle of the
  // steps. `game` may already hold rockets there, and showing those early would spoil the trails
  // that hand them over.
  _dealtShooter = outcome.dealtShooter;
  _dealtPreview = outcome.dealtPreview;
  for (Step& step : outcome.steps) {
    co_await PlayStep(std::move(step));
  }
  view->Sync();
  // PlayRocketTrails shows the final shooter itself, at once when no rocket was handed out, so
  // each branch ends with the shooter and preview of `game`.
  if (outcome.dealtShooter || outcome.rocketsHanded > 0) {
    co_await PlayRocketTrails(std::move(outcome));
  } else {
    ShowShooter(false, game.Shooter(), game.Preview());
  }
  // Frames are counted by the rules only when they land, so AfterSettle must not run while one is
  // still in the air.
  while (_flights > 0) {
    co_await WaitFrames();
  }
  AfterSettle();
}

// The step is taken by value, so this coroutine owns it. The methods below may hold it by
// reference because each is awaited here before the step goes away.
Task<> VuzizUdezuzo_LevelManager::PlayStep(Step step) {
  switch (step.kind) {
    case StepKind::Land:
      co_await PlayLand(step);
      break;
    case StepKind::ShooterMerge:
      co_await PlayShooterMerge(step);
      break;
    case StepKind::Merge:
      co_await PlayMerge(step);
      break;
    case StepKind::Rise:
      co_await PlayRise(step, kRiseSeconds);
      break;
    case StepKind::Rocket:
      co_await PlayRocket(step);
      break;
    case StepKind::Shuffle:
      co_await PlayRise(step, kShuffleReturn);
      break;
    case StepKind::Remove:
      co_await PlayRemove(step);
      break;
    case StepKind::Double:
      co_await PlayDouble(step);
      break;
  }
}

Task<> VuzizUdezuzo_LevelManager::PlayLand(const Step& step) {
  // Taking the view out of `shooterView` leaves it null, which is what makes ShowShooter build the
  // next shooter tile below.
  Ref<VuzizUdezuzo_TileScript> tile = std::exchange(shooterView, nullptr);
  // A shot with no shooter view still needs a tile to fly, so one is made at the shooter's place.
  if (!tile) tile = view->AddTile(step.tileId, step.number, step.type, view->ShooterPosition());
  view->Adopt(step.tileId, *tile);
  Get<VuzizUdezuzo_SoundManager>().PlaySounds();
  if (step.number == kJoker) Get<BoosterSoundManager>().PlayJokerBoosterSFX(kJokerSound);
  const Vec2 start{view->PositionOf(step.square).x, view->ShooterPosition().y};
  // The tile jumps sideways to its column first, so the flight itself is straight up.
  tile->SetPosition(start);
  const Vec2 target = view->PositionOf(step.square);
  const float seconds = std::max(kShortestFlight, (target.y - start.y) / kFlightSpeed);
  // The glow is centred on the middle of the path and is one cell longer than it, so it reaches
  // half a cell past both ends.
  Image& trail = kit::Picture(view->Effects(), "kit/glow",
                              {.at = (start + target) / 2.f,
                               .width = 0.6f * kCellSize,
                               .height = target.y - start.y + kCellSize,
                               .alpha = 0.9f});
  trail.SetFit(ImageFit::Stretch);
  trail.SetColor(TrailColorOf(step.number));
  Animate(trail).FadeTo(0, kTrailFade).SetEase(Ease::InQuad).OnComplete([trail = Ref(&trail)] {
    if (trail) trail->Destroy();
  });
  co_await Animate(*tile).MoveTo(target, seconds).SetEase(Ease::OutQuad);
  // The tile may have gone during the flight, so the Ref is tested again after the wait.
  if (tile) kit::Bump(*tile, 0.12f);
  // The next tile comes up as soon as the shot has landed.
  ShowShooter(true, _dealtShooter, _dealtPreview);
}

// The shot joins a tile on the board without landing in a square of its own. The old shooter tile
// slides into the target and is deleted, while the tile already known under the step's id takes
// the new number.
Task<> VuzizUdezuzo_LevelManager::PlayShooterMerge(const Step& step) {
  Ref<VuzizUdezuzo_TileScript> tile = std::exchange(shooterView, nullptr);
  // The next shooter can come up now because the exchange above has emptied `shooterView`; the old
  // tile lives on in the local Ref.
  ShowShooter(true, _dealtShooter, _dealtPreview);
  const Vec2 target = view->PositionOf(step.square);
  if (tile) {
    tile->SetParent(view->Tiles());
    co_await Animate(*tile).MoveTo({target.x, view->ShooterPosition().y}, 0.1f);
    Get<VuzizUdezuzo_SoundManager>().PlaySound("match");
    tile->adjustTilePosition(target, true);
    // Not awaited: the tile goes after 0.25 s, while the merged tile below changes after 0.1 s, so
    // the old tile is still there when the new number appears.
    waitDelete(tile);
    co_await WaitSeconds(kShooterSlideWait);
  }
  if (VuzizUdezuzo_TileScript* merged = view->TileOf(step.tileId)) {
    merged->setCurrentNum(step.number);
    merged->PlayGrow();
    kit::Burst(view->Effects(), merged->GlobalPosition(), kBurstColor, 0.7f * kCellSize);
  }
  ShowCracks(step.merge.cracks);
  ShowCameraHits(step.merge.cameraHits);
  ShowCredits(step.credits);
  co_await WaitSeconds(0.3f);
}

Task<> VuzizUdezuzo_LevelManager::PlayMerge(const Step& step) {
  const Vec2 target = view->PositionOf(step.square);
  for (const int id : step.merge.absorbedIds) {
    VuzizUdezuzo_TileScript* tile = view->TileOf(id);
    if (!tile) continue;
    // Forgotten before it slides, so the view no longer holds the id of a tile that is on its way
    // out; waitDelete destroys the node.
    view->Forget(id);
    // Over the tile that takes it.
    tile->SetParent(view->Tiles());
    tile->adjustTilePosition(target, step.merge.final);
    waitDelete(Ref(tile));
  }
  Get<VuzizUdezuzo_SoundManager>().PlayMatchChainSFX(0);
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  // Merges that absorbed neither two nor three tiles show no text, since playComboAnimation
  // ignores other amounts.
  playComboAnimation(step.merge.earned);
  // The new number appears after 0.2 s, shortly before waitDelete removes the absorbed tiles at
  // 0.25 s. The wait at the end adds 0.1 s, so the step lasts 0.3 s.
  co_await WaitSeconds(kSlideSeconds * 0.8f);
  if (VuzizUdezuzo_TileScript* merged = view->TileOf(step.tileId)) {
    merged->cancelIdle(true);
    merged->setCurrentNum(step.number);
    merged->PlayGrow();
    kit::Burst(view->Effects(), merged->GlobalPosition(), kBurstColor, 0.7f * kCellSize);
  }
  ShowCracks(step.merge.cracks);
  ShowCameraHits(step.merge.cameraHits);
  ShowCredits(step.credits);
  co_await WaitSeconds(kSlideSeconds * 0.4f);
}

Task<> VuzizUdezuzo_LevelManager::waitDelete(Ref<VuzizUdezuzo_TileScript> tile) {
  co_await WaitSeconds(kDeleteSeconds);
  if (tile) tile->Destroy();
}

// Moves tiles to new squares, for a rise or a shuffle. A rise lasts `seconds`; a shuffle has its
// own two parts, 0.6 s to the middle and 0.7 s back out, 1.3 s in all.
Task<> VuzizUdezuzo_LevelManager::PlayRise(const Step& step, float seconds) {
  const bool shuffling = step.kind == StepKind::Shuffle;
  for (const Rise& rise : step.rises) {
    VuzizUdezuzo_TileScript* tile = view->TileOf(rise.id);
    if (!tile) continue;
    // A motion still running on the tile would pull against the new one.
    tile->KillTweens();
    if (shuffling) {
      Animate(*tile)
          .MoveTo({0, 0}, kShuffleGather)
          .SetEase(Ease::InOutQuad)
          .OnComplete([this, tile = Ref(tile), to = rise.to] {
            if (tile)
              Animate(*tile).MoveTo(view->PositionOf(to), kShuffleReturn).SetEase(Ease::OutBack);
          });
    } else {
      Animate(*tile).MoveTo(view->PositionOf(rise.to), seconds).SetEase(Ease::InCubic);
    }
  }
  // The wait is on the clock, not on the tiles, so a step with no moves takes the same time.
  co_await WaitSeconds(shuffling ? kShuffleGather + kShuffleReturn : seconds);
}

Task<> VuzizUdezuzo_LevelManager::PlayRocket(const Step& step) {
  const Vec2 origin = view->PositionOf(step.square);
  if (VuzizUdezuzo_TileScript* rocket = view->TileOf(step.tileId)) {
    view->Forget(step.tileId);
    rocket->Destroy();
  }
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  std::vector<Vec2> directions;
  // A vertical rocket sends one half up, a horizontal one sends two to the sides, and a rocket of
  // another type sends all three.
  if (step.type != TileType::RocketHorizontal) directions.push_back({0, 1});
  if (step.type != TileType::RocketVertical) directions.insert(directions.end(), {{-1, 0}, {1, 0}});
  // The longer side of the board, so a half can cross it from whichever square it starts.
  const float reach =
      kCellSize * static_cast<float>(std::max(game.board().Columns(), game.board().Rows()));
  for (const Vec2 direction : directions) {
    Image& half =
        kit::Picture(view->Masked(), "merge_shooter/rocket_half",
                     {.at = origin,
                      .width = 0.5f * kCellSize,
                      .rotation = std::atan2(-direction.x, direction.y) * kDegreesPerRadian});
    Animate(half).MoveTo(origin + direction * reach, kRocketSeconds).SetEase(Ease::InQuad);
    Animate(half).FadeTo(0, kRocketSeconds).SetEase(Ease::InQuint);
  }
  for (const RocketHit& hit : step.hits) {
    VuzizUdezuzo_TileScript* tile = view->TileOf(hit.id);
    if (!tile) continue;
    const Vec2 offset = tile->Position() - origin;
    // InQuad puts a half at reach * t * t, so it passes a tile at t = sqrt(distance / reach). With
    // a reach of 8 cells, a tile 2 cells away is hit after sqrt(0.25) = 0.5 s. A change of the
    // easing above needs a change here.
    const float delay = kRocketSeconds * std::sqrt(glm::length(offset) / reach);
    const HitSide side = SideOfHit(offset);
    // The empty value animation serves as a timer. The hit is captured by copy and the tile by
    // Ref, because the callback runs after this loop has moved on.
    Animate(*tile).Value(0, 1, delay, [](float) {}).OnComplete([this, hit, side, tile = Ref(tile)] {
      if (!tile) return;
      Get<VuzizUdezuzo_SoundManager>().PlayMultiplierActivated();
      Get<VuzizUdezuzo_SoundManager>().PlayTileFlip();
      if (hit.doubled) {
        tile->PlayDoubling(side, hit.number);
      } else {
        tile->PlayRefused();
      }
    });
    if (hit.cameraHit) ShowCameraHits({hit.id});
  }
  // This comes to 1.333 s: the full flight, after which the farthest tile is hit, and one half of
  // a flip.
  co_await WaitSeconds(kRocketSeconds + 2 * kFlipSeconds * 0.5f);
  ShowCredits(step.credits);
}

Task<> VuzizUdezuzo_LevelManager::PlayRemove(const Step& step) {
  for (const int id : step.removed) {
    VuzizUdezuzo_TileScript* tile = view->TileOf(id);
    if (!tile) continue;
    // The view gives up the id first, and destroyTile then sees to the node.
    view->Forget(id);
    tile->destroyTile(kBurstColor);
  }
  co_await WaitSeconds(0.3f);
}

Task<> VuzizUdezuzo_LevelManager::PlayDouble(const Step& step) {
  Image& token = kit::Picture(view->Effects(), "merge_shooter/tile_x2",
                              {.at = view->ShooterPosition(), .width = kTileSize});
  kit::PopIn(token);
  // The step takes 1.2 s: 0.8 for the token to be seen, 0.1 to fly and 0.3 to settle.
  co_await WaitSeconds(kDoubleWait);
  co_await Animate(token).MoveTo(view->PositionOf(step.square), kDoubleFlight);
  token.Destroy();
  if (VuzizUdezuzo_TileScript* tile = view->TileOf(step.tileId)) {
    tile->setCurrentNum(step.number);
    tile->PlayGrow();
  }
  ShowCredits(step.credits);
  co_await WaitSeconds(kDoubleSettle);
}

Task<> VuzizUdezuzo_LevelManager::PlayRocketTrails(Outcome outcome) {
  // Nothing was handed over, so there is no trail and no delay.
  if (outcome.rocketsHanded == 0) {
    ShowShooter(false, game.Shooter(), game.Preview());
    co_return;
  }
  co_await WaitSeconds(kTrailDelay);
  // The fallback start is the middle column of row 0, such as column 2 of 5. The loop goes
  // backwards, so the last merge that earned something replaces it.
  Vec2 from = view->PositionOf({game.board().Columns() / 2, 0});
  for (auto step = outcome.steps.rbegin(); step != outcome.steps.rend(); ++step) {
    if (step->kind == StepKind::Merge && step->merge.earned > 0) {
      from = view->PositionOf(step->square);
      break;
    }
  }
  std::vector<Ref<Node>> targets;
  // The views still show the tiles as dealt, so whether one is a rocket must be asked of `game`.
  if (shooterView && game.Shooter() && game.Shooter()->IsRocket()) targets.push_back(*shooterView);
  if (previewView && game.Preview().IsRocket()) targets.push_back(*previewView);
  for (const Ref<Node>& target : targets) {
    Image& trail = kit::Picture(view->Effects(), "kit/glow", {.at = from, .width = kCellSize});
    trail.SetColor({1, 0.85f, 0.3f, 1});
    Animate(trail)
        .MoveTo(view->ToLocal(target->GlobalPosition()), kTrailSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([trail = Ref(&trail)] {
          if (trail) trail->Destroy();
        });
  }
  co_await WaitSeconds(kTrailSeconds);
  Get<VuzizUdezuzo_SoundManager>().PlayMultiplierAppear();
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  // Only now, with the trails arrived, do the views change to the rockets.
  ShowShooter(false, game.Shooter(), game.Preview());
  if (shooterView) kit::Bump(*shooterView, 0.25f);
}

void VuzizUdezuzo_LevelManager::ShowShooter(bool animate, std::optional<ShooterTile> shooter,
                                            ShooterTile preview) {
  // With no shooter tile nothing changes, and the preview also stays as it was.
  if (!shooter) return;
  // The place, the fail watch and the entry belong to a new tile only. An existing one just takes
  // its number and type below, even when `animate` is set.
  if (!shooterView) {
    shooterView = view->Add<VuzizUdezuzo_TileScript>();
    shooterView->SetName("Shooter");
    shooterView->SetPosition(view->ShooterPosition());
    // Every new shooter tile gives the player a second to find a shot.
    StartFailWatch();
    if (animate) {
      shooterView->SetPosition(view->PreviewPosition());
      shooterView->SetScale(kPreviewScale);
      Animate(*shooterView).MoveTo(view->ShooterPosition(), kQueueSeconds).SetEase(Ease::OutQuad);
      Animate(*shooterView).ScaleTo(1, kQueueSeconds);
    }
  }
  shooterView->setCurrentNum(shooter->number, shooter->type);
  if (!previewView) {
    previewView = view->Add<VuzizUdezuzo_TileScript>();
    previewView->SetName("Preview");
    previewView->SetScale(kPreviewScale);
  }
  previewView->setCurrentNum(preview.number, preview.type);
  // A preview still sliding in from an earlier call must stop, or it would carry on from the place
  // set next.
  previewView->KillTweens();
  previewView->SetPosition(view->PreviewPosition());
  if (animate) {
    // The preview comes in from two cells to the right, while a new shooter tile grows from 0.7 to
    // full size on its way from the preview's place.
    previewView->SetPosition(view->PreviewPosition() + Vec2(kPreviewEntry, 0));
    Animate(*previewView).MoveTo(view->PreviewPosition(), kQueueSeconds).SetEase(Ease::OutQuad);
  }
}

}  // namespace mm::merge_shooter
