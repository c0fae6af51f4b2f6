#pragma once

#include "engine/core/geometry.h"

namespace mm {

namespace home_layout {

// The bottom panel, measured from the middle of the screen's bottom edge.
inline constexpr Vec2 kTasksButton{-365, 350};
inline constexpr Vec2 kFansButton{365, 350};
inline constexpr Vec2 kDeck{0, 490};

// From the screen's edge to the middle of a side column: a timer pill under an icon, 190 wide,
// keeps a margin from the edge.
inline constexpr float kColumnInset = 115;
// The x, in its column's parent, of a widget of the left column that has slid in.
inline constexpr float kLeftShownX = -183.5f;

}  // namespace home_layout

}  // namespace mm
