/*
 * Plain data with no methods: references to the board's scene objects, its level and its
 * tournament, beside the level and tile counters that go with them.
 */
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "meta/events/tournaments/tournament.h"

namespace mm {

class Button;
class Camera;
class DiscoBallMovement;
class LevelService;
class Node;
class SFXBridge;
class Text;
class TimerRemainningTime;
class VipLeaderboard;
class VipSmallLeaderboard;

// What the board screen is made of, for the controller that plays it.
struct BoardWarehouse {
  Ref<Node> _canvas;
  Ref<Camera> _camera;
  Ref<Text> _dashValueText;
  Ref<DiscoBallMovement> _discoBallMovement;
  std::vector<Ref<Button>> _buttonsToLock;
  Ref<Node> _dashMovesObject;
  Ref<VipLeaderboard> _leaderboard;
  Ref<VipSmallLeaderboard> _smallLeaderboard;
  Ref<TimerRemainningTime> _timer;
  Ref<SFXBridge> SfxBridge;
  // Both counters start at 1, not 0, until something sets them.
  int _currentLevel = 1;
  int _currentTileIndex = 1;
  Ref<LevelService> _levelService;
  TournamentPtr _currentTournament;
};

}  // namespace mm
