#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

namespace mm {

class Object;

// The player's profile: a mirror of one preference key per field, and the record that the backend
// exchanges. The static operations work on the preferences alone; to change the running game's
// profile go through DataManager, which keeps both in step.
struct Userdata {
  static constexpr const char* kDefaultName = "PartyPlayer";

  std::string user_id;
  std::string token;
  std::string name;
  int currentLevel = 0;
  int currentCardId = 0;
  int onboarding_state = 0;
  int cash = 0;
  int bankedCash = 0;
  int stars = 0;
  int cards = 0;
  int discoballs = 0;
  int current_scene = 0;
  float scene_progress = 0;
  std::string firebase_token;
  int total_stars = 0;
  int total_cards = 0;
  int played_cards = 0;
  std::string avatar_url;
  int fb_connected = 0;
  int apple_connected = 0;
  std::string country_name;
  std::string country_iso;
  std::string next_card_at;  // Unix milliseconds, in decimal.
  int is_payer = 0;
  int badge_id = 0;
  int total_fans = 0;
  int current_fans = 0;
  int platform_mode = 0;
  int fans_status = 0;
  int weekly_streak = 0;
  int vip_cards = 0;
  int currentDeckId = 0;
  int progressionExperiment = 0;
  int currentDiceAmount = 0;
  int totalDice = 0;
  int currentBoardId = 0;
  int currentBoardSpot = 0;
  int rewardedWatchedAmount = 0;
  int interstitialWatchedAmount = 0;
  int bannerActive = 0;
  std::vector<int> settings;  // The toggles, indexed by USER_SETTINGS; 1 is on.

  // Whether the toggle at a USER_SETTINGS index is on.
  bool IsSettingOn(int index) const;

  void Fields(JsonFields& f) {
    f("user_id", user_id);
    f("token", token);
    f("name", name);
    f("current_level", currentLevel);
    f("current_card_id", currentCardId);
    f("onboarding_state", onboarding_state);
    f("cash", cash);
    f("bankedCash", bankedCash);
    f("stars", stars);
    f("cards", cards);
    f("discoballs", discoballs);
    f("current_scene", current_scene);
    f("scene_progress", scene_progress);
    f("firebase_token", firebase_token);
    f("total_stars", total_stars);
    f("total_cards", total_cards);
    f("played_cards", played_cards);
    f("avatar_url", avatar_url);
    f("fb_connected", fb_connected);
    f("apple_connected", apple_connected);
    f("country_name", country_name);
    f("country_iso", country_iso);
    f("next_card_at", next_card_at);
    f("is_payer", is_payer);
    f("badge_id", badge_id);
    f("total_fans", total_fans);
    f("current_fans", current_fans);
    f("platform_mode", platform_mode);
    f("fans_status", fans_status);
    f("weekly_streak", weekly_streak);
    f("vip_points", vip_cards);
    f("current_deck_id", currentDeckId);
    f("progression_experiment", progressionExperiment);
    f("current_dice_amount", currentDiceAmount);
    f("total_dice", totalDice);
    f("current_board_id", currentBoardId);
    f("current_board_tile", currentBoardSpot);
    f("rewarded_watched_amount", rewardedWatchedAmount);
    f("interstitial_watched_amount", interstitialWatchedAmount);
    f("banner_active", bannerActive);
    f("settings", settings);
  }

  static Userdata get(const Object& context);
  // The same with `next_card_at` left empty where no date is stored, for `get` gives it the time
  // of reading: what the preferences hold alone, which a reader may keep while they hold it.
  static Userdata getStored(const Object& context);
  // Gives an empty `next_card_at` the time of reading, as `get` does.
  static void dateNextCard(const Object& context, Userdata& user);
  // The keys that `getStored` reads, which live as long as the program.
  static std::vector<std::string_view> storedKeys();
  // One stored number of the profile, read alone: `get` reads every field, the stored settings
  // and the next card's date with them.
  static int getNumber(const Object& context, int Userdata::* member);
  // Stores another account's whole profile, leaving the keys that belong to this device.
  static void save(const Object& context, const Userdata& user);
  // Stores only what the server owns: id, name, token, avatar and country.
  static void saveServerData(const Object& context, const Userdata& user);

  static void setCash(const Object& context, int amount);
  static void setBankedCash(const Object& context, int amount);
  static void setNextOnboarding(const Object& context, int state);
  static void setStars(const Object& context, int amount);
  static void setCards(const Object& context, int amount);
  static void setDiscoballs(const Object& context, int amount);
  static void setCurrentScene(const Object& context, int scene_id);
  static void setSceneProgress(const Object& context, float progress);
  static void setTotalStars(const Object& context, int amount);
  static void setTotalCards(const Object& context, int amount);
  static void setPlayedCards(const Object& context, int amount);
  static void setCurrentCardId(const Object& context, int cardId);
  static void setUserName(const Object& context, const std::string& new_name);
  static void setUserPayer(const Object& context, int payer_status);
  static void setVipCards(const Object& context, int amount);
  static void setProgressLevel(const Object& context, int level);
  static void SetCurrentDeck(const Object& context, int deckId);
  static void SetCurrentDiceAmount(const Object& context, int diceAmount);
  static void SetTotalDice(const Object& context, int diceAmount);
  static void SetCurrentBoardSpot(const Object& context, int boardSpot);
  static void SetCurrentBoardId(const Object& context, int boardId);
  static void SetBannerActive(const Object& context, int active);
  static void setUserSettings(const Object& context, const std::vector<int>& toggles);
  static void setAvatarUrl(const Object& context, const std::string& url);
  // Clamped to the last configured badge.
  static void setBadgeId(const Object& context, int id);
  // Keeps and returns the larger of the stored and the given streak.
  static int setWeeklyStreak(const Object& context, int streak);

  static void IncrementRewardedWatchedAmount(const Object& context);
  static void IncrementInterstitialWatchedAmount(const Object& context);
  static void ResetAdsMetrics(const Object& context);

  // Each flips one toggle and returns all of them.
  static std::vector<int> updateUserSettings(const Object& context, int index);
  static std::vector<int> toggleNotificationSetting(const Object& context);
  static std::vector<int> toggleMusicSetting(const Object& context);
  static std::vector<int> toggleSfxSetting(const Object& context);
  static std::vector<int> toggleHapticSetting(const Object& context);
};

}  // namespace mm
