#pragma once

#include <string>

#include "engine/scene/node.h"
#include "games/connect_dots/rules/dot.h"

namespace mm {
class Animator;
class Clip;
class Image;
}  // namespace mm

namespace mm::connect_dots {

class DuvireDizoCamera;
class GiftBoxView;
class LinkShapeView;
class PinataView;
class RainbowView;

// Shows one tile. It follows the tile's type by itself; the game tells it how to move.
class DotView : public Node {
 public:
  static constexpr float kFallSeconds = 0.25f;

  explicit DotView(const Dot& dot) : _dot(dot) {}

  // The states are listed in dot_view_clips.cpp.
  void PlayAnimation(const std::string& state);
  bool IsPlaying(const std::string& state) const;
  void setIdle() { PlayAnimation("dot_idle"); }
  // Only the way back shows: a dot that joins the chain plays the state of its links.
  void SetSelected(bool selected) {
    if (!selected) setIdle();
  }
  void FallTo(Vec2 position);
  // Comes back as a new dot, from `height` above its cell.
  void DropTo(Vec2 position, float height);
  // Takes the look of the tile as it is now, without waiting for the end of the frame.
  void setSprites();

  // The part that squashes and swells.
  Node& Body() const { return *_body; }
  // The chain's links that the dot holds, as its last state showed them.
  const LinkShapeView& Links() const { return *_links; }
  // Each is empty unless the tile is of that kind.
  Ref<DuvireDizoCamera> CameraAppearance;
  Ref<GiftBoxView> GiftBoxAppearance;
  Ref<PinataView> PinataAppearance;
  Ref<RainbowView> MulticolorAppearance;

 private:
  struct Look {
    EnumTileType type;
    std::optional<RocketDirection> rocket;

    bool operator==(const Look&) const = default;
  };

  void Build() override;
  void AfterUpdate() override { setSprites(); }
  void DefineMoveClips();
  void DefineChainClips();
  void DefineBlastClips();
  void DefineLinkClips();
  Clip SelectedClip();
  // Adds to `clip` the links of `shape`, reached in `seconds`.
  Clip WithLinks(Clip clip, ConnectedDirectionEnum shape, float seconds = 0);
  void BuildFace(EnumTileType type);
  void BuildFirecracker(EnumTileType type, RocketDirection direction);

  const Dot& _dot;
  std::optional<Look> _look;
  Ref<LinkShapeView> _links;
  Ref<Node> _body;
  Ref<Image> Glow;
  Ref<Animator> dot_animator;
};

}  // namespace mm::connect_dots
