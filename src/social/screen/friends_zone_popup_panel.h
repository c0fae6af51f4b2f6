#pragma once

#include "engine/core/task.h"
#include "engine/scene/node.h"
#include "social/screen/friends_zone_panel_types.h"

namespace mm {

class FriendsZonePanelView;
class Image;

// The yes/no question before a friend is removed or a challenge is given up.
class FriendsZonePopupPanel : public Node {
 public:
  void OpenOn(FriendsZoneEraseActionState state, FriendsZonePanelView& panel);
  void OnYesClicked();
  void OnNoClicked();

 private:
  void Build() override;
  void Close();
  Task<> Hide();

  Ref<Image> _headlineImage;
  Ref<Node> _window;
  Ref<FriendsZonePanelView> _relevantZonePanelView;
  Task<> _hiding;
};

}  // namespace mm
