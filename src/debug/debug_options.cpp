/*
 * Builds the options that act on the user's data and joins them with the other categories into one
 * list. OnStartup registers the object, and Options then calls one maker per category, each
 * returning labelled closures that do their work only when they are called. The closures hold
 * references to the services and to this object, so both must outlive the list. Writes of a
 * balance go to DataManager first and then update the home, when there is one.
 */
#include "debug/debug_options.h"

#include <fmt/format.h>

#include "cards/decks/deck_manager.h"
#include "cards/play_deck/home_play_manager.h"
#include "cards/progression/progression_manager.h"
#include "cards/tiers/card_manager.h"
#include "core/backend/async_http_client.h"
#include "core/backend/stand_in_hosts.h"
#include "core/data/data_manager.h"
#include "core/data/reward_timers.h"
#include "core/logging/wexa_logger.h"
#include "engine/core/app.h"
#include "home/screen/home_manager.h"
#include "meta/events/promotions/promotion_manager.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "platform/preferences.h"

namespace mm {
namespace {

constexpr char kUserData[] = "UserData";
// The writers below pass a value on as they get it, so these limits hold only where the range of
// the option is applied.
constexpr std::pair<float, float> kCardsRange{1, 500};
constexpr std::pair<float, float> kScenesRange{1, 14};
constexpr int kDoubleRewardsSeconds = 300;
constexpr int kWeekDays = 7;
// The stand-in backend serves the testers' dashboard beside the API.
constexpr const char* kDashboardHost = kStandInApiHost;

// Values are read as float, which is exact for whole numbers up to 16,777,216, and written back as
// int. Without a range the option carries no limits.
DebugOption Number(std::string label, std::function<float()> read, std::function<void(int)> write,
                   std::optional<std::pair<float, float>> range = std::nullopt) {
  return {.category = kUserData,
          .label = std::move(label),
          .kind = OptionKind::Number,
          .range = range,
          .readNumber = std::move(read),
          .writeNumber = std::move(write)};
}

// The kind stays at DebugOption's default, and the read and write functions stay empty: only the
// action is set.
DebugOption Action(std::string label, std::function<void()> action) {
  return {.category = kUserData, .label = std::move(label), .action = std::move(action)};
}

}  // namespace

void DebugOptions::OnStartup(const Object& context) {
  context.Get<OptionsRegistry>().Add(context.Get<DebugOptions>());
}

std::vector<DebugOption> DebugOptions::Options() {
  std::vector<DebugOption> options;
  using Category = std::vector<DebugOption> (DebugOptions::*)();
  // The categories come out in the order of this table. A new maker has to be added here as well
  // as declared, or its options never reach the list.
  for (const Category category :
       {&DebugOptions::UserDataOptions, &DebugOptions::DailyChallengeOptions,
        &DebugOptions::RoruziZerizOptions, &DebugOptions::VipBoardOptions,
        &DebugOptions::CoreLoopOptions, &DebugOptions::AdsOptions,
        &DebugOptions::ExperimentsOptions}) {
    std::ranges::move((this->*category)(), std::back_inserter(options));
  }
  return options;
}

void DebugOptions::RefreshHome() const {
  if (const auto home = Find<HomeManager>()) home->UpdateHomeData();
}

std::vector<DebugOption> DebugOptions::UserDataOptions() {
  DataManager& data = Get<DataManager>();
  // Makes a reader for one card type. The type is captured by value, because the parameter is gone
  // by the time the reader runs. A type for which no card is found reads as 0.
  const auto cardAmount = [&data](int type) {
    return [&data, type] {
      const auto card = data.GetCardByType(type);
      return static_cast<float>(card ? card->amount : 0);
    };
  };
  const auto setCardAmount = [this, &data](int type) {
    return [this, &data, type](int amount) {
      data.CardManagerInstance->SetCardTypeAmount(type, amount);
      RefreshHome();
    };
  };
  return {
      Number(
          "Discoballs", [&data] { return static_cast<float>(data.UserData().discoballs); },
          [this, &data](int value) {
            // The new count is stored before the check, so that the check sees the user data as it
            // is after the change.
            data.setDiscoballs(value);
            CheckUnlockFeature();
            // CheckUnlockFeature updates the home only for a feature it unlocks, so the badge is
            // updated here in either case.
            if (const auto home = Find<HomeManager>()) home->UpdateHomeBadge();
          }),
      Number(
          "Cash", [&data] { return static_cast<float>(data.UserData().cash); },
          [this, &data](int value) {
            data.setCash(value);
            RefreshHome();
          }),
      Number(
          "Stars", [&data] { return static_cast<float>(data.UserData().stars); },
          [this, &data](int value) {
            data.setStars(value);
            RefreshHome();
          }),
      Number(
          "Cards", [&data] { return static_cast<float>(data.UserData().cards); },
          [this, &data](int value) {
            data.setCards(value);
            // The play deck is brought in line with the new count before the home is redrawn from
            // it.
            if (const auto deck = Find<HomePlayManager>()) deck->CheckCardsAndAdjustStatus();
            RefreshHome();
          },
          kCardsRange),
      Number("Silver Multipliers", cardAmount(2), setCardAmount(2)),
      Number("Gold Multipliers", cardAmount(3), setCardAmount(3)),
      Number("Diamond Multipliers", cardAmount(4), setCardAmount(4)),
      Number(
          "Current User Scene",
          [this] { return static_cast<float>(Prefs().GetInt("current_scene")); },
          [this](int value) { Prefs().SetInt("current_scene", value); }, kScenesRange),
      Action("Set Create Date To A Week Ago", [this] { SetCreateDateToAWeekAgo(); }),
      Action("Add Double Rewards for 5 min",
             [&data] { data.rewardTimersManager->AddRewardsMultiplier(kDoubleRewardsSeconds); }),
      Action("Reset Current Tasks",
             [this] {
               // The reset has to come first, since the next call quits the app.
               Get<SceneDataManager>().ResetPartyTasks();
               Application().Quit();
             }),
      Action("Almost fill all piggy banks",
             [&data] { data.promotionInstance->AlmostFillPiggyBanks(); }),
      Action("Unlock all decks", [&data] { data.deckManagerInstance->BackdoorUnlockAllDecks(); }),
  };
}

void DebugOptions::CheckUnlockFeature() const {
  DataManager& data = Get<DataManager>();
  ProgressionManager& progression = *data.progressionManager;
  const int level = data.UserData().currentLevel;
  // Rows without a feature, rows at or above the user's level and features already unlocked are
  // passed over. At level 10, a row of level 9 is unlocked and a row of level 10 is not.
  for (const ProgressionLevel& row : progression.ProgressionTable()) {
    const auto feature = static_cast<FEATURES>(row.unlockFeatureId);
    if (row.unlockFeatureId == kNoFeature || row.level >= level ||
        progression.IsFeatureUnlocked(feature)) {
      continue;
    }
    // These two features have data of their own, which is requested before the feature is marked
    // and announced as unlocked.
    if (feature == FEATURES::LEADERBOARD) data.getLeaderboardData();
    if (feature == FEATURES::TOURNAMENTS) data.tournamentInstance->LoadTournamentsForBackdoor();
    progression.SetOnBoardingComplete(feature);
    progression.OnFeatureUnlocked(feature);
    if (const auto home = Find<HomeManager>()) home->UpdateHomeData();
  }
}

Task<> DebugOptions::SetCreateDateToAWeekAgo() {
  const std::string url =
      fmt::format("{}{}{}", kDashboardHost, kCreatedDatePath, Prefs().GetString("user_id"));
  const auto answer = co_await Get<AsyncHttpClient>().Get<std::string>(url);
  // The local date moves only when the backend has confirmed its own change; after another answer
  // the local date stays as it was.
  if (answer == "ok") ShiftStartDate();
}

// Moves the stored start date back by seven days. A missing or unreadable date is logged and the
// preference left untouched.
void DebugOptions::ShiftStartDate() const {
  if (!Prefs().HasKey("start_date")) {
    WexaLogger::LogError(*this, "No Local date found!");
    return;
  }
  const std::string text = Prefs().GetString("start_date");
  const auto start = DateTime::Parse(text);
  if (!start) {
    WexaLogger::LogError(*this, "Failed to parse date: " + text);
    return;
  }
  const std::string moved = start->AddDays(-kWeekDays).ToIso();
  Prefs().SetString("start_date", moved);
  Prefs().Commit();
  WexaLogger::Log(*this, "Updated date to one week back: " + moved);
}

}  // namespace mm
