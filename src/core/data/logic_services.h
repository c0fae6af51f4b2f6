#pragma once

namespace mm {

// The making of the logic services above the core, which the hub's start-up asks for once the
// settings are loaded, and which feature unlocks and mode changes ask for again later. The app
// provides it, so that the hub knows none of those services; it sets the hub's references to
// what it makes.
class LogicServices {
 public:
  virtual ~LogicServices() = default;

  // Makes the services, all in one frame and in the start-up's fixed order.
  virtual void InitLogicServices() = 0;
  // Once the start-up's party downloads are in: whether a party has been unlocked.
  virtual void CheckForUnlockScene() = 0;
  // The start-up has ended: the music starts by the player's settings and the platform mode.
  virtual void OnDataManagerReady() = 0;

  // The friends, battles, gifts and their queue, once: when the friend zone is unlocked, or
  // during its lesson (`isTutorial`) while it is still locked.
  virtual void InitSocialManagers(bool isTutorial) = 0;
  // A new daily-challenge manager in place of the old one, while the feature is unlocked.
  virtual void InitDailyChallengeManager() = 0;
  // The VIP dice board, once, while the platform mode is VIP.
  virtual void StartVipBoard() = 0;
};

}  // namespace mm
