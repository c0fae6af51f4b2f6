/*
 * Lays out a fixed number of level cards and marks the won ones from the left.
 */
#include "meta/daily_challenge/views/dc_cards_container.h"

#include "core/settings/daily_challenge.h"
#include "meta/daily_challenge/widgets/daily_challenge_level_card_view.h"

namespace mm {
namespace {

// Six cards fill the panel's width; fewer stand further apart.
float SpacingFor(int levelCount) { return levelCount <= 4 ? 30.f : levelCount == 5 ? 18.f : 8.f; }

}  // namespace

// With cards 120 wide, six and their gaps of 8 take 760, five with 18 take 672, and four with 30
// take 570.
DcCardsContainer::DcCardsContainer(int levelCount)
    : Row({.spacing = SpacingFor(levelCount)}), _levelCount(levelCount) {}

void DcCardsContainer::Build() {
  for (int level = 0; level < _levelCount; ++level) {
    cardsList.push_back(Add<DailyChallengeLevelCardView>());
  }
}

void DcCardsContainer::SetData(const DailyChallenge& challenge) {
  // Bounded by the cards that exist, so a longer challenge cannot index past the row, and a call
  // before Build does nothing.
  const int count = std::min<int>(challenge.GetTotalLevels(), std::ssize(cardsList));
  for (int level = 0; level < count; ++level) {
    if (cardsList[level]) cardsList[level]->SetData(level < challenge.GetLevelsWonCount(), level);
  }
}

}  // namespace mm
