/*
 * Builds a tapping hand, the spots on a button that can hold it, and a speech bubble. The hand's
 * motions are clips of one animator: Build defines them and starts the tapping, SetTapping
 * switches between two of them, and Dismiss plays the third before the node is destroyed. The
 * bubble's words, made in its Build, feed ResolveSize, which grows the bubble to fit them.
 */
#include <algorithm>
#include <cmath>

#include "kit/basics.h"
#include "kit/motions.h"
#include "kit/widgets.h"

namespace mm::kit {
namespace {

constexpr float kHandHeight = 220;
// Where the fingertip is in the hand's picture.
constexpr Vec2 kFingertip{0.38f, 0.96f};
constexpr float kHandTilt = 22;
constexpr Vec2 kHandLifted{26, -44};
constexpr float kHandFadeSeconds = 0.2f;
constexpr std::string_view kHandSpotName = "HandSpot";

constexpr Vec2 kBubblePadding{44, 36};
constexpr float kSmallestBubbleHeight = 130;

struct TailPlace {
  Vec2 anchor;
  float rotation;
};
// In the order of `SpeechBubble::Tail`; the picture points down.
constexpr TailPlace kTailPlaces[] = {{Anchor::Bottom, 0},
                                     {Anchor::Bottom, 0},
                                     {Anchor::Top, 180},
                                     {Anchor::Left, -90},
                                     {Anchor::Right, 90}};

// `upright` is 1 for a hand that hangs below its fingertip and -1 for one that reaches down.
Node& HandSpotLeaning(Node& button, Vec2 at, float upright) {
  // An existing spot is moved rather than joined by a second one, so both public variants share
  // one node per button.
  Node* spot = button.FindByName(kHandSpotName);
  if (!spot) spot = &Group(button, {.name = std::string(kHandSpotName)});
  // Leans toward the middle of the screen: 60 becomes -60 for a button at x 300 and stays 60 at x
  // -300. The sign of `at.x` is ignored, and the mirrored scale turns the hand to match.
  const float inward = button.GlobalPosition().x > 0 ? -1.0f : 1.0f;
  spot->SetPosition({inward * std::abs(at.x), at.y});
  spot->SetScale({inward, upright});
  return *spot;
}

}  // namespace

void PointingHand::Build() {
  SetName(kName);
  Node& ripple = Picture(*this, "kit/ring", {.width = 150, .alpha = 0});
  Node& hand =
      Picture(*this, "kit/hand",
              {.height = kHandHeight, .pivot = kFingertip, .rotation = kHandTilt, .alpha = 0});
  Animate(hand).FadeTo(1, kHandFadeSeconds);
  _animator = Make<Animator>();
  // The finger is down from 0.35 to 0.55 of each second. The ripple shows up as it lands and is
  // gone by 0.9, before the loop restarts.
  _animator->Define(
      "tap",
      Clip(1)
          .Position(hand, {{0, kHandLifted}, {0.35f, {0, 0}}, {0.55f, {0, 0}}, {1, kHandLifted}})
          .Scale(hand, {{0, 1}, {0.35f, 0.88f}, {0.55f, 0.88f}, {1, 1}})
          .Scale(ripple, {{0.35f, 0.2f}, {0.9f, 1.3f, Ease::OutQuad}})
          .Alpha(ripple, {{0.33f, 0}, {0.38f, 0.9f}, {0.9f, 0}})
          .Loop());
  // Resets the hand and hides the ripple, since a tap can be interrupted at any point.
  _animator->Define(
      "still", Clip().Position(hand, {{0, {0, 0}}}).Scale(hand, {{0, 1}}).Alpha(ripple, {{0, 0}}));
  _animator->Define("hand_hide",
                    Clip(kHandFadeSeconds).Alpha(*this, FadeOutKeys(0, kHandFadeSeconds)));
  SetTapping(true);
}

void PointingHand::SetTapping(bool tapping) { _animator->Play(tapping ? "tap" : "still"); }

void PointingHand::Dismiss() {
  // Renamed at once, so that a search for `kName` does not find a hand that is already leaving.
  SetName("LeavingHand");
  _animator->Play("hand_hide");
  DestroyAfter(kHandFadeSeconds);
}

Node& HandSpot(Node& button, Vec2 at) { return HandSpotLeaning(button, at, 1); }

Node& HandSpotFromAbove(Node& button, Vec2 at) { return HandSpotLeaning(button, at, -1); }

SpeechBubble::SpeechBubble(std::string text, Tail tail, float width)
    : _initialText(std::move(text)), _tail(tail) {
  SetWidth(width);
}

void SpeechBubble::Build() {
  // The enum's value is the index, so the table must grow along with it. Tail::None looks up a
  // place too, but its picture is inactive.
  const TailPlace& place = kTailPlaces[static_cast<int>(_tail)];
  Picture(*this, "kit/bubble").Stretch();
  _tailImage = Picture(*this, "kit/bubble_tail",
                       {.anchor = place.anchor,
                        .pivot = {0.5f, 0.8f},
                        .rotation = place.rotation,
                        .active = _tail != Tail::None});
  _words =
      Label(*this, _initialText, BodyText(), {.width = RequestedSize().x - 2 * kBubblePadding.x});
}

void SpeechBubble::OnCreate() {
  // PopIn activates its node, so a bubble created hidden must not reach it.
  if (IsActiveSelf()) PopIn(*this);
}

void SpeechBubble::SetTailOffset(float offset) {
  const bool isOnSide = _tail == Tail::Left || _tail == Tail::Right;
  _tailImage->SetPosition(isOnSide ? Vec2(0, offset) : Vec2(offset, 0));
}

Vec2 SpeechBubble::ResolveSize(Vec2 requested) const {
  // Words 100 high need 172 with the padding; words 40 high need 112 and get the smallest height,
  // 130. A larger requested height wins.
  const float needed = _words ? _words->Size().y + 2 * kBubblePadding.y : 0;
  return {requested.x, std::max({requested.y, needed, kSmallestBubbleHeight})};
}

}  // namespace mm::kit
