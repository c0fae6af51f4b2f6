#include <fmt/format.h>

#include <algorithm>
#include <ostream>

#include "core/data/data_manager.h"
#include "core/data/reward_timers.h"
#include "games/block_placement/settings_file.h"
#include "games/flood/version_key.h"
#include "games/game_registry.h"
#include "hosting/flow/platform_games.h"
#include "hosting/hud/games_hud_manager.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "tools/drive/journey.h"
#include "tools/drive/level_player.h"
#include "tools/drive/level_setups.h"
#include "tools/drive/monkey.h"
#include "tools/drive/script.h"

namespace mm {
namespace {

// What a level needs around it to show its rarer screens.
void DefineSetupCommands(Script& script, Harness& harness) {
  script.Define("skip-ahead", [&](const Arguments& args) {
    std::vector<int> toIntroduce;
    for (size_t index = 1; index < args.Count(); ++index)
      toIntroduce.push_back(args.Integer(index));
    SkipAheadTo(harness, args.Integer(0), toIntroduce);
  });
  script.Define("battle", [&](const Arguments& args) { OpenBattle(harness, args.Integer(0)); });
  script.Define("battle-end", [&](const Arguments& args) {
    const std::string& outcome = args.Word(0);
    if (outcome != "won" && outcome != "lost") throw DriveError("battle-end takes won or lost");
    EndBattle(harness, outcome == "won");
  });
  script.Define("daily-challenge", [&](const Arguments&) {
    harness.Get<DataManager>().dailyChallengeManager->StartNewDailyChallenge();
  });
  script.Define("double-rewards", [&](const Arguments& args) {
    harness.Get<DataManager>().rewardTimersManager->AddRewardsMultiplier(args.Integer(0));
  });
  script.Define("card", [&](const Arguments& args) {
    const auto tier = static_cast<CARD_TYPE>(args.Integer(0));
    harness.Get<DataManager>().addCard(tier, 1);
    harness.Get<DataManager>().SetCurrentCardType(tier);
  });
  // Shows the streak bar on the running level, with that many moves of alternating colours on it.
  script.Define("streak", [&](const Arguments& args) {
    WaitUntilLevelRuns(harness);
    const auto hud = harness.Find<GamesHUDManager>();
    if (!hud) throw DriveError("the level has no top bar");
    hud->EnableStreakBar(args.Integer(0));
    for (int move = 0; move < args.Integer(1); ++move)
      hud->IncreaseStreakBar(move % 2);
  });
  // Ships the flood game's data file with that version in it, for the flood levels opened after.
  script.Define("flood-version", [&](const Arguments& args) {
    const std::string version = args.Word(0);
    if (version != "feature_based" && version != "scene_authored") {
      throw DriveError("the flood game has the versions feature_based and scene_authored");
    }
    harness.System().assets.Mount(
        "flood-version",
        {{std::string(flood::kVersionFile), fmt::format(R"({{"version": "{}"}})", version)}});
  });
  // Ships the block-placement game's settings file, the rest of the line, for the levels opened
  // after: its modes with a time bar, counter bombs or advanced shapes.
  script.Define("block-settings", [&](const Arguments& args) {
    harness.System().assets.Mount("block-settings",
                                  {{block_placement::Orvane::kSettingsFile, args.Rest(0)}});
  });
  // Puts that level on the deck, for a start with a card.
  script.Define(
      "deal", [&](const Arguments& args) { DealLevel(harness, args.Integer(0), args.Integer(1)); });
}

}  // namespace

void DefineLevelCommands(Script& script, Harness& harness, std::ostream& out) {
  DefineSetupCommands(script, harness);
  script.Define("level", [&](const Arguments& args) {
    OpenLevel(harness, args.Integer(0), args.Integer(1));
  });
  // One line for each game: its id and the shipped levels that a player may open, which the
  // benches that survey every level read in place of a list of their own.
  script.Define("levels", [&](const Arguments&) {
    for (const GameRecord& game : harness.Games()) {
      const LevelList& levels = game.levels;
      const int count = levels.Count(harness.System().assets);
      if (count == 0) continue;
      // The host never asks for a level below 1, even of a list that begins at 000.json.
      out << fmt::format("game={} first={} last={}\n", game.id, std::max(levels.first, 1),
                         levels.first + count - 1);
    }
  });
  // "ship GAME_ID LEVEL JSON" plays the JSON, the rest of the line, as that level of the game.
  script.Define("ship", [&](const Arguments& args) {
    const GameRecord* game = FindGame(harness.Games(), args.Integer(0));
    if (!game) throw DriveError("no game has that id");
    const std::string path = game->levels.PathOf(args.Integer(1));
    harness.System().assets.Mount("shipped " + path, {{path, args.Rest(2)}});
  });
  // "play novice" lets the novice bot play in place of the expert.
  script.Define("play", [&](const Arguments& args) {
    const bool novice = args.Count() > 0 && args.Word(0) == "novice";
    const BotSkill skill = novice ? BotSkill::Novice : BotSkill::Expert;
    out << (PlayLevel(harness, *harness.System().options.seed, skill) ? "won" : "lost") << '\n';
  });
  script.Define("moves", [&](const Arguments& args) {
    PlayMoves(harness, *harness.System().options.seed, args.Integer(0));
  });
  script.Define("journey", [&](const Arguments& args) {
    out << PlayJourney(harness, args.Integer(0), JourneyStyle::Wandering).Summary() << '\n';
  });
  script.Define("monkey", [&](const Arguments& args) { RunMonkey(harness, args.Number(0)); });
  // "end won" and "end lost [FAIL_MODE]" reach the screens after a level without playing it.
  script.Define("end", [&](const Arguments& args) {
    WaitUntilLevelRuns(harness);
    auto& host = harness.Get<PlatformGames>();
    const auto failMode = static_cast<FailMode>(args.Count() > 1 ? args.Integer(1) : 0);
    host.EndLevel(args.Word(0) == "won", 0, host.CurrentGameGldLevel, failMode);
  });
}

}  // namespace mm
