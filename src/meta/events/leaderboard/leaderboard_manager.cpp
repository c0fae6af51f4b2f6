#include "meta/events/leaderboard/leaderboard_manager.h"

#include "kit/kit.h"

namespace mm {
namespace {

Node& AddWinner(Node& stage, const Sprite& picture, const kit::Hue& hue, Vec2 at, float diameter) {
  const float inside = diameter * 0.86f;
  Node& winner = kit::Picture(stage, "kit/circle", {.at = at, .width = diameter});
  winner.SetColor(kit::kCream);
  Node& window = kit::Group(winner, {.width = inside, .height = inside});
  window.ClipChildren(inside / 2);
  window.Add<ColorFill>(hue.top, hue.bottom).Stretch();
  kit::Picture(window, picture, {.at = {0, -inside * 0.04f}, .width = inside * 1.12f});
  kit::Bob(winner, 8, diameter / 110);
  return winner;
}

}  // namespace

void LeaderboardManager::BuildIllustration(Node& stage) {
  kit::Picture(stage, "leaderboard/podium", {.pivot = Anchor::Bottom});
  AddWinner(stage, "characters/lucas", kit::Blue, {-290, 420}, 240);
  AddWinner(stage, "characters/jordan", kit::Pink, {290, 355}, 230);
  Node& first = AddWinner(stage, "characters/diane_win", kit::Gold, {0, 560}, 300);
  kit::Sway(kit::Picture(first, "leaderboard/crown", {.at = {0, 128}, .pivot = Anchor::Bottom}));
}

}  // namespace mm
