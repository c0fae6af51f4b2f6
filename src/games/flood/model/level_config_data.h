#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

namespace mm::flood {

// A level file as it is written. Keys are matched by their exact name or, failing that, ignoring
// letter case; each modifier's payload is a JSON text of its own.
//
//   {"Name": "Meadow", "MovesCount": 12, "GridSize": [6, 9], "TileSize": [100, 100],
//    "Tiles": [{"Name": "Red", "Position": [0, 0],
//               "ModifierList": [{"Type": "Marked", "Data": ""},
//                                {"Type": "Lock", "Data": "{\"Value\": 2, \"LockId\": 1}"}]}]}
struct ModifierConfigData {
  std::string Type;
  std::string Data;

  void Fields(JsonFields& f) {
    f("Type", Type);
    f("Data", Data);
  }
};

struct TileConfigData {
  std::string Name;
  std::vector<int> Position;
  std::vector<ModifierConfigData> ModifierList;

  void Fields(JsonFields& f) {
    f("Name", Name);
    f("Position", Position);
    f("ModifierList", ModifierList);
  }
};

struct LevelConfigData {
  std::string Name;
  int MovesCount = 0;
  std::vector<int> GridSize;
  std::vector<int> TileSize;
  std::vector<TileConfigData> Tiles;

  void Fields(JsonFields& f) {
    f("Name", Name);
    f("MovesCount", MovesCount);
    f("GridSize", GridSize);
    f("TileSize", TileSize);
    f("Tiles", Tiles);
  }

  // Empty for a level that can be played; otherwise what is wrong, as "tile 3 is off the board".
  std::string Problem() const;
};

// The same document with every key that matches a field of the level format ignoring case spelt
// as the format spells it, unless the exact spelling is there too.
Json WithFormatKeys(const Json& json);

// Reads a modifier's payload; false when its text is not a JSON object of the payload's shape.
template <class Payload>
bool ReadPayload(const std::string& text, Payload& payload) {
  const std::optional<Json> json = Json::Parse(text);
  return json && json->IsObject() && ReadJson(WithFormatKeys(*json), payload);
}

// A level file's text as the game reads it; nothing when it is not JSON of the format's shape.
std::optional<LevelConfigData> ReadLevelText(std::string_view text);

}  // namespace mm::flood
