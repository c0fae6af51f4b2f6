/*
 * Declares a game card and the overlay that holds a fixed set of them, where a card's
 * OnCardClicked leads to the overlay's ChosenGame.
 */
#pragma once

#include <array>
#include <vector>

#include "core/settings/game.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace mm {

class Animator;
class Image;

// One game offered for a new challenge.
class BattleGameCard : public Node {
 public:
  void SetData(int gameId);
  void OnClick();
  void AnimateOut();
  int GameId() const { return _gameId; }

  Event<int> OnCardClicked;

 private:
  void Build() override;

  // Stays 0 until SetData binds a game.
  int _gameId = 0;
  Ref<Image> _icon;
  Ref<Animator> _animator;
};

// The overlay that offers three games for a new challenge.
class ChooseGameForBattle : public Node {
 public:
  static constexpr int kCardCount = 3;

  void SetScreenData(const std::vector<Game>& games);
  void ChooseGame(int gameId);
  void ClosePrefab(bool closeFrontCanvas);

  Event<int> ChosenGame;
  // Raised on every close; after a choice it follows ChosenGame.
  Event<> ClosedGameSelection;

 private:
  void Build() override;
  Task<> ChooseGameTask(int gameId);

  std::array<Ref<BattleGameCard>, kCardCount> _cards;
  Ref<Node> _panel;
  Ref<Animator> _animator;
  // Set by the first choice and not reset, so one overlay serves one choice.
  bool _isChosen = false;
  Task<> _choosing;
};

}  // namespace mm
