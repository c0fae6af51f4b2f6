#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/motion/clip.h"
#include "engine/scene/node.h"

namespace mm {
class Animator;
class BombFeature;
class CurtainFeature;
class GlassOverlay;
class Image;
}  // namespace mm

namespace mm::tile_match {

struct PlayTile;

// Shows one tile: its face, icon or hidden face, glass, curtain and bomb, and carries out its own
// motions. The level master tells it what it is and where to go; it decides nothing of the rules.
class ZedorOraru_TileScript : public Node {
 public:
  // The slide time; a clear lasts five of them.
  static constexpr float kTileSpeed = 0.2f;

  // The states are listed in tile_view_clips.cpp; one that is not there is reported as a fault.
  void playAnimation(const std::string& state);
  // Takes the look of the tile as the rules now have it: its icon or hidden face, glass, curtain
  // and bomb. A glass layer that has gone breaks with its animation and sound.
  void Show(const PlayTile& tile);
  // The blue tint of a tile that others cover.
  void setColor(bool covered);
  // Draws the tile at a rank of the board, or of the bar, on the layer of play or above an overlay.
  void setSortOrder(int rank, bool front);

  // Slides into its slot. A slide that starts before the tile has landed ends with the landing,
  // which calls `onLand` once, however often the tile is slid again on its way; once landed, it
  // glides along the bar.
  void slideToPosition(Vec2 slot, float scale, std::function<void()> onLand = {});
  bool HasLanded() const { return _landed; }
  // The flight back to the board of an undo: over the others, and down into its place.
  void unselectTile(Vec2 place, float scale);
  // A straight flight for the shuffle, along a curve of its own.
  Tween FlyTo(Vec2 target, float seconds, bool backwards);
  // Clears the tile with a burst, and removes it.
  void deathScaleTween();
  // Sinks the tile out of sight, for the revive's removals from the board.
  void Sink();

  // Raised when the tile's bomb has counted down to nothing.
  Event<> BombActivation;
  // Cleared by the first level's hand on the tiles it does not want tapped.
  bool canClick = true;
  bool IsDying() const { return tileDeath; }

 private:
  void Build() override;
  void OnStart() override;
  std::optional<Clip> ClipFor(const std::string& state);
  // Most tiles never carry a curtain, glass or bomb, so those parts are made when first needed, in
  // their places among the tile's parts.
  CurtainFeature& Curtain();
  BombFeature& Bomb();
  void DiffuseBomb();
  void ShowGlass(int count);
  void ShowBomb(int amount);
  Task<> BreakGlass();

  Ref<Node> _body;
  Ref<Image> iconRenderer, shadowRenderer;
  Ref<Node> _glassHolder;
  bool _covered = false;
  Ref<GlassOverlay> glassRenderer;
  Ref<CurtainFeature> curtainManager;
  Ref<BombFeature> bombManager;
  Ref<Animator> tileAnimator;
  std::function<void()> _landing;
  int tileIndex = -1;
  bool _mystery = false;
  int glassCount = 0;
  bool firstGlassSet = false;
  bool _landed = false;
  bool tileDeath = false;
};

}  // namespace mm::tile_match
