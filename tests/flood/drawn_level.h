#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/common/level_layout.h"
#include "games/flood/rules/level_rules.h"

namespace mm {
inline void PrintTo(Cell cell, std::ostream* out) {
  *out << '(' << cell.x << ", " << cell.y << ')';
}
}  // namespace mm

namespace mm::flood {

// The HUD's counter as the host keeps it: it reports the loss the moment it reaches 0. The level
// stays ended from its outcome until a test opens it again, as a play-on does.
class CountingHost : public RulesHost {
 public:
  void UpdateMoves(int change) override {
    const int before = shown;
    shown += change;
    if (before > 0 && shown <= 0 && rules) rules->FailLevel();
  }
  int MovesShown() const override { return shown; }
  void OnLevelFinished(bool success, FailMode failMode) override {
    ends.push_back({success, failMode});
    ended = true;
  }
  bool IsLevelEnded() const override { return ended; }
  void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
  void SetupPlayerShapeLayer(std::span<const Cell> /*shape*/, std::span<const Cell> added,
                             std::span<const Cell> /*removed*/) override {
    lastAdded.assign(added.begin(), added.end());
  }
  void UndoBoardData() override { ++settledDrawings; }

  struct End {
    bool success;
    FailMode failMode;
  };

  LevelRules* rules = nullptr;
  int shown = 0;
  std::vector<End> ends;
  bool ended = false;
  std::vector<std::string> sounds;
  std::vector<Cell> lastAdded;
  int settledDrawings = 0;
};

// A feature that remembers what the rules told it.
class RecordingFeature : public FloodFeature {
 public:
  void OnTileAddedToShape(TilePlayerData& tile) override { joined.push_back(tile.Position); }
  void AfterTurnProcessing(const TurnOutcome& turn) override { turns.push_back(turn); }
  int EffectsHoldingLoss() const override { return running; }
  int PendingMoves() const override { return pending; }

  std::vector<Cell> joined;
  std::vector<TurnOutcome> turns;
  int running = 0;
  int pending = 0;
};

// A level drawn in the test, the top row first: a letter is a tile of that colour (R, G, B, Y,
// P), lower case where it starts in the shape, and '.' is no tile.
class DrawnLevel : public testing::Test {
 protected:
  static constexpr std::string_view kColors = "RGBYP";

  void Draw(const GridDrawing& drawing, int moves = 5) {
    const Cell size = GridDrawingSize(drawing);
    level.GridSize = size;
    level.TileSize = {100, 100};
    level.MoveCount = moves;
    host.shown = moves;
    for (const auto& [cell, symbol] : ReadGridDrawing(drawing)) {
      TilePlayerData& tile = level.Tiles().emplace_back();
      tile.Position = cell;
      tile.Name = library.GetNameByIndex(Color(symbol));
      tile.TileIndex = Color(symbol);
      if (std::islower(symbol)) tile.AddModifier<MarkedModifierPlayerData>();
    }
  }

  void Lock(Cell cell) { level.GetTile(cell)->AddModifier<LockModifierPlayerData>(); }

  void Lock(Cell cell, int value, int lockId, int priority = 0) {
    auto& lock = level.GetTile(cell)->AddModifier<LockModifierPlayerData>();
    lock.Value = value;
    lock.LockId = lockId;
    lock.Priority = priority;
  }
  void Key(Cell cell) { level.GetTile(cell)->AddModifier<KeyModifierPlayerData>(); }

  // The recording features stand in for the ones a test leaves out.
  void MakeRules() {
    rules = std::make_unique<LevelRules>(level, library, host, features);
    host.rules = rules.get();
  }
  void Start() {
    MakeRules();
    rules->SetInitialShape();
  }

  static int Color(char symbol) {
    return static_cast<int>(kColors.find(static_cast<char>(std::toupper(symbol))));
  }
  int ColorAt(Cell cell) const { return rules->GetTile(cell)->colorIndex; }
  std::vector<Cell> Shape() const { return rules->MarkedTiles(); }

  TileLibrary library{{{.name = "Red"},
                       {.name = "Green"},
                       {.name = "Blue"},
                       {.name = "Yellow"},
                       {.name = "Purple"}}};
  LevelPlayerData level;
  CountingHost host;
  RecordingFeature keys, portals, drops, bonus, painters, tutorial;
  Features features{.keyAndLock = &keys,
                    .portal = &portals,
                    .paintDrop = &drops,
                    .bonusMoves = &bonus,
                    .painter = &painters,
                    .tutorial = &tutorial};
  std::unique_ptr<LevelRules> rules;
};

}  // namespace mm::flood
