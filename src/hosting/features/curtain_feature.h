#pragma once

#include "engine/draw/image.h"

namespace mm {

// A curtain that covers a piece while it is closed. Size the node to the piece.
class CurtainFeature : public Image {
 public:
  enum State { kNone = -1, kOpen = 0, kClosed = 1 };

  void setCurtainState(int state);
  int getCurtainState() const { return currentState; }
  bool isCurtainClosed() const { return currentState == kClosed; }
  // Does nothing where there is no curtain.
  void toggleCurtain();
  bool isCurtainActive() const { return IsActiveInHierarchy() && !GetSprite().empty(); }
  // Takes an order of `game_order`.
  void setOverlaySorting(int sortOrd) { SetSortOrder(sortOrd); }
  void setColorTint(Color tint) { SetColor(tint.WithAlpha(1)); }

 private:
  int currentState = kNone;
};

}  // namespace mm
