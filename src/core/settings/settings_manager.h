#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/bundle_list.h"
#include "core/settings/consts.h"
#include "core/settings/party_bundle.h"
#include "core/settings/user_settings.h"
#include "engine/core/object.h"

namespace mm {

struct Badge;
struct BoardSystemDto;
struct CardDto;
struct CardProgression;
struct DailyChallengeReward;
struct GiftBox;
struct Pack;
struct PlatformSettings;
struct ProgressionSystemDto;
struct RewardItem;
struct SocialSettings;
struct StoreItem;
struct StoreKey;
struct UserDecksDto;
struct UserScene;

// Owns the game's configuration: the shipped "settings.json", cached section by section in the
// preferences, and the party bundles that extend it.
class SettingsManager : public Object {
 public:
  static constexpr int LAST_PREFAB_ON_CLIENT_ID = 2;  // Later parties are downloads.
  static constexpr int VIP_BUNDLE = 0;
  static constexpr int lastPartyPrefabID = CONSTS::LAST_PARTY_PREFAB_ID;

  static constexpr bool IsBuiltInParty(int sceneID) {
    return sceneID != VIP_BUNDLE && sceneID <= LAST_PREFAB_ON_CLIENT_ID;
  }

  // A party whose record the server has replaced, for the fan parties to follow.
  Event<const UserScene&> OnPartyMetadataApplied;

  SettingsManager();
  ~SettingsManager() override;

  // False when there is neither a readable file nor a readable cache.
  Task<bool> LoadSettings();
  // False, with nothing changed, when a cached section is unreadable.
  bool LoadFromPrefs();

  // A section that the file lacks is empty.
  const PlatformSettings& settings() const { return *_settings; }
  const UserSettings& GetUserSettings() const;
  const std::vector<Pack>& GetPackSettings() const;
  const std::vector<CardDto>& GetCardSettings() const;
  const std::vector<GiftBox>& GetGiftBoxes() const;
  const std::vector<CardProgression>& GetCardProgression() const;
  const std::vector<StoreItem>& GetAllStoreItems() const;
  const std::vector<StoreKey>& GetAllStoreKeys() const;
  const std::vector<RewardItem>& GetAllRewardItems() const;
  const std::vector<DiscoballPrize>& GetDiscoballPrizes() const;
  const std::vector<Badge>& GetBadgeSettings() const;
  const std::vector<DailyChallengeReward>& GetDailyRewards() const;
  const ProgressionSystemDto& GetProgressionSystemSettings() const;
  const UserDecksDto& GetDeckSettings() const;
  const SocialSettings& GetSocialSettings() const;
  const std::vector<BoardSystemDto>& GetBoardSettings() const;

  // Adds every game that this many disco balls unlock to "available_games".
  void SetAllAvailableGames(int discoballs);
  std::vector<int> GetUserAvailableGames() const;

  // Party bundles. The party number VIP_BUNDLE stands for the VIP lounge.
  Task<> InitAssetBundleSettings();
  Task<> DownloadAssetBundles();
  // Fetches the party anew. After a failure it ends all the same, and retries in the background.
  Task<> CheckCurrentBundle(int sceneID);
  Task<> ForceDownloadBundle(int sceneID);
  void LoadLocalAssetBundleById(int sceneID);
  std::vector<PartyBundle> GetPartyBundles() const;
  void SetSuccessfulBundleDownload(int partyID);
  // Whether the party can be shown.
  bool GetBundleDownloadStatus(int sceneID) const;
  int GetLastAvailableScene() const;
  int GetLastPrefabId() const { return lastPartyPrefabID; }
  std::vector<std::pair<std::string, std::string>> CreatePrefabData() const;

  // Party metadata and pictures.
  Task<> AssetMetadataDownload(PartyBundle bundle);
  Task<> UpdateAllMetadata();
  void DownloadAllFansAssets();
  Task<> FansAssetsDownload(int sceneID);

 private:
  bool FallbackToLocalFile();
  bool CanLoadLocalData() const;
  // Reads the shipped file, on every platform.
  bool LoadSettingsForAndroid(const std::string& filePath);
  // With the texts of the file's sections (`SectionTexts`), when they were made as it was read
  // ahead.
  void UpdateUserSettings(PlatformSettings platformSettings,
                          std::vector<std::pair<std::string, std::string>> sectionTexts);
  void UpdateCurrentSettings();
  // Caches the sections, from their texts when they are given.
  void SetNewSettings(std::vector<std::pair<std::string, std::string>> sectionTexts);
  void SeedPlayer();
  void UpdateClientUserSettings();
  void CopyTuningToPrefs();

  bool CheckCurrentBundleUpdateStatus() const;
  Task<> AssetBundleSettingsRoutine();
  Task<> GetAssetBundleList();
  Task<> UpdateCurrentBundle();
  bool LoadStoredParty(int sceneID);
  BundleList Bundles() const;
  // The stored list's rows, parsed once for each text stored; null without a readable list.
  const std::vector<PartyBundle>* StoredBundleRows() const;
  std::optional<PartyBundle> FindStoredBundle(int sceneID) const;
  void ForgetMissingBundles();
  Task<bool> DownloadBundle(PartyBundle bundle);
  Task<bool> DownloadParty(PartyBundle bundle);
  Task<> RetryParty(PartyBundle bundle);
  // Marks the metadata of the replaced parties and of `alsoMarked` as downloaded, in one write.
  void ApplyMetadata(const std::vector<UserScene>& fetched, std::vector<int> alsoMarked = {});
  void UpdateFansData(const UserScene& scene);
  Task<> DownloadGamesAssets();

  std::unique_ptr<PlatformSettings> _settings;
  // The stored bundle list as last parsed or saved.
  mutable std::optional<ParsedBundleList> _parsedBundles;
};

}  // namespace mm
