/*
 * Defines which levels teach something, what each lesson shows and which chain a guided lesson
 * accepts. GuidedLessonOf and SpotlightLessonOf look a level up and return nothing for one without
 * a lesson. Allows judges a single cell and IsMetBy the chain as a whole, so a chain of permitted
 * cells can still be refused.
 */
#include "games/connect_dots/tutorials/lessons.h"

#include <algorithm>

#include "games/connect_dots/levels/level_table.h"
#include "platform/lists.h"

namespace mm::connect_dots {
namespace {

using Step = GuidedLesson::Step;
using Subject = SpotlightLesson::Subject;

constexpr int kLinkLevel = 1;
constexpr int kSquareLevel = 2;
constexpr int kBigSquareLevel = 3;
constexpr int kLongLinkLevel = 6;

constexpr int kSmallLessonLength = 5;
constexpr int kBigSquareLength = 9;
constexpr int kLongLinkReds = 12;

}  // namespace

bool GuidedLesson::IsRaised(Cell cell) const {
  return Has(handPath, cell) || Has(alsoRaised, cell);
}

// Lit cells and the extra linkable ones are open throughout. In the Level2 lesson any cell opens
// once the chain has closed a square, so the player may carry on past the path.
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
      // The ring has eight cells, and the return to the first makes nine. A single red dot in the
      // chain fails the test.
      return chain.Length() >= kBigSquareLength && reds == 0;
    case Step::LongLink:
      // Only red dots count; twelve is the full length of the hand path.
      return reds >= kLongLinkReds;
  }
  return false;
}

std::optional<GuidedLesson> GuidedLessonOf(int level) {
  switch (level) {
    case kLinkLevel:
      // Cells are column then row, with row 0 at the bottom: the hand goes down one, right two and
      // down one.
      return GuidedLesson{.tutorial_step = Step::Level1,
                          .text = "Link dots of the same color to collect them!",
                          .handPath = {{0, 2}, {0, 1}, {1, 1}, {2, 1}, {2, 0}},
                          .bubbleRow = 4};
    case kSquareLevel:
      // The first two cells are repeated, so the hand closes the square and runs over its first
      // side again.
      return GuidedLesson{.tutorial_step = Step::Level2,
                          .text = "Close a square to collect every dot of its color!",
                          .handPath = {{1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}},
                          .bubbleRow = 4};
    case kBigSquareLevel:
      // The path rings the 3 by 3 block from {2, 2} to {4, 4}. The middle, {3, 3}, is lit but not
      // on the path.
      return GuidedLesson{
          .tutorial_step = Step::BigSquare,
          .text = "Dots inside a big square turn into firecrackers!",
          .handPath = {{2, 2}, {2, 3}, {2, 4}, {3, 4}, {4, 4}, {4, 3}, {4, 2}, {3, 2}, {2, 2}},
          .alsoRaised = {{3, 3}},
          .bubbleRow = 6,
          .retryDelay = 1};
    case kLongLinkLevel:
      // The path has twelve cells. {7, 6} continues it without being lit, so the player may go one
      // dot further than the hand.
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

std::optional<SpotlightLesson> SpotlightLessonOf(int level) {
  switch (level) {
    case kCameraLevel:
      return SpotlightLesson{.subject = Subject::Camera,
                             .text = "Link dots next to a camera to take photos!",
                             .bubbleRow = 3};
    case kGiftBoxLevel:
      return SpotlightLesson{.subject = Subject::GiftBox,
                             .text = "Link dots next to the gift box to unwrap it!",
                             .bubbleRow = 3};
    case kPinataLevel:
      return SpotlightLesson{.subject = Subject::Pinata,
                             .text = "Bring the pinatas down to the bottom to burst them!",
                             .bubbleRow = 6};
    case kChargeLevel:
      return SpotlightLesson{.subject = Subject::Charge,
                             .text = "Link through the charge 4 times to set off a blast!",
                             .bubbleRow = 4};
    default:
      return std::nullopt;
  }
}

SpotlightLesson MulticolorLesson() {
  // The delay runs from the pick, when the box begins to open. After 2.25 seconds a one-step
  // opening of 1.95 has ended and its picks have turned, so there are rainbow dots to raise.
  return {.subject = Subject::Multicolor,
          .text = "Rainbow dots link with any color!",
          .bubbleRow = 4,
          .bubbleLift = 2.5f,
          .delay = 2.25f};
}

}  // namespace mm::connect_dots
