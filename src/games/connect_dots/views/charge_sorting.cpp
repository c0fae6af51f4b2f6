// The charge's drawing order: lifted above a dark layer and put back exactly as it was.

#include <algorithm>

#include "games/connect_dots/views/charge_view.h"
#include "hosting/game_order.h"

namespace mm::connect_dots {
namespace {

using SortingData = DuvireDizo_Charge::SortingData;

constexpr int kOnTopAmount = 300;

// Where a layer's orders start in the level's drawing order.
int LayerBase(const std::string& layer) {
  return layer == DuvireDizo_Charge::kFrontLayer ? game_order::Front(0) : game_order::Board(0);
}

SortingData ToSortingData(SortKey key) {
  const char* layer = key.order >= game_order::Front(0) ? DuvireDizo_Charge::kFrontLayer
                                                        : DuvireDizo_Charge::kBoardLayer;
  return {.Order = key.order - LayerBase(layer), .LayerName = layer};
}

void Apply(Node& renderer, const SortingData& data) {
  renderer.SetSortOrder(LayerBase(data.LayerName) + data.Order);
}

// The piece's own place, when it has one of its own rather than its parent's.
std::optional<SortingData> OwnSortingOf(const Node& renderer) {
  const SortKey key = renderer.EffectiveSortKey();
  if (renderer.Parent() && key == renderer.Parent()->EffectiveSortKey()) return std::nullopt;
  return ToSortingData(key);
}

}  // namespace

void DuvireDizo_Charge::BackupSortingData(Node& parent) {
  for (Node* child : parent.Children()) {
    const auto entry = std::ranges::find(
        originalSortingData, child, [](const SortedPiece& piece) { return piece.renderer.Get(); });
    const SortedPiece piece{*child, OwnSortingOf(*child)};
    if (entry == originalSortingData.end()) {
      originalSortingData.push_back(piece);
    } else {
      *entry = piece;
    }
    BackupSortingData(*child);
  }
}

void DuvireDizo_Charge::UpdateSortingOrder(int amount, const std::string& layer) {
  // Read before any is moved: a piece takes its parent's place until it is given its own.
  std::vector<std::pair<Ref<Node>, int>> moves;
  for (const SortedPiece& piece : originalSortingData) {
    if (!piece.renderer) continue;
    moves.emplace_back(piece.renderer, ToSortingData(piece.renderer->EffectiveSortKey()).Order);
  }
  for (const auto& [renderer, order] : moves) {
    Apply(*renderer, {.Order = order + amount, .LayerName = layer});
  }
}

void DuvireDizo_Charge::IncreaseSortingOrder(int amount, const std::string& layer) {
  UpdateSortingOrder(amount, layer);
}

void DuvireDizo_Charge::DecreaseSortingOrder(int amount, const std::string& layer) {
  UpdateSortingOrder(-amount, layer);
}

void DuvireDizo_Charge::RestoreDefaultSortingData() {
  for (const SortedPiece& piece : originalSortingData) {
    if (!piece.renderer) continue;
    if (piece.original) {
      Apply(*piece.renderer, *piece.original);
    } else {
      piece.renderer->ClearSortOrder();
    }
  }
}

void DuvireDizo_Charge::PutOnTop() { UpdateSortingOrder(kOnTopAmount, kFrontLayer); }

void DuvireDizo_Charge::ResetToOriginalSettings() { RestoreDefaultSortingData(); }

}  // namespace mm::connect_dots
