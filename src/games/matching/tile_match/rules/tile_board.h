#pragma once

#include <optional>
#include <vector>

#include "games/matching/common/cover_graph.h"
#include "games/matching/common/smooth_noise.h"
#include "games/matching/tile_match/rules/board_build.h"
#include "games/matching/tile_match/rules/slot_bar.h"
#include "hosting/records/fail_mode.h"

namespace mm::tile_match {

// The outline of a tile seen from above, a little inside the pitch so that neighbours do not
// overlap while tiles shifted by half a cell on the layer above do.
inline constexpr Vec2 kTileFootprint{1.0f, 0.9f};

// A tile in play: what the build gave it, and where it is on its way from the board to the bar.
struct PlayTile : BuiltTile {
  // On the board and in the way of the tiles under it (until it is taken).
  bool onBoard = true;
  // Belongs to the board until it lands in the bar.
  bool belongsToBoard = true;
  bool selected = false;
  // From the press on, covers and tints leave the tile alone.
  bool coverBlind = false;
  int startBombAmount = kNoBomb;
  int curtainBeforeTap = kNoCurtain;
  matching::Vec3 startPosition{0};
  // The tiles whose glass it broke when it was taken, for the undo.
  std::vector<int> brokeGlassOf;
};

// What a blocked board would lose by, when a random choice between glass and curtains is due.
enum class BlockedBy { Nothing, Glass, Curtain, GlassOrCurtain };

// The rules of one board and its bar, free of timing: the scene calls them at the moments they
// happen (a tap accepted, a slide landed) and carries out what they report.
class TileBoard {
 public:
  TileBoard(const BuiltBoard& built, int slotCount);
  // The bar looks the icons up in this board.
  TileBoard(const TileBoard&) = delete;
  TileBoard& operator=(const TileBoard&) = delete;

  const PlayTile& Tile(int id) const { return _tiles[id]; }
  int TileCount() const { return static_cast<int>(_tiles.size()); }
  const SlotBar& Bar() const { return _bar; }
  const matching::CoverGraph& Covers() const { return _covers; }
  // The tiles still on the board, in the order they were made.
  std::vector<int> OnBoard() const;
  bool BoardEmpty() const;
  // The tiles on the board and in the bar: the level's goal.
  int GoalCount() const;

  // Uncovered, on the board and not taken.
  bool IsActive(int id) const;
  // A tap may take it: active, without glass and without a closed curtain.
  bool CanTake(int id) const;

  // A press picks a tile that `CanTake`: it is selected, blind to covers, and its curtain comes
  // off. The tap then takes it, or, when the bar has no room, `Refuse` gives all three back.
  bool Press(int id);
  void Refuse(int id);

  // Takes a tile that `CanTake`, or that was pressed, into the bar. Its curtain comes off, the
  // curtains of the other active tiles toggle, the bombs that count tick, and its neighbours lose a
  // layer of glass. With `byPlayer` false (a booster) the curtains and bombs are left alone.
  // Returns the tiles whose cover changed, or nothing when the bar is full.
  std::optional<std::vector<int>> Take(int id, bool byPlayer = true);
  // The tile has landed in its slot; returns the tiles of a completed three, now off the bar.
  std::vector<int> Land(int id);

  // What the board is blocked by, looking only at the tiles that are uncovered now.
  BlockedBy Blocked() const;
  // The tiles whose bombs have run out.
  std::vector<int> SpentBombs() const;

  // The neighbours on the four sides, on the tile's own layer, that glass probes reach.
  std::vector<int> GlassNeighbours(int id) const;

  // Boosters and the revive; each leaves the covers up to date, so that the blocked test that
  // follows it sees the board as it now is.
  //
  // Sends the newest tile of the bar back to its place, with its curtain as it was before the
  // tap and the glass it broke; the bombs that count go up by one. False for an empty bar.
  bool Undo();
  // Trades the places of the tiles on the board. Glass, curtains and bombs (their counts and the
  // counts they restart from) stay with the places; positions and draw orders are the places'.
  void Shuffle(matching::NoiseDraw& draw);
  // The board tiles that complete the biggest icon group of the bar, open curtains first.
  std::vector<int> MissingTiles() const;
  // Takes a tile for the match booster. Returns the tiles that clear with it at once, as the bar
  // had no room for it; empty when it went into the bar.
  std::vector<int> TakeForMatch(int id);
  // Clears what made the level fail, so that play can go on. Returns the tiles taken off the bar
  // and the board.
  std::vector<int> Revive(FailMode failMode);

 private:
  void SwitchCurtains();
  void ChangeBombAmounts(int change);
  std::vector<int> BreakNeighbourGlass(int id);
  void LeaveBoard(int id);
  void RevertGlass(const std::vector<int>& tiles);
  std::vector<int> ClearLastTiles();
  std::optional<int> FirstOnBoardWith(int icon) const;

  std::vector<PlayTile> _tiles;
  matching::CoverGraph _covers;
  SlotBar _bar;
};

}  // namespace mm::tile_match
