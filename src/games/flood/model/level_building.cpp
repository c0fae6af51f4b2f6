/*
 * Turns the data of a level file into the board in play. BuildPlayerData makes a tile for each
 * entry and passes the entry's modifiers to CreateModifier, which picks the modifier by its type
 * string, reads its data into a payload and copies the fields over. Positions and sizes are
 * indexed without a check of their length, so the config has to be checked beforehand.
 */
#include "games/flood/model/level_building.h"

#include <algorithm>

#include "games/flood/model/modifier_payloads.h"

namespace mm::flood {
namespace {

// Entries that are not a pair are dropped.
std::vector<Cell> PairsOf(const std::vector<std::vector<int>>& entries) {
  std::vector<Cell> cells;
  for (const std::vector<int>& entry : entries) {
    if (entry.size() == 2) cells.push_back({entry[0], entry[1]});
  }
  return cells;
}

// Positions give their first two numbers, whatever follows.
std::vector<Cell> PositionsOf(const std::vector<std::vector<int>>& entries) {
  std::vector<Cell> cells;
  for (const std::vector<int>& entry : entries) {
    // {3, 4, 7} gives the cell (3, 4) here, while PairsOf drops it; a lone number is dropped by
    // both.
    if (entry.size() >= 2) cells.push_back({entry[0], entry[1]});
  }
  return cells;
}

void CopyPoint(const std::vector<float>& point, float& x, float& y) {
  // Without exactly two numbers, x and y keep what they held, so the modifier's own defaults
  // stand.
  if (point.size() != 2) return;
  x = point[0];
  y = point[1];
}

void AddTutorial(TilePlayerData& tile, const std::string& data) {
  TutorialModifierPayload payload;
  ReadPayload(data, payload);
  auto& step = tile.AddModifier<TutorialModifierPlayerData>();
  step.Delay = payload.Delay;
  step.ShowBubble = payload.ShowBubble;
  // A point missing from the payload leaves the bubble at the modifier's default place; the
  // pointer below works the same way.
  CopyPoint(payload.BubblePosition, step.BubblePositionX, step.BubblePositionY);
  step.FirstBoosterPositions = PairsOf(payload.FirstBoosterPositions);
  step.BubbleText = payload.BubbleText;
  step.BubbleSize = payload.BubbleSize;
  step.HideByTap = payload.HideByTap;
  step.ShowDarkOverlay = payload.ShowDarkOverlay;
  step.ShowPointer = payload.ShowPointer;
  step.HighlightPlayersShape = payload.HighlightPlayersShape;
  step.HighlightGoals = payload.HighlightGoals;
  step.ClickableColors = payload.ClickableColors;
  CopyPoint(payload.PointerPosition, step.PointerPositionX, step.PointerPositionY);
  step.ClickablePositions = PositionsOf(payload.ClickablePositions);
}

}  // namespace

// The type is compared with the `kType` of the known modifiers in turn. A new kind of modifier
// needs a branch here, or its entries in level files add nothing.
bool CreateModifier(TilePlayerData& tile, const std::string& type, const std::string& data) {
  if (type == PainterModifierPlayerData::kType) {
    PainterModifierPayload payload;
    ReadPayload(data, payload);
    tile.AddModifier<PainterModifierPlayerData>().Subtype = payload.Subtype;
  } else if (type == LockModifierPlayerData::kType) {
    LockModifierPayload payload;
    ReadPayload(data, payload);
    auto& lock = tile.AddModifier<LockModifierPlayerData>();
    // A file value of 0 or less becomes 1. A lock that began at 0 would be passed over by keys and
    // would lose its modifier at the end of the first turn.
    lock.Value = std::max(payload.Value, 1);
    lock.Priority = payload.Priority;
    // Touching lock tiles with the same id act as one lock, so this decides which tiles open
    // together.
    lock.LockId = payload.LockId;
  } else if (type == KeyModifierPlayerData::kType) {
    CountModifierPayload payload;
    ReadPayload(data, payload);
    tile.AddModifier<KeyModifierPlayerData>().Count = payload.Count;
  } else if (type == BonusMovesModifierPlayerData::kType) {
    CountModifierPayload payload;
    ReadPayload(data, payload);
    tile.AddModifier<BonusMovesModifierPlayerData>().Count = payload.Count;
  } else if (type == TutorialModifierPlayerData::kType) {
    AddTutorial(tile, data);
  } else if (type == MarkedModifierPlayerData::kType) {
    // This modifier and the two after it are bare marks, so `data` is not read for them.
    tile.AddModifier<MarkedModifierPlayerData>();
  } else if (type == PortalModifierPlayerData::kType) {
    tile.AddModifier<PortalModifierPlayerData>();
  } else if (type == PaintDropModifierPlayerData::kType) {
    tile.AddModifier<PaintDropModifierPlayerData>();
  } else {
    return false;
  }
  return true;
}

LevelPlayerData BuildPlayerData(const LevelConfigData& config, const TileLibrary& library) {
  LevelPlayerData level;
  for (const TileConfigData& entry : config.Tiles) {
    // The reference stays good through the loop below, since no tile is added to the level while
    // this one gets its modifiers.
    TilePlayerData& tile = level.Tiles().emplace_back();
    tile.Name = entry.Name;
    tile.TileIndex = library.GetIndexByName(entry.Name);
    tile.Position = {entry.Position[0], entry.Position[1]};
    for (const ModifierConfigData& modifier : entry.ModifierList) {
      // The result is dropped on purpose of the loop: an unknown type is skipped, and the tile
      // keeps its other modifiers.
      CreateModifier(tile, modifier.Type, modifier.Data);
    }
  }
  level.Name = config.Name;
  level.TileSize = {config.TileSize[0], config.TileSize[1]};
  level.MoveCount = config.MovesCount;
  level.GridSize = {config.GridSize[0], config.GridSize[1]};
  return level;
}

}  // namespace mm::flood
