/*
 * Names and frames the characters' pictures, and keeps the level's own character moving. Build
 * shows it at rest, then Idle loops over a random pose, a tilt and a random wait. Both read the
 * character's index from PlatformGames, and CharacterSprite turns index and pose into a picture
 * name.
 */
#include "hosting/decor/character.h"

#include <array>

#include "engine/core/app.h"
#include "hosting/flow/platform_games.h"
#include "kit/kit.h"
#include "platform/random.h"

namespace mm {
namespace {

struct IdlePose {
  const char* name;
  float tilt;
};

constexpr std::array<IdlePose, 4> kIdlePoses{{{"idle_01_lookingAtCamera", 0},
                                              {"idle_02_lookingDown", -4},
                                              {"idle_03_lookingOutside", 7},
                                              {"idle_04_lookingAtTopUI", -7}}};

constexpr int kShortestPoseSeconds = 3;
constexpr int kLongestPoseSeconds = 5;

// The first pose seven times in ten, each other once.
const IdlePose& DrawIdlePose(Random& random) {
  // Draws run from 0 to 9: 0 to 6 come to 0 or less and give entry 0, while 7, 8 and 9 give
  // entries 1, 2 and 3. Another table size needs other numbers here.
  return kIdlePoses[std::max(0, random.Range(0, 10) - 6)];
}

}  // namespace

std::string GetCharacterNameBy(int index) {
  constexpr std::array kNames{"jordan", "diane", "lucas"};
  return index >= 0 && index < std::ssize(kNames) ? kNames[index] : "noah";
}

Sprite CharacterSprite(int index, const std::string& pose) {
  // Index 1 with the pose "win" gives "characters/diane_win"; an empty pose leaves out the
  // underscore too.
  return "characters/" + GetCharacterNameBy(index) + (pose.empty() ? "" : "_" + pose);
}

Image& FramedPortrait(Node& parent, Sprite sprite, const Spot& spot) {
  auto& frame = kit::Picture(parent, "hud/portrait_back", spot);
  auto& picture = kit::Picture(frame, std::move(sprite),
                               {.at = {0, spot.width * 0.01f}, .width = spot.width * 0.93f});
  // Added after the picture, so that the ring lies over its edge.
  kit::Picture(frame, "hud/portrait_ring", {.width = spot.width});
  return picture;
}

void InGameCharacterAnimationController::Build() {
  const int index = Get<PlatformGames>().CharacterAnimationObjectIndex;
  _characterAnimation = FramedPortrait(*this, CharacterSprite(index), {.width = kDiameter});
}

Task<> InGameCharacterAnimationController::Idle() {
  const int index = Get<PlatformGames>().CharacterAnimationObjectIndex;
  Random& random = Application().EffectsRng();
  while (true) {
    // The upper bound itself is not drawn, so the added 1 lets 5 seconds occur.
    const int seconds = random.Range(kShortestPoseSeconds, kLongestPoseSeconds + 1);
    const IdlePose& pose = DrawIdlePose(random);
    _characterAnimation->SetSprite(CharacterSprite(index, pose.name));
    Animate(*_characterAnimation).RotateTo(pose.tilt, 0.4f).SetEase(Ease::OutBack);
    co_await WaitSeconds(static_cast<float>(seconds));
  }
}

}  // namespace mm
