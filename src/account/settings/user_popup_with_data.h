#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace mm {

class Text;
class UIBadgeWithProgress;

// A small profile card over a dimmer: the badge, the name and the disco balls, with the card's
// own action. It asks before an account is deleted, and tells that another one was restored.
class UserPopupWithData : public Node {
 public:
  struct Content {
    std::string name;
    std::string title;
    std::string text;
    std::string action;
    // The red action ends the app one way or another: DeleteUser or CloseApp.
    std::function<void(UserPopupWithData&)> onAction;
    // Without it the card has no close button.
    bool closable = true;
  };

  explicit UserPopupWithData(Content content) : _content(std::move(content)) {}

  void SetData();
  void CloseApp();
  void ClosePopup();
  void DeleteUser();

  Ref<UIBadgeWithProgress> badge;
  Ref<Text> playerName, discoballAount;
  Ref<Node> rootElement;

 private:
  void Build() override;
  void OnEnable() override;

  Content _content;
};

}  // namespace mm
