#include "core/data/userdata.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/data/data_storage.h"
#include "core/settings/badge.h"
#include "core/settings/consts.h"
#include "core/settings/settings_manager.h"
#include "platform/clock.h"
#include "platform/saturation.h"

namespace mm {
namespace {

// Only the account's fields follow the player to another device.
enum Owner { kAccount, kDevice };

struct IntField {
  int Userdata::* member;
  const char* key;
  int fallback;
  Owner owner;
};

struct TextField {
  std::string Userdata::* member;
  const char* key;
  const char* fallback;
  Owner owner;
};

constexpr TextField kTextFields[] = {
    {&Userdata::user_id, "user_id", "", kAccount},
    {&Userdata::token, "token", "", kAccount},
    {&Userdata::name, "name", Userdata::kDefaultName, kAccount},
    {&Userdata::firebase_token, "firebase_token", "", kDevice},
    {&Userdata::avatar_url, "avatar_url", "", kAccount},
    {&Userdata::country_name, "country_name", "Country", kAccount},
    {&Userdata::country_iso, "country_iso", "us", kAccount},
};

constexpr IntField kIntFields[] = {
    {&Userdata::currentLevel, "current_level", 1, kAccount},
    {&Userdata::currentCardId, "current_card_id", 1, kAccount},
    {&Userdata::onboarding_state, "onboarding_state", 0, kDevice},
    {&Userdata::cash, "cash", 0, kAccount},
    {&Userdata::bankedCash, "banked_cash", 0, kAccount},
    {&Userdata::stars, "stars", 0, kAccount},
    {&Userdata::cards, "cards", 0, kAccount},
    {&Userdata::discoballs, "discoballs", 0, kAccount},
    {&Userdata::current_scene, "current_scene", 0, kAccount},
    {&Userdata::total_stars, "total_stars", 0, kAccount},
    {&Userdata::total_cards, "total_cards", 0, kAccount},
    {&Userdata::played_cards, "played_cards", 0, kAccount},
    {&Userdata::fb_connected, "fb_connected", 0, kDevice},
    {&Userdata::apple_connected, "apple_connected", 0, kDevice},
    {&Userdata::is_payer, "is_payer", 0, kAccount},
    {&Userdata::badge_id, "badge_id", 1, kAccount},
    {&Userdata::total_fans, "total_fans", 0, kAccount},
    {&Userdata::current_fans, "current_fans", 0, kDevice},
    {&Userdata::platform_mode, "platform_mode_status", -1, kAccount},
    {&Userdata::fans_status, "fans_onboarding", -1, kDevice},
    {&Userdata::weekly_streak, "weekly_streak", 0, kAccount},
    {&Userdata::vip_cards, "vip_cards", 0, kAccount},
    {&Userdata::currentDeckId, "current_deck_id", 1, kAccount},
    {&Userdata::progressionExperiment, "progression_experiment", 0, kDevice},
    {&Userdata::currentDiceAmount, "current_dice_amount", 0, kAccount},
    {&Userdata::totalDice, "total_dice", 0, kAccount},
    {&Userdata::currentBoardId, "current_board_id", 0, kAccount},
    {&Userdata::currentBoardSpot, "current_board_tile", 1, kAccount},
    {&Userdata::rewardedWatchedAmount, "rewarded_watched_amount", 0, kAccount},
    {&Userdata::interstitialWatchedAmount, "interstitial_watched_amount", 0, kAccount},
    {&Userdata::bannerActive, "banner_active", 0, kAccount},
};

// The stored fields that the tables above do not hold.
constexpr char kSceneProgressKey[] = "scene_progress";
constexpr char kSettingsKey[] = "settings";
constexpr char kNextCardKey[] = "next_card_at";

// A party's progress is a percentage; a stored value outside it (or not a number) was damaged.
constexpr float kMaxSceneProgress = 100;

float SceneProgressFrom(float stored) {
  return std::isnan(stored) ? 0 : std::clamp(stored, 0.f, kMaxSceneProgress);
}

void Increment(const Object& context, const char* key) {
  context.Prefs().SetInt(key, SaturatedSum(context.Prefs().GetInt(key), 1));
}

}  // namespace

bool Userdata::IsSettingOn(int index) const {
  return index >= 0 && index < std::ssize(settings) && settings[index] == 1;
}

Userdata Userdata::get(const Object& context) {
  Userdata user = getStored(context);
  dateNextCard(context, user);
  return user;
}

Userdata Userdata::getStored(const Object& context) {
  Userdata user;
  for (const auto& field : kTextFields) {
    user.*field.member = context.Prefs().GetString(field.key, field.fallback);
  }
  for (const auto& field : kIntFields) {
    user.*field.member = context.Prefs().GetInt(field.key, field.fallback);
  }
  user.scene_progress = SceneProgressFrom(context.Prefs().GetFloat(kSceneProgressKey));
  user.settings = LoadJsonOr<std::vector<int>>(context, kSettingsKey);
  if (const auto nextCard = DateTime::Parse(context.Prefs().GetString(kNextCardKey))) {
    user.next_card_at = std::to_string(nextCard->UnixMilliseconds());
  }
  return user;
}

void Userdata::dateNextCard(const Object& context, Userdata& user) {
  if (user.next_card_at.empty()) {
    user.next_card_at = std::to_string(context.Clock().Now().UnixMilliseconds());
  }
}

std::vector<std::string_view> Userdata::storedKeys() {
  std::vector<std::string_view> keys = {kSceneProgressKey, kSettingsKey, kNextCardKey};
  for (const auto& field : kTextFields) {
    keys.push_back(field.key);
  }
  for (const auto& field : kIntFields) {
    keys.push_back(field.key);
  }
  return keys;
}

int Userdata::getNumber(const Object& context, int Userdata::* member) {
  const auto field = std::ranges::find(kIntFields, member, &IntField::member);
  if (field == std::end(kIntFields)) return get(context).*member;
  return context.Prefs().GetInt(field->key, field->fallback);
}

void Userdata::save(const Object& context, const Userdata& user) {
  for (const auto& field : kTextFields) {
    if (field.owner == kAccount) context.Prefs().SetString(field.key, user.*field.member);
  }
  for (const auto& field : kIntFields) {
    if (field.owner == kAccount) context.Prefs().SetInt(field.key, user.*field.member);
  }
  setSceneProgress(context, user.scene_progress);
  setUserSettings(context, user.settings);
}

void Userdata::saveServerData(const Object& context, const Userdata& user) {
  context.Prefs().SetString("user_id", user.user_id);
  context.Prefs().SetString("name", user.name);
  context.Prefs().SetString("token", user.token);
  context.Prefs().SetString("avatar_url", user.avatar_url);
  context.Prefs().SetString("country_name", user.country_name);
  context.Prefs().SetString("country_iso", user.country_iso);
}

void Userdata::setCash(const Object& context, int amount) {
  context.Prefs().SetInt("cash", amount);
}

void Userdata::setBankedCash(const Object& context, int amount) {
  context.Prefs().SetInt("banked_cash", amount);
}

void Userdata::setNextOnboarding(const Object& context, int state) {
  context.Prefs().SetInt("onboarding_state", state);
}

void Userdata::setStars(const Object& context, int amount) {
  context.Prefs().SetInt("stars", amount);
}

void Userdata::setCards(const Object& context, int amount) {
  context.Prefs().SetInt("cards", amount);
}

void Userdata::setDiscoballs(const Object& context, int amount) {
  context.Prefs().SetInt("discoballs", amount);
}

void Userdata::setCurrentScene(const Object& context, int scene_id) {
  context.Prefs().SetInt("current_scene", scene_id);
}

void Userdata::setSceneProgress(const Object& context, float progress) {
  context.Prefs().SetFloat(kSceneProgressKey, progress);
}

void Userdata::setTotalStars(const Object& context, int amount) {
  context.Prefs().SetInt("total_stars", amount);
}

void Userdata::setTotalCards(const Object& context, int amount) {
  context.Prefs().SetInt("total_cards", amount);
}

void Userdata::setPlayedCards(const Object& context, int amount) {
  context.Prefs().SetInt("played_cards", amount);
}

void Userdata::setCurrentCardId(const Object& context, int cardId) {
  context.Prefs().SetInt("current_card_id", cardId);
}

void Userdata::setUserName(const Object& context, const std::string& new_name) {
  context.Prefs().SetString("name", new_name);
}

void Userdata::setUserPayer(const Object& context, int payer_status) {
  context.Prefs().SetInt("is_payer", payer_status);
}

void Userdata::setVipCards(const Object& context, int amount) {
  context.Prefs().SetInt("vip_cards", amount);
}

void Userdata::setProgressLevel(const Object& context, int level) {
  context.Prefs().SetInt("current_level", level);
}

void Userdata::SetCurrentDeck(const Object& context, int deckId) {
  context.Prefs().SetInt("current_deck_id", deckId);
}

void Userdata::SetCurrentDiceAmount(const Object& context, int diceAmount) {
  context.Prefs().SetInt("current_dice_amount", diceAmount);
}

void Userdata::SetTotalDice(const Object& context, int diceAmount) {
  context.Prefs().SetInt("total_dice", diceAmount);
}

void Userdata::SetCurrentBoardSpot(const Object& context, int boardSpot) {
  context.Prefs().SetInt("current_board_tile", boardSpot);
}

void Userdata::SetCurrentBoardId(const Object& context, int boardId) {
  context.Prefs().SetInt("current_board_id", boardId);
}

void Userdata::SetBannerActive(const Object& context, int active) {
  context.Prefs().SetInt("banner_active", active);
}

void Userdata::setUserSettings(const Object& context, const std::vector<int>& toggles) {
  SaveJson(context, kSettingsKey, toggles);
}

void Userdata::setAvatarUrl(const Object& context, const std::string& url) {
  context.Prefs().SetString("avatar_url", url);
  context.Prefs().SetInt("updated_avatar", 1);
}

void Userdata::setBadgeId(const Object& context, int id) {
  const auto& badges = context.Get<SettingsManager>().GetBadgeSettings();
  context.Prefs().SetInt("badge_id", badges.empty() ? id : std::min(id, badges.back().id));
}

int Userdata::setWeeklyStreak(const Object& context, int streak) {
  const int stored = context.Prefs().GetInt("weekly_streak");
  if (stored >= streak) return stored;
  context.Prefs().SetInt("weekly_streak", streak);
  return streak;
}

void Userdata::IncrementRewardedWatchedAmount(const Object& context) {
  Increment(context, "rewarded_watched_amount");
}

void Userdata::IncrementInterstitialWatchedAmount(const Object& context) {
  Increment(context, "interstitial_watched_amount");
}

void Userdata::ResetAdsMetrics(const Object& context) {
  SetBannerActive(context, 0);
  context.Prefs().SetInt("rewarded_watched_amount", 0);
  context.Prefs().SetInt("interstitial_watched_amount", 0);
}

std::vector<int> Userdata::updateUserSettings(const Object& context, int index) {
  auto toggles = LoadJsonOr<std::vector<int>>(context, kSettingsKey);
  if (index >= 0 && index < std::ssize(toggles)) {
    toggles[index] = toggles[index] == 1 ? 0 : 1;
    setUserSettings(context, toggles);
  }
  return toggles;
}

std::vector<int> Userdata::toggleNotificationSetting(const Object& context) {
  return updateUserSettings(context, USER_SETTINGS::NOTIFICATION);
}

std::vector<int> Userdata::toggleMusicSetting(const Object& context) {
  return updateUserSettings(context, USER_SETTINGS::MUSIC);
}

std::vector<int> Userdata::toggleSfxSetting(const Object& context) {
  return updateUserSettings(context, USER_SETTINGS::SFX);
}

std::vector<int> Userdata::toggleHapticSetting(const Object& context) {
  return updateUserSettings(context, USER_SETTINGS::HAPTIC);
}

}  // namespace mm
