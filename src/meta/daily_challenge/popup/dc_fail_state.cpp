/*
 * Shows a lost challenge and offers a new attempt for cash. BuildBody lays out the labels and the
 * button, and SetFailData fills them later through the shared SetStateData, so the build has to
 * come first. The first showing after a loss records that loss in the challenge manager; later
 * showings find the record and use the shorter card delay. A retry that can be paid for locks
 * home, restarts the challenge and closes the popup scene.
 */
#include "core/data/data_manager.h"
#include "core/settings/daily_challenge.h"
#include "core/settings/settings_manager.h"
#include "engine/motion/animator.h"
#include "home/audio/sfx_manager.h"
#include "home/balances/cash_balance_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/wexa_main.h"
#include "kit/kit.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "meta/daily_challenge/popup/daily_challenge_popup_manager.h"
#include "meta/daily_challenge/popup/dc_popup_states.h"
#include "meta/daily_challenge/widgets/sand_clock_view.h"
#include "meta/events/home/home_promotions_manager.h"

namespace mm {
namespace {

constexpr float kSeenCardsDelay = 0.25f;
constexpr float kFirstCardsDelay = 2.5f;

// Only the first entry of the list counts. An empty list gives 0, and the button then reads "Retry
// 0".
int ReviveCost(const Object& context) {
  const std::vector<int>& costs = context.Get<SettingsManager>().GetUserSettings().reviveCosts;
  return costs.empty() ? 0 : costs.front();
}

}  // namespace

DcFailState::DcFailState() : DcPopupState(DAILY_CHALLENGE_STATUS::FAIL) {}

void DcFailState::BuildBody(Node& body) {
  auto& column = kit::ColumnOf(body, 12);
  kit::Ribbon(column, "Time's Up!", kit::Red, {.width = 600, .height = 100});
  auto& row = kit::RowOf(column, 40);
  // The glass is clear: a glow behind it keeps its outline on the light panel.
  auto& clockSpot = kit::Group(row, {.width = 130, .height = 170});
  kit::Glow(clockSpot, kit::Red.top.WithAlpha(0.5f), {.width = 240});
  auto& clock = Placed(clockSpot.Add<SandClockView>(), {.scale = 0.45f, .rotation = -14});
  // The arguments are time left and total, as in the running view, so 0 of 1 is a clock that has
  // run out.
  clock.SetTimeScale(0, 1);
  auto& score = kit::RowOf(row, 0);
  // The two labels touch, with no gap in the row: SetStateData writes "3" here and "/10" into
  // goalText, which reads as 3/10.
  winStateGoalLeftChar = kit::Label(score, "", kit::TitleText(120), {.name = "LevelsWon"});
  goalText = kit::Label(score, "", kit::TitleText(120));
  kit::Paragraph(column, "Try again with the full time!", {.width = 820});
  // The balance beside the price, as on the other screens that sell.
  auto& purchase = kit::RowOf(column, 24);
  _cashBalanceManager =
      Placed(purchase.Add<CashBalanceManager>(), {.width = 320, .height = 90, .active = false});
  _restartButton = kit::Button(purchase, "Retry " + std::to_string(ReviveCost(*this)), kit::Green,
                               {.name = "RestartChallenge", .width = 440, .height = 124});
  _restartButton->SetIcon("icons/cash");
  _restartButton->OnClick([this] { RestartChallenge(); });
  kit::Pulse(*_restartButton, 0.04f);
}

void DcFailState::SetFailData() {
  SetStateData(*_dailyChallengePopupManager);
  _cashBalanceManager->SetActive(true);
  ShowWithAnimation();
  // Needs the _dc that SetStateData has just set. The flag tells a repeated showing from the first
  // one.
  if (_dc->GetIsLostChallenge()) {
    SetCardsData(kSeenCardsDelay);
    Get<SFXManager>().PlayDcFailed();
    _animator->Play("Idle");
  } else {
    SetCardsData(kFirstCardsDelay);
    Get<SFXManager>().PlayDcFailState();
    // Comes after the check above; set earlier, it would send even the first showing down the
    // repeat path.
    Get<DataManager>().dailyChallengeManager->SetLostChallenge();
    _dailyChallengePopupManager->OnStateOpenedAfterDcEnd();
  }
  ListenToNextChallengeTime();
}

void DcFailState::RestartChallenge() {
  if (!Get<WexaMain>().CanPurchaseWithCash(ReviveCost(*this))) {
    Find<HomeManager>()->homePromotionsManager->ShowShopOnCashNotEnough();
    // Leaves before the button is disabled, so the player can tap again after a visit to the shop.
    return;
  }
  if (const auto home = Find<HomeManager>()) home->ManualLock("Restart DC", true);
  _restartButton->SetInteractable(false);
  Get<DataManager>().dailyChallengeManager->RestartNewDailyChallenge();
  _dailyChallengePopupManager->CloseScene();
}

void DcFailState::CloseStateWithAnimation() {
  DcPopupState::CloseStateWithAnimation();
  // Undoes the SetActive(true) of SetFailData; the balance starts out inactive as well.
  _cashBalanceManager->SetActive(false);
}

}  // namespace mm
