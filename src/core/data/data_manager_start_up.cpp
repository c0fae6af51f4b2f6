// How the data hub comes to life. The order matters: a service may use those made before it.

#include "account/apple_module.h"
#include "account/facebook_module.h"
#include "account/partners/appsflyer.h"
#include "account/partners/firebase_module.h"
#include "account/partners/smartlook_manager.h"
#include "cards/decks/deck_manager.h"
#include "cards/progression/progression_manager.h"
#include "cards/reward_timers/reward_timers_manager.h"
#include "cards/tiers/card_manager.h"
#include "core/analytics/events_manager.h"
#include "core/data/data_manager.h"
#include "core/data/data_mode_manager.h"
#include "core/data/user_auth.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/app_version_manager.h"
#include "core/settings/experiment_service.h"
#include "core/settings/platform_settings.h"
#include "core/settings/settings_manager.h"
#include "engine/core/app.h"
#include "home/timers/next_day_timer.h"
#include "hosting/flow/game_manager.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "meta/events/leaderboard/leaderboard.h"
#include "meta/events/promotions/promotion_manager.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/parties/badges/profile_badge_service.h"
#include "meta/parties/fans/party_fans_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "meta/vip_board/board_service.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "shop/ads/ads_manager.h"
#include "shop/store/store_service.h"
#include "social/battles/battle_manager.h"
#include "social/friends/friends_manager.h"
#include "social/gifts/gift_manager.h"
#include "social/queue/action_queue_manager.h"

namespace mm {
namespace {

// An absence this long starts a new analytics session.
constexpr double kSessionPauseSeconds = 10 * 60;

// The splash waits no longer for the party downloads: what has not come by then is fetched while
// the player plays, as after an offline start.
constexpr double kStartUpDownloadSeconds = 6;

// The day of installing counts as day 1.
constexpr int kDaysToDay2 = 1;
constexpr int kDaysToDay7 = 6;

}  // namespace

void DataManager::OnCreate() { settingsManagerInstance = Get<SettingsManager>(); }

Task<bool> DataManager::InitManager() {
  AppVersionManager::Init(*this);
  if (!co_await settingsManagerInstance->LoadSettings()) co_return false;
  InitLogicServices();
  co_await WaitForStartUpDownloads(settingsManagerInstance->InitAssetBundleSettings());
  Get<SceneDataManager>().CheckForUnlockScene();
  co_return true;
}

Task<> DataManager::WaitForStartUpDownloads(Task<> downloads) {
  const double deadline = Time().unscaledNow + kStartUpDownloadSeconds;
  co_await WaitUntil([&] { return downloads.await_ready() || Time().unscaledNow >= deadline; });
  if (!downloads.await_ready()) WexaLogger::Log(*this, "Starting without the party downloads");
}

void DataManager::InitLogicServices() {
  StartAnalytics();
  InitTimers();
  InitProgressionManager();
  StartUserAuth();
  StartInstances();
  InitSocialManagers(false);
}

void DataManager::StartAnalytics() {
  SetRetentionFlags();
  wexaAnalyticsInstance = Make<WexaAnalyticsEventsManager>();
  Application().Provide<IWexaAnalytics>(*wexaAnalyticsInstance);
  wexaAnalyticsInstance->UserDataUpdated.Subscribe(*this, &DataManager::saveServerUpdate);
  _appsflyer = Make<Appsflyer>(*wexaAnalyticsInstance);
  ExperimentService = Make<mm::ExperimentService>();
}

void DataManager::SetRetentionFlags() {
  const auto start = DateTime::Parse(Prefs().GetString("start_date"));
  if (!start) {
    Prefs().SetString("start_date", Clock().Now().ToIso());
    return;
  }
  if (start->Date().AddDays(kDaysToDay2) == Clock().Today()) Prefs().SetInt("retention_day2", 1);
  if (start->Date().AddDays(kDaysToDay7) == Clock().Today()) Prefs().SetInt("retention_day7", 1);
}

void DataManager::InitTimers() {
  Make<NextDayTimer>().OnTimerEnded.Subscribe(*this, &DataManager::OnNextDayTimerEnded);
}

void DataManager::OnNextDayTimerEnded() { HandleNextDayTimerEnded.Raise(); }

void DataManager::InitProgressionManager() {
  progressionManager = Make<ProgressionManager>(*wexaAnalyticsInstance);
}

void DataManager::StartUserAuth() {
  if (Prefs().HasKey("token")) Get<UserAuth>().CheckBlackList();
}

void DataManager::StartSession() {
  wexaAnalyticsInstance->AddAuthEventToStack(settingsManagerInstance->CreatePrefabData());
}

void DataManager::Auth() {
  StartSession();
  _currentUserData = Userdata::get(*this);
  UpdateBankedCash();
}

void DataManager::StartInstances() {
  Auth();
  Get<GameManager>();
  CardManagerInstance = Get<CardManager>();
  Get<FirebaseModule>();
  Get<SmartlookManager>();
  facebookModuleInstance = Get<FacebookModule>();
  appleModuleInstance = Get<AppleModule>();
  modeManagerInstance = Get<DataModeManager>();
  leaderboardInstance = Get<Leaderboard>();

  const SettingsManager& settings = *settingsManagerInstance;
  StoreService = Make<mm::StoreService>(settings.GetAllStoreItems(), GetDefaultPackSize(),
                                        *wexaAnalyticsInstance);
  partyFansInstance = Get<PartyFansManager>();
  tournamentInstance = Get<TournamentManager>();
  promotionInstance = Get<PromotionManager>();
  deckManagerInstance = Make<DeckManager>(*wexaAnalyticsInstance);
  profileBadgeService = Make<ProfileBadgeService>(settings.GetBadgeSettings());
  AdsManager = Make<mm::AdsManager>();
  InitDailyChallengeManager();
  InitRewardTimersManager();
  leaderboardInstance->getLeaderboardData();
  StartVipBoard();
  StoreService->HandleItemPurchaseComplete.Subscribe(*this, &DataManager::OnItemPurchaseComplete);
}

void DataManager::InitDailyChallengeManager() {
  if (!IsFeatureUnlocked(FEATURES::DAILY_CHALLENGE)) return;
  // Its subscriptions and countdowns end with it, so only the new one reacts to levels.
  if (dailyChallengeManager) dailyChallengeManager->Destroy();
  dailyChallengeManager = Make<DailyChallengeManager>(
      settingsManagerInstance->GetUserSettings().dailyChallengeFixedTimes, *wexaAnalyticsInstance);
}

void DataManager::InitRewardTimersManager() { rewardTimersManager = &Make<RewardTimersManager>(); }

void DataManager::InitSocialManagers(bool isTutorial) {
  if (friendsManager || (!isTutorial && !IsFeatureUnlocked(FEATURES::FRIENDZONE))) return;
  friendsManager = Make<FriendsManager>();
  battleManager = Make<BattleManager>(*wexaAnalyticsInstance);
  GiftManager = Make<mm::GiftManager>(*wexaAnalyticsInstance);
  actionQueueManager = Get<ActionQueueManager>();
}

void DataManager::StartVipBoard() {
  if (modeManagerInstance->GetCurrentMode() != PlatformMode::VIP || boardService) return;
  boardService = Make<BoardService>(settingsManagerInstance->GetBoardSettings());
  boardService->HandleVipCardsAdded.Subscribe(*this, &DataManager::OnVipCardsAdded);
  tournamentInstance->AddBoardListeners();
  tournamentInstance->SubscribeToVipLeaderboard();
  if (const auto vip = tournamentInstance->GetVipTournament()) UpdateBoardId(vip->boardId);
  StoreService->InsertNonStoreItemsList(boardService->AllStoreItems());
}

void DataManager::saveServerUpdate(const Userdata& user) {
  Userdata::saveServerData(*this, user);
  _currentUserData = Userdata::get(*this);
  _appsflyer->SetAppsflyerOnServerUpdate();
  StartUserAuth();
}

void DataManager::OnPause(bool paused) {
  if (paused) {
    _sessionPause = Clock().Now();
  } else if (wexaAnalyticsInstance && _sessionPause &&
             Clock().Now() - *_sessionPause >= kSessionPauseSeconds) {
    StartSession();
  }
}

}  // namespace mm
