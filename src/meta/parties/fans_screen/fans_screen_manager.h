#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace mm {

class Button;
class CashBalanceManager;
class EventsIntroMessageView;
class ChangeNameAndPicturePopup;
class FansHeader;
class FansOnboardingChat;
class OpenedParty;
class ScrollView;
struct BadgeGroup;

// "FansScene": the player's rank above one column of all parties, grouped by rank.
class FansScreenManager : public Scene {
 public:
  static constexpr char kSceneName[] = "FansScene";

  void SetFansData();
  void ShowIntroMessage();
  void CloseButtonPressed();
  // Hides or shows everything, as while a new deck is presented.
  void SetScreenActive(bool active) { _canvas->SetActive(active); }
  void ShowScreen();
  FansHeader& Header() const { return *_header; }
  CashBalanceManager& GetCashBalance() const;

  // For the panels of the rows.
  std::vector<OpenedParty*> OpenedParties() const;
  void CloseAllPopups();
  void CloseIntroMessage();

  // For the onboarding.
  void LockScreen();
  void ReleaseScreen();
  void LockScroll();
  void ScrollToTop();
  void StartFansOnboardingChat();
  int selectedPartyLeaderForOnboarding = 0;

 private:
  void Build() override;
  void BuildControls();
  void OnStart() override;
  void Update() override;
  void FindPicturesAhead(const std::vector<BadgeGroup>& groups);
  Task<> BuildColumn(std::vector<BadgeGroup> groups);
  Task<> AddGroup(BadgeGroup group);
  void HideScreen() { _mainObject->SetActive(false); }
  bool IsTallEnoughToScroll() const;
  void OpenInfo();
  void EditProfile();
  void OpenBadgePopup();

  Ref<Node> _canvas, _mainObject, _partiesVbox;
  // The panel of the last locked rank, and the space after the VIP lounge that keeps it in view.
  Ref<Node> _lastRankPanel, _columnEnd;
  Ref<EventsIntroMessageView> _introMessage;
  Ref<ScrollView> _scrollView;
  Ref<FansHeader> _header;
  Ref<Button> _closeButton, _infoButton;
  Ref<ChangeNameAndPicturePopup> _changeNameAndPicture;
  Ref<FansOnboardingChat> _fansOnboardingChat;
  Task<> _building;
  // The chat belongs to the visit in which the first leader is picked.
  bool _hasOnboardingChat = false;
  bool _isClosing = false;
};

}  // namespace mm
