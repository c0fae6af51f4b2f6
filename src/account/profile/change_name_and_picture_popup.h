#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/draw/image.h"
#include "engine/scene/node.h"

namespace mm {

class TextField;
class Text;

// The editor of the player's name and picture, over all of its parent. It starts inactive; each
// `SetActive(true)` opens it afresh.
class ChangeNameAndPicturePopup : public Node {
 public:
  // The input field's own limit; the name rule sets none.
  static constexpr int kNameLimit = 14;
  static constexpr float kErrorSeconds = 2;

  void SetUserImage();
  void DonePressed();
  void OnCloseButtonPressed(bool pressedDone);

  // When it closes, done or cancelled.
  Event<> PopupClosed;

  Ref<TextField> inputField;
  Ref<Text> errorMessage;
  Ref<Image> profileImg;
  Ref<Image> badge;
  std::vector<Sprite> _badgesSprites;
  Sprite currentProfileImg;

 private:
  void Build() override;
  void OnCreate() override;
  void OnEnable() override;
  void BuildPicture(Node& popup);
  void BuildName(Node& popup);
  void ShowError();
  void AcceptPicture();
  void RefreshShownStandings();
  Task<> Close();

  Ref<Node> _window;
  Task<> _errorTimer;
  bool _isClosing = false;
};

}  // namespace mm
