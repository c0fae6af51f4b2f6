#pragma once

#include "platform/json.h"

namespace mm::block_placement::Orvane {

struct TimeModeSettings {
  // Seconds on the time bar at the start.
  int initialTime = 60;
  int addSecondsOnLineBreak = 10;

  void Fields(JsonFields& f) {
    f("initialTime", initialTime);
    f("addSecondsOnLineBreak", addSecondsOnLineBreak);
  }
};

struct BlastModeSettings {
  // What a new counter bomb counts down from, and the placements between two of them.
  int blastModeCounter = 9;
  int addBombAfterMoves = 5;

  void Fields(JsonFields& f) {
    f("blastModeCounter", blastModeCounter);
    f("addBombAfterMoves", addBombAfterMoves);
  }
};

// What one game mode sets. The levels play the 9×9 mode; sizes are in board units, a world unit
// being `kWorldUnit` of them.
//
// The cells stand `blockSize` + 10 apart. A lifted piece lays its tiles `blockSize` + `blockSpace`
// + 1 apart and is scaled by 1.04, which `blockSpace` makes the same pitch, so that every tile of a
// long piece lands on its cell; `subGridSpace` then makes the frame as wide as the cells.
struct GameModeSettings {
  int boardSize = 9;
  // 0 stands for 3.
  int subGridSize = 0;
  float blockSize = 100;
  float subGridSpace = 24.923f;
  float boardGridThickness = 28;
  float blockSpace = 4.7692f;
  bool standardShapeAllowed = true;
  bool advancedShapeAllowed = false;
  bool allowRotation = false;
  // The scale of a piece at rest in its slot; every game start sets it to 0.7.
  float shapeInactiveSize = 0.8f;
  // How far above the finger a dragged piece is held, in world units.
  float shapeDragPositionOffset = 1;
  bool addTimeLimits = false;
  bool addBombs = false;
  bool allowRescueGame = true;
  bool saveProgress = true;
  TimeModeSettings timeSettings;
  BlastModeSettings blastSettings;

  // The switches that a settings file may set; sizes belong to the board's art.
  void Fields(JsonFields& f) {
    f("standardShapeAllowed", standardShapeAllowed);
    f("advancedShapeAllowed", advancedShapeAllowed);
    f("allowRotation", allowRotation);
    f("addTimeLimits", addTimeLimits);
    f("addBombs", addBombs);
    f("allowRescueGame", allowRescueGame);
    f("saveProgress", saveProgress);
    f("timeSettings", timeSettings);
    f("blastSettings", blastSettings);
  }
};

inline constexpr float kWorldUnit = 160;
inline constexpr float kShapeInactiveSizeAtStart = 0.7f;

inline constexpr GameModeSettings kMode9X9{};

}  // namespace mm::block_placement::Orvane
