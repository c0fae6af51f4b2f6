#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

namespace mm {
class Preferences;
}

namespace mm::block_placement::Orvane {

enum class GameMode { Tutorial = 0, Mode_6X6 = 1, Mode_8X8 = 2, Mode_9X9 = 3, Mode_12X12 = 4 };

std::string_view NameOf(GameMode mode);

struct ShapeInfo {
  bool isAdvanceShape = false;
  std::string shapeName;
  float shapeRotation = 0;

  void Fields(JsonFields& f) {
    f("isAdvanceShape", isAdvanceShape);
    f("shapeName", shapeName);
    f("shapeRotation", shapeRotation);
  }
};

struct BombInfo {
  int rowId = 0;
  int columnId = 0;
  int remainCounter = 0;

  void Fields(JsonFields& f) {
    f("rowId", rowId);
    f("columnId", columnId);
    f("remainCounter", remainCounter);
  }
};

// A game in progress, kept per mode so that it survives the app closing.
struct ProgressData {
  std::vector<std::string> gridData;  // a row per entry: "True-tag" free, "False-tag" occupied
  std::vector<ShapeInfo> currentShapesInfo;
  std::vector<BombInfo> allBombInfo;
  int score = 0;
  int totalLinesCompleted = 0;
  bool rescueDone = false;
  int remainingTimer = 0;
  int totalShapesPlaced = 0;

  void Fields(JsonFields& f) {
    f("gridData", gridData);
    f("currentShapesInfo", currentShapesInfo);
    f("allBombInfo", allBombInfo);
    f("score", score);
    f("totalLinesCompleted", totalLinesCompleted);
    f("rescueDone", rescueDone);
    f("remainingTimer", remainingTimer);
    f("totalShapesPlaced", totalShapesPlaced);
  }
};

// The stored progress of each mode, under "gameProgress_" and the mode's name.
class GameProgressTracker {
 public:
  explicit GameProgressTracker(Preferences& preferences) : preferences_(preferences) {}

  // A stored record that does not read as one counts as none.
  bool HasGameProgress(GameMode mode) const { return GetGameProgress(mode).has_value(); }
  std::optional<ProgressData> GetGameProgress(GameMode mode) const;
  void SaveProgress(GameMode mode, const ProgressData& record);
  void DeleteProgress(GameMode mode);

 private:
  Preferences& preferences_;
};

std::string ProgressKey(GameMode mode);

}  // namespace mm::block_placement::Orvane
