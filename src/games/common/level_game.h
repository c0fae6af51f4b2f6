#pragma once

#include <functional>
#include <vector>

#include "hosting/records/fail_mode.h"

namespace mm {

// One booster that a level offers, by the host's booster id, and what it does on the board.
struct BoosterAction {
  int id = 0;
  std::function<void()> apply;
  // Whether it can take effect now; always when empty.
  std::function<bool()> canUse;
};

// What a game's level tells the road of one level (`LevelLifecycle`): the boosters it offers, its
// remedy for a loss, and the parts of its end that only it knows. The road decides when each is
// asked; a level only answers.
class LevelGame {
 public:
  virtual ~LevelGame() = default;

  // In the order of the host's booster bar; the host hears the ids at each start.
  virtual std::vector<BoosterAction> Boosters() = 0;
  // Whether the booster buttons may react now, for what the level's holds (`GameRoot::Holds`) do
  // not say. Asked only while the level is played and nothing holds the buttons.
  virtual bool CanInteractBooster() const { return true; }
  // The use-booster overlay has opened over the board, or closed again.
  virtual void OnBoosterOverlay(bool /*shown*/, int /*boosterId*/) {}
  // The host asked for a booster that the level does not offer.
  virtual void OnUnknownBooster(int /*boosterId*/) {}

  // The host's play-on after a loss, with how the level was lost: the game grants `ExtraMoves`,
  // `ExtraSpace` or its own remedy. The level is played again by then, or, for a game whose
  // play-on takes a while (`EndDelays::playOn`), once that has passed, at `OnPlayResumed`.
  virtual void Revive(FailMode failMode) = 0;
  virtual void OnPlayResumed() {}
  // The moves left that the host hears with an end that names none, read as it hears it.
  virtual int MovesLeft() const { return 0; }

  // A won board that the level follows with another: `PlayNextBoard` builds that one and starts
  // it, and the host hears of no end in between.
  virtual bool HasNextBoard() const { return false; }
  virtual void PlayNextBoard() {}
  // Whether something on the board must play out before the host hears of the end. Asked each
  // frame once the end's delay has passed.
  virtual bool HoldsEnd() const { return false; }
  // The last moment before the host hears of the end, for what must not run on behind it.
  virtual void BeforeEndHeard() {}
  // The host has heard the end: for what the game keeps or drops once the outcome is known there.
  virtual void AfterEndHeard(bool /*isSuccess*/) {}
};

}  // namespace mm
