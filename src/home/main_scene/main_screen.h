#pragma once

namespace mm {

// The tabs of the bottom bar, which are also the pages of the screen pager.
enum class MainTabs { Decks = 0, FriendsZone = 1, Home = 2, LeaderBoard = 3, Shop = 4 };
inline constexpr int kMainTabCount = 5;

// One of the five screens on the pager.
class IMainScreen {
 public:
  // The screen becomes, or stops being, the one that the player sees.
  virtual void ToggleScreenVisibilityState(bool isOn) = 0;
  virtual bool IsScreenVisibilityOn() const = 0;

 protected:
  ~IMainScreen() = default;
};

}  // namespace mm
