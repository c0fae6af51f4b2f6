/*
 * Runs a Facebook or Apple link from the server's answer to the success or failure event.
 * CheckAnswer compares the answer's user id with the stored one and throws if a needed part is
 * missing, before anything is written. The user data is then saved in both cases, but only a
 * different account goes on to UpdateExistingClient. An exception on the way is logged and ends in
 * the failure event.
 */
#include "account/restore/user_switcher.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/data/data_manager.h"
#include "core/logging/wexa_logger.h"
#include "platform/lists.h"
#include "platform/preferences.h"

namespace mm {
namespace {

constexpr int kOnboardingFinished = 4;

void Require(bool holds, std::string_view missing) {
  if (!holds) throw std::runtime_error(fmt::format("The linked account has no {}", missing));
}

std::string DescribeLink(std::string_view provider, const std::string& from, const Userdata& to) {
  return fmt::format("Logged to {} from user: {} to user: {}", provider, from, to.user_id);
}

}  // namespace

Task<> UserSwitcher::UpdateOnFacebookLogin(UserRecoveryConnection answer) {
  DataManager& hub = Get<DataManager>();
  // Read before the update, so that the log can name the account the device started with.
  const std::string deviceUserId = Prefs().GetString("user_id");
  bool accountDiffers = false;
  try {
    accountDiffers = CheckAnswer(answer);
    Prefs().SetInt("updated_avatar", 1);
    UpdateUserData(answer.User);
    // The same account needs no restore, only its leaderboard brought up to date.
    // UpdateExistingClient takes its own copy of the answer, which leaves this one intact for the
    // log below.
    co_await (accountDiffers ? UpdateExistingClient(answer) : hub.UpdateLeaderboardOnFbLogin());
  } catch (const std::exception& error) {
    AppLog::ToFirebase(*this, DescribeLink("facebook", deviceUserId, answer.User), error);
    hub.failedFacebookLogin();
    co_return;
  }
  // Stands outside the `try`, so an exception from the success event is not reported as a failed
  // login.
  hub.SuccessfulFacebookLogin(accountDiffers, answer.ConnectionGift);
}

Task<> UserSwitcher::UpdateOnAppleLogin(UserRecoveryConnection answer) {
  DataManager& hub = Get<DataManager>();
  const std::string deviceUserId = Prefs().GetString("user_id");
  bool accountDiffers = false;
  try {
    accountDiffers = CheckAnswer(answer);
    UpdateUserData(answer.User);
    if (accountDiffers) co_await UpdateExistingClient(answer);
  } catch (const std::exception& error) {
    AppLog::ToFirebase(*this, DescribeLink("apple", deviceUserId, answer.User), error);
    WexaLogger::Log(*this, error.what());
    hub.FailedAppleLogin();
    co_return;
  }
  hub.SuccessfulAppleLogin(accountDiffers);
}

bool UserSwitcher::CheckAnswer(const UserRecoveryConnection& answer) const {
  Require(!answer.User.user_id.empty(), "user id");
  Require(!answer.User.token.empty(), "token");
  // This comparison has to precede UpdateUserData, which saves the answer's user.
  const bool accountDiffers = answer.User.user_id != Prefs().GetString("user_id");
  if (accountDiffers) CheckRestorable(answer);
  return accountDiffers;
}

void UserSwitcher::CheckRestorable(const UserRecoveryConnection& answer) const {
  const DataManager& hub = Get<DataManager>();
  Require(answer.Scenes.has_value(), "parties");
  // Built tasks without their upgrade list are refused, but an answer with neither list passes.
  Require(!answer.Scenes->tasks || answer.Scenes->updated_tasks, "task upgrades");
  Require(answer.Games.has_value(), "games");
  Require(answer.Boosters.has_value(), "boosters");
  // UpdateFeatures reads the promotions from this same level upwards, so the two conditions must
  // change together.
  Require(answer.Promotions || answer.User.discoballs < hub.GetPromotionsUnlockLevel(),
          "promotions");
  // An empty list passes because UpdateUserCards then leaves the cards alone; a list with entries
  // must cover every card type the device knows.
  if (answer.Cards.empty()) return;
  for (const Card& card : hub.GetUserCards()) {
    Require(Has(answer.Cards, card.type, &UserCardsAmountDto::type), card.name + " cards");
  }
}

void UserSwitcher::UpdateUserData(const Userdata& user) {
  Userdata::setNextOnboarding(*this, kOnboardingFinished);
  Get<DataManager>().saveServerUpdate(user);
}

}  // namespace mm
