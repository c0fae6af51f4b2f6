#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace mm::flood {

// One colour of the game: its shades and the pictures drawn in it.
struct TileBundleData {
  std::string name;
  Color color;
  Color lightColor;
  Color darkColor;
  std::string sprite;
  std::string painterVertical;
  std::vector<std::string> painterVerticalColorFrames;
  std::string painterHorizontal;
  std::vector<std::string> painterHorizontalColorFrames;
  std::string painterSpray;
  std::vector<std::string> painterSprayColorFrames;
  std::string painterBucket;
  std::string portal;

  // Empty for a frame that the list lacks.
  std::string GetPainterVerticalColorFrame(int frameIndex) const {
    return FrameOf(painterVerticalColorFrames, frameIndex);
  }
  std::string GetPainterHorizontalColorFrame(int frameIndex) const {
    return FrameOf(painterHorizontalColorFrames, frameIndex);
  }
  std::string GetPainterSprayColorFrame(int frameIndex) const {
    return FrameOf(painterSprayColorFrames, frameIndex);
  }

 private:
  static std::string FrameOf(const std::vector<std::string>& frames, int index) {
    return index >= 0 && index < static_cast<int>(frames.size()) ? frames[index] : std::string();
  }
};

// The colours in the order of their indexes, which is how the rules compare and store them.
class TileLibrary {
 public:
  explicit TileLibrary(std::vector<TileBundleData> tilePatternList)
      : _tilePatternList(std::move(tilePatternList)) {}

  const std::vector<TileBundleData>& TilePatternList() const { return _tilePatternList; }
  // Null for a name or an index that no colour has.
  const TileBundleData* GetByName(std::string_view tileName) const;
  const TileBundleData* GetByIndex(int tileIndex) const;
  // -1 for a name that no colour has.
  int GetIndexByName(std::string_view tileName) const;
  // Empty for an index that no colour has.
  std::string GetNameByIndex(int index) const;

 private:
  std::vector<TileBundleData> _tilePatternList;
};

}  // namespace mm::flood
