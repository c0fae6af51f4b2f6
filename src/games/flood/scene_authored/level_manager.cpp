/*
 * Sets up a stage and keeps its views in step with its rules. setupLevel clears the old nodes,
 * picks the stage, makes its TurnRules, builds tile and palette views from them and starts the
 * lifecycle. The rules own the colours, shape and bombs; tileList and pickableList hold the views,
 * which have to be updated after each change of the rules. Wins, exploded bombs and spent moves
 * all end in finishLevel. A level with a second stage comes back through PlayNextBoard into
 * setupLevel, and levelWithin carries the choice of stage from one call to the next.
 */
#include "games/flood/scene_authored/level_manager.h"

#include <fmt/format.h>

#include "engine/scene/display.h"
#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "games/common/tutorial_hand.h"
#include "games/flood/scene_authored/sound_manager.h"
#include "games/flood/scene_authored/touch_manager.h"
#include "games/flood/scene_authored/views/tile_art.h"
#include "games/flood/scene_authored/views/tile_script.h"
#include "hosting/features/bomb_feature.h"
#include "hosting/flow/platform_games.h"
#include "hosting/game_order.h"
#include "hosting/hud/games_hud_manager.h"
#include "kit/kit.h"

namespace mm::flood::scene_authored {
namespace {

constexpr const char* kTutorialText =
    "Tap a colour to grow your shape.\nFill the board with one colour!";
constexpr float kCaptionFadeSeconds = 0.3f;
// The soft light behind the board.
constexpr float kBackdropSide = 1300;
// The board's tiles pop in one after another along the diagonals.
constexpr float kEntrySecondsPerCell = 0.025f;

}  // namespace

DuzuvOzaz_LevelManager::DuzuvOzaz_LevelManager(GameRoot& gameRoot)
    : root(gameRoot), _lifecycle(gameRoot.Lifecycle()) {}

void DuzuvOzaz_LevelManager::Build() {
  Stretch();
  mainBoard = kit::Glow(*this, kit::Violet.top.WithAlpha(0.5f),
                        {.name = "MainBoard", .width = kBackdropSide, .height = kBackdropSide});
  mainBoard->SetSortOrder(game_order::Board(-5));
  boardParent = kit::Group(*this, {.name = "Board"});
  pickableParent = kit::Group(*this, {.name = "Palette"});
  tutorialText = kit::Label(*this, kTutorialText, kit::TitleText(40),
                            {.name = "TutorialText", .width = 900, .active = false});
  handPointer = Add<TutorialHand>();
  touchManager = Make<DuzuvOzaz_TouchManager>(*this);
}

void DuzuvOzaz_LevelManager::OnCreate() {
  _lifecycle.Attach(*this);
  root.Hud().OnFailCompleted.Subscribe(*this, &DuzuvOzaz_LevelManager::failLevel);
  // waitAlign returns at once while there are no tiles, so a resize before the first setup moves
  // nothing.
  Display().Resized.Subscribe(*this, [this] { waitAlign(); });
}

void DuzuvOzaz_LevelManager::OnStart() { setupLevel(root.Host().GetCurrentGameLevel()); }

// The host counts levels from 1 and setLevelNumber from 0, hence the subtraction. If the level
// fails to load, setup stops with the board already emptied.
void DuzuvOzaz_LevelManager::setupLevel(int level) {
  EmptyPreviewObject();
  if (!setLevelNumber(level - 1)) return;
  handPointer->Hide();

  _rules = std::make_unique<TurnRules>(Board::FromTemplate(currLevel->currentLevel));
  generateFromTileMap();
  root.Host().SetTutorialLevel(levelNumber == 0);
  // The views were built from the template, before the shape was set, so its cells now take the
  // shape's colour and mark, and the bombs it covers are removed with the outline update.
  const std::vector<Cell> covered = _rules->SetInitialShape(currLevel->initialShape);
  for (const Cell cell : _rules->Shape()) {
    tileList.at(cell)->setIndex(_rules->CurrentColor());
    tileList.at(cell)->setMarked(true);
  }
  changeMarkedColor(_rules->CurrentColor());
  updateMarkedBorder(covered);

  _lifecycle.Start();
  GamesHUDManager& hud = root.Hud();
  hud.SetData({}, currLevel->moveCount, GAME_ID, gldLevelNum, false);
  hud.DisableStreakBar();
  waitAlign();
  // Catches a stage that its start shape already wins. It follows Start, since Finish closes what
  // Start has opened.
  checkWin();
}

// The lists are cleared together with the nodes, so that no later lookup reaches a destroyed tile.
// The booster frame and the layer groups are children of boardParent as well, so they are made
// anew for each stage.
void DuzuvOzaz_LevelManager::EmptyPreviewObject() {
  boardParent->DestroyChildren();
  pickableParent->DestroyChildren();
  tileList.clear();
  pickableList.clear();
  _boosterFrame = kit::Glow(*boardParent, kit::Gold.top, {.active = false});
  _boosterFrame->SetSortOrder(game_order::Front(kOverlayBand - 10), SortingLayer::Front);
  _layers = {.base = kit::Group(*boardParent),
             .boardOutline = kit::Group(*boardParent),
             .icons = kit::Group(*boardParent),
             .shapeOutline = kit::Group(*boardParent),
             .bombs = kit::Group(*boardParent)};
}

// On entry levelWithin says that the loaded record's second stage is due; on leaving it says
// whether another stage follows the one just picked. The first level with a second stage gives
// "0_0" and true, then "0_1" and false.
bool DuzuvOzaz_LevelManager::setLevelNumber(int setTo) {
  if (!levelWithin) {
    _table = _lifecycle.Load(setTo + 1, DuzuvOzaz_LevelData{});
    if (!_table) return false;
  }
  levelNumber = gldLevelNum = _lifecycle.ListLevel() - 1;
  tutorialText->SetActive(levelNumber == 0);
  if (!levelWithin) {
    currLevel = &*_table;
    levelIndex = fmt::format("{}_0", gldLevelNum);
    levelWithin = _table->levelWithin != nullptr;
  } else {
    // currLevel points into _table, so the record has to stay loaded while its second stage is
    // played.
    currLevel = _table->levelWithin.get();
    levelIndex = fmt::format("{}_1", gldLevelNum);
    levelWithin = false;
  }
  return true;
}

void DuzuvOzaz_LevelManager::generateFromTileMap() {
  const Board& board = _rules->GetBoard();
  const Cell size = board.Size();
  for (const Cell cell : board.ColumnOrder()) {
    const Tile& tile = board.At(cell);
    // Centres the grid on its parent and turns rows, which count downwards, into an upward y: with
    // 5 columns and 3 rows, cell (0, 0) lies at (-2, 1) tile sides.
    const Vec2 at = Vec2(static_cast<float>(cell.x) - static_cast<float>(size.x - 1) * 0.5f,
                         static_cast<float>(size.y - 1) * 0.5f - static_cast<float>(cell.y)) *
                    kTileSide;
    auto& view = boardParent->Add<DuzuvOzaz_TileScript>(&_layers, at);
    view.setIndex(tile.tileIndex);
    view.setClickable(false);
    if (tile.bomb.IsLive()) {
      view.setBombAmount(tile.bomb.amount);
      view.Bomb().BombActivation.Subscribe(*this, &DuzuvOzaz_LevelManager::bombExplode);
    }
    // Cells on one diagonal share a delay: cell (3, 2) waits 5 * 0.025 = 0.125 s.
    view.Enter(kEntrySecondsPerCell * static_cast<float>(cell.x + cell.y));
    touchManager->Watch(view);
    tileList[cell] = view;
  }
  generatePickable();
  drawBoardOutline();
}

void DuzuvOzaz_LevelManager::generatePickable() {
  const std::vector<int>& colors = _rules->GetBoard().Palette();
  const auto count = static_cast<float>(colors.size());
  for (size_t b = 0; b < colors.size(); ++b) {
    // Spreads the buttons evenly around x = 0: four of them stand at -1.5, -0.5, 0.5 and 1.5
    // pitches.
    const float x = (static_cast<float>(b) - (count - 1) * 0.5f) * kButtonPitch * kUnit;
    auto& button = pickableParent->Add<DuzuvOzaz_TileScript>(nullptr, Vec2{x, 0});
    button.SetName(std::string(ColorName(colors[b])));
    button.setIndex(colors[b]);
    button.setClickable(true);
    touchManager->Watch(button);
    pickableList.push_back(button);
  }
}

void DuzuvOzaz_LevelManager::drawBoardOutline() {
  std::map<Cell, OutlinePieces> outlines;
  const Board& board = _rules->GetBoard();
  for (const Cell cell : board.ColumnOrder()) {
    JoinOutline(
        cell, false, [&](Cell c) { return board.HasTile(c); },
        [&](Cell c) -> OutlinePieces& { return outlines[c]; });
  }
  // at() throws for a cell without a view, so outline pieces may exist only for cells that have a
  // tile.
  for (const auto& [cell, pieces] : outlines) {
    tileList.at(cell)->setBorderSprites(DuzuvOzaz_TileScript::kBoardOutline, pieces);
  }
}

// Works through the whole shape and not just the cells that joined, because a new neighbour turns
// an old outer edge into an inner one. The cells in defused then lose their bombs.
void DuzuvOzaz_LevelManager::updateMarkedBorder(const std::vector<Cell>& defused) {
  const Board& board = _rules->GetBoard();
  std::map<Cell, OutlinePieces> outlines;
  for (const Cell cell : _rules->Shape()) {
    JoinOutline(
        cell, true, [&](Cell c) { return board.HasTile(c) && board.At(c).marked; },
        [&](Cell c) -> OutlinePieces& { return outlines[c]; });
    tileList.at(cell)->setBorderSprites(DuzuvOzaz_TileScript::kShapeOutline, outlines[cell]);
  }
  for (const Cell cell : defused) {
    tileList.at(cell)->removeBomb(false);
  }
}

// Compares with the colours that the tile views hold, so callers have to update those with
// setIndex first. Tiles already in the given colour stop being clickable.
void DuzuvOzaz_LevelManager::changeMarkedColor(int color) {
  for (const Ref<DuzuvOzaz_TileScript>& button : pickableList) {
    button->setClick(button->getIndex() == color);
    repositionHand();
  }
  for (const auto& [cell, tile] : tileList) {
    tile->ChangeClickableState(tile->getIndex() != color);
  }
}

// In the tutorial stage only the hinted button stays enabled. When the rules have no hint, the
// hand hides and the buttons keep the state they had.
void DuzuvOzaz_LevelManager::repositionHand() {
  if (!IsTutorialStage()) return;
  const std::optional<int> hint = _rules->HintColor();
  if (!hint) {
    handPointer->Hide();
    return;
  }
  for (const Ref<DuzuvOzaz_TileScript>& button : pickableList) {
    const bool isHint = button->getIndex() == *hint;
    button->ChangeClickableState(isHint);
    if (!isHint) continue;
    button->setClickable(true);
    button->setClick(false);
    // The hand points with its fingertip, so it stands on the button itself.
    if (handPointer->Route() != std::vector{button->GlobalPosition()}) {
      // This method runs once per palette button on a colour change and again after each layout,
      // so a hand that already points here is not sent again.
      handPointer->ShowTap(button->GlobalPosition());
    }
  }
}

bool DuzuvOzaz_LevelManager::isButtonPressed(int tileIndex) const {
  return _rules->isButtonPressed(tileIndex);
}

void DuzuvOzaz_LevelManager::setMoveCountdown(int moveChange) { _lifecycle.AddMoves(moveChange); }

// Null for a cell without a tile.
DuzuvOzaz_TileScript* DuzuvOzaz_LevelManager::TileAt(Cell cell) const {
  const auto tile = tileList.find(cell);
  return tile == tileList.end() ? nullptr : tile->second.Get();
}

bool DuzuvOzaz_LevelManager::IsPlaying() const { return _lifecycle.IsPlaying(); }

int DuzuvOzaz_LevelManager::MovesLeft() const { return _lifecycle.MovesLeft(); }

// The actions capture this, so they must not be called once the level manager is gone. Complete
// brings no canUse test of its own.
std::vector<BoosterAction> DuzuvOzaz_LevelManager::Boosters() {
  return {{.id = PlatformGames::Undo,
           .apply = [this] { undoMove(); },
           .canUse = [this] { return canUseUndo(); }},
          {.id = PlatformGames::Complete, .apply = [this] { doubleAdjacentChange(); }}};
}

void DuzuvOzaz_LevelManager::OnBoosterOverlay(bool shown, int boosterId) {
  if (shown) {
    activateBoosterOverlay(true, boosterId);
  } else {
    touchManager->deactivateBoosterOverlay();
  }
}

void DuzuvOzaz_LevelManager::failLevel() { finishLevel(false, FailMode::OutOfMoves); }

void DuzuvOzaz_LevelManager::bombExplode() { finishLevel(false, FailMode::Bomb); }

void DuzuvOzaz_LevelManager::checkWin() {
  if (_rules && _rules->checkWin()) finishLevel(true, FailMode::OutOfMoves);
}

// A win reports no fail mode of its own.
void DuzuvOzaz_LevelManager::finishLevel(bool success, FailMode failMode) {
  // Finish has the last word on whether the outcome counts; when it returns false, the caption is
  // left as it is.
  if (!_lifecycle.Finish(
          {.isSuccess = success, .failMode = success ? FailMode::OutOfMoves : failMode})) {
    return;
  }
  // A win with no stage to follow ends the lesson: its caption leaves with the hand, and does not
  // stay on under the win screen.
  if (success && !levelWithin) Animate(*tutorialText).FadeTo(0, kCaptionFadeSeconds);
}

// The second stage plays on the same level, without a new intro.
void DuzuvOzaz_LevelManager::PlayNextBoard() {
  // Ends booster changes still to come, which would otherwise go on to recolour the new stage.
  _booster.Stop();
  // gldLevelNum counts from 0, so adding 1 names the same level again. It is levelWithin, still
  // true here, that makes setLevelNumber take the second stage.
  setupLevel(gldLevelNum + 1);
}

// The level is open again by then: a bomb's blast is undone, any other loss gains moves.
void DuzuvOzaz_LevelManager::Revive(FailMode failMode) {
  if (failMode == FailMode::Bomb) {
    // The rules restore their bombs first and name the cells whose views have to follow.
    for (const Cell cell : _rules->RestoreBombs()) {
      tileList.at(cell)->restoreBomb();
    }
  } else {
    setMoveCountdown(root.Host().ExtraMoves);
  }
}

}  // namespace mm::flood::scene_authored
