/*
 * Describes the JSON shapes inside a modifier's Data text, one struct for each shape. ReadPayload
 * parses the text and fills a struct through its Fields(), which ties a key to the member that
 * receives it.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

namespace mm::flood {

// The payloads that modifiers carry in their `Data` text.

struct PainterModifierPayload {
  // Any text is accepted when the level is checked; the known names are the constants of
  // PainterModifierPlayerData.
  std::string Subtype;
  void Fields(JsonFields& f) { f("Subtype", Subtype); }
};

struct LockModifierPayload {
  // Starts at 0 here, while the Value of LockModifierPlayerData starts at 1.
  int Value = 0;
  int Priority = 0;
  int LockId = 0;
  void Fields(JsonFields& f) {
    f("Value", Value);
    f("Priority", Priority);
    f("LockId", LockId);
  }
};

// Keys and bonus moves alike.
struct CountModifierPayload {
  int Count = 0;
  void Fields(JsonFields& f) { f("Count", Count); }
};

struct TutorialModifierPayload {
  float Delay = 0;
  bool ShowBubble = false;
  // Points are lists of numbers in the file, where TutorialModifierPlayerData has separate X and Y
  // members, so the length must be checked before indexing.
  std::vector<float> BubblePosition;
  std::string BubbleText;
  int BubbleSize = 0;
  bool HideByTap = false;
  bool ShowDarkOverlay = false;
  // One inner list for each cell, x first. A level with an entry of fewer than two numbers is
  // refused by PayloadProblem.
  std::vector<std::vector<int>> ClickablePositions;
  std::vector<std::string> ClickableColors;
  bool ShowPointer = false;
  bool HighlightGoals = false;
  std::vector<float> PointerPosition;
  bool HighlightPlayersShape = false;
  std::vector<std::vector<int>> FirstBoosterPositions;

  void Fields(JsonFields& f) {
    f("Delay", Delay);
    f("ShowBubble", ShowBubble);
    f("BubblePosition", BubblePosition);
    f("BubbleText", BubbleText);
    f("BubbleSize", BubbleSize);
    f("HideByTap", HideByTap);
    f("ShowDarkOverlay", ShowDarkOverlay);
    f("ClickablePositions", ClickablePositions);
    f("ClickableColors", ClickableColors);
    f("ShowPointer", ShowPointer);
    f("HighlightGoals", HighlightGoals);
    f("PointerPosition", PointerPosition);
    f("HighlightPlayersShape", HighlightPlayersShape);
    f("FirstBoosterPositions", FirstBoosterPositions);
  }
};

}  // namespace mm::flood
