/*
 * Flies rockets and the joker to their targets on timed paths and raises an event just before or
 * at each landing. Objects and targets have to be assigned before a flight is started. Each rocket
 * gets its own sequence, which ignites it, turns it along its path, reports the hit and bursts it.
 */
#include "hosting/features/firecracker_booster.h"

#include "hosting/features/firecracker.h"
#include "hosting/sound/booster_sound_manager.h"
#include "kit/kit.h"
#include "platform/random.h"

namespace mm {
namespace {

// Each rocket waits a random time up to this long, so that a volley does not fly in step.
constexpr float kMaxStartDelay = 0.4f;
constexpr float kFirecrackerDelay = 0.3f;
constexpr float kFirecrackerDuration = 1;
constexpr float kTurnStart = 0.5f;
constexpr float kOutwardTurnSeconds = 0.2f;
constexpr float kInwardTurnSeconds = 0.4f;
constexpr float kHitLead = 0.05f;
// Every flight bends through about this point of the canvas.
constexpr Vec2 kInbetweenPoint{260, 380};
constexpr float kInbetweenJitter = 150;

constexpr float kJokerDelay = 0.2f;
constexpr float kJokerDuration = 0.75f;
constexpr float kJokerStraightSeconds = 0.8f;
constexpr float kJokerHitLead = 0.15f;
constexpr float kJokerDip = 225;

// The rotation that points a firecracker's nose along a direction.
float NoseAngle(Vec2 direction) { return AngleOf(direction) - 90; }

}  // namespace

void FirecrackerBooster::AssignFirecrackerObjects(std::vector<Ref<Firecracker>> objects) {
  firecrackerObjects = std::move(objects);
}

void FirecrackerBooster::AssignFirecrackerTargets(std::vector<Ref<Node>> targets) {
  firecrackerTargets = std::move(targets);
}

void FirecrackerBooster::PlayFirecrackerAnimation() {
  firstFirecrackerHit = false;
  for (std::size_t i = 0; i < firecrackerObjects.size(); ++i) {
    // With 5 rockets and 3 targets, rockets 3 and 4 are hidden. An empty target reference counts
    // as no target.
    const bool hasTarget = i < firecrackerTargets.size() && firecrackerTargets[i];
    // Comes before Launch, because enabling a rocket plays its ready clip, which must not follow
    // the ignition.
    firecrackerObjects[i]->SetActive(hasTarget);
    if (hasTarget) Launch(*firecrackerObjects[i], *firecrackerTargets[i]);
  }
}

void FirecrackerBooster::Launch(Firecracker& firecracker, Node& target) {
  const float delay = Rng().Range(0.f, kMaxStartDelay);
  const Vec2 jitter{Rng().Range(-1.f, 1.f), Rng().Range(-1.f, 1.f)};
  // Read once at launch, so the path does not follow a target that moves later.
  const Vec2 goal = target.GlobalPosition();
  const Ref<Firecracker> rocket = firecracker;
  // The inserted callbacks count from the start of the sequence, so they add the delay themselves.
  // With a delay of 0.2 s the rocket ignites at 0.2, flies from 0.5 to 1.5, begins to turn at 0.7,
  // hits at 1.45 and bursts at 1.5.
  NewSequence()
      .AppendInterval(delay)
      .AppendCallback([rocket] { rocket->Play(Firecracker::kIgnite); })
      .AppendInterval(kFirecrackerDelay)
      .Append(Animate(firecracker)
                  .FollowGlobalPath({kInbetweenPoint + jitter * kInbetweenJitter, goal},
                                    kFirecrackerDuration, PathType::CatmullRom)
                  .SetEase(Ease::InQuad))
      .AppendCallback([rocket] { rocket->Play(Firecracker::kBurst); })
      .InsertCallback(delay + kTurnStart, [this, rocket, goal] { Turn(*rocket, goal); })
      .InsertCallback(delay + kFirecrackerDelay + kFirecrackerDuration - kHitLead,
                      [this, hit = Ref<Node>(target)] { Land(hit); });
}

void FirecrackerBooster::Turn(Node& firecracker, Vec2 target) {
  // Measured from where the rocket is when the turn begins, 0.2 s into its flight. Both angles use
  // the shared bend point without the jitter, so they only approximate the path.
  const float outward = NoseAngle(kInbetweenPoint - firecracker.GlobalPosition());
  const float inward = NoseAngle(target - kInbetweenPoint);
  // The remainder makes the second turn go the short way round: from 80 to -260 degrees the
  // difference of -340 becomes 20. It is relative, so it relies on the first turn having ended at
  // `outward`.
  NewSequence()
      .Append(Animate(firecracker).RotateTo(outward, kOutwardTurnSeconds))
      .Append(Animate(firecracker)
                  .RotateBy(std::remainder(inward - outward, kFullTurn), kInwardTurnSeconds));
}

void FirecrackerBooster::Land(Ref<Node> target) {
  auto& sounds = Get<BoosterSoundManager>();
  // The first landing of a volley finds false and plays the hit sound; later ones play the
  // explosion. PlayFirecrackerAnimation resets the flag.
  if (std::exchange(firstFirecrackerHit, true)) {
    sounds.PlayFirecrackerExplosionSFX();
  } else {
    sounds.PlayFirecrackerHitSFX();
  }
  // Raised once for each rocket that lands, not once for the volley.
  AnimationEndEvent.Raise(target);
}

// Both the joker and its goal must be assigned, as their positions are read at once.
void FirecrackerBooster::AnimateJokerBooster(int variant) {
  const Vec2 from = jokerObject->GlobalPosition();
  const Vec2 goal = jokerGoalPos->GlobalPosition();
  if (variant == kCurved) {
    // The curve passes 225 units below the halfway point: between heights 0 and 400 it goes
    // through -25.
    const Vec2 middle = Lerp(from, goal, 0.5f) - Vec2(0, kJokerDip);
    Animate(*jokerObject)
        .FollowGlobalPath({middle, goal}, kJokerDuration, PathType::CatmullRom)
        .SetEase(Ease::InOutSine)
        .SetDelay(kJokerDelay);
  } else if (variant == kStraight) {
    Animate(*jokerObject).MoveToGlobal(goal, kJokerStraightSeconds);
  }
  // This comes at 0.2 + 0.75 - 0.15 = 0.8 s for either flight. That is 0.15 s before the curved
  // one lands and exactly when the straight one does, since that one starts without a delay.
  After(kJokerDelay + kJokerDuration - kJokerHitLead, [this] {
    Get<BoosterSoundManager>().PlayJokerBoosterSFX(BoosterSoundManager::kJokerLanded);
    JokerHitEvent.Raise();
  });
}

}  // namespace mm
