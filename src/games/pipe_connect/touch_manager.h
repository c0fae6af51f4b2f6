#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/input/pointer.h"
#include "games/pipe_connect/rules/pipes.h"

namespace mm {
class SwipeHandler;
}

namespace mm::pipe_connect {

class PipeConnect_LevelManager;
class PipeConnect_PipeTileScript;
class PipeConnect_SoundManager;

// Draws the pipes, for the pointer and for the help booster, with what is seen, heard and felt.
class PipeConnect_TouchManager : public Object {
 public:
  PipeConnect_TouchManager(PipeConnect_LevelManager& level, SwipeHandler& swipes)
      : levelManager(level), _swipes(swipes) {}

  bool AcceptsInput() const;
  // Lays the next pair that is not on its stored solution, for no move.
  void activateHelp();
  // Puts the board back under the booster overlay as it closes; the scene lets go of its hold on
  // the board then.
  void deactivateBoosterOverlay();

 private:
  void OnCreate() override;
  void OnTestKey(Key key);
  void beganCheck(Vec2 position);
  void moveCheck(Vec2 position);
  void endCheck(bool setMoves);

  void ShowStep(Pipes::Step step);
  void updateSprites();
  void completeStreak(int pair, bool tapSound);
  Task<> connectTween(int pair, bool tapSound);
  void activateBlink(int pair, Cell startHole);
  void deactivateBlink();
  PipeConnect_SoundManager& Sounds() const;

  PipeConnect_LevelManager& levelManager;
  SwipeHandler& _swipes;
  Vec2 prevMousePos{0};
  Ref<PipeConnect_PipeTileScript> currentMatchingHole;
};

}  // namespace mm::pipe_connect
