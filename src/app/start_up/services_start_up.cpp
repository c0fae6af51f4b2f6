/*
 * Makes the services behind the game's logic and hangs them on the DataManager, the hub through
 * which they are reached. InitLogicServices runs the steps in an order that matters, since later
 * services are built from earlier ones: analytics comes before whatever reports to it, and the
 * settings, mode, tournaments and store before the VIP board. OnDataManagerReady then drops what
 * was read ahead for the start-up. The steps for the daily challenge, the social services and the
 * board test their own conditions, and leave the hub as it is when these do not hold.
 */
#include "app/start_up/services_start_up.h"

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
#include "core/analytics/preference_snapshot.h"
#include "core/data/data_manager.h"
#include "core/data/data_mode_manager.h"
#include "core/data/stored_documents_read_ahead.h"
#include "core/settings/experiment_service.h"
#include "core/settings/platform_settings.h"
#include "core/settings/settings_manager.h"
#include "engine/core/app.h"
#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"
#include "home/audio/music_manager.h"
#include "home/timers/next_day_timer.h"
#include "hosting/flow/game_manager.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "meta/events/leaderboard/leaderboard.h"
#include "meta/events/promotions/promotion_manager.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/parties/badges/profile_badge_service.h"
#include "meta/parties/chat/onboarding_chat_scene_manager.h"
#include "meta/parties/fans/party_fans_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "meta/vip_board/board_service.h"
#include "shop/ads/ads_manager.h"
#include "shop/store/store_service.h"
#include "social/battles/battle_manager.h"
#include "social/friends/friends_manager.h"
#include "social/gifts/gift_manager.h"
#include "social/queue/action_queue_manager.h"

namespace mm {

// Looked up on the stage at each call and returned as a reference, so the DataManager must be on
// the stage before any step here runs.
DataManager& ServicesStartUp::Hub() const { return _stage.Get<DataManager>(); }

void ServicesStartUp::InitLogicServices() {
  // The parties' rules start nothing when made and work on the stored list alone, so they come
  // first: every step below may reach them through the hub.
  Hub().partyScenes = _stage.Get<SceneDataManager>();
  // This sets the hub's analytics instance, which the progression, store, deck and battle steps
  // dereference without a test, so it has to precede them.
  StartAnalytics();
  InitTimers();
  InitProgressionManager();
  Hub().StartUserAuth();
  StartInstances();
  // Without the tutorial's exception, the social services are made here only for a player who has
  // unlocked them.
  InitSocialManagers(false);
}

void ServicesStartUp::CheckForUnlockScene() {
  _stage.Get<SceneDataManager>().CheckForUnlockScene();
}

// Either read-ahead may be absent, so both are looked for with Find and tested, while the music
// manager is required.
void ServicesStartUp::OnDataManagerReady() {
  // What the start-up has not read by now has changed since, or is read later as it is.
  if (const Ref<StoredDocumentsReadAhead> ahead = _stage.Find<StoredDocumentsReadAhead>()) {
    ahead->Destroy();
  }
  if (const Ref<PreferenceSnapshotReadAhead> ahead = _stage.Find<PreferenceSnapshotReadAhead>()) {
    ahead->Destroy();
  }
  _stage.Get<MusicManager>().OnDataManagerReady();
  // A first run opens with the onboarding chat once the splash's poll next sees the data ready,
  // up to a tenth of a second later: a worker finds the chat's pictures meanwhile, which its first
  // frame read on the main thread.
  if (Hub().getOnboardingState() == 0)
    Hub().Pictures().FindAhead(OnboardingChatSceneManager::PictureFolders());
}

// The hub listens for changed user data before Appsflyer and the experiments are made, so a change
// that they cause is already saved through saveServerUpdate.
void ServicesStartUp::StartAnalytics() {
  DataManager& hub = Hub();
  hub.SetRetentionFlags();
  hub.wexaAnalyticsInstance = hub.Make<WexaAnalyticsEventsManager>();
  hub.Application().Provide<IWexaAnalytics>(*hub.wexaAnalyticsInstance);
  hub.wexaAnalyticsInstance->UserDataUpdated.Subscribe(hub, &DataManager::saveServerUpdate);
  hub._appsflyer = hub.Make<Appsflyer>(*hub.wexaAnalyticsInstance);
  hub.ExperimentService = hub.Make<mm::ExperimentService>();
}

void ServicesStartUp::InitTimers() {
  DataManager& hub = Hub();
  // The timer is not kept on the hub; its only tie to it here is this subscription.
  hub.Make<NextDayTimer>().OnTimerEnded.Subscribe(hub, &DataManager::OnNextDayTimerEnded);
}

void ServicesStartUp::InitProgressionManager() {
  DataManager& hub = Hub();
  ProgressionManager& progression = hub.Make<ProgressionManager>(*hub.wexaAnalyticsInstance);
  // Both fields refer to the same object, one as the manager and one for those who ask about
  // feature progress. They must be set together, as must the pairs for cards, leaderboard,
  // tournaments and promotions in StartInstances.
  hub.progressionManager = progression;
  hub.featureProgress = progression;
}

// Fills the hub's fields from top to bottom, and the later lines read what the earlier ones set.
// Before moving a line, check which fields it and the helpers called near the end dereference.
void ServicesStartUp::StartInstances() {
  DataManager& hub = Hub();
  hub.Auth();
  hub.miniGames = hub.Get<GameManager>();
  CardManager& cards = hub.Get<CardManager>();
  hub.CardManagerInstance = cards;
  hub.cardStock = cards;
  hub.Get<FirebaseModule>();
  hub.Get<SmartlookManager>();
  hub.facebookModuleInstance = hub.Get<FacebookModule>();
  hub.appleModuleInstance = hub.Get<AppleModule>();
  hub.modeManagerInstance = hub.Get<DataModeManager>();
  Leaderboard& leaderboard = hub.Get<Leaderboard>();
  hub.leaderboardInstance = leaderboard;
  hub.leaderboard = leaderboard;

  // Dereferenced without a test, so the settings must be on the hub by now. The store, the badges
  // and the daily challenge are all built from them.
  const SettingsManager& settings = *hub.settingsManagerInstance;
  hub.StoreService = hub.Make<mm::StoreService>(
      settings.GetAllStoreItems(), hub.GetDefaultPackSize(), *hub.wexaAnalyticsInstance);
  hub.partyFansInstance = hub.Get<PartyFansManager>();
  TournamentManager& tournaments = hub.Get<TournamentManager>();
  hub.tournamentInstance = tournaments;
  hub.tournaments = tournaments;
  PromotionManager& promotions = hub.Get<PromotionManager>();
  hub.promotionInstance = promotions;
  hub.promotions = promotions;
  hub.deckManagerInstance = hub.Make<DeckManager>(*hub.wexaAnalyticsInstance);
  hub.profileBadgeService = hub.Make<ProfileBadgeService>(settings.GetBadgeSettings());
  hub.AdsManager = hub.Make<mm::AdsManager>();
  InitDailyChallengeManager();
  InitRewardTimersManager();
  hub.leaderboardInstance->getLeaderboardData();
  // Needs the mode manager, the tournaments and the store from the lines above.
  StartVipBoard();
  hub.StoreService->HandleItemPurchaseComplete.Subscribe(hub, &DataManager::OnItemPurchaseComplete);
}

// Can be called again, for instance after the feature is unlocked. While it is locked nothing
// changes; otherwise a new manager takes the old one's place, and both hub fields must move to it,
// since the old one is destroyed.
void ServicesStartUp::InitDailyChallengeManager() {
  DataManager& hub = Hub();
  if (!hub.IsFeatureUnlocked(FEATURES::DAILY_CHALLENGE)) return;
  // Its subscriptions and countdowns end with it, so only the new one reacts to levels.
  if (hub.dailyChallengeManager) hub.dailyChallengeManager->Destroy();
  DailyChallengeManager& challenges = hub.Make<DailyChallengeManager>(
      hub.settingsManagerInstance->GetUserSettings().dailyChallengeFixedTimes,
      *hub.wexaAnalyticsInstance);
  hub.dailyChallengeManager = challenges;
  hub.todaysChallenge = challenges;
}

// Unlike the daily challenge, this waits for no feature to be unlocked.
void ServicesStartUp::InitRewardTimersManager() {
  DataManager& hub = Hub();
  hub.rewardTimersManager = &hub.Make<RewardTimersManager>();
}

void ServicesStartUp::InitSocialManagers(bool isTutorial) {
  DataManager& hub = Hub();
  // The friends manager doubles as the mark that this was done, so a second call makes nothing
  // twice. With the feature locked, a call with false returns and a call with true makes the
  // services; after that either call returns here.
  if (hub.friendsManager || (!isTutorial && !hub.IsFeatureUnlocked(FEATURES::FRIENDZONE))) return;
  FriendsManager& friends = hub.Make<FriendsManager>();
  BattleManager& battles = hub.Make<BattleManager>(*hub.wexaAnalyticsInstance);
  hub.friendsManager = friends;
  hub.friendLookup = friends;
  hub.battleManager = battles;
  hub.battleRounds = battles;
  hub.GiftManager = hub.Make<mm::GiftManager>(*hub.wexaAnalyticsInstance);
  hub.actionQueueManager = hub.Get<ActionQueueManager>();
}

void ServicesStartUp::StartVipBoard() {
  DataManager& hub = Hub();
  // The board exists only in VIP mode and is made once: a set boardService ends any later call.
  // The mode manager is read first, so it must already be on the hub.
  if (hub.modeManagerInstance->GetCurrentMode() != PlatformMode::VIP || hub.boardService) return;
  hub.boardService = hub.Make<BoardService>(hub.settingsManagerInstance->GetBoardSettings());
  hub.boardService->HandleVipCardsAdded.Subscribe(hub, &DataManager::OnVipCardsAdded);
  // The tournaments are told to listen only once the board service is on the hub and its added
  // cards are subscribed to.
  TournamentManager& tournaments = *hub.tournamentInstance;
  tournaments.AddBoardListeners();
  tournaments.SubscribeToVipLeaderboard();
  // There may be no VIP tournament, and then the hub keeps the board id it has.
  if (const auto vip = tournaments.GetVipTournament()) hub.UpdateBoardId(vip->boardId);
  // The board's items are not among the settings' store items from which the store was made, so
  // they are handed to it here.
  hub.StoreService->InsertNonStoreItemsList(hub.boardService->AllStoreItems());
}

}  // namespace mm
