/*
 * Joins the rules of one level to its views and to the host. Build makes the rules and the
 * geometry, OnCreate the board, LoadView the tiles, the features and the starting shape, and
 * LoadFeatures the remaining views and the top bar; the steps depend on each other in that order.
 * In play the rules call back here to redraw tiles and the player's shape, change the moves and
 * report the end. The host's boosters, revive and questions about the end come in from the other
 * side and are passed to the rules, the board or the top bar.
 */
#include "games/flood/scene/level_view_controller.h"

#include <fmt/format.h>

#include "engine/core/waits.h"
#include "engine/draw/image_stamps.h"
#include "games/common/level_lifecycle.h"
#include "games/flood/board/sorting_order.h"
#include "games/flood/scene/dozod_izodar_manager.h"
#include "games/flood/scene/input_controller.h"
#include "games/flood/views/board_view_controller.h"
#include "games/flood/views/sound_controller.h"
#include "games/flood/views/tile_view.h"
#include "hosting/flow/platform_games.h"
#include "hosting/hud/games_hud_manager.h"

namespace mm::flood {
namespace {

// The icons pop in from the bottom left corner, a cell's step at a time.
constexpr float kEntryDelayPerCell = 0.03f;

}  // namespace

// The level's data is moved in and stays here for the controller's life; Build gives it to the
// rules and its address to the geometry.
LevelViewController::LevelViewController(DozodIzodarManager& root, LevelPlayerData level,
                                         int gldLevelIndex)
    : _root(root), _level(std::move(level)), _gldLevelIndex(gldLevelIndex) {}

// The rules get this controller as their host while the board is still null, so they must not ask
// for the shape to be drawn before OnCreate has run.
void LevelViewController::Build() {
  Add<LevelView>();
  _rules = std::make_unique<LevelRules>(_level, _root.TileLibrary(), *this);
  _geometry.emplace(&_level, DozodIzodarManager::kCameraHalfHeight,
                    DozodIzodarManager::kCameraAspect);
}

void LevelViewController::OnCreate() {
  ViewController::OnCreate();
  _root.Lifecycle().Attach(*this);
  // The board asks through these functions instead of keeping copies, so it sees the state at the
  // time of the call. A cell without a tile counts as not marked.
  _board = GetView()->BoardParent().Add<BoardViewController>(
      _root.TileLibrary(), BoardViewController::Level{
                               .isMarked =
                                   [this](Cell cell) {
                                     const BoardTile* tile = _rules->GetTile(cell);
                                     return tile && tile->IsMarked();
                                   },
                               .levelStarted = [this] { return IsLevelStarted(); },
                               .effectsRunning = [this] { return AreEffectsRunning(); },
                           });
}

InputController& LevelViewController::Input() const { return _root.Input(); }

SoundController& LevelViewController::Sounds() const { return _root.Sounds(); }

// The order matters: the outlines look up neighbours among the tiles, and the rules get their
// features before the starting shape is set, so that the features are in their slots by then.
// Level number 0 is the tutorial level, which alone shows the text.
void LevelViewController::LoadView() {
  _levelNumber = _root.Host().GetCurrentGameLevel();
  _root.Host().SetTutorialLevel(_levelNumber == 0);
  LoadColorBoardView();
  SetOuterBorders();
  _features = MakeFeatureViewControllers(*this);
  _rules->SetFeatures(_features.Rules());
  _rules->SetInitialShape();
  GetView()->TutorialText().SetActive(_levelNumber == 0);
  SetViewVisible(true);
}

// Fills two collections: the grid has an entry for each cell, null where there is no tile, and the
// list has the tiles only. Both point to nodes that belong to the board's parent.
void LevelViewController::LoadColorBoardView() {
  const Cell size = _level.GridSize;
  _tileGrid.assign(static_cast<size_t>(size.x) * size.y, nullptr);
  _tileList.clear();
  Node& parent = GetView()->BoardParent();
  ImageStamps& bases = TileView::AddSharedBases(parent, _geometry->GetTileSize(),
                                                _geometry->GetTileLocalScale(), size.y);
  for (int x = 0; x < size.x; ++x) {
    for (int y = 0; y < size.y; ++y) {
      TilePlayerData* model = _level.GetTile({x, y});
      if (!model) continue;
      auto& tile = parent.Add<TileView>(*model, _root.TileLibrary(), _geometry->GetTileSize(),
                                        [this](Cell cell) { return Input().OnTileTapped(cell); });
      tile.SetName(fmt::format("TileView_{}_{}_{}", model->Name, x, y));
      tile.SetPosition(_geometry->GetTileLocalPosition(Cell{x, y}));
      tile.SetScale(_geometry->GetTileLocalScale());
      tile.UpdateTileControllerAndView(-1);
      // The delay grows with the distance from the corner: the tile at (2, 3) waits 0.03 * 5 =
      // 0.15, and the one at (0, 0) does not wait.
      tile.Enter(kEntryDelayPerCell * static_cast<float>(x + y));
      tile.ShareBase(bases);
      tile.SetSorting(SortingOrder::DefaultSortingOrder, SortingOrder::DefaultSortingLayerName,
                      false);
      // The grid is stored column by column: on a board 10 cells high, the cell (2, 3) is entry 2
      // * 10 + 3 = 23. GetTile has to use the same formula.
      _tileGrid[x * size.y + y] = &tile;
      _tileList.push_back(&tile);
    }
  }
}

// Tells each tile which of its eight neighbours exist. Cells off the board count as missing, so
// the tile at (0, 0) can have neighbours only above, to the right and to the upper right. This
// runs after the whole grid is filled, or later tiles would be taken for gaps.
void LevelViewController::SetOuterBorders() {
  const auto has = [this](Cell cell) { return GetTile(cell) != nullptr; };
  for (TileView* tile : _tileList) {
    const Cell c = tile->Position();
    tile->RecalculateBorder({
        .upper = has({c.x, c.y + 1}),
        .lower = has({c.x, c.y - 1}),
        .left = has({c.x - 1, c.y}),
        .right = has({c.x + 1, c.y}),
        .upperLeft = has({c.x - 1, c.y + 1}),
        .upperRight = has({c.x + 1, c.y + 1}),
        .lowerLeft = has({c.x - 1, c.y - 1}),
        .lowerRight = has({c.x + 1, c.y - 1}),
    });
  }
}

// The board's load and each feature's end with a frame's wait, so that each frame after the
// level's build makes one loader's views and asks for their pictures.
Task<> LevelViewController::LoadFeatures() {
  // Takes the marked tiles and the shape's colour from the rules, so the starting shape must have
  // been set before.
  _board->LoadView(_level.GridSize, _geometry->Grid().cellSize, _rules->MarkedTiles(),
                   _rules->ShapeColor());
  co_await WaitFrames();
  for (FeatureViewController* feature : _features.InOrder()) {
    feature->LoadView();
    co_await WaitFrames();
  }
  // Sorting waits until the board and the features have made their views, so that one call reaches
  // them all.
  SetSorting(SortingOrder::DefaultSortingLayerName, SortingOrder::DefaultSortingOrder);
  SetUpTopBar();
}

// The subscriptions come before the data is set, so an event raised from then on finds its
// listener.
void LevelViewController::SetUpTopBar() {
  GamesHUDManager& hud = _root.Hud();
  hud.OnFailCompleted.Subscribe(*this, [this] { _rules->FailLevel(); });
  hud.OnGoalPanelHidden.Subscribe(*this, &LevelViewController::OnGoalPanelHidden);
  hud.SetData({}, _level.MoveCount, DozodIzodarManager::GAME_ID, _gldLevelIndex, false,
              DozodIzodarManager::kHudMode);
  hud.DisableStreakBar();
}

// The road has let go of the intro's hold by then: it heard the event first.
void LevelViewController::OnGoalPanelHidden() {
  // Of the features, only the tutorial is told that the intro has gone.
  if (_features.tutorial) _features.tutorial->OnLevelLoaded();
}

// The check comes before the index, since a cell off the board could land on a real entry: with 10
// cells to a column, (1, 10) would give 20, which is the cell (2, 0). The grid must have been
// filled by LoadColorBoardView.
TileView* LevelViewController::GetTile(Cell position) const {
  if (!_level.Contains(position)) return nullptr;
  return _tileGrid[position.x * _level.GridSize.y + position.y];
}

// The entry's index is the cell's y. Empty cells stay in the line as null, so callers must check
// each entry.
std::vector<TileView*> LevelViewController::GetVerticalLine(int x) const {
  std::vector<TileView*> line;
  for (int y = 0; y < _level.GridSize.y; ++y) {
    line.push_back(GetTile({x, y}));
  }
  return line;
}

// As with the vertical line, nulls keep the places, and here the index is the cell's x.
std::vector<TileView*> LevelViewController::GetHorizontalLine(int y) const {
  std::vector<TileView*> line;
  for (int x = 0; x < _level.GridSize.x; ++x) {
    line.push_back(GetTile({x, y}));
  }
  return line;
}

Vec2 LevelViewController::GlobalPositionOf(Cell position) const {
  return GetView()->BoardParent().ToGlobal(GetTileLocalPosition(position));
}

// The reverse of GlobalPositionOf: the point is first brought into the space of the board's
// parent, in which the cells are laid out.
Cell LevelViewController::CellAt(Vec2 global) const {
  return _geometry->Grid().NearestCell(GetView()->BoardParent().ToLocal(global));
}

// Counts only the portal's and the painter's effects. Before LoadView the slots are empty and the
// answer is false.
bool LevelViewController::AreEffectsRunning() const {
  const Features features = _features.Rules();
  const auto running = [](const FloodFeature* feature) {
    return feature && feature->EffectsHoldingLoss() > 0;
  };
  return running(features.portal) || running(features.painter);
}

bool LevelViewController::IsLevelStarted() const { return _root.Lifecycle().IntroOver(); }

// Wider than AreEffectsRunning: it also covers the automatic colour changes and the effects and
// pending moves of each feature. Undo and the boosters wait for it.
bool LevelViewController::IsBusy() const {
  if (_adjacentChanges.IsRunning() || AreEffectsRunning()) return true;
  for (FeatureViewController* feature : _features.InOrder()) {
    if (feature->Feature().EffectsHoldingLoss() > 0 || feature->Feature().PendingMoves() > 0)
      return true;
  }
  return false;
}

// Leaves the tile views alone; ActivateBoosterOverlay sorts those itself.
void LevelViewController::SetSorting(SortingLayer layer, int order) {
  _board->SetSorting(layer, order);
  for (FeatureViewController* feature : _features.InOrder()) {
    feature->SetSorting(layer, order);
  }
}

// Moves the board, the features and the tiles between the default and the front layer, and keeps
// taps off while the overlay shows. A call that asks for the present state returns at once, so the
// hold is not taken a second time. Hiding replaces the hold with an empty one.
void LevelViewController::ActivateBoosterOverlay(bool visible) {
  Node& overlay = GetView()->BoosterOverlay();
  if (overlay.IsActiveInHierarchy() == visible) return;
  const SortingLayer layer =
      visible ? SortingOrder::FrontSortingLayerName : SortingOrder::DefaultSortingLayerName;
  const int order = visible ? SortingOrder::FrontSortingOrder : SortingOrder::DefaultSortingOrder;
  SetSorting(layer, order);
  // The tiles take the order first and the layer second, the other way round from SetSorting
  // above.
  for (TileView* tile : _tileList) {
    tile->SetSorting(order, layer, false);
  }
  overlay.SetActive(visible);
  // The test key lifts the board without the host's popup, and refuses its taps all the same.
  _overlayHold = visible ? _root.Holds().Take() : InputHolds::Hold{};
}

bool LevelViewController::BoosterOverlayActiveInHierarchy() const {
  return GetView()->BoosterOverlay().IsActiveInHierarchy();
}

// The task is kept in a field so that IsBusy can see it run and BeforeEndHeard can stop it.
void LevelViewController::DoubleAdjacentChange() {
  _adjacentChanges = MultiChangeAdjacent(kAdjacentChanges);
}

// With two changes and a pause of 0.3 seconds, the colour changes at 0 and at 0.3, and the task
// ends at 0.6, so the board stays busy for a pause after the last change. The end of the level is
// checked before each change: if the first one ends it, the second is not made.
Task<> LevelViewController::MultiChangeAdjacent(int adjacentAmount) {
  for (int i = 0; i < adjacentAmount && !IsLevelEnded(); ++i) {
    _rules->ChangeToAdjacentColor();
    co_await WaitSeconds(kAdjacentChangeSeconds);
  }
}

// The conditions are asked when the host calls them, not when the list is made. Undo has its check
// for a busy board inside CanUseUndo, while the colour booster names it here and is also refused
// once the board is won.
std::vector<BoosterAction> LevelViewController::Boosters() {
  return {{.id = PlatformGames::Undo,
           .apply = [this] { UndoMove(); },
           .canUse = [this] { return CanUseUndo() && !IsLevelEnded(); }},
          {.id = PlatformGames::Complete,
           .apply = [this] { DoubleAdjacentChange(); },
           .canUse = [this] { return !CheckWin() && !IsLevelEnded() && !IsBusy(); }}};
}

// Mid-effect a booster would strand the effect's count or undo a spent drop; an effect's hold
// keeps the buttons shut as well.
bool LevelViewController::CanInteractBooster() const { return !IsBusy(); }

void LevelViewController::OnBoosterOverlay(bool shown, int /*boosterId*/) {
  ActivateBoosterOverlay(shown);
}

// The number of extra moves comes from the host, and the way the level was failed makes no
// difference.
void LevelViewController::Revive(FailMode /*failMode*/) {
  _rules->RevivePlayer(_root.Host().ExtraMoves);
}

// Reads the top bar, as MovesShown does, so the host and the rules are told the same number.
int LevelViewController::MovesLeft() const { return _root.Hud().GetMovesData(); }

// The end waits while the board is still drawing a flood.
bool LevelViewController::HoldsEnd() const { return _board->FloodingInProgress(); }

// An automatic colour change that still waits after a win has nothing left to do. After a loss none
// waits by then: a change stops itself at its next step, well within the end's delay.
void LevelViewController::BeforeEndHeard() { _adjacentChanges.Stop(); }

void LevelViewController::UpdateMoves(int change) { _root.Hud().UpdateMoves(change, false, true); }

int LevelViewController::MovesShown() const { return _root.Hud().GetMovesData(); }

// The lifecycle keeps the fact that the level has ended; IsLevelEnded reads it there, so there is
// no second flag to keep in step.
void LevelViewController::OnLevelFinished(bool success, FailMode failMode) {
  _root.Lifecycle().Finish({.isSuccess = success, .failMode = failMode});
}

bool LevelViewController::IsLevelEnded() const { return _root.Lifecycle().HasEnded(); }

void LevelViewController::PlaySound(std::string_view name) { Sounds().PlaySound(name); }

void LevelViewController::CreatePlayerShapeLayer() { _board->CreatePlayerShapeLayer(); }

// The spans are copied into containers for the board, so it does not lean on the rules' storage.
// Removed cells are not passed on; a cell leaves the shape's drawing through DetachShapeData.
void LevelViewController::SetupPlayerShapeLayer(std::span<const Cell> shape,
                                                std::span<const Cell> added,
                                                std::span<const Cell> /*removed*/) {
  _board->SetupPlayerShapeLayer({shape.begin(), shape.end()}, {added.begin(), added.end()},
                                _rules->ShapeColor());
}

// Reads the marked tiles and the colour from the rules, so they must have been put back before
// this is called.
void LevelViewController::UndoBoardData() {
  _board->UndoBoardData(_rules->MarkedTiles(), _rules->ShapeColor());
  // Undo rewrites the models in place; a turn that took nothing in changed no tile.
  for (TileView* tile : _tileList) {
    tile->Refresh();
  }
}

// Passes the marked tiles and the colour as they now stand in the rules, together with the one
// cell that leaves.
void LevelViewController::DetachShapeData(Cell position) {
  _board->DetachShapeData({position}, _rules->MarkedTiles(), _rules->ShapeColor());
}

// The colour is read from the rules' tile, so the model must be changed before the call. A cell
// that lacks either the tile or its view is skipped.
void LevelViewController::OnTileRecolored(Cell position) {
  const BoardTile* tile = _rules->GetTile(position);
  if (TileView* view = GetTile(position); tile && view) view->ShowColor(tile->colorIndex);
}

// The new state comes with the call and is not read from the model; a cell without a view is
// ignored.
void LevelViewController::OnTileMarked(Cell position, bool marked) {
  if (TileView* view = GetTile(position)) view->ShowMarked(marked);
}

}  // namespace mm::flood
