#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/userdata.h"
#include "core/settings/consts.h"
#include "engine/core/object.h"

namespace mm {

class AppleModule;
class BattleManager;
class CardManager;
class DailyChallenge;
class DailyChallengeManager;
class DataModeManager;
class ExperimentService;
class FacebookModule;
class FriendsManager;
class GiftManager;
class IActionQueue;
class IAdsManager;
class IAttribution;
class IBattleRounds;
class IBoardService;
class ICardStock;
class IDeckManager;
class IFeatureProgress;
class IFriendLookup;
class ILeaderboard;
class IMiniGames;
class IPartyScenes;
class IPromotions;
class IRewardTimers;
class IStoreService;
class ITournaments;
class ITodaysChallenge;
class IWexaAnalytics;
class Leaderboard;
class PartyFansManager;
class ProfileBadgeService;
class ProgressionManager;
class PromotionManager;
class SettingsManager;
class TournamentManager;
enum class AdType;
struct AdInfo;
struct AvailableTaskList;
struct Card;
struct CardDto;
struct CardProgression;
struct Game;
struct GameBooster;
struct GameCard;
struct GameProgression;
struct GiftBox;
struct Pack;
struct PartyTask;
struct PlayerRank;
struct Promotion;
struct Reward;
struct RunningBattle;
struct SocialUser;
struct StoreItem;
struct TasksProgress;
struct UserScene;

// The data hub: the player's profile, the logic services and the app-wide events. Screens and
// services reach shared state through it instead of through one another. Every change of the
// profile is made in memory and in the preferences in the same step. The hub checks no amounts
// and records no transactions: both are the caller's job.
class DataManager : public Object {
 public:
  // The services, which the app's start-up makes (`LogicServices`), kept until the app ends.
  Ref<SettingsManager> settingsManagerInstance;
  Ref<IWexaAnalytics> wexaAnalyticsInstance;
  Ref<mm::ExperimentService> ExperimentService;
  Ref<ProgressionManager> progressionManager;
  Ref<CardManager> CardManagerInstance;
  Ref<FacebookModule> facebookModuleInstance;
  Ref<AppleModule> appleModuleInstance;
  Ref<DataModeManager> modeManagerInstance;
  Ref<Leaderboard> leaderboardInstance;
  Ref<IStoreService> StoreService;
  Ref<PartyFansManager> partyFansInstance;
  Ref<TournamentManager> tournamentInstance;
  Ref<PromotionManager> promotionInstance;
  Ref<IDeckManager> deckManagerInstance;
  Ref<ProfileBadgeService> profileBadgeService;
  Ref<IAdsManager> AdsManager;
  // The same services as the card and progression handles, as the hub's own facades reach them.
  Ref<ICardStock> cardStock;
  Ref<IFeatureProgress> featureProgress;
  // The parties, which the hub reaches only by interface.
  Ref<IPartyScenes> partyScenes;
  // The game manager, as the hub's facades for the mini-games and levels reach it.
  Ref<IMiniGames> miniGames;
  // The live events, as the hub's own facades reach them.
  Ref<ITournaments> tournaments;
  Ref<IPromotions> promotions;
  Ref<ILeaderboard> leaderboard;
  IRewardTimers* rewardTimersManager = nullptr;
  Ref<IAttribution> _appsflyer;
  // Empty until their feature is unlocked or, for the board, the mode becomes VIP.
  Ref<DailyChallengeManager> dailyChallengeManager;
  // The same service, as the hub's own facades read it.
  Ref<ITodaysChallenge> todaysChallenge;
  Ref<IBoardService> boardService;
  Ref<FriendsManager> friendsManager;
  Ref<BattleManager> battleManager;
  // The same two services, as the hub's own facades for a level reach them.
  Ref<IFriendLookup> friendLookup;
  Ref<IBattleRounds> battleRounds;
  Ref<mm::GiftManager> GiftManager;
  Ref<IActionQueue> actionQueueManager;

  Event<bool, bool, bool> handlefacebookLoggedIn;  // ok, userHasUpdated, hasConnectionGift
  Event<bool> handlefacebookLoggedOut;             // ok
  Event<bool, bool> handleAppleLoggedIn;           // ok, userHasUpdated
  Event<bool> handleAppleLoggedOut;                // ok
  Event<> HandleNextDayTimerEnded;
  Event<> HandleShopRefreshData;
  Event<int> OnSceneComplete;           // sceneID
  Event<int> OnDiscoballsAdded;         // the new total
  Event<int, bool> OnDiceAmountUpdate;  // the new total, fromGiftBag
  Event<int, int> OnCashUpdate;         // old cash, new cash; raised before it is stored
  Event<int, int> HandleUserLevelUp;    // level, progress
  Event<int> HandleClaimedFans;         // amount
  Event<const GameCard&> HandleGameLevelStart;
  // isSuccessful, gameID, level, cardType, discoballs, gameMode
  Event<bool, int, int, int, int, int> HandleGameLevelEnd;
  Event<int> HandlePlayOnLevel;                          // playId
  Event<bool, const StoreItem*> handlePurchaseComplete;  // result, the item or null
  Event<int> DailyChallengeStateChanged;                 // a DAILY_CHALLENGE_STATUS
  // An experiment gave the player do-overs of failed levels: the level flow counts from 0.
  Event<> FailLevelDoOversGranted;
  // battleOpponentId, isCompleted, userResult, gameId
  Event<int, bool, BATTLE_RESULT, int> OnRunningBattleEnded;
  Event<int, FRIEND_STATUS> OnFriendStateChanged;  // userId, newStatus
  Event<int> OnNewDeckUnlocked;                    // deckId
  Event<FEATURES> OnNewFeatureUnlocked;
  Event<int> OnCardTypeUpdate;                         // a CARD_TYPE
  Event<const std::vector<bool>&> OnFriendZoneUpdate;  // changed, by SOCIAL_SECTION

  void InvokeShopRefreshData();
  void InvokeSceneComplete(int sceneID);
  void InvokeUserLevelUpEvent(int level, int progress);
  void InvokeClaimedFans(int amount);
  void InvokeGameLevelStart(const GameCard& card);
  void InvokeGameLevelEnd(bool isSuccessful, int gameID, int level, int cardType, int discoballs,
                          int gameMode);
  void InvokeGameLevelPlayOn(int playId);
  void InvokeDailyChallengeStateChanged(int newStatus);
  void InvokeRunningBattleEnded(int battleOpponentId, bool isCompleted, BATTLE_RESULT userResult,
                                int gameId);
  void InvokeFriendStateChanged(int userId, FRIEND_STATUS newStatus);
  void InvokeNewDeckUnlocked(int deckId);
  void InvokeNewFeatureUnlockedEvent(FEATURES featureId);
  void InvokeFriendZoneUpdate(const std::vector<bool>& changedSections);

  // Start-up. False when the app has no settings to run on.
  Task<bool> InitManager();
  Task<> WaitForStartUpDownloads(Task<> downloads);
  // The start-up's own steps, which the app's `LogicServices` take in their turn.
  void SetRetentionFlags();
  void StartUserAuth();
  // Starts the session and loads the profile.
  void Auth();
  void OnNextDayTimerEnded();
  // Stores what the server owns of the profile, and reloads the rest from the preferences.
  void saveServerUpdate(const Userdata& user);

  Userdata& UserData() { return _currentUserData; }
  int LastDiscoballsRewardAmount() const { return _lastDiscoballsRewardAmount; }

  // Balances.
  void addCash(int amount);
  void setCash(int amount);
  void AddBankedCash(int cash);
  void UpdateBankedCash();
  void ClaimBankedCash(int amount);
  void addStars(int amount);
  void setStars(int amount);
  void addDiscoballs(int amount);
  void setDiscoballs(int amount);
  void addCards(int amount);
  void setCards(int amount);
  void addCard(int type, int amount);
  void addCard(CARD_TYPE type, int amount);
  void incrementPlayedCards();
  void AddDice(int amount, bool fromGiftBag = false);
  void SetDice(int amount, bool fromGiftBag = false);
  void UseRollDice();
  void OnVipCardsAdded(int amount);

  // The rest of the profile.
  void SetCurrentCardType(CARD_TYPE type);
  void SetCurrentDeck(int deckId);
  void UpdateBoardId(std::optional<int> boardId);
  void SetNewBoard(int boardId);
  void SetCurrentSpot(int currentSpotId);
  void setCurrentScene(int scene_id);
  void setSceneProgress(float scene_progress);
  int getOnboardingState() const { return _currentUserData.onboarding_state; }
  void nextOnboarding();
  void SetProgressLevel(int level);
  const std::vector<int>& getUserSettings() const { return _currentUserData.settings; }
  void toggleNotificationSetting();
  void toggleMusicSetting();
  void toggleSfxSetting();
  void toggleHapticSetting();
  void setUserName(const std::string& newName);
  void SetUserChangedNameFlag();
  bool GetUserChangedNameFlag() const;
  void IncrementLeaderboardVisits();
  bool PromptUsernameUpdate() const;
  void setAvatarImage(const std::string& avatar_url);
  void SetBadgeId(int badge_id);
  void setWeeklyStreak(int streak);
  bool IsPromotionsUnlocked() const;
  void OnPromotionsUnlocked();

  // Account links and outside services.
  void connectToFacebook();
  void disconnectFromFacebook();
  void SuccessfulFacebookLogin(bool userHasUpdated, bool hasConnectionGift);
  void failedFacebookLogin();
  void sucessfulFacebookLogout();
  void failedFacebookLout();
  void SuccessfulAppleLogin(bool userHasUpdated);
  void FailedAppleLogin();
  void SuccessfulAppleLogout();
  void FailedAppleLout();
  void openStoreLink();
  void PartnersImpressionSuccessEvent(AdType adType, const AdInfo& adInfo);
  void sendNotificationReceived(const std::string& message);
  void setPushToken(const std::string& token);
  // Screen views are not recorded at present.
  void sendScreenEvent(int current_screen_id, int origin_screen_id, bool parse = true);

  // Purchases. The result arrives through handlePurchaseComplete, after the crediting.
  void BuyStoreItem(const std::string& storeKey, const Promotion* promotion = nullptr);
  void OnItemPurchaseComplete(bool result, const StoreItem* item, int promotionId);
  void UpdateUserDataOnIAPPurchase(const StoreItem& item);

  // Settings.
  int GetCardsAmountReturn() const;
  int GetDefaultPackSize() const;
  int GetConnectionGiftId() const;
  int GetPromotionsUnlockLevel() const;
  int getRestoreDuration() const;
  int getPackRefillCost() const;
  std::optional<Pack> getPackById(int pack_id) const;
  int GetLastAvailableScene() const;
  int GetLastPrefabId() const;
  bool GetBundleDownloadStatus(int scene_id) const;
  Reward GetMajorUpdateGift() const;
  GiftBox getGiftBySceneId(int scene_id) const;

  // The daily challenge. Today's, while it is unlocked and under way; else null.
  const DailyChallenge* OngoingDailyChallenge() const;
  // Whether a won level has counted toward a challenge: one under way, or won and not yet claimed.
  bool HasDailyChallengeReward() const;
  // The game of the challenge's next level; 0 when it has none.
  int GetDailyChallengeNextGame() const;

  // Progression, tournaments and the leaderboard.
  int GetFeatureUnlockLevel(FEATURES feature) const;
  // The player level whose completion unlocks a feature, and the name that it shows for it.
  struct FeatureUnlock {
    std::string featureName;
    int level = 0;
  };
  // None when no level unlocks it.
  std::optional<FeatureUnlock> GetFeatureUnlock(FEATURES feature) const;
  bool IsFeatureUnlocked(FEATURES feature) const;
  void OnFeatureUnlocked(FEATURES feature);
  std::optional<Reward> GetCurrentReward(int tournamentId) const;
  void ClaimReward(int tournamentId);
  int GetRewardMaxProgress(int tournamentId, int milestoneId = -1) const;
  int GetRewardCurrentProgress(int tournamentId) const;
  void TournamentManagerLoadComplete();
  // What the level just won added to each event, by the event's icon, for the win screen.
  const std::map<std::string, int>& GetTournamentLevelEndIcons() const;
  // What the level just won put into the piggy bank, by its icon; empty while it is full.
  std::map<std::string, int> GetBankedPromotionLevelEndIcons();
  void getLeaderboardData();
  std::vector<PlayerRank> getLeaderboardByGlobal() const;
  std::vector<PlayerRank> getLeaderboardByCountry() const;
  std::vector<PlayerRank> getLeaderboardByFriends() const;
  Task<> UpdateLeaderboardOnFbLogin();

  // Parties, their tasks and gift boxes.
  std::vector<UserScene> getSceneOrder() const;
  std::optional<UserScene> getSceneById(int scene_id) const;
  std::vector<PartyTask> getTasksBySceneId(int scene_id) const;
  AvailableTaskList GetAvailableTasks(int scene_id) const;
  TasksProgress getTasksProgressBySceneId(int scene_id) const;
  void SetSeenTask(int sceneID, int taskOrder);
  void BuildTask(int scene_id, int task_order);
  int GetTaskConfigById(int scene_id, int task_order) const;
  bool UpgradeTask(int scene_id, int task_order, int upgrade_order);
  void StartVipBreakForScene(int sceneId);
  void RemoveVipBreakTillSceneId(int sceneId);
  void unlockNextScene();
  int ForceBuildAll(int sceneID);
  int GetFinishPartyCashReward(int sceneID) const;
  // What a won level pays in cash in that party, before the difficulty; 0 for no party.
  int GetSceneRewardBase(int sceneID) const;
  int GetLastAvailableSceneIdByUserData() const;
  void changeCurrentScene(int scene_id);
  GiftBox getGiftBoxById(int gift_id) const;
  void claimGiftBox(int giftID, bool isIAP = false);
  void ClaimGiftBoxes(int GiftSource, int giftAmount, bool isIAP = false);

  // Mini-games and levels.
  // Spends a play card and starts its level; nothing when the player has no card.
  std::optional<GameCard> StartGameCard();
  int UseCard();
  int getPlayOnCost() const;
  int GetMaxGameLevel() const;
  int GetDiscoPrizeByLevel(int level) const;
  int GetDiscoBallsByLevelDifficulty(int gameId, int gldLevel) const;
  int GetStarsByLevelDifficulty(int gameId, int gldLevel) const;
  LEVEL_DIFFICULTY GetCurrentLevelDifficulty(int gameId, int gldLevel, bool backdoor) const;
  int GetCashRewardAmountForLevel(int sceneID, int cardType, int gameId, int gldLevel) const;
  std::optional<Game> getGameById(int game_id) const;
  std::vector<Game> getAllGames() const;
  std::vector<Game> GetAvailableUserGames() const;
  std::vector<Game> GetAvailableGamesByDiscoballs(int discoballs) const;
  bool isNewGameAvailable() const;
  std::optional<Game> claimNewGame();
  GameProgression& getGameProgression() const;
  const GameCard& GetGameCardForHome() const;
  bool ShowGameProgressSlider() const;
  std::optional<GameBooster> getGameBoosterById(int boosterId, int gameId) const;
  std::vector<GameBooster> GetAllOpenGameBoosters() const;
  void useBooster(int booster_id);
  void buyBooster(int booster_id);
  void incrementBoosterStatus(int booster_id);
  void StartSocialBattle();
  void FailSocialBattle();

  // A friend challenge's round, told to the battle service. Each gives the battle as it stands
  // after the round, or null when none runs against that friend.
  std::shared_ptr<RunningBattle> EndGameBattle(int opponentId, bool isSuccessful, int gldLevel,
                                               int movesLeft);
  void QuitGameBattle(int opponentId);
  void UseBattlePlayOn(int opponentId, bool reviveOnSecondScreen);
  void UseBattlePlayOnFromAd(int opponentId);
  // The friend's latest record; none when that player is no friend.
  std::optional<SocialUser> GetFriendByUserId(int userId) const;

  // Cards.
  std::optional<CardDto> getCardByType(int type) const;  // The tier's settings.
  std::optional<Card> GetCardByType(int type) const;     // The player's stock of it.
  std::vector<Card> GetUserCards() const;
  bool IsCardTypeAvailable(CARD_TYPE type) const;
  float getNextPackTimeEpoch() const;
  int BuyDefaultPack();
  void ClaimUnlimitedCardsForOnboarding();
  // Whether the level under way was started in an unlimited-cards period.
  bool IsPlayedUnlimitedCard() const;
  // The rung of the game ladder that the player has reached and not yet been given.
  std::optional<CardProgression> GetAvailableGameProgression(const Userdata& userData) const;

 protected:
  void OnCreate() override;
  void OnPause(bool paused) override;

 private:
  void StartSession();
  void FacebookDeckUnlock();
  void SuccessfulStorePurchase(const StoreItem& item);

  Userdata _currentUserData;
  std::optional<DateTime> _sessionPause;
  int _lastDiscoballsRewardAmount = 0;
};

}  // namespace mm
