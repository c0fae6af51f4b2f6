/*
 * Plays a level shot by shot and records what happens as steps for the views. Shoot either lands
 * the tile in an empty cell or merges it into the lowest tile of a full column, and the next tile
 * is dealt on the way. A landed rocket fires first; then Settle alternates merges and rising tiles
 * until the board rests. Merges queue the rockets they earn, and these reach the shooter and the
 * preview only once the shot is over. Goals are counted as each step that changes numbers is
 * recorded, so a number that exists only between two merges still counts.
 */
#include "games/merge_shooter/rules/merge_game.h"

#include <algorithm>

#include "games/merge_shooter/rules/random_tiles.h"
#include "platform/random.h"

namespace mm::merge_shooter {
namespace {

using Content = CellDrawing::Content;

// The most rockets that one shot earns.
constexpr int kRocketsPerShot = 2;
// The level whose tutorial aims its rocket up a column.
constexpr int kColumnRocketLevel = 1;
// A merge that absorbs this many earns a row or a column rocket; more earn one of each.
constexpr int kTripleMerge = 2;

}  // namespace

MergeGame::MergeGame(const spawnLevel& level, int levelIndex, Random& random)
    : _random(random),
      _levelIndex(levelIndex),
      _board(static_cast<int>(level.Columns().size()), static_cast<int>(level.board.size())),
      _goals(level.goalNumbers),
      _numbers(level, random),
      _moves(level.moves) {
  // The start tiles come first because dealing the shooter reads the board.
  PlaceStartTiles(level, random);
  DealShooter();
}

void MergeGame::PlaceStartTiles(const spawnLevel& level, Random& random) {
  const std::vector<int> candidates = RandomCandidates(level.generateMinNum, level.skipTiles);
  const auto columns = level.Columns();
  auto numberAt = [this](Square square) {
    const Tile* tile = _board.TileAt(square);
    return tile ? tile->number : 0;
  };
  for (int column = 0; column < _board.Columns(); ++column) {
    for (int row = 0; row < _board.Rows(); ++row) {
      const CellDrawing& drawn = columns[column][row];
      Slot& slot = _board.At({column, row});
      slot.exists = drawn.content != Content::NoCell;
      slot.glass = drawn.glass;
      slot.curtain = drawn.curtain;
      // An id is used up even for a square that stays empty, so ids are unique and rising but not
      // consecutive.
      Tile tile{.id = NewTileId()};
      switch (drawn.content) {
        case Content::NoCell:
        case Content::Empty:
          continue;
        case Content::Number:
          tile.number = drawn.number;
          break;
        case Content::Random:
          // The left and upper squares are already filled in this order of loops, so their numbers
          // can be passed on; off the board or without a tile the number is 0.
          tile.number = DrawRandomTile(candidates, numberAt({column - 1, row}),
                                       numberAt({column, row - 1}), random);
          break;
        case Content::Camera:
          tile.number = kCameraNumber;
          tile.type = TileType::Camera;
          // Each camera starts with the frames of the whole goal: with a goal of 6, two cameras
          // hold 6 each, and CountFrame shuts both once the goal is done.
          tile.framesToCollect = level.CameraFrames();
          break;
      }
      slot.tile = tile;
    }
  }
}

void MergeGame::DealShooter() {
  // Read before the preview is overwritten below. A rocket in the preview moves to the shooter as
  // a joker, yet a number is still dealt and recorded for that turn.
  const bool special = _preview.IsRocket();
  const int dealt = _numbers.Deal(_board, special);
  _shooter = special ? ShooterTile{kJoker, _preview.type} : ShooterTile{dealt, TileType::Basic};
  _preview = {_numbers.Preview(), TileType::Basic};
  _undoSteps.push_back(dealt);
}

bool MergeGame::checkIfLastTileMerge(int column) const {
  const std::optional<Square> lowest = _board.LowestTile(column);
  if (!lowest || _board.IsCovered(*lowest)) return false;
  const Tile& target = *_board.TileAt(*lowest);
  const int shot = _shooter->number;
  const int own = target.number;
  // An 8 takes an 8, and a joker pairs with a number either way round, but not with another joker
  // or, when shot, with a camera.
  const bool pairs = (shot == own && shot != kJoker) ||
                     (shot == kJoker && own != kJoker && !target.IsCamera()) ||
                     (shot != kJoker && own == kJoker);
  // Past 4096 there is no tile to become.
  return pairs && std::max(shot, own) < kHighestNumber;
}

bool MergeGame::Accepts(int column) const {
  if (!_shooter || column < 0 || column >= _board.Columns()) return false;
  if (_board.LandingRow(column)) return true;
  // A rocket needs a free cell to land in, so a full column refuses it.
  return !_shooter->IsRocket() && checkIfLastTileMerge(column);
}

bool MergeGame::checkFail() const {
  // True means that play can go on, in spite of the name, and it is also the answer while no tile
  // waits in the shooter. Moves are not looked at.
  if (!_shooter) return true;
  for (int column = 0; column < _board.Columns(); ++column) {
    if (Accepts(column)) return true;
  }
  return false;
}

std::optional<Outcome> MergeGame::Shoot(int column) {
  if (!Accepts(column) || _moves < 1) return std::nullopt;
  // Old marks are cleared so that merge checks start only from tiles that this shot moves or hits.
  for (const Square square : _board.TilePlaces()) {
    _board.TileAt(square)->moved = false;
  }
  _session = 0;
  Outcome outcome;
  if (const std::optional<int> row = _board.LandingRow(column)) {
    Land(column, *row, outcome);
  } else {
    MergeLastTile(column, outcome);
  }
  outcome.spentMove = true;
  --_moves;
  // Copied before the rockets are handed out, since those replace the dealt numbers with jokers.
  outcome.dealtShooter = _shooter;
  outcome.dealtPreview = _preview;
  SetRocketOnNextTiles(outcome);
  return outcome;
}

void MergeGame::Land(int column, int row, Outcome& outcome) {
  const Square square{column, row};
  // Leaves the shooter empty until DealShooter fills it again.
  const ShooterTile shot = *std::exchange(_shooter, std::nullopt);
  Tile tile{.id = NewTileId(), .number = shot.number, .type = shot.type, .moved = true};
  _board.At(square).tile = tile;
  _undoTiles.emplace_back(tile.id, tile.number);
  outcome.steps.push_back({.kind = StepKind::Land,
                           .tileId = tile.id,
                           .square = square,
                           .number = tile.number,
                           .type = tile.type});
  // The next tile is dealt as the shot lands, before the board settles.
  DealShooter();
  if (tile.IsRocket()) {
    FireRocket(square, tile.type, outcome);
  } else {
    Settle(outcome);
  }
}

void MergeGame::MergeLastTile(int column, Outcome& outcome) {
  const Square square = *_board.LowestTile(column);
  Tile& target = *_board.TileAt(square);
  const ShooterTile shot = *std::exchange(_shooter, std::nullopt);
  _undoTiles.emplace_back(target.id, target.number);

  Step step{.kind = StepKind::ShooterMerge, .tileId = target.id, .square = square};
  // The shot comes from the row just under the board: with 7 rows, numbered 0 to 6, that is row 7.
  step.merge.absorbedFrom.push_back({column, _board.Rows()});
  _merges.reduceNeighbourGlasses(square, step.merge.cracks);
  // The target's own number wins when it has one, so a joker shot at an 8 gives 8 * 2 = 16;
  // otherwise the shot's number is doubled.
  int value = target.number > 0 ? target.number : shot.number;
  if (value > 0) {
    // Only the first camera among the touching tiles is tried.
    for (const Square next : _merges.getCollidedTiles(square)) {
      Tile& other = *_board.TileAt(next);
      if (!other.IsCamera()) continue;
      if (Merges::HitCamera(other)) step.merge.cameraHits.push_back(other.id);
      break;
    }
    value *= 2;
  }
  target.Grow(value);
  target.moved = true;
  step.number = value;
  step.merge.number = value;
  step.merge.targetId = target.id;
  step.merge.target = square;
  // Counted before Settle, which may merge the target on to a higher number.
  CountGoals(step);
  outcome.steps.push_back(step);
  DealShooter();
  Settle(outcome);
}

void MergeGame::FireRocket(Square square, TileType rocket, Outcome& outcome) {
  std::vector<Square> lines;
  auto addLine = [&](Square step) {
    // The line runs to the edge of the board, so squares without a cell do not stop it.
    for (Square next{square.column + step.column, square.row + step.row}; _board.IsOnBoard(next);
         next = {next.column + step.column, next.row + step.row}) {
      lines.push_back(next);
    }
  };
  // The downward half leaves below the landed tile, where no tile is.
  if (rocket != TileType::RocketHorizontal) addLine({0, -1});
  if (rocket != TileType::RocketVertical) {
    addLine({-1, 0});
    addLine({1, 0});
  }
  // The id is read before the rocket leaves the board, as the step still has to name it.
  const int rocketId = _board.TileAt(square)->id;
  _board.At(square).tile.reset();

  Step step{.kind = StepKind::Rocket, .tileId = rocketId, .square = square, .type = rocket};
  for (const Square next : lines) {
    Tile* tile = _board.HasCell(next) ? _board.TileAt(next) : nullptr;
    if (!tile || tile->IsJoker() || tile->IsRocket()) continue;
    tile->moved = true;
    RocketHit hit{.id = tile->id, .number = tile->number};
    if (tile->IsCamera()) {
      hit.cameraHit = Merges::HitCamera(*tile);
    } else if (!_board.IsCovered(next) && tile->number < kHighestNumber) {
      tile->Grow(tile->number * 2);
      hit.number = tile->number;
      hit.doubled = true;
    }
    step.hits.push_back(hit);
  }
  CountGoals(step);
  outcome.steps.push_back(step);
  Settle(outcome);
}

void MergeGame::Settle(Outcome& outcome) {
  while (true) {
    // One merge is taken at a time, and gaps close only when no match is left. Risen tiles are
    // marked as moved, so the next round checks them for new matches.
    if (std::optional<Merge> merge = _merges.checkForMatches()) {
      _goals.Forget(merge->targetId);
      if (merge->earned > 0) OnMergeToRocket(merge->earned);
      Step step{.kind = StepKind::Merge,
                .tileId = merge->targetId,
                .square = merge->target,
                .number = merge->number,
                .merge = *merge};
      CountGoals(step);
      outcome.steps.push_back(std::move(step));
      continue;
    }
    std::vector<Rise> rises = _board.CloseGaps();
    if (rises.empty()) return;
    for (const Rise& rise : rises) {
      _board.TileAt(rise.to)->moved = true;
    }
    outcome.steps.push_back({.kind = StepKind::Rise, .rises = std::move(rises)});
  }
}

void MergeGame::OnMergeToRocket(int absorbed) {
  // The third and later rewards of a shot are dropped; Shoot resets the count.
  if (++_session > kRocketsPerShot) return;
  TileType type = TileType::RocketAll;
  if (absorbed == kTripleMerge) {
    // On the tutorial level the check stops before the random draw, so the rocket is a column one
    // and no chance is used up.
    type = _levelIndex == kColumnRocketLevel || _random.Chance(0.5f) ? TileType::RocketVertical
                                                                     : TileType::RocketHorizontal;
  }
  _nextTilesTypes.push_back(type);
}

void MergeGame::SetRocketOnNextTiles(Outcome& outcome) {
  int rocketIndex = 0;
  while (!_nextTilesTypes.empty()) {
    ShooterTile* target = nullptr;
    // The first rocket goes to the shooter, the second to the preview. If the shooter already
    // holds a rocket, the first goes to the preview and ends the handing out; the rest stay
    // queued.
    if (rocketIndex == 0 && _shooter && !_shooter->IsRocket()) {
      target = &*_shooter;
    } else if (rocketIndex <= 1 && !_preview.IsRocket()) {
      target = &_preview;
    }
    if (!target) return;
    *target = {kJoker, _nextTilesTypes.front()};
    _nextTilesTypes.erase(_nextTilesTypes.begin());
    rocketIndex = target == &_preview ? 2 : 1;
    ++outcome.rocketsHanded;
  }
  // A row rocket under a full lowest row would hit little, so it turns to the column.
  if (_shooter && _shooter->type == TileType::RocketHorizontal && _board.IsLowestRowFull()) {
    _shooter->type = TileType::RocketVertical;
  }
}

// Fills in the step's credits, so it must run before the step is added to the outcome.
void MergeGame::CountGoals(Step& step) { step.credits = _goals.changeGoalValues(_board); }

std::optional<GoalCredit> MergeGame::CountFrame(int cameraId) {
  const std::optional<GoalCredit> credit = _goals.CountFrame(cameraId);
  const bool goalDone = credit && _goals.Shown()[credit->goal] < 1;
  for (const Square square : _board.TilePlaces()) {
    Tile& tile = *_board.TileAt(square);
    if (!tile.IsCamera()) continue;
    // A finished goal shuts every camera; otherwise only the camera that sent the frame shuts,
    // once it has none left to take.
    if (goalDone || (tile.id == cameraId && tile.framesToCollect == 0)) tile.cameraActive = false;
  }
  return credit;
}

}  // namespace mm::merge_shooter
