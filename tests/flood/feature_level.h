#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/common/level_layout.h"
#include "games/flood/board/shape_layers.h"
#include "games/flood/bonus_moves/views/bonus_moves_feature_view_controller.h"
#include "games/flood/keys_and_locks/views/key_and_lock_feature_view_controller.h"
#include "games/flood/paint_drops/views/paint_drop_feature_view_controller.h"
#include "games/flood/painters/views/painter_feature_view_controller.h"
#include "games/flood/portals/views/portal_feature_view_controller.h"
#include "games/flood/views/sound_controller.h"
#include "games/flood/views/tile_art.h"
#include "platform/random.h"
#include "tests/engine/bare_app.h"
#include "tests/flood/drawn_level.h"

namespace mm::flood {

// A level drawn in the test, as `DrawnLevel` draws it, played with the views of every feature on
// the engine: the top row first, a letter a tile of that colour (R, O, Y, G, B, P), lower case
// where it starts in the shape, '.' no tile.
class FeatureLevel : public BareApp {
 protected:
  static constexpr std::string_view kColors = "ROYGBP";

  void Draw(const GridDrawing& drawing, int moves = 5) {
    level.GridSize = GridDrawingSize(drawing);
    level.TileSize = {100, 100};
    level.MoveCount = moves;
    host.shown = moves;
    for (const auto& [cell, symbol] : ReadGridDrawing(drawing)) {
      TilePlayerData& tile = level.Tiles().emplace_back();
      tile.Position = cell;
      tile.TileIndex = ColorOf(symbol);
      tile.Name = library.GetNameByIndex(tile.TileIndex);
      if (std::islower(symbol)) tile.AddModifier<MarkedModifierPlayerData>();
    }
  }
  template <class T>
  T& Give(Cell cell) {
    return level.GetTile(cell)->AddModifier<T>();
  }
  void Lock(Cell cell, int value, int lockId) {
    auto& lock = Give<LockModifierPlayerData>(cell);
    lock.Value = value;
    lock.LockId = lockId;
  }

  // Builds the rules, binds every feature, makes the starting shape and then the views.
  void Start() {
    rules = std::make_unique<LevelRules>(level, library, host);
    host.rules = rules.get();
    geometry = std::make_unique<BoardGeometry>(&level, kCameraHalfHeight, kCameraAspect);
    layers = std::make_unique<ShapeLayers>(level.GridSize, ShapeCells::kDefaultQuality,
                                           [this](Cell cell) { return rules->InShape(cell); });
    const FeatureContext context{
        .rules = *rules,
        .geometry = *geometry,
        .featureParent = board,
        .holdInput = [this] { return holds.Take(); },
        .sounds = sounds,
        .appendShapeDataIndex =
            [this](const std::vector<Cell>& tiles) { layers->AppendShapeDataIndex(tiles); },
        .appendShapeDataValue =
            [this](const std::vector<Cell>& tiles) { layers->AppendShapeDataValue(tiles); },
        .random = random};
    keys.Bind(context);
    portals.Bind(context);
    drops.Bind(context);
    bonus.Bind(context);
    painters.Bind(context);
    rules->SetFeatures({.keyAndLock = &keys,
                        .portal = &portals,
                        .paintDrop = &drops,
                        .bonusMoves = &bonus,
                        .painter = &painters});
    rules->SetInitialShape();
    keys.LoadView();
    portals.LoadView();
    drops.LoadView();
    bonus.LoadView();
    painters.LoadView();
    Run();
  }

  // Taps a tile as the board would: only while nothing holds the input.
  LevelRules::TapResult Tap(Cell cell) {
    EXPECT_FALSE(holds.IsHeld()) << "a tap while an effect holds the board";
    return rules->Tap(cell);
  }
  // Steps until nothing holds the input, for at most that long.
  void UntilFree(float seconds = 10) {
    for (float waited = 0; holds.IsHeld() && waited < seconds; waited += kFrame)
      Run();
  }
  bool Won() const { return host.ends.size() == 1 && host.ends[0].success; }
  bool Lost() const { return host.ends.size() == 1 && !host.ends[0].success; }

  static int ColorOf(char symbol) {
    return static_cast<int>(kColors.find(static_cast<char>(std::toupper(symbol))));
  }
  // How often a sound has started.
  long Played(std::string_view sound) const {
    return std::ranges::count(app.Audio().RecentSounds(), sound);
  }

  static constexpr float kCameraHalfHeight = 8;
  static constexpr float kCameraAspect = 0.5f;

  TileLibrary library = GameTileLibrary();
  LevelPlayerData level;
  CountingHost host;
  InputHolds holds;
  Random random{7};
  std::unique_ptr<LevelRules> rules;
  std::unique_ptr<BoardGeometry> geometry;
  std::unique_ptr<ShapeLayers> layers;
  Node& board = stage.Add<Node>();
  SoundController& sounds = stage.Make<SoundController>();
  KeyAndLockFeatureViewController& keys = stage.Add<KeyAndLockFeatureViewController>();
  PortalFeatureViewController& portals = stage.Add<PortalFeatureViewController>();
  PaintDropFeatureViewController& drops = stage.Add<PaintDropFeatureViewController>();
  BonusMovesFeatureViewController& bonus = stage.Add<BonusMovesFeatureViewController>();
  PainterFeatureViewController& painters = stage.Add<PainterFeatureViewController>();
};

}  // namespace mm::flood
