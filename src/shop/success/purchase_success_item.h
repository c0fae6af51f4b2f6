#pragma once

#include <optional>
#include <string>

#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"

namespace mm {

class Image;
class Text;

// What a reward row of the purchase-success list shows.
enum class RewardRowKind {
  Cash = 1,
  PackByCount = 2,
  Cards = 3,
  CashMultiplier = 4,
  Booster = 5,
  GiftBox = 6,
  NewDeck = 7,
  BoardMultiplier = 8,
  Dice = 9,
  UnlimitedCards = 10,
};

// One reward of a purchase: its picture on a tile and its amount, which pop in on the empty tile
// when revealed.
class PurchaseSuccessItem : public Node {
 public:
  // A big row's cell is wider than its tile, so that the tighter spacing of a pair of big rows
  // brings their tiles together without overlapping them.
  static constexpr Vec2 kBigSize{340, 330};
  static constexpr float kBigTileWidth = 276;
  static constexpr Vec2 kSmallSize{210, 230};

  explicit PurchaseSuccessItem(bool isBig) : _isBig(isBig) {}

  // False when the row has no picture for `source`; such a row shows nothing.
  bool SetReward(RewardRowKind kind, int amount, int source);
  void ShowItem();

  // The picture of a kind, by its source id; none when the art has no such picture.
  static std::optional<Sprite> RewardSprite(RewardRowKind kind, int source);
  // Above an hour whole hours and "h", else whole minutes and "m".
  static std::string GetHoursOrMinutesBySeconds(int seconds);
  // The amount text of a kind; empty when the kind shows none.
  static std::string AmountText(RewardRowKind kind, int amount, int cardsInPack);

 private:
  void Build() override;

  bool _isBig;
  Ref<Node> _mainObject;
  Ref<Image> _storeItemImage;
  Ref<Text> _amount;
};

}  // namespace mm
