#pragma once

#include <string>
#include <vector>

#include "games/flood/common/subview.h"

namespace mm {
class Image;
class Text;
}  // namespace mm

namespace mm::flood {

// A lock over its tiles: bars on each of them and a padlock in their middle that shows how many
// keys it still needs, opens a step at each key, and falls apart when it opens.
class LockEffectView : public Subview {
 public:
  static constexpr const char* kIdle1 = "DozodIzodarLockIdle_1";
  static constexpr const char* kIdle2 = "DozodIzodarLockIdle_2";

  // `tiles` are the lock's cells, from the middle of the lock; `tilesCount` picks its size.
  LockEffectView(Vec2 tileSize, int tilesCount) : _tileSize(tileSize), _tilesCount(tilesCount) {}

  // Where a flying key ends.
  Node& TargetPoint() const { return *targetPoint; }
  void SetTiles(const std::vector<Vec2>& tiles);
  // The size that the padlock was made for, and whose opening states it has.
  int TilesCount() const { return _tilesCount; }
  // The opening states of a lock of this many tiles: a step ("2-1"), the last ("1-0"), or both
  // at once ("2-0").
  static std::string OpeningState(int tilesCount, const char* step);

 private:
  void Build() override;
  void DefineStates(Animator& animator);
  void ShowNeeded(int keys);

  Vec2 _tileSize;
  int _tilesCount;
  Ref<Node> _padlock, _bars;
  Ref<Image> _body, _shackle;
  Ref<Text> _count;
  Ref<Node> targetPoint;
};

}  // namespace mm::flood
