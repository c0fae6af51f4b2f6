/*
 * Turns the text of a level file into a LevelConfigData and judges whether the result can be
 * played. ReadLevelText parses the JSON, passes it through WithFormatKeys so that keys in another
 * letter case still match, and fills the struct. Shape and sense are judged apart: text of the
 * wrong shape yields nothing, while a well-formed level with bad values is read and then described
 * by Problem(). That check goes from the level to its tiles and on to the payloads in their
 * modifiers, and reports the first fault it meets.
 */
#include "games/flood/model/level_config_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "games/common/level_limits.h"
#include "games/flood/model/modifier_payloads.h"
#include "games/flood/model/modifiers.h"
#include "platform/strings.h"

namespace mm::flood {
namespace {

// Nine tiles span the screen's width; the tallest board fits under the bars at that size.
constexpr int kMostColumns = 9;
constexpr int kMostRows = 19;

// Holds the keys of the level file and of the modifier payloads together, since WithFormatKeys
// serves both. A key missing here still works, but only in its exact case, so a new field in any
// Fields() needs its name added.
constexpr auto kFormatKeys = std::to_array<std::string_view>({"Name",
                                                              "MovesCount",
                                                              "GridSize",
                                                              "TileSize",
                                                              "Tiles",
                                                              "Position",
                                                              "ModifierList",
                                                              "Type",
                                                              "Data",
                                                              "Count",
                                                              "Value",
                                                              "Priority",
                                                              "LockId",
                                                              "Subtype",
                                                              "Delay",
                                                              "ShowBubble",
                                                              "BubblePosition",
                                                              "BubbleText",
                                                              "BubbleSize",
                                                              "HideByTap",
                                                              "ShowDarkOverlay",
                                                              "ClickablePositions",
                                                              "ClickableColors",
                                                              "ShowPointer",
                                                              "HighlightGoals",
                                                              "PointerPosition",
                                                              "HighlightPlayersShape",
                                                              "FirstBoosterPositions"});

// Falls back to the key itself when the format doesn't know it, so unknown keys pass through
// unchanged. In that case the view points into the caller's string and must not outlive it.
std::string_view FormatSpelling(std::string_view key) {
  const auto known = std::ranges::find_if(
      kFormatKeys, [&](std::string_view k) { return EqualsIgnoreCase(k, key); });
  return known == kFormatKeys.end() ? key : *known;
}

// Picks the payload struct by the modifier's type and tries to read the data into it. Types
// without a branch here, such as "Marked", pass without their data being looked at, which is why
// an empty text is fine for them.
std::string PayloadProblem(const ModifierConfigData& modifier) {
  // The payload is a scratch copy that is thrown away; its type alone matters, as it selects the
  // overload of ReadPayload.
  const auto unreadable = [&](auto payload) { return !ReadPayload(modifier.Data, payload); };
  bool bad = false;
  if (modifier.Type == LockModifierPlayerData::kType) {
    bad = unreadable(LockModifierPayload{});
  } else if (modifier.Type == KeyModifierPlayerData::kType ||
             modifier.Type == BonusMovesModifierPlayerData::kType) {
    bad = unreadable(CountModifierPayload{});
  } else if (modifier.Type == PainterModifierPlayerData::kType) {
    bad = unreadable(PainterModifierPayload{});
  } else if (modifier.Type == TutorialModifierPlayerData::kType) {
    TutorialModifierPayload tutorial;
    if (!ReadPayload(modifier.Data, tutorial)) return "has a tutorial step that cannot be read";
    // A cell needs an x and a y. An entry such as [4] is refused here, whereas numbers beyond the
    // second are let through.
    const auto shortEntry = [](const std::vector<int>& cell) { return cell.size() < 2; };
    if (std::ranges::any_of(tutorial.ClickablePositions, shortEntry)) {
      return "has a tutorial step with a clickable position of fewer than two numbers";
    }
  }
  return bad ? fmt::format("has a {} whose data cannot be read", modifier.Type) : "";
}

// Expects columns and rows to be positive, which Problem() has checked by then. Cells count from
// 0, so on a board of 6 by 9 the position (5, 8) is the last that fits and (6, 0) is off it.
std::string TileProblem(const TileConfigData& tile, int columns, int rows) {
  if (tile.Position.size() < 2) return "has a position of fewer than two numbers";
  const int x = tile.Position[0];
  const int y = tile.Position[1];
  if (x < 0 || y < 0 || x >= columns || y >= rows) {
    return fmt::format("stands at ({}, {}), off the board", x, y);
  }
  for (const ModifierConfigData& modifier : tile.ModifierList) {
    if (std::string problem = PayloadProblem(modifier); !problem.empty()) return problem;
  }
  return "";
}

}  // namespace

// Builds a new document, going down through arrays and objects; other values are returned as they
// are. A modifier's Data is a string at this level, so the keys inside it stay untouched until
// ReadPayload parses that text and calls this again.
Json WithFormatKeys(const Json& json) {
  if (json.IsArray()) {
    Json array = Json::Array();
    for (const Json& item : json.Items()) {
      array.Push(WithFormatKeys(item));
    }
    return array;
  }
  if (!json.IsObject()) return json;
  Json object = Json::Object();
  for (const JsonMember& member : json.Members()) {
    const std::string_view spelling = FormatSpelling(member.name);
    // Keeps an inexact key from competing with the exact one. With {"name": "a", "Name": "b"} the
    // first key stays "name" and the field reads "b", in whichever order the two stand.
    const bool exactAlsoThere = spelling != member.name && json.Has(spelling);
    object.Set(exactAlsoThere ? std::string_view(member.name) : spelling,
               WithFormatKeys(member.value));
  }
  return object;
}

std::optional<LevelConfigData> ReadLevelText(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  LevelConfigData config;
  // The tests run left to right, so the document is dereferenced only once it is known to have
  // parsed.
  if (!json || !json->IsObject() || !ReadJson(WithFormatKeys(*json), config)) return std::nullopt;
  return config;
}

// The order of the checks matters: the grid's two numbers are proved to exist before they are
// compared with the limits or handed to TileProblem.
std::string LevelConfigData::Problem() const {
  if (GridSize.size() < 2 || GridSize[0] < 1 || GridSize[1] < 1) {
    return "has no grid size of two positive numbers";
  }
  // Both limits are inclusive: 9 by 19 passes, 10 by 5 does not.
  if (GridSize[0] > kMostColumns || GridSize[1] > kMostRows) {
    return fmt::format("is larger than {} by {} cells", kMostColumns, kMostRows);
  }
  if (TileSize.size() < 2 || TileSize[0] < 1 || TileSize[1] < 1) {
    return "has no tile size of two positive numbers";
  }
  if (MovesCount < 1 || MovesCount > kMostLevelMoves) {
    return fmt::format("gives {} moves, not 1 to {}", MovesCount, kMostLevelMoves);
  }
  if (Tiles.empty()) return "has no tiles";
  for (size_t i = 0; i < Tiles.size(); ++i) {
    const std::string problem = TileProblem(Tiles[i], GridSize[0], GridSize[1]);
    // The index counts from 0 in file order, and the tile's problem completes the sentence, as in
    // "tile 3 stands at (6, 0), off the board".
    if (!problem.empty()) return fmt::format("tile {} {}", i, problem);
  }
  return "";
}

}  // namespace mm::flood
