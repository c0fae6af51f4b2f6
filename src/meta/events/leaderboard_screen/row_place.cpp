/*
 * Shows a row's place as a trophy on neon or as a number, all built at one spot. Show chooses
 * between them, and MarkAsMine then replaces the neon, so it must come after Show.
 */
#include "meta/events/leaderboard_screen/row_place.h"

#include <string>

#include "kit/kit.h"
#include "meta/events/leaderboard_screen/rank_place.h"

namespace mm {
namespace {

constexpr Vec2 kAt = {80, 0};
constexpr float kNeonHeight = 170;
constexpr float kTrophyWidth = 120;
constexpr float kNumberWidth = 130;
constexpr float kNumberSize = 60;

}  // namespace

void RowPlace::Build(Node& face) {
  neon = kit::Picture(face, "neon1",
                      {.anchor = Anchor::Left, .at = kAt, .height = kNeonHeight, .active = false});
  trophy = kit::Picture(
      face, "place1", {.anchor = Anchor::Left, .at = kAt, .width = kTrophyWidth, .active = false});
  number = kit::Label(face, "", kit::InkText(kNumberSize),
                      {.anchor = Anchor::Left, .at = kAt, .width = kNumberWidth});
  // Show overwrites the label's size, so the first one is kept for each later choice.
  authoredSize = number->Style().size;
}

void RowPlace::Show(int rank) {
  const bool hasTrophy = RankPlace::HasTrophy(rank);
  trophy->SetActive(hasTrophy);
  neon->SetActive(hasTrophy);
  number->SetActive(!hasTrophy);
  if (hasTrophy) {
    trophy->SetSprite("place" + std::to_string(rank));
    neon->SetSprite("neon" + std::to_string(rank));
    return;
  }
  number->SetNumber(rank);
  number->SetFontSize(RankPlace::FontSize(rank, authoredSize));
}

void RowPlace::MarkAsMine() {
  neon->SetSprite("my_player_bg_neon");
  // Show has hidden the neon for places after the third, so it's turned on again.
  neon->SetActive(true);
}

}  // namespace mm
