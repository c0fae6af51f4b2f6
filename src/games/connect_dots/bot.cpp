/*
 * Picks the bot's next chain by scoring paths over the board and turns its cells into screen
 * points. ChooseChain searches from each dot that is not a pinata and keeps the best path;
 * NextMove lets a lesson decide first.
 */
#include "games/connect_dots/bot.h"

#include <algorithm>
#include <map>

#include "games/common/game_root.h"
#include "games/connect_dots/level_master.h"
#include "games/connect_dots/rules/hits/blasts.h"
#include "games/connect_dots/specials/charges.h"
#include "games/connect_dots/specials/combos.h"
#include "games/connect_dots/tutorials/tutorials.h"
#include "games/connect_dots/views/board_view.h"
#include "platform/lists.h"

namespace mm::connect_dots {
namespace {

using enum EnumTileType;

// What things are worth, against one dot of a goal's colour.
constexpr float kAnyDot = 0.15f;
constexpr float kPhoto = 1.5f;
constexpr float kGiftLayer = 2;
constexpr float kMulticolorGoal = 3;
constexpr float kPinataDrop = 1.2f;
constexpr float kChargeHit = 1;
constexpr float kCombo = 3;
constexpr float kSquare = 5;

// A player does not look at every way through a large patch of one colour either.
constexpr int kStepsPerStart = 120;

// Values each dot once on construction, then walks paths depth first and sums those values. The
// best path is kept across all SearchFrom calls, so one object serves one board state.
class ChainSearch {
 public:
  ChainSearch(const Board& board, const Goals& goals, const Cells& charges, BotSkill skill)
      : _board(board), _goals(goals), _novice(skill == BotSkill::Novice) {
    const Dots dots = board.AllDots();
    for (const Dot* dot : dots) {
      // A new player sees what the goals ask for, but not what charges and blasts would add.
      const bool isCharged = !_novice && Has(charges, dot->location_on_map);
      _worth[dot] = WorthOf(*dot) + (isCharged ? kChargeHit : 0);
    }
    if (_novice) return;
    for (const Dot* dot : dots) {
      // Added before the colour totals, so that a closed square counts the blast as well.
      if (dot->isRocket()) _worth[dot] += WorthOfBlast(*dot);
      _colorWorth[dot->match_index] += _worth[dot];
    }
  }

  void SearchFrom(Dot& start) {
    // One budget for all branches from this start, not for each branch.
    _stepsLeft = kStepsPerStart;
    Walk(start, start.match_index, 0);
  }

  Cells Best() const { return CellsOf(_best); }

 private:
  bool Wants(EnumTileType type) const { return RemainingOf(_goals, type) > 0; }

  float WorthOf(const Dot& dot) const {
    // A plain dot of a wanted colour beside one camera, while photos are wanted, is worth 0.15 + 1
    // + 1.5 = 2.65.
    float worth = kAnyDot;
    if (Wants(dot.match_index)) worth += dot.isMulticolor ? kMulticolorGoal : 1;
    for (const Cell step : kSideSteps) {
      const Cell beside = dot.location_on_map + step;
      if (Wants(Camera) && _board.HasFixture(beside, Camera)) worth += kPhoto;
      if (Wants(Multicolor) && _board.HasFixture(beside, GiftBox)) worth += kGiftLayer;
    }
    // Each pinata higher in the column adds its drop, so two of them add 2.4.
    for (Cell above = dot.location_on_map; _board.Contains(above); ++above.y) {
      const Dot* other = _board.DotAt(above);
      if (Wants(Pinata) && other && other->Is(Pinata)) worth += kPinataDrop;
    }
    return worth;
  }

  // Sums WorthOf and not the stored worths, so a second rocket in the lines counts without its own
  // blast, and the order in which dots are valued does not matter.
  float WorthOfBlast(const Dot& firecracker) const {
    float worth = 0;
    const Cells lines =
        BlastCells(_board, firecracker.location_on_map, *firecracker.rocketDirection);
    for (const Dot* dot : _board.DotsAt(lines)) {
      if (!dot->Is(Pinata)) worth += WorthOf(*dot);
    }
    return worth;
  }

  // `color` is Multicolor until the path has met a plain dot.
  void Walk(Dot& dot, EnumTileType color, float worth) {
    // Returns before the dot joins the path, so the pops of the callers still match their pushes
    // and the path ends empty.
    if (--_stepsLeft < 0) return;
    if (!dot.isMulticolor) color = dot.match_index;
    worth += _worth[&dot];
    _path.push_back(&dot);
    // A single dot is no chain, so offers begin at two.
    if (_path.size() > 1) Offer(worth, nullptr);

    for (const Cell step : kSideSteps) {
      Dot* next = _board.DotAt(dot.location_on_map + step);
      if (!next || next->Is(Pinata)) continue;
      if (!next->isMulticolor && color != Multicolor && !next->Is(color)) continue;
      if (!Has(_path, next)) {
        // A neighbour already on the path closes a loop, unless it is the dot just left. The path
        // then has at least two dots, so the index below is valid.
        Walk(*next, color, worth);
      } else if (!_novice && next != _path[_path.size() - 2]) {
        // A square is valued by its whole colour, or by the path if that is worth more. With a
        // path of 4 and a colour total of 6.5, the offer is 6.5 + 5 = 11.5.
        Offer(std::max(worth, _colorWorth[color]) + kSquare, next);
      }
    }
    _path.pop_back();
  }

  void Offer(float worth, Dot* closing) {
    if (!_novice && std::ssize(_path) >= Combos::kSmallestCombo) worth += kCombo;
    // An equal offer does not replace the best, so the first one found wins.
    if (worth <= _bestWorth) return;
    _bestWorth = worth;
    _best = _path;
    if (closing) _best.push_back(closing);
  }

  const Board& _board;
  const Goals& _goals;
  bool _novice;
  std::map<const Dot*, float> _worth;
  std::map<EnumTileType, float> _colorWorth;
  Dots _path;
  Dots _best;
  float _bestWorth = 0;
  int _stepsLeft = 0;
};

}  // namespace

Cells ChooseChain(const Board& board, const Goals& goals, const Cells& charges, Random& random,
                  BotSkill skill) {
  ChainSearch search(board, goals, charges, skill);
  Dots starts = board.AllDots();
  // Since the first of equal chains wins, the shuffle is what varies the choice between them.
  random.Shuffle(starts);
  for (Dot* start : starts) {
    if (!start->Is(Pinata)) search.SearchFrom(*start);
  }
  return search.Best();
}

std::optional<Gesture> ConnectDotsBot::NextMove(GameRoot& game, Random& random) {
  const DuvireDizo_LevelMaster& level = *game.Find<DuvireDizo_LevelMaster>();
  // No gesture while the board can still change, as a chain chosen now might not fit it later.
  if (!level.AcceptsChains() || !level.IsSettled()) return std::nullopt;

  const std::optional<GuidedLesson>& lesson = level.tutorials->Guided();
  if (std::optional<Gesture> close = CloseLesson(game)) return close;

  const Cells chain = lesson ? lesson->handPath
                             : ChooseChain(level.board, level.goalsRemaining,
                                           level.charges->Positions(), random, _skill);
  if (chain.empty()) return std::nullopt;

  Gesture gesture;
  for (const Cell cell : chain) {
    gesture.push_back(level.view->GlobalPositionOf(cell));
  }
  return gesture;
}

}  // namespace mm::connect_dots
