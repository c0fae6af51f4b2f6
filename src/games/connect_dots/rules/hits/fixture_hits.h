#pragma once

#include <vector>

#include "games/connect_dots/rules/selection.h"

// What a collection does to the cameras and gift boxes around it.
namespace mm::connect_dots {

inline constexpr int kPhotosInsideSquare = 6;

struct CameraFlash {
  Dot* camera = nullptr;
  int photos = 0;
  // By the chain; by a firecracker's line.
  bool touched = false;
  bool crossed = false;
};

// One flash for each camera that the chain touches, a firecracker crosses or the square encloses.
std::vector<CameraFlash> FindCameraFlashes(const Board& board, const Selection& selection);

struct GiftHit {
  Dot* box = nullptr;
  // The step that the box goes to.
  int step = 0;
};

// The boxes that the chain touches or encloses.
std::vector<GiftHit> FindGiftHits(const Board& board, const Selection& selection);

}  // namespace mm::connect_dots
