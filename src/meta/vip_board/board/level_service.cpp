/*
 * Builds the board from the layout of its id: a walkway, a ring of tiles over it and the
 * decorations, then the clip that makes them appear. Each tile takes its content from the spot
 * with the same index in the board service's list, so the order of the tile vector ties layout,
 * spots and animation together. The setters pass the canvas, sounds and hit action on to the tiles
 * and need Build to have run.
 */
#include "meta/vip_board/board/level_service.h"

#include <algorithm>

#include "core/data/data_manager.h"
#include "core/data/i_board_service.h"
#include "kit/kit.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/vip_board/board/board_decorations_controller.h"
#include "meta/vip_board/board/board_tile_view.h"

namespace mm {
namespace {

constexpr float kWalkwayWidth = 2.9f;
constexpr float kTileDropHeight = 3;
constexpr float kTileDropSeconds = 0.35f;
constexpr float kTilePitchSeconds = 0.04f;

}  // namespace

void LevelService::Build() {
  _layout = LayoutOfBoard(_boardId);
  Node& walkway = kit::Group(*this, {.name = "Walkway"});
  for (const BoardLayout::Tile& tile : _layout.tiles) {
    Node& slab = kit::Group(walkway, {.at = tile.position});
    slab.SetUnitScale(1 / kCanvasPerWorldUnit);
    kit::Picture(slab, "vip_board/platform",
                 {.at = {0, -22}, .width = kWalkwayWidth * kCanvasPerWorldUnit});
  }
  Node& ring = kit::Group(*this, {.name = "Ring"});
  for (const BoardLayout::Tile& tile : _layout.tiles) {
    auto& view = Placed(ring.Add<BoardTileView>(tile.direction), {.at = tile.position});
    // Stays in layout order. The sort below works on a separate list and changes only the order
    // among the ring's children.
    _levelWarehouse.tiles.push_back(view);
  }
  _boardDecorationsController = Add<BoardDecorationsController>(_layout.decorations);
  // Farther tiles first, so that nearer ones stand in front of them.
  std::vector<Node*> tiles = ring.Children();
  // A higher y counts as farther away; tiles at the same height keep their walking order.
  std::ranges::stable_sort(tiles, std::greater{}, [](Node* node) { return node->Position().y; });
  for (std::size_t index = 0; index < tiles.size(); ++index) {
    tiles[index]->SetIndexInParent(static_cast<int>(index));
  }
  _levelWarehouse.appearAnimator = Make<Animator>();
  // Needs the placed tiles and the decorations, since the clip reads their positions and points at
  // them.
  DefineAppearClip();
  SetBoardTiles();
}

void LevelService::SetBoardTiles() {
  IBoardService& board = *Get<DataManager>().boardService;
  const std::vector<BoardSpot>* spots = &board.CurrentBoardSpots();
  // The previous tournament's board is used only if that tournament, its board id and its spots
  // are all found; otherwise the current spots remain.
  if (_usePreviousBoard) {
    const TournamentPtr previous = Get<TournamentManager>().GetPreviousVipTournament();
    const std::vector<BoardSpot>* earlier =
        previous && previous->boardId ? board.GetBoardSpotsByBoardId(*previous->boardId) : nullptr;
    if (earlier) spots = earlier;
  }
  _levelWarehouse.LevelTiles = *spots;
  // The lists may differ in length: spots beyond the last tile are not shown, and tiles beyond the
  // last spot get no data here.
  const std::size_t shown = std::min(spots->size(), _levelWarehouse.tiles.size());
  for (std::size_t index = 0; index < shown; ++index) {
    const BoardSpot& spot = (*spots)[index];
    _levelWarehouse.tiles[index]->SetTileData(spot.type, !spot.pass, spot.order);
  }
}

// The tiles drop in one after another, in walking order, and then the props pop up.
void LevelService::DefineAppearClip() {
  // With 20 tiles this is 0.8 seconds and the whole clip 1.65. The last tile starts at 0.76 and
  // lands at 1.11, so the props, popping up from 0.8, overlap with the final drops.
  const float tilesDone = kTilePitchSeconds * static_cast<float>(_levelWarehouse.tiles.size());
  const float length = tilesDone + kTileDropSeconds + 0.5f;
  Clip clip(length);
  float start = 0;
  for (const Ref<BoardTileView>& tile : _levelWarehouse.tiles) {
    const float y = tile->Position().y;
    // Ends at the tile's own height, read now; a tile moved later would still drop to the old
    // place.
    clip.Y(*tile, {{start, y + kTileDropHeight}, {start + kTileDropSeconds, y, Ease::OutBack}});
    clip.Alpha(*tile, {{start, 0}, {start + 0.15f, 1}});
    start += kTilePitchSeconds;
  }
  clip.Scale(*_boardDecorationsController, kit::PopKeys(tilesDone, 0.5f));
  // The decorations are told only at the very end, after their own pop has finished.
  clip.At(length, [this] { _boardDecorationsController->AppearAnimationFinished(); });
  _levelWarehouse.appearAnimator->Define("Appear", std::move(clip));
}

void LevelService::SetUiCanvas(Node& canvas) {
  _boardDecorationsController->SetUiCanvas(canvas);
  for (const Ref<BoardTileView>& tile : _levelWarehouse.tiles)
    tile->SetUiCanvas(canvas);
}

void LevelService::SetSfxBridge(SFXBridge& sfxBridge) {
  _levelWarehouse.SfxBridge = sfxBridge;
  _boardDecorationsController->SetSfxBridge(sfxBridge);
  for (const Ref<BoardTileView>& tile : _levelWarehouse.tiles)
    tile->SetSfxBridge(sfxBridge);
}

void LevelService::SetVipCardAnimationCallback(const std::function<void()>& action) {
  // Each tile receives the action, whatever its spot type.
  for (const Ref<BoardTileView>& tile : _levelWarehouse.tiles)
    tile->SetPlayHitAction(action);
}

}  // namespace mm
