#pragma once

#include <functional>
#include <string>

#include "cards/rewards/multiple_rewards_animation_view.h"

namespace mm {

class HomePlayManager;

// Flies cards into the deck, and tells it when the last of each flight has landed. Flights may
// overlap: each counts its own cards.
class CardsRewardsAnimationView : public MultipleRewardsAnimationView {
 public:
  // However many cards are given, the arrival ends at this hit.
  static constexpr int MAX_CARDS_AMOUNT = 7;

  explicit CardsRewardsAnimationView(HomePlayManager& deck) : _deck(deck) {}

  void AnimateCardsRewardCollect(int amount, const std::string& icon, bool isRefill,
                                 bool updateData);
  void AnimateTournamentPackRewardCollect(int amount, const std::string& icon);
  void AnimatePackOnboardingRewardCollect(int amount, const std::string& icon);
  bool AreCardsFlying() const { return _flightsUnderWay > 0; }

 private:
  // Returns what each card calls as it lands; nothing when there are no cards, and `arrived` has
  // been called already.
  Callback<> BeginFlight(int amount, std::function<void()> arrived);
  void ShowBurst(int amount, int copies, const std::string& icon, Callback<> onHit);
  void OnTournamentPackArrived();

  HomePlayManager& _deck;
  int _flightsUnderWay = 0;
};

}  // namespace mm
