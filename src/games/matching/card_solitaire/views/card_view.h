#pragma once

#include <optional>
#include <string>

#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"
#include "games/matching/card_solitaire/rules/solitaire.h"

namespace mm {
class Animator;
class BombFeature;
class CurtainFeature;
class Image;
class Text;
}  // namespace mm

namespace mm::card_solitaire {

// The two layers of the cards: play, and lifted above a tutorial or booster overlay.
enum class CardLayer { Default, Front };

// One card on the screen. It follows its card in the rules by itself: the side it shows, its
// face, special tile, curtain and bomb; the table moves it and the level tells it how to play.
class CardView : public Node {
 public:
  // The card's outline on the table, before the board is scaled.
  static constexpr Vec2 kSize{140, 188};
  static constexpr float kFlipSeconds = 0.2f;

  CardView(const Solitaire& game, int id) : _game(game), _id(id) {}
  int Id() const { return _id; }

  // The states are listed in card_view_clips.cpp.
  void PlayAnimation(const std::string& state);
  // The face that a special tile turned to shows after this long, with its change's clip.
  void DelayFace(float seconds, const std::string& state);
  // Sets the shadow's fall for a card in the pot or elsewhere.
  void OrientShadow(bool inPot);
  // The idle hint: a pulse of `seconds`, twice.
  void PulseIdle(float seconds);
  void CancelIdle();
  // Shows the face from the start, as a card that comes face up out of the pot.
  void ShowFaceNow();
  void ShowBadge(int badge);

  // The drawing order of the card's parts, from one base order on a layer: the face at the base,
  // its shadow and edge one below, its curtain and bomb three above, its icons above those. The
  // edge stays on the default layer. Unless `temporary`, the order becomes the card's resting one.
  void setSortOrder(int order, CardLayer layer, bool temporary = false);
  void restoreStartSortOrder();
  // Draws the card at its resting order plus `offset` on a layer, as above an overlay.
  void setAdditiveSort(int offset, CardLayer layer);
  int getSortOrder() const { return _startSortOrder; }
  SortKey FaceSortKey() const { return _front->EffectiveSortKey(); }

  // The part that flies, scales and pulses while the card itself stays put.
  Node& Body() const { return *_body; }
  BombFeature& Bomb() const { return *_bomb; }
  const Card& Model() const { return _game.At(_id); }

 private:
  void Build() override;
  void AfterUpdate() override;
  void DefineClips();
  void ShowSide(bool faceUp);
  void ShowFace();
  void FollowCurtain();
  void FollowBomb();
  void SortParts(int face, int edge, int icons, int curtain, int bomb, CardLayer layer);
  Image& Joker();
  Image& Special();
  Image& Badge();

  const Solitaire& _game;
  const int _id;
  Ref<Node> _body, _front;
  Ref<Image> _shadow, _edge, _face, _back, _joker, _special, _badge;
  Ref<Text> _number;
  Ref<CurtainFeature> _curtain;
  Ref<BombFeature> _bomb;
  Ref<Animator> _animator;
  std::optional<bool> _shownUp;
  std::optional<Face> _shownFace;
  SpecialTile _shownSpecial = SpecialTile::None;
  // Until then the card keeps its old face: a special tile's change shows late.
  float _faceHeldUntil = 0;
  float _clock = 0;
  int _startSortOrder = -1;
  int _edgeOrder = -1;
  // The order of the special tile and the badge, for those made after it was set.
  std::optional<int> _iconsKey;
};

// The colour of a face set, and its face.
Color FaceColor(int color);
Sprite FaceSprite(int color);

}  // namespace mm::card_solitaire
