#include "core/settings/settings_manager.h"

#include <algorithm>
#include <limits>

#include "core/analytics/preference_snapshot.h"
#include "core/boot/game_scenes.h"
#include "core/data/data_storage.h"
#include "core/data/flow_keys.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/app_version_manager.h"
#include "core/settings/board_rules.h"
#include "core/settings/cached_settings.h"
#include "core/settings/platform_settings.h"
#include "core/settings/progress_merge.h"
#include "core/settings/shipped_settings.h"
#include "core/settings/stored_parties.h"
#include "engine/core/app.h"
#include "engine/core/worker_pool.h"
#include "platform/asset_store.h"
#include "platform/clock.h"
#include "platform/lists.h"

namespace mm {
namespace {

void SeedInt(Preferences& prefs, const char* key, int value) {
  const auto stored = prefs.Find(key);
  if (!stored || !std::holds_alternative<int>(*stored)) prefs.SetInt(key, value);
}

// The progression table grows a row at a time to reach the player, so start-up would never end
// with a number far beyond what play can earn.
void DropImpossibleProgress(Preferences& prefs) {
  constexpr int kHighestLevel = 50'000;
  constexpr int kMostDiscoballs = 1'000'000;
  if (prefs.GetInt("current_level") > kHighestLevel) prefs.DeleteKey("current_level");
  if (prefs.GetInt("discoballs") > kMostDiscoballs) prefs.SetInt("discoballs", kMostDiscoballs);
}

void HoldInRange(Preferences& prefs, const char* key, int lowest, int largest) {
  const int stored = prefs.GetInt(key);
  if (stored < lowest || stored > largest) prefs.SetInt(key, std::clamp(stored, lowest, largest));
}

// Those whose sums do not saturate keep room to grow. A payment may leave cash or stars below zero
// by up to one price, and that debt stays; a deeper one was not made by play, and would outlast
// any. Every other count starts at zero.
void HoldCountsInRange(Preferences& prefs) {
  constexpr int kLargestTally = 1'000'000'000;
  constexpr int kLargest = std::numeric_limits<int>::max();
  // More than the dearest price, a revive of 700 cash.
  constexpr int kDeepestDebt = 1'000;
  for (const char* key : {"cash", "stars"}) {
    HoldInRange(prefs, key, -kDeepestDebt, kLargest);
  }
  for (const char* key : {"cards", "discoballs", "total_stars"}) {
    HoldInRange(prefs, key, 0, kLargest);
  }
  for (const char* key : {"banked_cash", "total_cards", "played_cards", "vip_cards", "total_fans",
                          "current_fans", "current_dice_amount", "total_dice"}) {
    HoldInRange(prefs, key, 0, kLargestTally);
  }
}

// Otherwise a player with too few disco balls for every rung has no game to be dealt. A game that
// this build lacks is never dealt, so it opens nothing.
bool OpensAGameAtTheStart(const Object& context, const PlatformSettings& settings) {
  return std::ranges::any_of(settings.cards_progression, [&](const CardProgression& rung) {
    return rung.completed_amount <= 0 &&
           std::ranges::any_of(rung.games, [&](int game) { return CanLoadGame(context, game); });
  });
}

// A rung's first game is the one it unlocks, so a game that this build lacks would be dealt and
// never load. Such games leave the ladder, and so does a rung left with none; the ladder still
// opens its first game at the start.
void KeepGamesOfThisBuild(const Object& context, std::vector<CardProgression>& ladder) {
  const bool opensAtTheStart = !ladder.empty() && ladder.front().completed_amount <= 0;
  for (CardProgression& rung : ladder) {
    std::erase_if(rung.games, [&](int game) { return !CanLoadGame(context, game); });
  }
  std::erase_if(ladder, [](const CardProgression& rung) { return rung.games.empty(); });
  if (opensAtTheStart && !ladder.empty()) {
    ladder.front().completed_amount = std::min(ladder.front().completed_amount, 0);
  }
}

// The fans screen lists parties by badge, and its tour cannot be left without the first party.
bool HasBadgeOfFirstParty(const PlatformSettings& settings) {
  return std::ranges::any_of(settings.badge_settings,
                             [](const auto& badge) { return Has(badge.partyIds, kFirstPartyId); });
}

// A player whose party number is lost goes on in the latest party that has been started.
int FurthestParty(const PlatformSettings& settings) {
  int furthest = settings.user_settings.current_scene;
  for (const UserScene& scene : settings.user_scenes) {
    if (scene.Progress().built > 0) furthest = std::max(furthest, scene.sceneID);
  }
  return furthest;
}

}  // namespace

SettingsManager::SettingsManager() : _settings(std::make_unique<PlatformSettings>()) {}

SettingsManager::~SettingsManager() = default;

Task<bool> SettingsManager::LoadSettings() {
  if (!FallbackToLocalFile()) co_return false;
  SeedPlayer();
  UpdateClientUserSettings();
  CopyTuningToPrefs();
  SetAllAvailableGames(Prefs().GetInt("discoballs"));
  if (AppVersionManager::IsVersionUpdated(*this)) AppVersionManager::PlatformOnboarding(*this);
  // The next frame makes the session's first event, whose snapshot carries sections written here.
  if (const Ref<PreferenceSnapshotReadAhead> ahead = Find<PreferenceSnapshotReadAhead>()) {
    ahead->ReadAgainIfChanged(Prefs(), Application().Background());
  }
  co_await WaitFrames();
  co_return true;
}

// The cache and the file each stand in when the other is unreadable.
bool SettingsManager::FallbackToLocalFile() {
  if (CanLoadLocalData()) return LoadFromPrefs() || LoadSettingsForAndroid(kShippedSettingsFile);
  return LoadSettingsForAndroid(kShippedSettingsFile) ||
         (HoldsSettingsCache(Prefs()) && LoadFromPrefs());
}

bool SettingsManager::CanLoadLocalData() const {
  return HoldsSettingsCache(Prefs()) && !AppVersionManager::IsVersionUpdated(*this);
}

bool SettingsManager::LoadFromPrefs() {
  const Ref<CachedSettingsReadAhead> ahead = Find<CachedSettingsReadAhead>();
  std::optional<CachedSettings> read = ahead ? ahead->Take(Prefs()) : std::nullopt;
  if (!read) read = ReadCachedSettings(Prefs());
  for (const std::string& key : read->unreadableKeys) {
    WexaLogger::LogWarning(*this, "The cached settings are unreadable: " + key);
  }
  PlatformSettings& cached = read->settings;
  if (!read->unreadableKeys.empty() || !cached.IsComplete()) return false;
  KeepGamesOfThisBuild(*this, cached.cards_progression);
  if (!OpensAGameAtTheStart(*this, cached) || !HasBadgeOfFirstParty(cached)) return false;
  // The board's service refuses to start on such a list, as the download of one is refused.
  if (const auto problem = FindBoardListProblem(cached.boardSettings)) {
    WexaLogger::LogWarning(*this, "The cached board list is unplayable: " + *problem);
    return false;
  }
  *_settings = std::move(cached);
  // The parties' section is the stored parties' list, which the services read next.
  Get<StoredParties>().Adopt(_settings->user_scenes);
  return true;
}

bool SettingsManager::LoadSettingsForAndroid(const std::string& filePath) {
  const Ref<ShippedSettingsReadAhead> ahead = Find<ShippedSettingsReadAhead>();
  std::optional<ShippedSettings> read = ahead ? ahead->Take(Assets(), filePath) : std::nullopt;
  if (!read) read = ShippedSettings{ReadShippedFile<PlatformSettings>(Assets(), filePath)};
  std::optional<PlatformSettings>& fresh = read->value;
  if (!fresh || !fresh->IsComplete()) {
    const std::string error = fresh ? "a required section is missing" : read->error;
    WexaLogger::LogError(*this, "Error While Sending: " + error + " (" + filePath + ")");
    return false;
  }
  UpdateUserSettings(std::move(*fresh), std::move(read->sectionTexts));
  KeepGamesOfThisBuild(*this, _settings->cards_progression);
  return true;
}

void SettingsManager::UpdateUserSettings(PlatformSettings platformSettings,
                                         SectionTexts sectionTexts) {
  *_settings = std::move(platformSettings);
  if (HoldsSettingsCache(Prefs())) {
    UpdateCurrentSettings();
    // They are of the sections as the file has them, which the player's own have changed.
    sectionTexts.clear();
  }
  SetNewSettings(std::move(sectionTexts));
}

void SettingsManager::SetNewSettings(SectionTexts sectionTexts) {
  if (sectionTexts.empty()) sectionTexts = SectionTextsOf(*_settings);
  for (auto& [key, text] : sectionTexts) {
    Prefs().SetString(key, std::move(text));
  }
  Prefs().SetInt(kSettingsCacheComplete, 1);
  // The parties' section is the stored parties' list, which the services read next: parsing it
  // again from the text just written took a millisecond of the frame that makes them.
  Get<StoredParties>().Adopt(_settings->user_scenes);
  // So is the games' section the games' list, which took a tenth of a millisecond.
  if (const Ref<StoredDocumentsReadAhead> ahead = Find<StoredDocumentsReadAhead>()) {
    ahead->Keep(flow_keys::kUserGames, Prefs().GetString(flow_keys::kUserGames), _settings->games);
  }
}

void SettingsManager::UpdateCurrentSettings() {
  UpdateSceneSettings(_settings->user_scenes, Get<StoredParties>().Read(),
                      Prefs().GetInt("current_scene"), Clock().Now());
  UpdateGamesSettings(_settings->games, LoadJsonOr<std::vector<Game>>(*this, "user_games"));
  UpdateGameBoosterSettings(_settings->game_boosters,
                            LoadJsonOr<std::vector<GameBooster>>(*this, "game_boosters"));
}

// Runs at every start, so that a damaged value is replaced like a missing one.
void SettingsManager::SeedPlayer() {
  Preferences& prefs = Prefs();
  const UserSettings& defaults = _settings->user_settings;
  DropImpossibleProgress(prefs);
  HoldCountsInRange(prefs);
  SeedInt(prefs, "stars", defaults.default_stars);
  SeedInt(prefs, "cash", defaults.default_cash);
  SeedInt(prefs, "cards", defaults.default_pack);
  const auto& scenes = _settings->user_scenes;
  if (!Has(scenes, prefs.GetInt("current_scene"), &UserScene::sceneID)) {
    prefs.SetInt("current_scene", FurthestParty(*_settings));
  }
  if (!prefs.HasKey("scene_progress")) prefs.SetFloat("scene_progress", defaults.scene_progress);
}

// A toggle that the player has never seen is on.
void SettingsManager::UpdateClientUserSettings() {
  auto toggles = LoadJsonOr<std::vector<int>>(*this, "settings");
  if (std::ssize(toggles) >= USER_SETTINGS::Length) return;
  toggles.resize(USER_SETTINGS::Length, 1);
  SaveJson(*this, "settings", toggles);
}

void SettingsManager::CopyTuningToPrefs() {
  Preferences& prefs = Prefs();
  const UserSettings& defaults = _settings->user_settings;
  prefs.SetInt("default_pack_timer", defaults.default_pack_timer);
  prefs.SetInt("cards_amount_return", defaults.cards_amount_return);
  prefs.SetInt("pack_refill", defaults.pack_refill);
  prefs.SetInt("replay_level", defaults.replay_level);
  prefs.SetInt("default_gift_id", defaults.default_scene_gift_id);
}

void SettingsManager::SetAllAvailableGames(int discoballs) {
  std::vector<int> available;
  const auto add = [&available](const std::vector<int>& games) {
    for (int game : games) {
      AddOnce(available, game);
    }
  };
  add(GetUserAvailableGames());
  for (const CardProgression& row : _settings->cards_progression) {
    if (row.completed_amount <= discoballs) add(row.games);
  }
  std::erase_if(available, [this](int game) { return !CanLoadGame(*this, game); });
  SaveJson(*this, "available_games", available);
}

std::vector<int> SettingsManager::GetUserAvailableGames() const {
  return LoadJsonOr<std::vector<int>>(*this, "available_games");
}

const UserSettings& SettingsManager::GetUserSettings() const { return _settings->user_settings; }

const std::vector<Pack>& SettingsManager::GetPackSettings() const {
  return _settings->pack_settings;
}

const std::vector<CardDto>& SettingsManager::GetCardSettings() const {
  return _settings->card_settings;
}

const std::vector<GiftBox>& SettingsManager::GetGiftBoxes() const { return _settings->gift_boxes; }

const std::vector<CardProgression>& SettingsManager::GetCardProgression() const {
  return _settings->cards_progression;
}

const std::vector<StoreItem>& SettingsManager::GetAllStoreItems() const {
  return _settings->store_settings;
}

const std::vector<StoreKey>& SettingsManager::GetAllStoreKeys() const {
  return _settings->StoreKeys;
}

const std::vector<RewardItem>& SettingsManager::GetAllRewardItems() const {
  return _settings->reward_settings;
}

const std::vector<DiscoballPrize>& SettingsManager::GetDiscoballPrizes() const {
  return _settings->user_settings.discoball_prize;
}

const std::vector<Badge>& SettingsManager::GetBadgeSettings() const {
  return _settings->badge_settings;
}

const std::vector<DailyChallengeReward>& SettingsManager::GetDailyRewards() const {
  return _settings->dailyRewardsSettings;
}

const ProgressionSystemDto& SettingsManager::GetProgressionSystemSettings() const {
  return _settings->progressionSystemSettings;
}

const UserDecksDto& SettingsManager::GetDeckSettings() const { return _settings->decksSettings; }

const SocialSettings& SettingsManager::GetSocialSettings() const {
  return _settings->socialSettings;
}

const std::vector<BoardSystemDto>& SettingsManager::GetBoardSettings() const {
  return _settings->boardSettings;
}

}  // namespace mm
