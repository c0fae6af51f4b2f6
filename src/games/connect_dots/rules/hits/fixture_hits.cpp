/*
 * Turns a Selection into the photos that cameras take and the steps that gift boxes reach. Touches
 * come from TileSensor, line crossings from the selection's ChainReaction and enclosure from the
 * selection itself. The board is not changed here.
 */
#include "games/connect_dots/rules/hits/fixture_hits.h"

#include <algorithm>

#include "games/connect_dots/rules/hits/tile_sensor.h"
#include "platform/lists.h"

namespace mm::connect_dots {
namespace {

constexpr int kTouchesThatOpenAGift = 4;

}  // namespace

std::vector<CameraFlash> FindCameraFlashes(const Board& board, const Selection& selection) {
  Dots CameraInsideSquare = board.CameraList;
  std::erase_if(CameraInsideSquare,
                [&](const Dot* camera) { return !selection.Encloses(*camera); });
  Dots TilesForCameraRocket = selection.reaction.cameras;

  std::vector<CameraFlash> flashes;
  for (const auto [count, cell] : TileSensor::CameraTouchCountList(board, selection.DotList)) {
    Dot* camera = board.FixtureAt(cell);
    // Touches do not count for an enclosed camera. Skipping it before the erase leaves its
    // crossing to the next loop, so it gets 1 photo there and 6 in the last one.
    if (Has(CameraInsideSquare, camera)) continue;
    const bool crossed = std::erase(TilesForCameraRocket, camera) > 0;
    // Three touches and a crossing make one flash of 4 photos.
    flashes.push_back({camera, crossed ? count + 1 : count, true, crossed});
  }
  // A camera inside the square that a line crosses takes that photo as well as the square's.
  for (Dot* camera : TilesForCameraRocket) {
    flashes.push_back({camera, 1, false, true});
  }
  for (Dot* camera : CameraInsideSquare) {
    flashes.push_back({camera, kPhotosInsideSquare});
  }
  return flashes;
}

std::vector<GiftHit> FindGiftHits(const Board& board, const Selection& selection) {
  const Cells& touching = selection.isSquare ? selection.now_empty_dots : selection.DotList;
  std::vector<GiftHit> hits;
  for (const auto [count, cell] : TileSensor::GiftBoxTouchCountList(board, touching)) {
    Dot* box = board.FixtureAt(cell);
    const bool surrounded = count >= kTouchesThatOpenAGift && !selection.isSquare;
    // One touch or three move the box on by a single step; four open it at once, though not when
    // the selection is a square.
    hits.push_back({box, surrounded ? kGiftOpenStep : box->giftSteps + 1});
  }
  for (Dot* box : board.GiftList) {
    if (!selection.Encloses(*box)) continue;
    auto hit = std::ranges::find(hits, box, &GiftHit::box);
    // The insertion may move the storage, so `hit` has to take the iterator that it returns.
    if (hit == hits.end()) hit = hits.insert(hit, {box});
    hit->step = kGiftOpenStep;
  }
  return hits;
}

}  // namespace mm::connect_dots
