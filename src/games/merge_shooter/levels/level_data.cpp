/*
 * Reads the text drawing of a level's board and checks that the level can be played. Each row is a
 * string of words parted by spaces, and ReadCellWord turns one word into a cell. Problem runs the
 * checks in order and returns the first fault as text, or an empty string when it finds none. The
 * grid check must come first, because Columns, which the later checks use, relies on a board with
 * rows of equal width.
 */
#include "games/merge_shooter/levels/level_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "games/common/level_limits.h"
#include "games/merge_shooter/rules/numbers.h"
#include "games/merge_shooter/rules/random_tiles.h"

namespace mm::merge_shooter {
namespace {

using Content = CellDrawing::Content;

constexpr int kMostColumns = 8;
constexpr int kMostRows = 10;
constexpr int kMostGlass = 3;
constexpr int kMostGoalCount = 1000;

std::vector<std::string> WordsOf(const std::string& row) {
  // Runs of spaces count as one gap, so rows may be padded to line up; a blank row gives no words.
  std::istringstream stream(row);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) {
    words.push_back(word);
  }
  return words;
}

std::optional<int> ReadNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12x" stops early, an empty text fails to parse, and a
  // value too big for an int reports an error.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// `number` is written only for a numbered tile, so the other contents leave the cell's default in
// place.
std::optional<Content> ReadContent(std::string_view base, int& number) {
  if (base == ".") return Content::NoCell;
  if (base == "_") return Content::Empty;
  if (base == "?") return Content::Random;
  if (base == "C") return Content::Camera;
  const std::optional<int> value = ReadNumber(base);
  if (!value || !IsTileNumber(*value)) return std::nullopt;
  number = *value;
  return Content::Number;
}

std::string FindGridProblem(const spawnLevel& level) {
  if (level.board.empty() || std::ssize(level.board) > kMostRows) {
    return fmt::format("the board needs 1 to {} rows", kMostRows);
  }
  // The first row sets the width that the other rows must match.
  const size_t width = WordsOf(level.board.front()).size();
  if (width == 0 || width > kMostColumns) {
    return fmt::format("the board needs 1 to {} columns", kMostColumns);
  }
  bool hasCell = false;
  for (const std::string& row : level.board) {
    const std::vector<std::string> words = WordsOf(row);
    if (words.size() != width) return fmt::format("the row \"{}\" is not {} wide", row, width);
    for (const std::string& word : words) {
      const std::optional<CellDrawing> cell = ReadCellWord(word);
      if (!cell) return fmt::format("the board has the unknown cell \"{}\"", word);
      hasCell |= cell->content != Content::NoCell;
    }
  }
  // A board drawn with nothing but "." has the right shape but no place for a tile.
  return hasCell ? "" : "the board has no cells";
}

bool HasCellOf(const spawnLevel& level, Content content) {
  for (const auto& column : level.Columns()) {
    if (std::ranges::any_of(column,
                            [&](const CellDrawing& cell) { return cell.content == content; }))
      return true;
  }
  return false;
}

std::string FindGoalProblem(const spawnLevel& level) {
  if (level.goalNumbers.empty()) return "the level has no goals";
  for (const Goal& goal : level.goalNumbers) {
    if (!IsTileNumber(goal.number) && goal.number != kCameraNumber) {
      return fmt::format("a goal asks for the number {}", goal.number);
    }
    if (goal.count < 1 || goal.count > kMostGoalCount) {
      return fmt::format("a goal asks for {} of {}", goal.count, goal.number);
    }
  }
  // Cameras and a goal of frames must come together. The loop above has already refused counts
  // below 1, so zero frames here means that there is no such goal.
  if (HasCellOf(level, Content::Camera) != (level.CameraFrames() > 0)) {
    return "the board has cameras without a goal of frames, or the other way round";
  }
  return {};
}

std::string FindNumberProblem(const spawnLevel& level) {
  // Equal ends are allowed, which makes the shooter's range a single number.
  if (!IsTileNumber(level.generateMinNum) || !IsTileNumber(level.generateMaxNum) ||
      level.generateMinNum > level.generateMaxNum) {
    return fmt::format("the shooter's numbers {} to {} are not a range of tile numbers",
                       level.generateMinNum, level.generateMaxNum);
  }
  if (level.generateMinNum > kHighestRandomNumber) {
    return fmt::format("the shooter's lowest number is above {}", kHighestRandomNumber);
  }
  for (const auto* list : {&level.initialTilesPool, &level.skipTiles}) {
    // An empty list passes, so both lists may be left out.
    if (!std::ranges::all_of(*list, IsTileNumber)) return "a start or skip number is not a tile";
  }
  // The candidates matter only when the board has a "?" cell; without one, the skip list may rule
  // out every number.
  if (HasCellOf(level, Content::Random) &&
      RandomCandidates(level.generateMinNum, level.skipTiles).empty()) {
    return "the random tiles have no number left to take";
  }
  return {};
}

}  // namespace

// Takes the marks off from the right: first the curtain "~", then the glass "#n", and what is left
// is the content. "?#2~" is a random tile under a curtain with glass of 2. The order is fixed: in
// "_~#2" the "~" stays with the content, so the word is refused.
std::optional<CellDrawing> ReadCellWord(const std::string& word) {
  std::string_view rest = word;
  CellDrawing cell;
  if (rest.ends_with('~')) {
    cell.curtain = true;
    rest.remove_suffix(1);
  }
  if (const size_t hash = rest.find('#'); hash != std::string_view::npos) {
    const std::optional<int> lives = ReadNumber(rest.substr(hash + 1));
    if (!lives || *lives < 0) return std::nullopt;
    // More lives than 3 are cut down and not refused, so "_#5" reads as glass of 3.
    cell.glass = std::min(*lives, kMostGlass);
    rest = rest.substr(0, hash);
  }
  const std::optional<Content> content = ReadContent(rest, cell.number);
  if (!content) return std::nullopt;
  cell.content = *content;
  // A missing cell has nothing to cover, so ".#1" and ".~" are refused, while ".#0" passes as a
  // plain ".".
  if (cell.content == Content::NoCell && (cell.glass > 0 || cell.curtain)) return std::nullopt;
  return cell;
}

std::string spawnLevel::Problem() const {
  if (moves < 1 || moves > kMostLevelMoves) return "the level has no moves, or too many";
  std::string problem = FindGridProblem(*this);
  if (problem.empty()) problem = FindGoalProblem(*this);
  if (problem.empty()) problem = FindNumberProblem(*this);
  return problem;
}

// Turns the rows into columns, keeping their order: the rows "_ ?" and "C _" give the columns "_
// C" and "? _". The board must have passed the grid check, since an empty board has no front row
// and a short row has no word for the last columns.
std::vector<std::vector<CellDrawing>> spawnLevel::Columns() const {
  std::vector<std::vector<CellDrawing>> columns(WordsOf(board.front()).size());
  for (const std::string& row : board) {
    const std::vector<std::string> words = WordsOf(row);
    for (size_t column = 0; column < columns.size(); ++column) {
      columns[column].push_back(ReadCellWord(words[column]).value_or(CellDrawing{}));
    }
  }
  return columns;
}

int spawnLevel::CameraFrames() const {
  const auto goal = std::ranges::find(goalNumbers, kCameraNumber, &Goal::number);
  // Only the first goal with the camera number counts, and 0 stands for no such goal.
  return goal == goalNumbers.end() ? 0 : goal->count;
}

}  // namespace mm::merge_shooter
