#pragma once

#include <limits>
#include <span>

#include "engine/core/geometry.h"

namespace mm::matching {

// The lines that a board is fitted between, on the table: x across the screen and y up it.
struct FitLines {
  // Where the middle of the screen lies across.
  float middleX = 0;
  // The board sits midway between these two; no piece's top edge should pass above the top.
  float top = 0;
  float bottom = 0;
  // No piece's left edge should pass left of this.
  float left = 0;
};

// How far a piece's edge markers lie from its middle at scale 1. They scale with the board.
struct PieceEdges {
  float left = 0;
  float top = 0;
  float bottom = 0;
};

// Where a board stands: a piece at `local` is shown at `origin + scale * (local + shift)`, so that
// the board grows and shrinks about `origin` and moving it shifts the pieces inside it.
struct PlacedBoard {
  Vec2 origin{0};
  Vec2 shift{0};
  float scale = 1;

  Vec2 Place(Vec2 local) const { return origin + scale * (local + shift); }
};

// Centres a board between the lines and shrinks it where it reaches past them. Each game runs the
// steps in its own order, with its own rates.
class BoardFitter {
 public:
  // `places` are the pieces as the screen shows them at scale 1; `chooseBy` are the same pieces,
  // in the same order, by the places that choose the extreme ones.
  BoardFitter(std::span<const Vec2> places, std::span<const Vec2> chooseBy, PieceEdges edges,
              FitLines lines, PlacedBoard board);

  // Moves the board by the distance from its middle to the screen's across (between the centres of
  // its leftmost and rightmost pieces), and to the middle of the lines up (between its top and
  // bottom edges).
  void Centre();
  void SetScale(float scale) { _board.scale = scale; }
  // Takes an amount above zero off the scale, which stops at kSmallestScale.
  void Shrink(float amount);

  // `rate` times how far the board's left edge passes the left line, at most `most`; else zero.
  float PastLeft(float rate, float most = std::numeric_limits<float>::infinity()) const;
  // `rate` times how far its top edge passes the top line; else zero.
  float PastTop(float rate) const;

  const PlacedBoard& Board() const { return _board; }

  // A board far too large for the screen would otherwise shrink through zero and show mirrored.
  static constexpr float kSmallestScale = 0.2f;

 private:
  // The pieces that lie furthest out; a later piece replaces one only when it lies strictly beyond.
  struct Extremes {
    int left = 0, right = 0, top = 0, bottom = 0;
  };
  static Extremes FindExtremes(std::span<const Vec2> pieces);

  Vec2 At(int piece) const { return _board.Place(_places[piece]); }
  float LeftEdge() const { return At(_most.left).x - _board.scale * _edges.left; }
  float TopEdge() const { return At(_most.top).y + _board.scale * _edges.top; }
  float BottomEdge() const { return At(_most.bottom).y - _board.scale * _edges.bottom; }

  std::span<const Vec2> _places;
  PieceEdges _edges;
  FitLines _lines;
  Extremes _most;
  PlacedBoard _board;
};

}  // namespace mm::matching
