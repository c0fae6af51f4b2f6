#include "meta/parties/fans_screen/fans_onboarding_chat.h"

#include "core/settings/fans_party.h"
#include "home/screen/home_manager.h"
#include "home/screen/home_visual_manager.h"
#include "kit/kit.h"
#include "meta/parties/chat/chat_panel.h"
#include "meta/parties/ending/end_of_party_one_manager.h"
#include "meta/parties/fans/fans_texts.h"
#include "meta/parties/fans_screen/fans_screen_manager.h"
#include "meta/parties/fans_screen/home_fans_manager.h"
#include "platform/random.h"

namespace mm {
namespace {

constexpr float kCloseDelay = 1;

}  // namespace

void FansOnboardingChat::StartDialogue(int selectedManager) {
  Stretch();
  SetTouchable(true);
  const std::string leader = GetManagerNameById(selectedManager);
  const std::string other = GetManagerNameById(GetRandomManager(selectedManager));
  // The chat stands over the fans screen, whose labels would show between the speakers.
  kit::Dimmer(*this);
  Add<ChatPanel>().Play({{leader, ChatSide::Left, "I'll keep sending these invites."},
                         {other, ChatSide::Right, "Now, to our next gig."},
                         {other, ChatSide::Right, "Planning a launch event for a new club!"}},
                        {this, [this] { ContinueToNextParty(); }});
}

int FansOnboardingChat::GetRandomManager(int selectedManager) const {
  const int id = Rng().Range(1, kLeaderCount);
  return id == selectedManager ? id + 1 : id;
}

// This node stays, and keeps the screen from taps, until the screen has closed.
Task<> FansOnboardingChat::ContinueToNextParty() {
  DestroyChildren();
  HomeManager& home = *Find<HomeManager>();
  home.IsHomePopupsOpen = false;
  if (auto ending = Find<EndOfPartyOneManager>()) {
    ending->AdjustAfterFansOnboarding();
    co_return;
  }
  // The app was restarted since the first party ended.
  home.homeVisualManager->ToggleHomeComponents(true);
  home.partyContainer->SetScale(1);
  co_await WaitSeconds(kCloseDelay);
  home.homeFansManager->EndOnboardingStep();
  Find<FansScreenManager>()->CloseButtonPressed();
}

}  // namespace mm
