#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "games/flood/rules/flood_feature.h"

namespace mm::flood {

// A feature's controller as the level sees it: the rules that the turn calls, and the views that
// the level loads and sorts with the board.
class FeatureViewController {
 public:
  virtual ~FeatureViewController() = default;

  virtual FloodFeature& Feature() = 0;
  // Makes the feature's views once the board is built; the level waits a frame after each.
  virtual void LoadView() {}
  // The level's intro has gone and taps are about to count.
  virtual void OnLevelLoaded() {}
  // Draws the feature's views, or only those on `positions` when it is given, in that layer
  // from that order.
  virtual void SetSorting(SortingLayer /*layer*/, int /*order*/,
                          const std::vector<Cell>* /*positions*/ = nullptr) {}
};

// The six features' controllers, each in the slot that the rules call it by; an empty slot does
// nothing.
struct FeatureViewControllers {
  FeatureViewController* keyAndLock = nullptr;
  FeatureViewController* portal = nullptr;
  FeatureViewController* paintDrop = nullptr;
  FeatureViewController* bonusMoves = nullptr;
  FeatureViewController* painter = nullptr;
  FeatureViewController* tutorial = nullptr;

  Features Rules() const;
  // Key and lock, portal, paint drop, bonus moves, painter and tutorial: the order in which they
  // load and sort.
  std::vector<FeatureViewController*> InOrder() const;
};

class LevelViewController;

// The one place where the features' controllers are made, once the level's board and rules
// exist. Each is a node of the level controller, through which it reaches the rules, the board,
// the tile views, the geometry, the sounds and the input holds.
FeatureViewControllers MakeFeatureViewControllers(LevelViewController& level);

}  // namespace mm::flood
