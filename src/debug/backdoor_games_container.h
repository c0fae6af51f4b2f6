#pragma once

#include <string>

#include "engine/scene/scene.h"

namespace mm {

class Text;
class TextField;

// "BackdoorAllGames": the testers' page that starts any built game at any level, adds stars, cash
// and disco balls, unlocks every feature, and jumps to or finishes a party.
class BackdoorGamesContainer : public Scene {
 public:
  static constexpr const char* kSceneName = "BackdoorAllGames";
  static constexpr const char* kInvalidLevel = "Unvalid Level!";

  void SetLevelData(const std::string& text);
  void HideErrorMsg();
  // A game's button: starts the game at the level of the field, when it holds a valid one.
  void PressedGame(int gameId);
  void PressedNextLevel(int gameId);
  void PressedPrevLevel(int gameId);
  void AddStars();
  void AddCash();
  void AddDiscoballs();
  void UnlockFeatures();
  void SetCurrentPartyId();
  void ForceEndOfParty();
  void PressedBackButton();

  int RequiredLevel() const { return _requiredLevel; }
  bool IsLevelValid() const { return _validLevel; }

 private:
  void Build() override;
  void BuildGames(Node& list);
  void BuildGameRow(Node& list, int gameId);
  void BuildPlayer(Node& list);
  void BuildParty(Node& list);
  void StartGame(int gameId, int level);
  int CurrentLevel(int gameId) const;
  void DisplayActionMsg(const std::string& text);
  void OnLevelTyped(const std::string& text);
  void ShowErrorFor(float seconds);

  Ref<TextField> speficifLevel, requiredPartyId;
  Ref<Text> errorMsg, actionText;
  Ref<Node> actionPanel, gamesButtonsContainer;
  Tween _message;
  Task<> _errorTimer;
  int _requiredLevel = -1;
  bool _validLevel = true;
  // The level field holds "Unvalid Level!" rather than what the tester typed.
  bool _fieldShowsInvalidLevel = false;
  bool _backdoorLock = false;
};

}  // namespace mm
