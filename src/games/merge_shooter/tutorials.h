#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace mm {
class TutorialHand;
}

namespace mm::merge_shooter {

class VuzizUdezuzo_LevelManager;

enum class TutorialEnum {
  BoardingTutorial1 = 0,
  BoardingTutorial2 = 1,
  CameraTutorial = 2,
  MultiplierTutorial1 = 3,
  MultiplierTutorial2 = 4,
  GlassTutorial = 5,
};

// The guided first levels, and the lessons of glass and cameras: a bubble, a hand, the tiles that
// the lesson is about lifted above the dark, and the columns that may be tapped.
class Tutorials : public Node {
 public:
  explicit Tutorials(VuzizUdezuzo_LevelManager& level) : _level(level) {}

  // Starts the lessons of the host's level.
  void Start(int hostLevel);
  bool AllowsColumn(int column) const;
  // The first tap of a glass or camera level only closes its lesson; true when it was that tap.
  bool SwallowTap();
  // A shot landed: the guided levels go on to their next column.
  void changeTutorialTap();
  void RemoveTutorial();

 private:
  void Build() override;
  Task<> ShowTutorial(TutorialEnum kind, float delay);
  void PointAt(int column);
  void Lift(TutorialEnum kind);

  VuzizUdezuzo_LevelManager& _level;
  Ref<TutorialHand> _hand;
  // The columns of the guided levels, in the order in which they are taught.
  std::vector<int> _steps;
  // The lesson that the guided level shows after its first shot.
  TutorialEnum _secondLesson = TutorialEnum::BoardingTutorial2;
  int tutorialStep = 0;
  bool blockOnce = false;
  Task<> _showing;
};

}  // namespace mm::merge_shooter
