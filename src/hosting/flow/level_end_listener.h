#pragma once

namespace mm {

// What the services above the host do as a level is credited, each at its turn of
// `GameManager::EndLevel` and `OnQuitLevel`. The hub's level-end event comes before
// `OnLevelRecorded`: after `OnLevelCredited` at an end, and first of all at a quit. The app
// provides it, so that the host knows none of those services.
class LevelEndListener {
 public:
  virtual ~LevelEndListener() = default;

  // A won level is paid, and the next card is not dealt yet. `score` is the level's reward
  // before any rounding, which the VIP dice are paid from.
  virtual void OnLevelWon(int gameID, int cardType, int discoballs, int score) = 0;
  // A level was lost, or left.
  virtual void OnLevelLost(int gameID, int cardType) = 0;
  // A level that ended, won or lost, is credited.
  virtual void OnLevelCredited() = 0;
  // The end is told and recorded, or the level was left: last of all, once the stock of cards
  // is final.
  virtual void OnLevelRecorded(bool isSuccessful) = 0;
};

}  // namespace mm
