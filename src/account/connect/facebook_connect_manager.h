#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace mm {

class Button;
class Gift;
class MessagePanel;
class UserPopupWithData;

// "FbPopupScene": links the game to Facebook and tells how it went (linked, linked with the
// connection gift, or another account restored), or offers to unlink it.
class FacebookConnectManager : public Scene {
 public:
  static constexpr const char* kSceneName = "FbPopupScene";

  void OnCloseFailedButtonPressed();
  void OnCloseSuccessButtonPressed();
  void GiftOpened();
  void DisconnectFromFacebook();
  void StartGiftAnimation();
  void CloseDisconnectPopup();

  // The connection gift starts to open.
  Event<> GiftAnimationStarted;

  Ref<UserPopupWithData> connectSuccessWithUser;
  Ref<MessagePanel> connectSuccessWithGift, connectSuccess, connectFailed, disconnectScreen;
  Ref<Node> fbSuccessMainImage;
  Ref<Gift> _gift;
  std::vector<Ref<Node>> _giftObjectsToTurnOff;
  Ref<Node> loaderObjectManager;

 private:
  void Build() override;
  void BuildPanels();
  void OnStart() override;
  void Connect();
  void OpenDisconnectPopup();
  void OnLoggedIn(bool success, bool userHasUpdated, bool hasConnectionGift);
  void ShowSuccessPanels(bool userHasUpdated, bool hasConnectionGift);
  void CreditConnectionGift();
  void OnGiftClaimed();
  void OnLoggedOut(bool success);
  Task<> Unload();

  bool _connectedToFacebook = false;
  bool _giftCredited = false;
};

}  // namespace mm
