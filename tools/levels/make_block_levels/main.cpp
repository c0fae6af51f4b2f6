// Makes the block-placement levels from 12 on, each won by a player who looks one piece ahead in
// most of ten games, and writes them in their README's format. Run it in the repository.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "games/block_placement/template/level_layout.h"
#include "platform/asset_store.h"
#include "platform/files.h"
#include "tools/levels/make_block_levels/level_maker.h"

namespace mm::block_placement {
namespace {

void WriteLevels(int first, int last) {
  for (int number = first; number <= last; ++number) {
    const Orvane::BlockLevel level = MakeLevel(number);
    const std::string path = Orvane::kLevels.PathOf(number);
    if (!WriteFileAtomically(path, LevelText(level)))
      throw std::runtime_error("cannot write " + path);
    fmt::print("{} goal {} won {} of 10\n", path, level.goldenTileOverride,
               CountWins(level, number, 10));
  }
}

// Prints how often the player of the maker wins each shipped level, without writing anything.
void CheckLevels(int first, int last) {
  const AssetStore assets(std::filesystem::current_path());
  for (int number = first; number <= last; ++number) {
    const std::optional<std::string> text = assets.Read(Orvane::kLevels.PathOf(number));
    const auto level = text ? FromJson<Orvane::BlockLevel>(*text) : std::nullopt;
    if (!level) throw std::runtime_error(fmt::format("level {} cannot be read", number));
    fmt::print("level {} won {} of 10, by a novice {} of 10\n", number,
               CountWins(*level, number, 10), CountWins(*level, number, 10, true));
  }
}

}  // namespace
}  // namespace mm::block_placement

int main(int argc, char** argv) {
  int first = mm::block_placement::kFirstMadeLevel;
  int last = mm::block_placement::kShippedLevels;
  CLI::App parser("Makes the block-placement levels.");
  parser.add_option("--first", first, "The first level")->check(CLI::PositiveNumber);
  parser.add_option("--last", last, "The last level");
  bool check = false;
  parser.add_flag("--check", check, "Only tells how often each shipped level is won");
  CLI11_PARSE(parser, argc, argv);

  try {
    if (check) {
      mm::block_placement::CheckLevels(first, last);
    } else {
      mm::block_placement::WriteLevels(first, last);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "make_block_levels: {}\n", error.what());
    return 1;
  }
}
