#pragma once

#include <array>
#include <string>

#include "engine/motion/clip.h"
#include "engine/scene/node.h"

namespace mm {

class Animator;
class Button;
class HomeCardsTimer;
class HomeInfinityManager;
class Image;
class Text;

// What the play deck looks like and how it moves. HomePlayManager decides what is shown.
class PlayDeckView : public Node {
 public:
  enum class Offer { Cash, FreePack, Ad };

  static constexpr Vec2 kTimerPosition{0, -184};

  Ref<Node> playCardsContainer, emptyPlayCardsContainer;
  Ref<Button> playButton, buyPackButton;
  Ref<Node> playButtonHandPosition;
  Ref<Image> numOfCardsGlow, difficultyImage;
  Ref<HomeCardsTimer> homeCardsTimer;
  Ref<HomeInfinityManager> homeInfinityManager;
  Ref<Animator> packAnimator;

  // Where the edge of the cards under the top three lies, for a deck of `count`.
  static Vec2 GetDeckMassImagePosition(int count);

  void SetCount(int cards);
  // `isFull` shows every layer whatever the count.
  void SetStack(int count, bool isFull);
  // Lights the top cards; all of them when the deck is empty.
  void SetGlows(int cards, bool isEmpty);
  void SetOffer(Offer offer, int cards, int cost);
  void SetCardBack(const std::string& sprite);
  void SetDailyTheme(bool isOn);
  // Asks for the pictures of the card backs (none when empty) and of the theme that the deck is
  // about to take, so that the frame that changes them waits for none of them.
  void AskAheadForLook(const std::string& cardBack, bool isDailyTheme);

 protected:
  void Build() override;

 private:
  static constexpr int kTopCards = 3;

  void BuildStack();
  void BuildOffer();
  void DefineClips();
  void DefineEmptyClips();
  Clip Rest(float length) const;
  Clip Filling(float length) const;
  Clip Mix() const;
  Clip EmptyTo(int cards, float length) const;

  Ref<Node> _pack, _stack, _offer, _playLabel;
  Ref<Image> _mainDeck, _offerIcon, _priceIcon;
  // The top card first.
  std::array<Ref<Image>, kTopCards> _cards, _glows, _mixCards;
  std::array<Ref<Image>, 2> _beams;
  Ref<Text> _count, _offerAmount, _price;
};

}  // namespace mm
