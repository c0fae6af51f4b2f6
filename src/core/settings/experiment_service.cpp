/*
 * Puts the player into a group of each known experiment at start and stores that group's effect in
 * the preferences. The list comes from the server when it can be reached, otherwise from the
 * shipped settings, and both routes end in HandleExperimentsList, which skips malformed rows,
 * picks a group and picks the effect by description. The preference key that an effect writes is
 * also the record of the assignment, so later starts change nothing until ClearActiveExperiments
 * deletes it.
 */
#include "core/settings/experiment_service.h"

#include <numeric>

#include "core/analytics/wexa_analytics.h"
#include "core/backend/addresses.h"
#include "core/backend/reported_request.h"
#include "core/data/data_manager.h"
#include "core/data/data_storage.h"
#include "core/data/flow_keys.h"
#include "core/settings/app_version_manager.h"
#include "platform/http.h"
#include "platform/random.h"

namespace mm {
namespace {

constexpr char kIntroChat[] = "remove intro chat";
constexpr char kIntroChatKey[] = "intro_chat_settings";
constexpr int kSkipsIntroChat = 1;

constexpr char kDoOver[] = "fail level do over";
constexpr int kGetsDoOvers = 0;
constexpr int kNoDoOvers = -1;

constexpr int kWhole = 100;

// Needs at least two groups whose shares add up to exactly 100: {50, 50} passes, {100} and {50,
// 40} do not. The sum starts from an int64_t so that large shares cannot overflow an int.
bool IsWellFormed(const ExperimentDto& experiment) {
  const std::vector<int>& shares = experiment.values;
  return shares.size() >= 2 && std::accumulate(shares.begin(), shares.end(), int64_t{0}) == kWhole;
}

std::vector<ExperimentDto> ShippedExperiments(const Object& context) {
  return LoadJsonOr<std::vector<ExperimentDto>>(context, "experiments_settings");
}

}  // namespace

void ExperimentService::OnCreate() {
  if (Http().IsReachable()) {
    DownloadExperimentsLists();
  } else {
    LoadLocalExperimentSettings();
  }
}

Task<> ExperimentService::DownloadExperimentsLists() {
  const auto [experiments, isUnreadable] =
      co_await Get<ReportedRequest>().Send<std::vector<ExperimentDto>>(
          ApiUrl("/experiments"),
          {UserToken::Get(*this), AppVersionManager::GetVersionHeader(*this)});
  // An assignment is for good, so it waits for a start at which the server makes sense.
  if (isUnreadable) co_return;
  // No list and an empty list are treated alike: the shipped experiments take over.
  if (experiments && !experiments->empty()) {
    HandleExperimentsList(*experiments);
  } else {
    LoadLocalExperimentSettings();
  }
}

void ExperimentService::LoadLocalExperimentSettings() {
  HandleExperimentsList(ShippedExperiments(*this));
}

void ExperimentService::HandleExperimentsList(const std::vector<ExperimentDto>& experiments) {
  for (const ExperimentDto& experiment : experiments) {
    if (IsWellFormed(experiment)) {
      RunExperiment(experiment, ChooseGroupBasedOnPercentage(experiment));
    }
  }
}

void ExperimentService::RunExperiment(const ExperimentDto& experiment, int group) {
  if (experiment.description == kIntroChat) UpdateChatSettings(experiment.id, group);
  if (experiment.description == kDoOver) UpdateFailLevelSettings(experiment.id, group);
}

int ExperimentService::ChooseGroupBasedOnPercentage(const ExperimentDto& experiment) const {
  if (experiment.defaultGroup != ExperimentDto::kDrawGroup) return experiment.defaultGroup;
  // The shares are taken off the draw until it turns negative. With {30, 70}, a draw of 29 becomes
  // -1 at group 0, while 30 leaves 0 there and becomes -70 at group 1.
  int64_t draw = Rng().Range(0, kWhole);
  for (int group = 0; group < std::ssize(experiment.values); ++group) {
    draw -= experiment.values[group];
    if (draw < 0) return group;
  }
  return 0;
}

void ExperimentService::UpdateChatSettings(int experimentId, int group) {
  // The group is chosen anew at each start, but once the key exists that choice is dropped and the
  // first one stands.
  if (Prefs().HasKey(kIntroChatKey)) return;
  // The state is only ever raised here, so a player who is further along is not sent back.
  if (group == kSkipsIntroChat && Prefs().GetInt("onboarding_state") < 1) {
    Prefs().SetInt("onboarding_state", 1);
  }
  AddExperimentEvent(experimentId, group);
  Prefs().SetInt(kIntroChatKey, group);
}

void ExperimentService::UpdateFailLevelSettings(int experimentId, int group) {
  if (Prefs().HasKey(flow_keys::kFailLevelDoOver)) return;
  // From here on the key is the level flow's do-over counter.
  Prefs().SetInt(flow_keys::kFailLevelDoOver, group == kGetsDoOvers ? 0 : kNoDoOvers);
  // Raised after the counter is stored, so a listener that reads the key finds 0.
  if (group == kGetsDoOvers) Get<DataManager>().FailLevelDoOversGranted.Raise();
  AddExperimentEvent(experimentId, group);
}

void ExperimentService::AddExperimentEvent(int experimentId, int group) {
  Get<IWexaAnalytics>().AddEventToStack(
      EVENT_TYPE::EXPERIMENT, Json::Object().Set("id", experimentId).Set("group", group).Dump(),
      true);
}

// The descriptions come from the shipped list, so clearing needs no connection.
void ExperimentService::ClearActiveExperiments() {
  for (const ExperimentDto& experiment : ShippedExperiments(*this)) {
    ClearClientData(experiment);
  }
}

void ExperimentService::ClearClientData(const ExperimentDto& experiment) {
  if (experiment.description == kIntroChat) Prefs().DeleteKey(kIntroChatKey);
  if (experiment.description == kDoOver) Prefs().DeleteKey(flow_keys::kFailLevelDoOver);
}

}  // namespace mm
