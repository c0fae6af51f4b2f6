/*
 * Replaces the device's account with the one in a checked answer. UpdateExistingClient sets the
 * order: it saves the new user, clears what belongs to the old account, and then loads the
 * restored parts into the managers and the stored lists. Many steps change both a stored key and a
 * live manager, since either could bring old values back. The optional parts are read here without
 * a test where UserSwitcher's check has already required them, so that check must come first.
 */
#include "account/restore/restored_progress.h"
#include "account/restore/user_switcher.h"
#include "cards/decks/deck_manager.h"
#include "cards/progression/progression_manager.h"
#include "cards/tiers/card_manager.h"
#include "core/analytics/wexa_analytics.h"
#include "core/data/data_manager.h"
#include "core/data/data_storage.h"
#include "core/data/logic_services.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/experiment_service.h"
#include "core/settings/game_booster.h"
#include "core/settings/settings_manager.h"
#include "core/settings/user_scene.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "meta/daily_challenge/daily_challenge_pools.h"
#include "meta/events/promotions/promotion_manager.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "platform/clock.h"
#include "social/battles/battle_manager.h"
#include "social/friends/friends_manager.h"
#include "social/gifts/gift_manager.h"
#include "social/queue/action_queue_manager.h"

namespace mm {
namespace {

constexpr int kCardsPlayedInPackOnboarding = 30;
constexpr int kPackOnboardingDone = 2;

// Loads a stored list, lets `change` edit it in place and saves it under the same key. If the list
// cannot be loaded, `change` is not called and nothing is written.
template <typename Row, typename Change>
void RewriteStoredList(const Object& context, std::string_view key, Change change) {
  auto rows = LoadJson<std::vector<Row>>(context, key);
  if (!rows) return;
  change(*rows);
  SaveJson(context, key, *rows);
}

}  // namespace

// Nothing here may wait before the last line, or a quit could store half of each account.
Task<> UserSwitcher::UpdateExistingClient(UserRecoveryConnection answer) {
  UpdateNewUserOnResponse(answer.User);
  RemoveFansData();
  RemoveDailyChallenge();
  RemoveRewardTimers();
  RemoveSocialActions();
  // Unlike the social panels, this step catches nothing: an exception here leaves the restore and
  // reaches the login method, which reports a failure.
  UpdateProgressionSystem(answer.User);
  if (answer.Social) UpdateSocialPanels(*answer.Social);
  // Has to come after RemoveDailyChallenge, which drops the manager, and before
  // UpdateUserDailyChallenge, which needs one. The task is kept so that the pictures can load
  // while the steps below carry on.
  const Task<> eventPictures = UpdateFeatures(answer);
  UpdateStoredLists(answer);
  UpdateUserCards(answer.Cards);
  UpdateUserOnboardings(answer.User);
  if (answer.dailyChallenge) UpdateUserDailyChallenge(*answer.dailyChallenge);
  UpdateUserDecks(answer.decksArray);
  RemoveActiveUserExperiments();
  co_await eventPictures;
}

void UserSwitcher::UpdateNewUserOnResponse(const Userdata& user) {
  Userdata::save(*this, user);
  // Else the next change of a balance would start from the old account's.
  Get<DataManager>().UserData() = Userdata::get(*this);
  Get<IWexaAnalytics>().DeleteData();
  // The key gets an empty JSON array rather than being deleted, so a reader still finds a list.
  Prefs().SetString("events", "[]");
}

void UserSwitcher::RemoveFansData() {
  for (const char* key : {"fan_parties", "fan_timers", "fan_clicker_id"}) {
    Prefs().DeleteKey(key);
  }
}

void UserSwitcher::RemoveRewardTimers() { Prefs().DeleteKey("reward_timers"); }

void UserSwitcher::RemoveDailyChallenge() {
  DataManager& hub = Get<DataManager>();
  // The manager is destroyed while the hub still refers to it; clearing the reference first would
  // leave nothing to call. The two stored keys go as well, so that the old challenge and streak
  // are not loaded again.
  if (hub.dailyChallengeManager) hub.dailyChallengeManager->Destroy();
  hub.dailyChallengeManager = nullptr;
  hub.todaysChallenge = nullptr;
  Prefs().DeleteKey(DailyChallengeManager::kChallengeKey);
  Prefs().DeleteKey(DailyChallengeManager::kStreakKey);
}

// What the old account had not delivered yet must not go out under the new token.
void UserSwitcher::RemoveSocialActions() {
  Prefs().DeleteKey(ActionQueueManager::kStorageKey);
  Prefs().DeleteKey(BattleManager::kStorageKey);
  // The stored queue and the live one are separate copies, so clearing only one would leave old
  // actions in the other. The queue may not exist yet, hence the lookup with a test.
  if (const auto queue = Find<ActionQueueManager>()) queue->Clear();
  if (const auto battles = Get<DataManager>().battleManager) battles->Clear();
}

void UserSwitcher::UpdateProgressionSystem(const Userdata& user) {
  Get<DataManager>().progressionManager->LoadNewDataForFeature(&user);
}

void UserSwitcher::UpdateSocialPanels(const QueueResponse& social) {
  DataManager& hub = Get<DataManager>();
  // A failure in the social part is logged and goes no further, so the remaining steps of the
  // restore still run.
  try {
    Get<LogicServices>().InitSocialManagers(false);
    // The managers are set up just above, and without a friends manager neither friends nor gifts
    // are loaded.
    if (!hub.friendsManager) return;
    UpdateSocialFriends(social);
    UpdateSocialGifts(social);
  } catch (const std::exception& error) {
    AppLog::ToFirebase(*this, error);
  }
}

void UserSwitcher::UpdateSocialFriends(const QueueResponse& social) {
  Get<DataManager>().friendsManager->LoadNewDataForFeature(FriendsShareOf(social));
}

void UserSwitcher::UpdateSocialGifts(const QueueResponse& social) {
  Get<DataManager>().GiftManager->LoadNewDataForFeature(GiftsShareOf(social));
}

// Gives the download of the events' pictures, which goes on after the call.
Task<> UserSwitcher::UpdateFeatures(const UserRecoveryConnection& answer) {
  DataManager& hub = Get<DataManager>();
  // For an account at or above this level CheckRestorable has required the promotions, which is
  // what allows the plain dereference below. With an unlock level of 20, an account with 19
  // discoballs skips the block and may come without them.
  if (answer.User.discoballs >= hub.GetPromotionsUnlockLevel()) {
    hub.OnPromotionsUnlocked();
    hub.promotionInstance->LoadPromotionsForNextSession(*answer.Promotions);
  }
  Get<LogicServices>().InitDailyChallengeManager();
  // With tournaments locked there is nothing to download, so the caller gets an empty task.
  if (!hub.IsFeatureUnlocked(FEATURES::TOURNAMENTS)) return {};
  return hub.tournamentInstance->LoadTournamentsForNextSession(answer.Tournaments);
}

void UserSwitcher::UpdateStoredLists(const UserRecoveryConnection& answer) {
  const Userdata& user = answer.User;
  // Scenes, Games and Boosters are dereferenced without a test in this method because
  // CheckRestorable has refused any answer that lacks one of them.
  RewriteStoredList<UserScene>(*this, "user_scenes", [&](auto& scenes) {
    UpdateUserScenes(scenes, *answer.Scenes, user.current_scene, user.scene_progress);
  });
  // UpdateUserGames changes levels and adds no rows, so the games available at this discoball
  // count are set before the list is read.
  Get<SettingsManager>().SetAllAvailableGames(user.discoballs);
  RewriteStoredList<Game>(*this, "user_games",
                          [&](auto& games) { UpdateUserGames(games, *answer.Games); });
  RewriteStoredList<GameBooster>(*this, "game_boosters", [&](auto& boosters) {
    UpdateUserBoosters(boosters, *answer.Boosters, user.discoballs);
  });
}

void UserSwitcher::UpdateUserCards(const std::vector<UserCardsAmountDto>& cards) {
  // An empty list means that the answer brought no cards, and the amounts on the device stay as
  // they are.
  if (!cards.empty()) Get<DataManager>().CardManagerInstance->LoadNewDataForFeature(cards);
}

void UserSwitcher::UpdateUserOnboardings(const Userdata& user) {
  if (user.platform_mode == PLATFORM_MODE::VIP) {
    Prefs().SetInt("onboarding_vip", 1);
  } else {
    // Deleting the key matters as much as setting it: otherwise a VIP mark from the old account
    // would stay with the new one.
    Prefs().DeleteKey("onboarding_vip");
  }
  if (user.current_scene > kFirstPartyId) {
    Prefs().SetInt("fans_onboarding", FANS_ONBOARDING::CLEAR_FANS_ONBOARDING);
  }
  UpdateUserCardPacks(user);
}

void UserSwitcher::UpdateUserCardPacks(const Userdata& user) {
  // The comparison is strict: 30 cards leave the counter as it was, and 31 set it to 2.
  if (user.total_cards > kCardsPlayedInPackOnboarding) {
    Prefs().SetInt("pack_counter", kPackOnboardingDone);
  }
  // An account below this many cards starts a full wait from now, whatever was left of an earlier
  // one. With a duration of 600 seconds, the next card comes ten minutes after the restore.
  if (user.cards < Get<SettingsManager>().GetUserSettings().first_pack_timer) {
    const DateTime nextCard = Clock().Now().AddSeconds(Get<DataManager>().getRestoreDuration());
    Prefs().SetString("next_card_at", nextCard.ToIso());
  }
}

void UserSwitcher::UpdateUserDailyChallenge(const UserDailyChallengeDto& copy) {
  const Ref<DailyChallengeManager> manager = Get<DataManager>().dailyChallengeManager;
  // The manager can still be missing after UpdateFeatures, and the server's copy is then dropped.
  if (!manager) return;
  // The server's copy is turned into a challenge and a streak with the help of the device's
  // rewards pool, and both are handed over together.
  const auto [challenge, streak] =
      UserDailyChallengeDto::UserDtoToChallengeDto(copy, DailyChallengeRewardsPool(*this));
  manager->LoadFeatureForNextSession(challenge, streak);
}

void UserSwitcher::UpdateUserDecks(const std::vector<int>& deckIds) {
  // Called for an empty list too, unlike the cards.
  Get<DataManager>().deckManagerInstance->LoadNewDataForFeature(deckIds);
}

void UserSwitcher::RemoveActiveUserExperiments() {
  Get<DataManager>().ExperimentService->ClearActiveExperiments();
}

}  // namespace mm
