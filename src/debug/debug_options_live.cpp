// The options of the running services: daily challenge, events, VIP board, core loop, ads and
// experiments.

#include <fmt/format.h>

#include "cards/play_deck/home_play_manager.h"
#include "cards/tiers/card_manager.h"
#include "core/data/data_manager.h"
#include "core/data/data_mode_manager.h"
#include "core/data/i_ads_manager.h"
#include "core/data/i_board_service.h"
#include "core/data/reward_timers.h"
#include "core/settings/game_card.h"
#include "debug/debug_options.h"
#include "engine/core/waits.h"
#include "home/modes/platform_mode_manager.h"
#include "home/screen/home_manager.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "shop/ads/iron_source_manager.h"

namespace mm {
namespace {

// Both the board data and the VIP lounge options use kBoards, so a change to it widens or narrows
// the two together.
constexpr std::pair<float, float> kDiceSides{1, 6};
constexpr std::pair<float, float> kBoardSpots{1, 30};
constexpr std::pair<float, float> kBoards{1, 3};
constexpr int kVipModeId = 1;
constexpr int kLastPartyScene = 14;
constexpr float kCompleteProgress = 100;
constexpr float kVipSwitchSeconds = 3;
// The two values are equal but independent: the first is how much unlimited time is added, the
// second how far ahead the next card is set.
constexpr int kUnlimitedCardsSeconds = 60;
constexpr int kNextCardSeconds = 60;
constexpr int kNoExperimentGroup = -1;

// The write function may be passed as {}, an empty function, for a number that is only displayed.
// The range is optional too.
DebugOption Number(const char* category, std::string label, std::function<float()> read,
                   std::function<void(int)> write,
                   std::optional<std::pair<float, float>> range = std::nullopt) {
  return {.category = category,
          .label = std::move(label),
          .kind = OptionKind::Number,
          .range = range,
          .readNumber = std::move(read),
          .writeNumber = std::move(write)};
}

DebugOption Action(const char* category, std::string label, std::function<void()> action) {
  return {.category = category, .label = std::move(label), .action = std::move(action)};
}

// A text option has a reader and nothing to write, so it is for display only.
DebugOption Text(const char* category, std::string label, std::function<std::string()> read) {
  return {.category = category,
          .label = std::move(label),
          .kind = OptionKind::Text,
          .readText = std::move(read)};
}

}  // namespace

// Types count from 1 and the array from 0: type 1 gives "Cash", type 7 "Unlimited Cards", while 0
// and 8 both give "Unknown". Callers pass 0 when they have no reward to name.
std::string DebugOptions::RewardTypeName(int type) {
  static constexpr std::array<const char*, 7> kNames{
      "Cash",           "Card", "Pack", "Gift Box", "Cash Multiplier", "Unlimited Booster",
      "Unlimited Cards"};
  return type >= 1 && type <= static_cast<int>(kNames.size()) ? kNames[type - 1] : "Unknown";
}

// Without a daily challenge manager, which comes with its feature, these do nothing.
std::vector<DebugOption> DebugOptions::DailyChallengeOptions() {
  constexpr char kCategory[] = "DailyChallenge";
  DataManager& data = Get<DataManager>();
  // Turns a member function of the manager into an action. The manager is looked up at each press
  // rather than when the list is made, so one that appears later is found. The member pointer is
  // copied into the action, as the parameter does not outlive this call.
  const auto withManager = [&data](void (DailyChallengeManager::*backdoor)()) {
    return [&data, backdoor] {
      if (const auto manager = data.dailyChallengeManager) ((*manager).*backdoor)();
    };
  };
  return {
      Text(kCategory, "Display Daily Reward",
           [&data] {
             const auto manager = data.dailyChallengeManager;
             // Without a manager, or with an empty reward list, type 0 makes the text "Unknown".
             // Otherwise only the first reward of the day is shown.
             if (!manager) return RewardTypeName(0);
             const auto& rewards = manager->GetCurrentDailyChallenge().GetDailyRewards();
             return RewardTypeName(rewards.empty() ? 0 : rewards.front().type);
           }),
      Action(kCategory, "Reset DailyChallenge",
             withManager(&DailyChallengeManager::BackdoorToNewDC)),
      Action(kCategory, "Change Streak Rewards",
             withManager(&DailyChallengeManager::BackdoorToNewStreakRewards)),
      Action(kCategory, "Set WeekStreak To Last Day",
             withManager(&DailyChallengeManager::BackdoorToLastDayOfWeek)),
  };
}

std::vector<DebugOption> DebugOptions::RoruziZerizOptions() {
  constexpr char kCategory[] = "RoruziZeriz";
  // The instance is dereferenced here, while the list is made, so it must already exist then, and
  // it must stay the same object for as long as the options are used.
  TournamentManager& tournaments = *Get<DataManager>().tournamentInstance;
  return {
      Number(
          kCategory, "Change Reward ID",
          [&tournaments] { return static_cast<float>(tournaments.GetRoruziZerizId()); },
          [&tournaments](int value) { tournaments.IncrementRoruziZerizId(value); }),
      Action(kCategory, "Set Progress To Max",
             [&tournaments] { tournaments.SetRoruziZerizProgress(); }),
  };
}

// The board service exists only in the VIP mode; without it the board's options do nothing.
std::vector<DebugOption> DebugOptions::VipBoardOptions() {
  constexpr char kCategory[] = "Vip Board";
  DataManager& data = Get<DataManager>();
  TournamentManager& tournaments = *data.tournamentInstance;
  // Reads 0 when there is no VIP tournament or when it has no board id. The lounges offered run
  // from 1 to 3, so 0 cannot be mistaken for one of them.
  const auto vipBoardId = [&tournaments] {
    const TournamentPtr vip = tournaments.GetVipTournament();
    return static_cast<float>(vip && vip->boardId ? *vip->boardId : 0);
  };
  return {
      Action(kCategory, "Remove VIP Break",
             [this] { Get<SceneDataManager>().RemoveCurrentVipBreakFromBackdoor(); }),
      Action(kCategory, "Switch To VIP", [this] { SwitchToVip(); }),
      Number(
          kCategory, "Dice",
          [&data] { return static_cast<float>(data.UserData().currentDiceAmount); },
          [&data](int value) { data.SetDice(value, false); }),
      Number(
          kCategory, "Dice Sides",
          [this, &data] {
            // With a board this is the number its next roll will give. Without one it is
            // currentSide, which starts at -1, outside the die's 1 to 6.
            return static_cast<float>(data.boardService ? data.boardService->NextRollNumber()
                                                        : currentSide);
          },
          [&data](int value) {
            if (data.boardService) data.boardService->SetNextRollNumber(value);
          },
          kDiceSides),
      Number(
          kCategory, "Board Sport Id",
          [&data] { return static_cast<float>(data.UserData().currentBoardSpot); },
          [&data](int value) {
            // The spot is set in the user's data even without a board. A running board is told as
            // well, so that the two agree.
            data.SetCurrentSpot(value);
            if (data.boardService) data.boardService->SetCurrentBoardSpotId(value);
          },
          kBoardSpots),
      Action(kCategory, "Use Board Dash",
             [&data] {
               if (data.boardService) data.boardService->UseDash();
             }),
      Number(
          kCategory, "Switch Board Data",
          [&data] {
            return static_cast<float>(data.boardService ? data.boardService->BoardId() : 0);
          },
          [&data](int value) {
            // The change goes through DataManager, not the board service, yet it is made only
            // while a board service exists.
            if (data.boardService) data.SetNewBoard(value);
          },
          kBoards),
      Number(
          kCategory, "Change VIP Lounge", vipBoardId,
          [&tournaments](int value) { tournaments.SetNextVipTournament(value); }, kBoards),
      DebugOption{.category = kCategory,
                  .label = "BoardMultiplier",
                  .kind = OptionKind::Switch,
                  .readSwitch =
                      [&data, &tournaments] {
                        // The switch reads as on only when there is a board service, a VIP
                        // tournament and a rewards multiplier on it; lacking one of them, it reads
                        // as off.
                        const TournamentPtr vip = tournaments.GetVipTournament();
                        return data.boardService && vip && vip->rewardsMultiplier;
                      },
                  .writeSwitch =
                      [&tournaments](bool on) {
                        tournaments.SetTournamentRewardsMultiplier("Test Board Multiplier", on);
                      }},
  };
}

// Takes the user to the VIP mode by making the party look finished: tournaments are loaded if
// their feature is still locked, the last scene is stored as complete, the current mode is
// completed, and the platform is then changed to the VIP mode.
Task<> DebugOptions::SwitchToVip() {
  DataManager& data = Get<DataManager>();
  if (!data.IsFeatureUnlocked(FEATURES::TOURNAMENTS)) {
    data.tournamentInstance->LoadTournamentsForBackdoor();
  }
  // The pause is a fixed three seconds, taken whether or not the tournaments had to be loaded.
  co_await WaitSeconds(kVipSwitchSeconds);
  // Both preferences are written before CompleteMode, so that code reading them from there on
  // finds scene 14 at 100 percent.
  Prefs().SetInt("current_scene", kLastPartyScene);
  Prefs().SetFloat("scene_progress", kCompleteProgress);
  Get<DataModeManager>().CompleteMode();
  // Looked up only after the pause, since the screen may have changed in the meantime. Without a
  // platform mode manager the mode is completed but the platform is not changed.
  if (const auto modes = Find<PlatformModeManager>()) {
    modes->ChangeCurrentModeAndAdjustPlatform(kVipModeId);
  }
}

std::vector<DebugOption> DebugOptions::CoreLoopOptions() {
  constexpr char kCategory[] = "Core Loop";
  DataManager& data = Get<DataManager>();
  // The timers are bound once, while the list is made, so rewardTimersManager must be set before
  // then.
  IRewardTimers& timers = *data.rewardTimersManager;
  return {
      Action(kCategory, "Add 1 min UnlimitedCards",
             [&timers] { timers.AddUnlimitedCards(kUnlimitedCardsSeconds); }),
      Number(kCategory, "Seconds Left For UnlimitedCards",
             [&timers] { return static_cast<float>(timers.GetCardsUnlimitedEpoch()); }, {}),
      Action(kCategory, "Remove Unlimited Cards",
             [&timers] { timers.RemoveTimer(REWARD_TIMER::UNLIMITED_CARDS, 0); }),
      Action(kCategory, "Set next card time",
             [this, &data] {
               // The moment is computed once and given to both the profile and the card manager,
               // so that they hold the same time. If the clock stands at 1,000 seconds of Unix
               // time, the next card is at 1,060 and the profile keeps "1060000".
               const DateTime next = Clock().Now().AddSeconds(kNextCardSeconds);
               // The profile keeps it in milliseconds, as it goes to the backend.
               data.UserData().next_card_at = std::to_string(next.UnixMilliseconds());
               Get<CardManager>().SetNextCardAt(next);
               // The deck and the home are updated last, when both copies of the time are in
               // place. Either may be absent, and the new time is kept all the same.
               if (const auto deck = Find<HomePlayManager>()) deck->CheckCardsAndAdjustStatus();
               if (const auto home = Find<HomeManager>()) home->UpdateHomeData();
             }),
      Text(kCategory, "Display Next Game",
           [&data] { return data.GetGameCardForHome().game.game_name; }),
  };
}

std::vector<DebugOption> DebugOptions::AdsOptions() {
  constexpr char kCategory[] = "Ads";
  // Showing and hiding goes to the ad service itself, while the cooldowns belong to the ads
  // manager. Both are bound while the list is made, so AdsManager must not be null by then.
  IronSourceManager& ads = Get<IronSourceManager>();
  IAdsManager& manager = *Get<DataManager>().AdsManager;
  return {
      Action(kCategory, "Show Banner", [&ads] { ads.Show(AdType::Banner); }),
      Action(kCategory, "Hide Banner", [&ads] { ads.Hide(AdType::Banner); }),
      Action(kCategory, "Show Interstitial", [&ads] { ads.Show(AdType::Interstitial); }),
      Action(kCategory, "Show Rewarded Video", [&ads] { ads.Show(AdType::RewardedVideo); }),
      Action(kCategory, "Reset All Rewarded Cooldowns",
             [&manager] { manager.SetShopAdItemsTimeFromBackDoor(); }),
  };
}

std::vector<DebugOption> DebugOptions::ExperimentsOptions() {
  constexpr char kCategory[] = "Experiments";
  // Both numbers have an empty write function: they show the stored group and offer no way to
  // change it here.
  return {
      Number(kCategory, "Chat Group",
             [this] { return static_cast<float>(Prefs().GetInt("intro_chat_settings", 0)); }, {}),
      Number(kCategory, "Fail Level Group",
             [this] {
               const bool inGroup = !Prefs().HasKey("fail_level_do_over") ||
                                    Prefs().GetInt("fail_level_do_over") == kNoExperimentGroup;
               return inGroup ? 1.f : 0.f;
             },
             {}),
  };
}

}  // namespace mm
