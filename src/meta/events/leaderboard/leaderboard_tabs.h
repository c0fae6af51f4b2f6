#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace mm {

class Image;
class LeaderboardManager;
class TabsGroup;
namespace kit {
class Pressable;
}

// One tab of the leaderboard: the player's country, the world or their friends.
class TabButton : public Node {
 public:
  enum class TabType { FRIENDS = 0, COUNTRY = 1, WORLD = 2 };
  static constexpr float kWidth = 330;
  static constexpr float kHeight = 130;

  TabButton(TabType tabType, TabsGroup& tabsGroup) : tabType(tabType), tabsGroup(tabsGroup) {}
  void OnClick();
  void SetSelected(bool selected);
  void SetInteractable(bool interactable);
  const std::string& Type() const { return type; }

 protected:
  void Build() override;
  void OnDestroy() override;

 private:
  TabType tabType;
  std::string type;
  Ref<TabsGroup> tabsGroup;
  Ref<kit::Pressable> _button;
  Ref<Image> backgroundImage;
};

// The leaderboard's tab bar: it marks the pressed tab and has the screen draw that list.
class TabsGroup : public Node {
 public:
  void OnTabClicked(TabButton& button, const std::string& type);
  void LockAllTabs(bool locked);
  // Every tab back to its normal background.
  void ResetTabs();
  void SetPlayersData(const std::string& type);
  const std::vector<Ref<TabButton>>& TabButtons() const { return tabButtons; }

 protected:
  void Build() override;
  void OnCreate() override;

 private:
  std::vector<Ref<TabButton>> tabButtons;
  Ref<LeaderboardManager> leaderboard;
};

}  // namespace mm
