#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "games/common/game_root.h"
#include "games/matching/tile_match/level_master.h"
#include "games/matching/tile_match/views/slot_bar_view.h"
#include "games/matching/tile_match/views/tile_art.h"
#include "games/matching/tile_match/views/tile_view.h"
#include "home/layout/safe_area.h"

namespace mm::tile_match {
namespace {

// The board's camera: canvas units to a world unit, which is a tile's width at scale 1.
constexpr float kCameraZoom = 1.2f;
constexpr float kUnit = kTileSide * kCameraZoom;
// The bar stands this far above where the scene puts it, in world units, until it is aligned.
constexpr float kBarDrop = 0.36f;
// From the bar's top edge up to marker 3, and from marker 3 down to the alert's sign, in world
// units. The board stays well above the bar's row of slots.
constexpr float kBarToBoard = 0.5f;
constexpr float kSignBelowMarker = 0.3f;
constexpr float kBorderMargin = 28;
constexpr float kSkipLabelRise = 12;

}  // namespace

void ZedorOraru_LevelMaster::alignmentAdjustment() {
  for (const Ref<SafeArea>& adapter : mySafeArea) {
    adapter->adjustSafeArea();
  }
  const Rect room = root.BoardArea(mySafeArea.front()->GlobalBounds(), false);
  const float barHalf = SlotBarView::kHeight * kCameraZoom * kSceneBarScale / 2;
  const float barMiddle = room.min.y + barHalf;
  const Vec2 slotDefaultPosition{room.Center().x, barMiddle + kBarDrop * kUnit};
  slotBar->SetGlobalPosition(slotDefaultPosition - Vec2(0, kBarDrop * kUnit));
  _markers = {.middleX = room.Center().x / kUnit,
              .top = room.max.y / kUnit,
              .bottom = (barMiddle + barHalf) / kUnit + kBarToBoard,
              // The bar's rim stands this far out of its first slot, and stays on the screen.
              .left = room.min.x / kUnit + SlotBarView::kSidePadding * kSceneBarScale};
  buttonText->Place({.at = room.max + Vec2(0, kSkipLabelRise), .pivot = Anchor::Right});
}

void ZedorOraru_LevelMaster::alignGameElements() {
  BoardToFit toFit{.firstSlotX = slotBar->FirstSlotX(),
                   .barX = slotBar->GlobalPosition().x / kUnit,
                   .keepsScale = levelIndex() == "0_1"};
  std::vector<matching::Vec3> positions;
  for (int id = 0; id < board->TileCount(); ++id) {
    const matching::Vec3 at = board->Tile(id).position;
    positions.push_back(at);
    toFit.places.push_back(BoardOnScreen::Seen(at));
    toFit.tablePlaces.emplace_back(at.x, at.z);
  }
  _fit = FitToMarkers(toFit, _markers, _fitBefore);
  _onScreen = {.origin = _fit.offset * _fit.scale * kUnit, .scale = _fit.scale * kCameraZoom};
  slotBar->SetScale(_fit.barScale * kCameraZoom);
  slotBar->PlaceAlertSign((_markers.bottom - kSignBelowMarker) * kUnit);

  const Rect frame = _onScreen.Frame(positions, kBorderMargin);
  for (const Ref<Image>& border : {_border, _boosterBorder}) {
    border->SetGlobalPosition(frame.Center());
    border->SetSize(frame.Size());
  }
  for (const int id : board->OnBoard()) {
    if (!HasView(id) || ViewOf(id).IsTweening()) continue;
    ViewOf(id).SetGlobalPosition(GlobalPositionOf(id));
    ViewOf(id).SetScale(_onScreen.scale);
  }
  for (int slot = 0; slot < board->Bar().size(); ++slot) {
    const int id = board->Bar().tiles()[slot];
    if (!HasView(id) || ViewOf(id).IsTweening()) continue;
    ViewOf(id).SetGlobalPosition(slotBar->SlotPosition(slot));
    ViewOf(id).SetScale(slotBar->TileScale());
  }
}

float ZedorOraru_LevelMaster::WorldUnit() { return kUnit; }

Vec2 ZedorOraru_LevelMaster::MarkersMiddle() const {
  return Vec2(_markers.middleX, (_markers.top + _markers.bottom) / 2) * kUnit;
}

void ZedorOraru_LevelMaster::OnResized() {
  if (!board) return;
  alignmentAdjustment();
  alignGameElements();
}

}  // namespace mm::tile_match
