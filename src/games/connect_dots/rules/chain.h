#pragma once

#include "games/connect_dots/rules/board.h"

namespace mm::connect_dots {

// A state that a dot's view is to play.
struct DotLook {
  Dot* dot;
  std::string_view state;

  bool operator==(const DotLook&) const = default;
};

// What the finger's arrival at a dot did to the chain.
struct ChainStep {
  enum class Kind { Ignored, Started, Extended, Closed, SteppedBack };

  Kind kind = Kind::Ignored;
  // The dots that joined (two after a jump), or the one that left.
  Dots dots;
  // How the dots whose links changed show it.
  std::vector<DotLook> looks;
};

// The line of dots that the player is drawing.
class Chain {
 public:
  ChainStep Reach(const Board& board, Dot& dot);
  // A multicolour dot that the finger leaves without chaining it gives its borrowed colour back.
  void UpdateLastHoveredDot(Dot* dot);
  // Unlinks every dot and empties the chain; the caller shows how it ends.
  void Clear();

  // In drawing order; the closing dot of a square stands in it twice.
  const Dots& selected_dots() const { return _dots; }
  // The chain's cells, each once.
  Cells DotList() const;
  int Length() const { return static_cast<int>(_dots.size()); }
  bool IsEmpty() const { return _dots.empty(); }
  bool Contains(const Dot& dot) const;
  Dot* get_last_dot() const;
  Dot* get_before_last_dot() const;

  bool is_selected_square() const;
  bool CheckSameColor(const Dot& dot) const;
  // The colour that the chain collects; Multicolor only when it holds nothing else.
  EnumTileType HandleMultiColorMatching() const;

 private:
  void CheckForMulticolor(Dot& dot);
  ChainStep StepBack();
  ChainStep Jump(const Board& board, Dot& dot);
  ChainStep Join(Dot& dot);
  ChainStep::Kind Append(Dot& dot, std::vector<DotLook>& looks);
  // Links each dot back to the one before it. Only a dot that has just joined changes its shape;
  // the others give back the colours that they had borrowed.
  void updateSelectedDots(std::vector<DotLook>& looks);

  Dots _dots;
  Dot* _lastHoveredDot = nullptr;
};

}  // namespace mm::connect_dots
