#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "home/main_scene/main_screen.h"

namespace mm {

// The five screens side by side: it follows a sideways drag and snaps to a page.
class ScreenPager : public Node {
 public:
  // Makes a tab's screen, which fills its page.
  template <class Screen>
  Screen& AddScreen(MainTabs tab) {
    Screen& screen = _pages[static_cast<int>(tab)]->Add<Screen>();
    screen.Stretch();
    _mainScreens[static_cast<int>(tab)] = &screen;
    return screen;
  }
  IMainScreen& ScreenOf(MainTabs tab) const { return *_mainScreens[static_cast<int>(tab)]; }

  void GoToScreen(MainTabs tab);
  // Asks for the pictures that the tab's screen, and those on the way to it, show at rest, as they
  // are about to slide in, so that the frames of the motion find them made rather than each wait
  // for the rows that it brings in.
  void AskAheadForPictures(MainTabs tab);
  void ForceMoveHome() { GoToScreen(MainTabs::Home); }
  // Whether the player may drag. Turning it off lets go of a drag under way.
  void ToggleInteraction(bool interactable);
  // While the tabs are out of sight the pages hold still, whatever the home's lock says: a page
  // reached by a drag would then show no way back to the panel that hid them.
  void ToggleTabsShown(bool shown);
  bool IsDragging() const { return _isDragging; }
  // In pages, from 0 to 4; fractional while it moves.
  float ScrollPosition() const { return _position; }

  // Public, so that a drag which starts on a tab moves the pager too.
  bool AcceptsDrag(Vec2 travel) const override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

  // The page to snap to has changed.
  Event<MainTabs> TargetChanged;

 private:
  void Build() override;
  void Update() override;
  void PlacePages();

  std::array<Ref<Node>, kMainTabCount> _pages;
  std::array<IMainScreen*, kMainTabCount> _mainScreens{};
  MainTabs _target = MainTabs::Home;
  float _position = static_cast<float>(MainTabs::Home);
  float _dragStartPosition = 0;
  bool _isInteractable = true;
  bool _areTabsShown = true;
  bool _isDragging = false;
};

}  // namespace mm
