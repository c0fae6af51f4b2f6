/*
 * Plays out a chain reaction that has already been worked out. Fire sets aside the firecrackers
 * that wait for another blast and launches the rest, and each flight then reaches its dots in
 * order of distance. A plain dot is destroyed when it is reached, while a waiting firecracker
 * starts a flight of its own. The list of waiting firecrackers is shared by all flights.
 */
#include "games/connect_dots/specials/firecrackers.h"

#include "games/connect_dots/play/move_resolution.h"
#include "games/connect_dots/sound_manager.h"
#include "games/connect_dots/views/board_effects.h"
#include "games/connect_dots/views/board_view.h"
#include "games/connect_dots/views/tile_art.h"
#include "platform/lists.h"

namespace mm::connect_dots {
namespace {

using Sound = DuvireDizo_SoundManager::Generic;

constexpr float kWindUpSeconds = 0.12f;
constexpr float kRocketSpeed = 14 * kWorldUnit;
constexpr float kLingerSeconds = 0.4f;

}  // namespace

void Firecrackers::Fire(const ChainReaction& reaction) {
  // All waiting firecrackers are listed before any launch, because a flight looks through _waiting
  // as soon as it starts.
  _waiting.clear();
  for (const Blast& blast : reaction.blasts) {
    if (!blast.waits) continue;
    // Direction and hits are stored on the dot itself, to be taken out when a flight reaches it.
    blast.firecracker->waitingIndex = blast.firecracker->rocketDirection;
    blast.firecracker->listToDetect = blast.hits;
    _waiting.push_back(blast.firecracker);
  }
  for (const Blast& blast : reaction.blasts) {
    if (blast.waits) continue;
    spawnRocketAnimation(blast.firecracker, *blast.firecracker->rocketDirection, blast.hits,
                         blast.firecracker->isMulticolor);
  }
}

Task<> Firecrackers::spawnRocketAnimation(Dot* firecracker, RocketDirection direction,
                                          Dots listToDetect, bool rainbow) {
  ++_flights;
  // Read before the launch, which destroys the firecracker; the flight works from this copy
  // afterwards.
  const Cell origin = firecracker->location_on_map;
  const Cells lines = BlastCells(_level.board, origin, direction);
  // Waiting firecrackers on these lines are added as targets, so that this flight can set them
  // off.
  for (Dot* other : _waiting) {
    if (Has(lines, other->location_on_map)) listToDetect.push_back(other);
  }
  ShowLaunch(*firecracker, direction, rainbow);
  co_await WaitSeconds(kWindUpSeconds);

  // The first round has a reach of 0. At a frame time of 0.02 seconds, the reach then grows by
  // 0.28 of kWorldUnit per frame.
  for (float reach = 0; !listToDetect.empty(); reach += kRocketSpeed * Time().delta) {
    // Loops over a copy because dots are erased from the list inside.
    for (Dot* dot : Dots(listToDetect)) {
      if (glm::length(ToVec(dot->location_on_map - origin)) * DISTANCE_BW_DOTS > reach) continue;
      std::erase(listToDetect, dot);
      detectedFirecrackerTile(*dot);
    }
    co_await WaitFrames();
  }
  co_await WaitSeconds(kLingerSeconds);
  --_flights;
}

void Firecrackers::ShowLaunch(Dot& firecracker, RocketDirection direction, bool rainbow) {
  const Color color = get_color_from_id(firecracker.OwnType());
  const Vec2 from = _level.view->PositionOf(firecracker.location_on_map);
  for (const Cell step : BlastSteps(direction)) {
    // The rocket gets the same wind-up and speed as the flight's own timing, so that what is seen
    // matches the moment of each hit.
    _level.view->Effects().Rocket(from, step, color, rainbow, kWindUpSeconds, kRocketSpeed);
  }
  _level.view->Jolt();
  _level.soundManager->PlayGenericSFX(direction == RocketDirection::Cross ? Sound::CrossFirecracker
                                                                          : Sound::LineFirecracker);
  // Comes last, after the colour and position have been read from the dot.
  _level.moves->destroyDot(firecracker);
}

void Firecrackers::detectedFirecrackerTile(Dot& dot) {
  // Taking the direction out means that only the first flight to arrive sets the firecracker off.
  if (const std::optional<RocketDirection> direction = std::exchange(dot.waitingIndex, {})) {
    // Removed before its own launch, so its flight does not find itself among the waiting.
    std::erase(_waiting, &dot);
    spawnRocketAnimation(&dot, *direction, std::exchange(dot.listToDetect, {}), false);
  } else {
    _level.moves->destroyDot(dot);
  }
}

}  // namespace mm::connect_dots
