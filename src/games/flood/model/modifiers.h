#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "hosting/features/cell.h"

namespace mm::flood {

// What a tile carries besides its colour. Each kind is a plain value, so that copying a tile's
// list copies its modifiers, as undo needs.

// Opens locks of its colour's number when the shape reaches it. Its count is not read.
struct KeyModifierPlayerData {
  static constexpr std::string_view kType = "Key";
  int Count = 0;
};

// Keeps its tile out of the shape until enough keys are collected.
struct LockModifierPlayerData {
  static constexpr std::string_view kType = "Lock";
  int Value = 1;
  int Priority = 0;
  int LockId = 0;
};

struct BonusMovesModifierPlayerData {
  static constexpr std::string_view kType = "BonusMoves";
  int Count = 0;
};

// The tile belongs to the player's shape.
struct MarkedModifierPlayerData {
  static constexpr std::string_view kType = "Marked";
};

struct PaintDropModifierPlayerData {
  static constexpr std::string_view kType = "PaintDrop";
};

struct PainterModifierPlayerData {
  static constexpr std::string_view kType = "Painter";
  static constexpr std::string_view VerticalBrush = "Vertical";
  static constexpr std::string_view HorizontalBrush = "Horizontal";
  static constexpr std::string_view Bucket = "Bucket";
  static constexpr std::string_view SprayCans = "Spray";
  std::string Subtype;
};

struct PortalModifierPlayerData {
  static constexpr std::string_view kType = "Portal";
};

// A step of the tutorial, shown when its tile joins the shape.
struct TutorialModifierPlayerData {
  static constexpr std::string_view kType = "Tutorial";
  float Delay = 0;
  bool ShowBubble = false;
  float BubblePositionX = 0;
  float BubblePositionY = 0;
  std::string BubbleText;
  int BubbleSize = 0;
  bool HideByTap = false;
  bool ShowDarkOverlay = false;
  std::vector<Cell> ClickablePositions;
  std::vector<std::string> ClickableColors;
  bool ShowPointer = false;
  bool HighlightPlayersShape = false;
  bool HighlightGoals = false;
  float PointerPositionX = 0;
  float PointerPositionY = 0;
  std::vector<Cell> FirstBoosterPositions;
};

using ModifierPlayerData =
    std::variant<KeyModifierPlayerData, LockModifierPlayerData, BonusMovesModifierPlayerData,
                 MarkedModifierPlayerData, PaintDropModifierPlayerData, PainterModifierPlayerData,
                 PortalModifierPlayerData, TutorialModifierPlayerData>;

// The type name of a modifier, as level files spell it.
std::string_view TypeOf(const ModifierPlayerData& modifier);

}  // namespace mm::flood
