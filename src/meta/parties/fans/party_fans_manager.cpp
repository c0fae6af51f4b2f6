/*
 * Keeps the fan parties, their timers and their leaders in memory, stores them in the preferences,
 * and moves the fans onboarding on. On creation it subscribes to setting changes and level ends,
 * loads the lists, lets the parties catch up with the clock and saves. A party and its timer are
 * separate records joined by scene id. The look-ups return pointers into vectors, so code that may
 * add a party has to look its party up again afterwards.
 */
#include "meta/parties/fans/party_fans_manager.h"

#include "core/data/data_manager.h"
#include "core/data/data_storage.h"
#include "core/settings/app_version_manager.h"
#include "core/settings/settings_manager.h"
#include "home/screen/home_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"

namespace mm {
namespace {

constexpr char kPartiesKey[] = "fan_parties";
constexpr char kTimersKey[] = "fan_timers";
constexpr char kClickerKey[] = "fan_clicker_id";
constexpr char kOnboardingKey[] = "fans_onboarding";
constexpr int kOnboardingNotStarted = -1;

// The ids run from 1 to kLeaderCount, the range that GetManagerNameById accepts.
std::vector<PartyLeader> FreeLeaders() {
  std::vector<PartyLeader> leaders;
  for (int id = 1; id <= kLeaderCount; ++id)
    leaders.push_back({.id = id});
  return leaders;
}

// A round in a state that no screen knows could never be started or collected, and the fans
// onboarding would wait on it for ever; such a round starts afresh.
void ForgetUnknownRounds(std::vector<FansParty>& parties) {
  for (FansParty& party : parties) {
    if (party.status < FAN_PARTY_STATUS::AVAILABLE || party.status > FAN_PARTY_STATUS::COMPLETED)
      party.status = FAN_PARTY_STATUS::AVAILABLE;
  }
}

// Copies only what the settings decide. Guests, status and the running durations stay, so it can
// be used on a party in the middle of a round.
void CopySettings(const UserScene& scene, FansParty& party) {
  party.invite_count = scene.inviteCount;
  party.max_guests = scene.guestsRequirement;
  party.max_party_duration = scene.duration;
  party.max_invite_duration = scene.inviteDuration;
  party.collectReward = scene.partyReward;
}

}  // namespace

void PartyFansManager::OnCreate() {
  Get<SettingsManager>().OnPartyMetadataApplied.Subscribe(
      *this, &PartyFansManager::UpdateFanPartySettings);
  Get<DataManager>().HandleGameLevelEnd.Subscribe(*this,
                                                  [this](auto...) { UpdateAllFansParties(); });
  // Has to come before Load, which would otherwise read the lists that this deletes.
  if (AppVersionManager::IsVersionUpdated(*this)) ResetAfterAppUpdate();
  Load();
  UpdateAllFansParties();
  SaveSettings();
}

void PartyFansManager::OnPause(bool paused) {
  // Only the return to the game matters: the deadlines are dates, so one update makes up for the
  // time away.
  if (paused) return;
  UpdateAllFansParties();
  if (auto home = Find<HomeManager>()) home->CustomOnApplicationPause(false);
}

// The clicker id is not deleted, so new rounds go on counting from the last one used.
void PartyFansManager::ResetAfterAppUpdate() {
  for (const char* key : {kPartiesKey, kTimersKey, kLeadersKey})
    Prefs().DeleteKey(key);
  // The rounds that the onboarding was following have just been deleted, so an unfinished
  // onboarding is put at the step that counts as done.
  if (!IsFansOnboardingDone())
    Prefs().SetInt(kOnboardingKey, FANS_ONBOARDING::CLEAR_FANS_ONBOARDING);
}

void PartyFansManager::Load() {
  _fanClickerId = Prefs().GetInt(kClickerKey);
  _fansParties = LoadJsonOr<std::vector<FansParty>>(*this, kPartiesKey);
  ForgetUnknownRounds(_fansParties);
  _fanTimers = LoadJsonOr<std::vector<FansPartyTimer>>(*this, kTimersKey);
  _partyLeaders = LoadJsonOr(*this, kLeadersKey, FreeLeaders());
  if (!_fansParties.empty()) return;

  // Without parties, stored timers and busy leaders would refer to rounds that no longer exist, so
  // both lists start afresh with the parties made below.
  _fanTimers.clear();
  _partyLeaders = FreeLeaders();
  // Read where it is kept: a copy of the whole list took a tenth of the frame that makes the
  // services.
  for (const UserScene& scene : Get<SceneDataManager>().StoredScenes()) {
    if (scene.status == SCENE_STATUS::COMPLETED) CreateParty(scene);
  }
}

void PartyFansManager::SaveSettings() const {
  SaveJson(*this, kPartiesKey, _fansParties);
  SaveJson(*this, kTimersKey, _fanTimers);
  SaveJson(*this, kLeadersKey, _partyLeaders);
  Prefs().SetInt(kClickerKey, _fanClickerId);
}

// Callers make sure that the scene has no party yet, since the look-ups would find only the first
// of two. Saving is also left to them.
void PartyFansManager::CreateParty(const UserScene& scene) {
  FansParty party{.scene_id = scene.sceneID, .clicker_id = ++_fanClickerId};
  CopySettings(scene, party);
  party.party_duration = party.max_party_duration;
  _fansParties.push_back(party);
  _fanTimers.push_back({.sceneID = scene.sceneID});
  // Takes the onboarding from -1 to 0 when the first party is made; for other scenes it does
  // nothing.
  AdvanceOnboardingFrom(kOnboardingNotStarted, scene.sceneID);
}

// More than a getter: it may create the party, brings it up to date and saves on each successful
// call. The result is a copy, so changing it does not change the party.
std::optional<FansParty> PartyFansManager::GetFansPartyDataById(int scene_id) {
  if (!GetFansPartyBySceneId(scene_id) && scene_id <= Prefs().GetInt("current_scene")) {
    OpenNewParty(scene_id);
  }
  // Looked up again, because creating the party may have failed for want of its scene.
  FansParty* party = GetFansPartyBySceneId(scene_id);
  if (!party) return std::nullopt;
  UpdatePartyData(*party);
  SaveSettings();
  return *party;
}

std::optional<FansParty> PartyFansManager::OpenNewParty(int sceneID) {
  if (!GetFansPartyBySceneId(sceneID)) {
    const std::optional<UserScene> scene = Get<DataManager>().getSceneById(sceneID);
    if (!scene) return std::nullopt;
    CreateParty(*scene);
  }
  // CreateParty has already done this for a new party, and the repeat then finds another step and
  // does nothing. It counts for a party that existed before.
  AdvanceOnboardingFrom(kOnboardingNotStarted, sceneID);
  SaveSettings();
  return *GetFansPartyBySceneId(sceneID);
}

FansParty* PartyFansManager::GetFansPartyBySceneId(int scene_id) {
  for (FansParty& party : _fansParties) {
    if (party.scene_id == scene_id) return &party;
  }
  return nullptr;
}

FansPartyTimer* PartyFansManager::GetTimerBySceneId(int scene_id) {
  for (FansPartyTimer& timer : _fanTimers) {
    if (timer.sceneID == scene_id) return &timer;
  }
  return nullptr;
}

// The two lists are stored apart, so a party may have lost its timer.
FansPartyTimer& PartyFansManager::TimerOf(const FansParty& party) {
  if (FansPartyTimer* timer = GetTimerBySceneId(party.scene_id)) return *timer;
  // Adding a timer can move the whole list, so a reference to another party's timer must not be
  // kept across this call.
  return _fanTimers.emplace_back(FansPartyTimer{.sceneID = party.scene_id});
}

void PartyFansManager::UpdateFanPartySettings(const UserScene& scene) {
  if (FansParty* party = GetFansPartyBySceneId(scene.sceneID)) {
    // A round under way keeps its guests and status and goes on with the new limits.
    CopySettings(scene, *party);
  } else if (IsAvailableForFans(scene.sceneID)) {
    CreateParty(scene);
  } else {
    return;
  }
  SaveSettings();
}

bool PartyFansManager::IsAvailableForFans(int scene_id) const {
  const int current = Prefs().GetInt("current_scene");
  // With current scene 5, scene 4 qualifies, scene 5 only at full progress, and scene 6 not yet.
  return scene_id < current ||
         (scene_id == current && Prefs().GetFloat("scene_progress") == kFullProgress);
}

bool PartyFansManager::GetNewLeagueStartedIcon() const {
  return Prefs().GetInt("new_league_started") == 1;
}

int PartyFansManager::GetFansOnboardingStatus() const {
  // A player who has fans is past the onboarding, whatever step is stored.
  if (Prefs().GetInt("total_fans") != 0) return FANS_ONBOARDING::CLEAR_FANS_ONBOARDING;
  return Prefs().GetInt(kOnboardingKey, kOnboardingNotStarted);
}

bool PartyFansManager::IsFansOnboardingDone() const {
  return GetFansOnboardingStatus() >= FANS_ONBOARDING::CLEAR_FANS_ONBOARDING;
}

void PartyFansManager::IncrementFansOnboarding() {
  if (!IsFansOnboardingDone()) Prefs().SetInt(kOnboardingKey, GetFansOnboardingStatus() + 1);
}

void PartyFansManager::AdvanceOnboardingFrom(int step, int scene_id) {
  // Moves on only from exactly the given step, so a repeated or late call cannot skip one.
  if (scene_id == kFirstPartyId && GetFansOnboardingStatus() == step) IncrementFansOnboarding();
}

}  // namespace mm
