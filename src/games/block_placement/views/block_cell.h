#pragma once

#include <string>

#include "engine/draw/image.h"
#include "games/block_placement/template/block.h"

namespace mm {
class BombFeature;
}

namespace mm::block_placement {

class Bomb;

// One cell of the board as it is seen: its tile of the box shade, the block or star that fills it,
// the preview or tutorial mark over it, the glow of a line about to clear, and a bomb.
class BlockCell : public Node {
 public:
  BlockCell(float blockSize, float startAlpha) : _blockSize(blockSize), startAlpha(startAlpha) {}

  // Fills the cell; a clear still shrinking the cell's last block stops where it is. The cell
  // takes the piece's tag.
  void PlaceBlock(const Sprite& sprite, std::string spriteTag = Orvane::kStandardSpriteTag);
  // The little drop of a block that the player has just laid.
  void Land();
  // Pops the level's own block in as the board opens.
  void Enter(float delay);
  // Back to free at once, as undo leaves it.
  void Unplace();
  void SetStar(bool on, int starIndex);
  bool HasStar() const { return star_enabled; }
  int StarIndex() const { return star_index; }
  // Whether a block or a star is drawn in the cell.
  bool ShowsBlock() const { return blockImage->IsActiveSelf() || starImage->IsActiveSelf(); }
  // The preview of a dragged piece's landing place, or a tutorial target.
  void SetHighlightSprite(const Sprite& sprite);
  void HideHighlightSprite();
  // The look of a cell whose line the dragged piece would complete.
  void ColorBlock();
  void DecolorBlock();
  // Empties the cell after `delay`: the block shrinks away with a turn and a burst, and a counter
  // bomb on it with it.
  void Clear(float delay);

  // A counter bomb scales in on the free cell.
  void PlaceBomb(int remainCounter);
  // The bomb shrinks away; the rescue's removal also frees the cell's tag.
  void ClearBomb();
  void ClearBombExplicitly();
  Ref<Bomb> thisBomb;
  // What the progress record writes for the cell: the tag of what fills it, or of its box shade.
  const std::string& AssignedSpriteTag() const { return assignedSpriteTag; }
  void SetDefaultSpriteTag(std::string tag);

  // Made with the first bomb that the cell carries.
  BombFeature& Bomb();
  bool HasBomb() const { return _bomb.IsAlive(); }

 private:
  void Build() override;
  Task<> ShrinkAway(float delay);
  void ShowFill();

  const float _blockSize;
  const float startAlpha;
  Ref<Image> thisImage, blockImage, starImage, highLightImage, glowImage;
  Ref<Node> _body;
  Ref<BombFeature> _bomb;
  Sprite defaultSprite;
  bool star_enabled = false;
  int star_index = 0;
  bool _lit = false;
  std::string defaultSpriteTag, assignedSpriteTag;
  Task<> _clearing;
};

}  // namespace mm::block_placement
