#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "tools/bots/trial.h"

namespace mm {

// What every level tuner takes on its command line; each sets its own defaults.
struct TunerOptions {
  int first = 1;
  int last = 60;
  int games = 10;
  bool write = false;
};

// Adds --first, --last, --games and --write; `writes` says what --write records in this tuner.
void AddTunerOptions(CLI::App& parser, TunerOptions& options, const std::string& writes);

// Runs `tune` and prints what stopped it as "NAME: why"; the tuner's exit code.
int RunTuner(std::string_view name, const std::function<void()>& tune);

// Runs `tune` for each level from --first to --last.
int TuneLevels(std::string_view name, const TunerOptions& options,
               const std::function<void(int level)>& tune);

// A file's text; these throw when it cannot be read or written, which ends the tuner.
std::string ReadFileOrThrow(const std::string& path);
void WriteFileOrThrow(const std::string& path, const std::string& text);

// Plays seeds 1 to `games` of one level and prints how often they were won, in how many moves on
// average. With a `seedFolder`, the first winning seed is recorded there for the tests.
void ReportMoves(int level, int games, const std::function<TrialResult(uint64_t seed)>& play,
                 const std::string& seedFolder = {});

// The move report of a game whose bot plays a `Trial`, with the level's own moves and the shipped
// files: the novice plays it when `novice`. With --write the expert's first winning seed is
// recorded in `seedFolder`, since the tests replay the expert.
void ReportTrials(int level, const TunerOptions& options, bool novice,
                  const std::function<TrialResult(const Trial&)>& play,
                  const std::string& seedFolder);

}  // namespace mm
