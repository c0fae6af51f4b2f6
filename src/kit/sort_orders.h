#pragma once

// The bands of the drawing order. A scene takes a band's number, and may lift its own nodes by
// less than the gap to the next band.
namespace mm::kit::Order {

inline constexpr int Home = 0;
inline constexpr int Game = 1000;
inline constexpr int GameHud = 2000;
inline constexpr int GameOverlay = 3000;
inline constexpr int LevelEnd = 4000;
inline constexpr int Popup = 5000;
// Flying rewards and the hands that point into a popup, above any popup.
inline constexpr int Effects = 6000;
inline constexpr int Splash = 7000;
// What stands in for the system's own sheets.
inline constexpr int System = 8000;

}  // namespace mm::kit::Order
