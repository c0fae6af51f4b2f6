#pragma once

#include <string>

#include "engine/draw/picture_library.h"
#include "engine/ui/button.h"
#include "home/main_scene/main_screen.h"

namespace mm {

class ScreenPager;

// A tab's toggle: a click only ever turns it on, and a drag that starts on it moves the pager.
class ToggleEx : public Toggle {
 public:
  explicit ToggleEx(ScreenPager& pager);

  void ChangeState(bool toLock) { SetInteractable(!toLock); }

 private:
  void OnClicked() override;
  bool AcceptsDrag(Vec2 travel) const override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

  Ref<ScreenPager> _pager;
};

// One tab of the bar. Chosen, it widens, and its icon rises over its name.
class ToggleType : public ToggleEx {
 public:
  static constexpr float kWidth = 189;
  static constexpr float kChosenWidth = 324;

  ToggleType(ScreenPager& pager, MainTabs tab) : ToggleEx(pager), _tab(tab) {}

  MainTabs relatedScreenName() const { return _tab; }
  Node& InnerIconContainerTr() const { return *_iconContainer; }
  // Free for the icon's own clips.
  Node& Icon() const { return *_icon; }

 private:
  void Build() override;
  void OnValueChanged(bool on) override;

  MainTabs _tab;
  Ref<Node> _iconContainer, _icon, _label;
};

}  // namespace mm
