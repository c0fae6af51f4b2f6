#pragma once

#include "engine/ui/layout.h"

namespace mm {

struct SocialUser;

// Adds what the player loses by leaving the running level, by its game mode, to a popup.
void AddForfeitPanel(Node& popup);

// Of a regular level: the card played, and the stars (or VIP dice) and disco balls it would pay.
class SecondFailScreen : public Column {
 public:
  SecondFailScreen() : Column({.spacing = 24}) {}

 private:
  void Build() override;
};

// Of a friend challenge: the two players.
class BattleFailPanel : public Column {
 public:
  BattleFailPanel() : Column({.spacing = 24}) {}

  void SetScreenData(const SocialUser& opponent);
};

}  // namespace mm
