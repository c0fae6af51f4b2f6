#pragma once

#include "meta/parties/ending/generic_end_of_party_manager.h"

namespace mm {

// "EndOfParty_1": the end of the first party. After its chat the scene steps aside, still loaded,
// for the fans onboarding, which calls it back for the envelope of the second party.
class EndOfPartyOneManager : public GenericEndOfPartyManager {
 public:
  Task<> AdjustAfterFansOnboarding();

  Event<> FirstOnboadingChatDone;

 private:
  void OnCreate() override;
  void OnSkipPressed() override { ShowFansScreen(); }
  void OnInviteFinished() override { ShowFirstFansMessage(); }
  void StartDialogue();
  void ShowFirstFansMessage();
  void StartFansOnboarding();
};

}  // namespace mm
