#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "games/connect_dots/rules/tile_type.h"
#include "games/connect_dots/views/charge_colors.h"
#include "hosting/features/cell.h"

namespace mm {
class Animator;
class Clip;
class Image;
class Text;
}  // namespace mm

namespace mm::connect_dots {

class DotView;

// A ring that stays on its cell while dots come and go, and lights one quarter for each of them
// that is collected there. A number counts down the hits that it still needs.
class DuvireDizo_Charge : public Node {
 public:
  static constexpr int MaxCharge = 4;

  // How far the explosion has come: building up, impact, debris, over.
  enum class Stage { Stage1, Stage2, Stage3, Stage4 };

  explicit DuvireDizo_Charge(Cell cell) : Pos(cell) {}

  // Takes the colour of the dot beneath, a moment later, unless it has it already.
  Task<> SetColor(Color color, EnumTileType type);
  // "transition" while the dots under it change, then "end". Ignored once it is full.
  void SetTrigger(const std::string& trigger);
  void ShowState();
  // Runs through the stages and leaves nothing to be seen.
  void Explode();

  // Where a piece of the tile is drawn: a place within a band of the level's drawing order.
  struct SortingData {
    int Order = 0;
    std::string LayerName;
  };
  static constexpr const char* kBoardLayer = "Default";
  static constexpr const char* kFrontLayer = "Front";

  // Notes where each piece under `parent` is drawn now, to be given back later.
  void BackupSortingData(Node& parent);
  // Moves every noted piece by `amount` within `layer`.
  void UpdateSortingOrder(int amount, const std::string& layer);
  void IncreaseSortingOrder(int amount, const std::string& layer);
  void DecreaseSortingOrder(int amount, const std::string& layer);
  void RestoreDefaultSortingData();
  // Above the dark layer of a booster or a lesson.
  void PutOnTop();
  void ResetToOriginalSettings();

  const Cell Pos;
  int State = 0;
  // The level last shown.
  int NewState = 0;
  Stage ChargeState = Stage::Stage1;
  // The dot whose swelling it follows.
  Ref<DotView> TileScale;
  // The colour last taken.
  Color currentColor = kWhite;
  std::vector<ChargeColor> ChargeListColor;

 private:
  void Build() override;
  void Update() override;
  void BuildEffects();
  void DefineClips();
  Clip Explosion();
  void ApplyColor(Color color, EnumTileType type);

  struct EffectRenderer {
    Ref<Image> renderer;
    std::vector<Effects> materials;
  };

  Ref<Node> _ring;
  Ref<Image> Effect_inner, Effect_outer, _bolt, _shockwave;
  std::array<EffectRenderer, kChargeEffectCount> _effects;
  // Those that take the colour itself.
  std::vector<Ref<Image>> MaterialListForColors;
  std::vector<Ref<Image>> _segments;
  Ref<Text> _hitsLeft;
  Ref<Animator> ChargeAnimator;

  struct SortedPiece {
    Ref<Node> renderer;
    // None when the piece was drawn in its parent's place.
    std::optional<SortingData> original;
  };
  std::vector<SortedPiece> originalSortingData;
};

}  // namespace mm::connect_dots
