/*
 * Joins the board scene to the home around it. The constructor only stores the buttons and the two
 * nodes it works with; the friend challenge events are wired later, in OnCreate.
 */
#pragma once

#include <functional>
#include <vector>

#include "account/profile/change_name_and_picture_popup.h"
#include "engine/scene/node.h"
#include "social/battles/controls/friend_challenge_button_manager.h"

namespace mm {

class Button;
class ChangeNameAndPicturePopup;

// Locks and releases the board's buttons, starts the x2 effect and leaves the board.
class VipScreenService : public Object {
 public:
  // VIPLeagueButtonManager loads the scene by this name and UnloadScene removes it by the same
  // one.
  static constexpr char kSceneName[] = "Board";

  VipScreenService(std::vector<Ref<Button>> buttonsToLock, ChangeNameAndPicturePopup& changeName,
                   FriendChallengeButtonManager& friendChallengeButton)
      : _buttonsToLock(std::move(buttonsToLock)),
        _friendChallengeButtonManager(friendChallengeButton),
        ChangeNameAndPicture(changeName) {}

  void LockScreen();
  Task<> ReleaseScreen(int delayMs);
  void SetX2Callback(std::function<void()> action);
  void OpenMonetization();
  void OpenChangeNamePopup();
  void UnloadScene();
  void ExitVipWithoutUpdating();

 private:
  void OnCreate() override;
  void SetButtonsInteractable(bool interactable);
  // A friend challenge started from the board leaves the board first.
  void OnGameOpened() { UnloadScene(); }
  void OnSelectingGame(const std::function<void()>& openGameSelection);

  std::vector<Ref<Button>> _buttonsToLock;
  Ref<FriendChallengeButtonManager> _friendChallengeButtonManager;
  Ref<ChangeNameAndPicturePopup> ChangeNameAndPicture;
  // Empty until SetX2Callback is called; it is tested before each call.
  std::function<void()> _x2Callback;
  // Set by ExitVipWithoutUpdating and never cleared, so one service leaves that way once.
  bool _isLeaving = false;
};

}  // namespace mm
