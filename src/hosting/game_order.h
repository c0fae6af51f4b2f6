#pragma once

#include "kit/sort_orders.h"

// The drawing order inside a level, for `Node::SetSortOrder`. All of it lies below the level-end
// screens and popups, which the engine's own front layer would cover.
namespace mm::game_order {

// Among the board's pieces, below the top bar: 0 to 999.
constexpr int Board(int order) { return kit::Order::Game + order; }
// Above both bars: 0 to 999. Anything from 201 to 589 shows above a dark layer.
constexpr int Front(int order) { return kit::Order::GameOverlay + order; }

inline constexpr int kBackground = kit::Order::Game - 100;
inline constexpr int kHud = kit::Order::GameHud;
// Pieces on their way to the top bar.
inline constexpr int kFlying = Front(100);
// The dark layer of a tutorial or a booster.
inline constexpr int kDim = Front(200);
inline constexpr int kLifted = Front(260);
// What a tutorial or a booster shows above the lifted pieces.
inline constexpr int kOverlay = Front(600);
inline constexpr int kHand = Front(650);
inline constexpr int kGoalIntro = Front(700);
inline constexpr int kSettings = Front(800);

}  // namespace mm::game_order
