#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "home/main_scene/main_screen.h"
#include "home/screen/home_main_popup_type.h"

namespace mm {

class Button;
class CashBalanceManager;
class EndOfContentManager;
class HomeAdsManager;
class HomeFansManager;
class HomeInteractorComponent;
class HomeInteractorsManager;
class HomePlayManager;
class HomePromotionsManager;
class HomeTasksManager;
class HomeTournamentsManager;
class HomeVisualManager;
class NewGameUnlockBottomContainerManager;
class NextGameSliderManager;
class PartyManager;
class StarsBalanceManager;
class UIBadgeWithProgress;
class UnlockingFeaturesManager;
class UserAvatarHomeManager;
class VipHomeManager;

// The home screen, `Find<HomeManager>()`: the way to every home feature, the owner of the home
// lock, and the one who updates the interactors when the player comes back from a game.
class HomeManager : public Node, public IMainScreen {
 public:
  void ToggleScreenVisibilityState(bool isOn) override;
  bool IsScreenVisibilityOn() const override { return _isScreenOn; }
  bool IsHomeShownAndInteractable() const;
  bool CanShowPopupOnHome() const { return IsHomeShownAndInteractable() && !IsHomePopupsOpen; }

  // One switch for the home, the tabs and the pager; the last call wins. `actionName` is for the
  // log. A lock with `isDeckPressed` leaves the deck's press alive.
  void ToggleHomeInteraction(const std::string& actionName, bool locked,
                             bool isDeckPressed = false);
  void ManualLock(const std::string& actionName, bool locked, bool isDeckPressed = false) {
    ToggleHomeInteraction(actionName, locked, isDeckPressed);
  }
  // Gives back a lock taken for a sequence of one's own. A sequence that found the home already
  // locked while a turn of the interactor queue is open, or while the queue still waits for the
  // reports after a game (a purchase inside a level), leaves the lock to the queue, which lets the
  // home go when it runs dry. A turn that left the home free, as one that waits for the player to
  // come home, is not held up by it.
  void ManualUnlockOutsideTurn(const std::string& actionName);
  bool IsHomeInteractionLocked() const { return _isHomeInteractionLocked; }
  // Makes one control of the locked home usable, for an onboarding hand.
  void AdjustOnboardingButtonsLogic(HomeMainPopupType btnType);

  // For the home's buttons: opens a popup if nothing else goes on, and only then sets
  // `IsHomePopupsOpen`, which the popup clears when it closes.
  bool OpenHomePopup(const std::string& sceneName, Callback<> loaded = {});
  // Hides a popup and clears `IsHomePopupsOpen`.
  void CloseHomePopup(const std::string& sceneName);
  void OpenSettingsPopup() { OpenHomePopup("SettingsPopupScene"); }

  void UpdateHomeData();
  void RefreshAllBalances();
  void UpdateHomeBadge();
  // Updates whatever depends on the disco balls.
  void UpdateHomeInteractors();
  // The timed interactors are updated after every game; changes apply from the next update on.
  void AddDefaultTimedInteractor(HomeInteractorComponent& interactor);
  void RemoveDefaultTimedInteractor(HomeInteractorComponent& interactor);

  void OnPlaySession();
  Task<> OnGameQuit();
  Task<> OnLevelSuccessAnimDone(int starAndDiceAmount);
  Task<> AdjustHomeAfterEndOfPartyLoop();
  void CustomOnApplicationPause(bool pauseStatus);

  void TogglePartyContainer(bool toShow) { partyContainer->SetActive(toShow); }
  void EnableView() { SetScale(1); }
  void DisableView() { SetScale(0); }
  // Where flying rewards start.
  Node& CenterTransform() const { return *_centerTransform; }
  // What a level is played in front of: the party's own backdrop, or the VIP lounge's.
  std::string GetPartyBackground() const;
  // A won level takes the first-run lesson of the deck a step on.
  void CheckAndAdvancePlayOnboarding();

  // Tabs and deck ignore presses while this is set.
  bool IsHomePopupsOpen = false;
  std::vector<Ref<Button>> buttonsToLock;
  // Fills the screen behind everything else.
  Ref<Node> partyContainer;
  Ref<CashBalanceManager> cashBalanceManager;
  Ref<StarsBalanceManager> starsBalanceManager;
  Ref<UIBadgeWithProgress> badgeManager;
  Ref<PartyManager> partyManager;
  Ref<VipHomeManager> vIPHomeManager;
  Ref<HomeAdsManager> homeAdsManager;
  Ref<HomePlayManager> homePlayManager;
  Ref<HomeVisualManager> homeVisualManager;
  Ref<EndOfContentManager> endOfContentManager;
  Ref<UserAvatarHomeManager> userAvatarHomeManager;
  Ref<NextGameSliderManager> nextGameSliderManager;
  Ref<HomePromotionsManager> homePromotionsManager;
  Ref<HomeInteractorsManager> homeInteractorsManager;
  Ref<HomeTournamentsManager> homeTournamentsManager;
  Ref<UnlockingFeaturesManager> unlockingFeaturesManager;
  Ref<HomeFansManager> homeFansManager;
  Ref<HomeTasksManager> homeTasksManager;
  Ref<NewGameUnlockBottomContainerManager> newGameUnlockContainerManager;

 private:
  using InteractorList = std::vector<Ref<HomeInteractorComponent>>;

  void Build() override;
  void BuildTopBar(Node& header);
  void BuildSideColumns(Node& header);
  void BuildBottomPanel(Node& panel);
  void OnCreate() override;
  void OnStart() override;
  void ApplyTimedListChanges();
  Task<> UpdateLoopedInteractors();

  Ref<Node> _centerTransform;
  InteractorList homeDefaultTimedInteractors, toBeAddedhomeDefaultTimedInteractors,
      toBeRemovedhomeDefaultTimedInteractors;
  bool _isScreenOn = true;
  bool _isHomeInteractionLocked = false;
  // Who took the lock that stands, if it stands.
  std::string _lockedBy;
};

}  // namespace mm
