#include "social/screen/friends_zone_screen_manager.h"

#include "kit/kit.h"

namespace mm {
namespace {

struct Guest {
  const char* picture;
  Vec2 at;
  float swaySeconds;
};
// Back to front.
constexpr Guest kGuests[] = {{"characters/noah_win", {-320, 205}, 2.6f},
                             {"characters/lucas_win", {320, 205}, 2.2f},
                             {"characters/jordan_win", {-112, 222}, 1.9f},
                             {"characters/diane_win", {116, 222}, 2.4f}};

}  // namespace

void FriendsZoneScreenManager::BuildIllustration(Node& stage) {
  for (const float side : {-1.f, 1.f}) {
    kit::Bob(kit::Picture(stage, "social/balloon", {.at = {side * 380, 640}, .width = 190}), 16,
             2.6f + side * 0.3f);
  }
  kit::Sway(kit::Picture(stage, "icons/disco_ball", {.at = {0, 720}, .width = 200}));
  for (const Guest& guest : kGuests) {
    kit::Sway(
        kit::Picture(stage, guest.picture, {.at = guest.at, .width = 370, .pivot = Anchor::Bottom}),
        2.5f, guest.swaySeconds);
  }
  kit::Picture(stage, "social/party_table", {.pivot = Anchor::Bottom});
  kit::Picture(stage, "social/cake", {.at = {0, 270}, .width = 150});
  kit::Picture(stage, "social/drink", {.at = {-410, 258}, .width = 110});
  kit::Picture(stage, "social/cupcake", {.at = {-222, 244}, .width = 84});
  kit::Picture(stage, "gifts/box_2", {.at = {400, 254}, .width = 130});
}

}  // namespace mm
