#include "games/connect_dots/tutorials/lessons.h"

#include <algorithm>

#include "games/connect_dots/rules/lists.h"

namespace mm::connect_dots {
namespace {

using Step = GuidedLesson::Step;
using Subject = SpotlightLesson::Subject;

constexpr int kSmallLessonLength = 5;
constexpr int kBigSquareLength = 9;
constexpr int kLongLinkReds = 12;
constexpr float kSpotlightDelay = 3;
constexpr float kMulticolorDelay = 2.25f;

}  // namespace

bool GuidedLesson::IsRaised(Cell cell) const {
  return Has(handPath, cell) || Has(alsoRaised, cell);
}

bool GuidedLesson::Allows(const Chain& chain, Cell cell) const {
  return IsRaised(cell) || Has(alsoLinkable, cell) ||
         (tutorial_step == Step::Level2 && chain.is_selected_square());
}

bool GuidedLesson::IsMetBy(const Chain& chain) const {
  const auto reds = std::ranges::count(chain.selected_dots(), EnumTileType::Red, &Dot::match_index);
  switch (tutorial_step) {
    case Step::Level1:
      return chain.Length() >= kSmallLessonLength;
    case Step::Level2:
      return chain.Length() >= kSmallLessonLength && chain.is_selected_square();
    case Step::BigSquare:
      return chain.Length() >= kBigSquareLength && reds == 0;
    case Step::LongLink:
      return reds >= kLongLinkReds;
  }
  return false;
}

std::optional<GuidedLesson> GuidedLessonOf(int levelNumber) {
  switch (levelNumber) {
    case 0:
      return GuidedLesson{.tutorial_step = Step::Level1,
                          .text = "Link dots of the same color to collect them!",
                          .handPath = {{0, 2}, {0, 1}, {1, 1}, {2, 1}, {2, 0}},
                          .bubbleRow = 4};
    case 1:
      return GuidedLesson{.tutorial_step = Step::Level2,
                          .text = "Close a square to collect every dot of its color!",
                          .handPath = {{1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}},
                          .bubbleRow = 4};
    case 2:
      return GuidedLesson{
          .tutorial_step = Step::BigSquare,
          .text = "Dots inside a big square turn into firecrackers!",
          .handPath = {{2, 2}, {2, 3}, {2, 4}, {3, 4}, {4, 4}, {4, 3}, {4, 2}, {3, 2}, {2, 2}},
          .alsoRaised = {{3, 3}},
          .bubbleRow = 6,
          .retryDelay = 1};
    case 5:
      return GuidedLesson{.tutorial_step = Step::LongLink,
                          .text = "Link 7 dots or more to earn a firecracker!",
                          .handPath = {{0, 1},
                                       {1, 1},
                                       {2, 1},
                                       {3, 1},
                                       {3, 2},
                                       {3, 3},
                                       {4, 3},
                                       {4, 4},
                                       {4, 5},
                                       {4, 6},
                                       {5, 6},
                                       {6, 6}},
                          .alsoLinkable = {{7, 6}},
                          .bubbleRow = 7,
                          .bubbleLift = 1.2f,
                          .retryDelay = 1};
    default:
      return std::nullopt;
  }
}

std::optional<SpotlightLesson> SpotlightLessonOf(int levelNumber) {
  switch (levelNumber) {
    case 11:
      return {
          {Subject::Camera, "Link dots next to a camera to take photos!", 3, 0, kSpotlightDelay}};
    case 34:
      return {{Subject::GiftBox, "Link dots next to the gift box to unwrap it!", 3, 0,
               kSpotlightDelay}};
    case 54:
      return {{Subject::Pinata, "Bring the pinatas down to the bottom to burst them!", 6, 0,
               kSpotlightDelay}};
    case 69:
      return {{Subject::Charge, "Link through the charge 4 times to set off a blast!", 4, 0,
               kSpotlightDelay}};
    default:
      return std::nullopt;
  }
}

SpotlightLesson MulticolorLesson() {
  return {Subject::Multicolor, "Rainbow dots link with any color!", 4, 2.5f, kMulticolorDelay};
}

}  // namespace mm::connect_dots
