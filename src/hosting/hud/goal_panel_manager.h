#pragma once

#include <vector>

#include "core/settings/consts.h"
#include "hosting/hud/goal_container.h"

namespace mm {

class Image;

// The intro of a level: a panel that slides across the screen with what the level asks for.
class GoalPanelManager : public Node {
 public:
  // Shows the goals when there are no moves or `forceGoals` is set, else the moves.
  void SetData(const std::vector<GoalEntry>& goals, int moveData, bool forceGoals,
               LEVEL_DIFFICULTY difficulty);
  // Ends when the panel has left the screen.
  Task<> Show();

 private:
  void Build() override;
  void ShowCharacter();
  void AdjustFriendsChallengeStyle();
  void UpdateDifficultyImage(LEVEL_DIFFICULTY difficulty);
  Task<> AskAheadForPictures();

  Ref<Node> bgImage, initLevelContainer, _board, _inside;
};

}  // namespace mm
