/*
 * Shows the deck's top card being pushed, turned over and held up. A press calls animate_card_tap,
 * and the release calls animate_card_flipping with the card to show. Clips drive scale, rotation,
 * fades and the swap of back and face, while tweens move the card, so a reset has to deal with
 * both. The caller switches the node off when the flip has run its time.
 */
#include "cards/play_deck/flipping_games_card.h"

#include "cards/play_deck/card_art.h"
#include "cards/play_deck/game_card_face.h"
#include "core/settings/game_card.h"
#include "home/widgets/moving_groups.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr const char* kIdle = "Base Layer.game_card_idle";
constexpr const char* kPush = "Base Layer.game_card_flipping_push";
constexpr const char* kFlip = "Base Layer.game_card_flipping";
constexpr const char* kFlipParameter = "FlipCard";

constexpr Vec2 kPushOffset{0, 46};
constexpr Vec2 kScreenCenter{0, 60};
constexpr float kPushSeconds = 7 / 60.f;
constexpr float kMoveDelay = 10 / 60.f;
constexpr float kMoveSeconds = 0.25f;
// The moment at which the card has no width. Back and face are swapped here, so the change of
// picture is not seen.
constexpr float kEdgeOnAt = 0.45f;
// The face shows from the frame in which the card turns edge-on, so its pictures are asked for a
// frame before, at nearly the size at which it first shows: they are made on the workers meanwhile,
// rather than waited for, uploaded and batched again in that frame.
constexpr float kFaceAskedAt = kEdgeOnAt - 1 / 60.f;
constexpr float kShownScale = 2.6f;

}  // namespace

void FlippingGamesCard::Build() {
  _background = kit::Group(*this);
  auto& night = _background->Add<ColorFill>(kit::kNightTop, kit::kNightBottom);
  night.Stretch();
  _effects = kit::Group(*this);
  kit::Rays(*_effects, kit::Gold.top.WithAlpha(0.3f), {.width = 2200});
  kit::Glow(*_effects, kit::Pink.top.WithAlpha(0.8f), {.width = 1500});
  kit::Sparkles(*_effects, {.width = 980, .height = 1300});
  // Back on the deck whenever it shows again, wherever its last flight left it.
  _card = Placed(Add<FrameResetPos>(), {.name = "FlippingCard"});
  // The turn squeezes this inner node, which leaves scale and rotation of the outer card free for
  // the push and the hold-up.
  _turner = kit::Group(*_card);
  _back = kit::Picture(*_turner, kDefaultCardBack, {.width = kCardSize.x});
  _face = _turner->Add<GameCardFace>();
  DefineClips();
}

void FlippingGamesCard::DefineClips() {
  // Each clip begins from the whole face-down state, so nothing is left over from a flip that was
  // broken off.
  const auto faceDown = [this](float length) {
    return Clip(length)
        .Active(*_back, 0, true)
        .Active(*_face, 0, false)
        .ScaleXY(*_turner, {{0, {1, 1}}})
        .Scale(*_card, {{0, 1}})
        .Rotation(*_card, {{0, 0}})
        .Alpha(*_background, {{0, 0}})
        .Alpha(*_effects, {{0, 0}});
  };
  _animator = Make<Animator>();
  _animator->Define(kIdle, faceDown(0.1f));
  // Ends at scale 1.1 and rotation -5, which are the first keys of the flip, so the two join
  // without a jump.
  _animator->Define(kPush, faceDown(kPushSeconds)
                               .Scale(*_card, {{0, 1}, {kPushSeconds, 1.1f}})
                               .Rotation(*_card, {{0, 0}, {kPushSeconds, -5}}));
  // The width shrinks from 0.2 to 0.45 seconds and is full again at 0.75. The length of 2.5
  // seconds matches the 2500 ms that HomePlayManager waits before it hides this node and launches
  // the game, so the two must change together.
  _animator->Define(
      kFlip, faceDown(2.5f)
                 .Active(*_back, kEdgeOnAt, false)
                 .Active(*_face, kEdgeOnAt, true)
                 .ScaleXY(*_turner, {{0.2f, {1, 1}}, {kEdgeOnAt, {0, 1.08f}}, {0.75f, {1, 1}}})
                 .Scale(*_card, {{0, 1.1f},
                                 {0.8f, kShownScale, Ease::OutBack},
                                 {2.15f, kShownScale + 0.15f},
                                 {2.5f, kShownScale + 0.9f, Ease::InBack}})
                 .Rotation(*_card, {{0, -5}, {kEdgeOnAt, 9}, {0.9f, -3}, {1.6f, 2}, {2.3f, 0}})
                 .Alpha(*_background, {{0, 0}, {kEdgeOnAt, 1}})
                 .Alpha(*_effects, kit::FadeInKeys(0.4f, 0.35f))
                 .At(kFaceAskedAt, [this] { _face->AskAheadForPictures(); })
                 .At(0.6f, [this] { kit::Burst(*_effects, kScreenCenter, kit::Gold.top, 620); }));
  // Nothing plays the flip directly; raising this flag starts it. It has to be lowered again
  // before the next press, or that press would turn the card over before its release.
  _animator->When(kFlipParameter, true, kFlip);
}

void FlippingGamesCard::SetCardBack(const std::string& sprite) { _back->SetSprite(sprite); }

void FlippingGamesCard::animate_card_tap() {
  // The reset comes first because it also switches off the background and effects, which are
  // needed from here on. Both are still at alpha 0 during the push, so switching them on shows
  // nothing yet.
  animate_card_idle();
  _background->SetActive(true);
  _effects->SetActive(true);
  _animator->Play(kPush);
  Animate(*_card).MoveTo(kPushOffset, kPushSeconds);
}

void FlippingGamesCard::animate_card_flipping(const GameCard& card) {
  _background->SetGlobalPosition({0, 0});
  _background->SetSize(Display().CanvasSize());
  _effects->SetGlobalPosition(kScreenCenter);
  // The face is filled while it is still hidden, and before the clip asks for its pictures at
  // about 0.43 seconds.
  _face->Show(card.cardDto.type, GameIconSprite(card.game.game_id));
  _animator->SetBool(kFlipParameter, true);
  // The delay of 0.167 seconds outlasts the push of 0.117, so even after a very quick tap the two
  // moves don't overlap. The card arrives at about 0.417 seconds, just before it is edge-on.
  Animate(*_card).MoveToGlobal(kScreenCenter, kMoveSeconds).SetDelay(kMoveDelay);
}

void FlippingGamesCard::finish_animate_cards() {
  _background->SetActive(false);
  _effects->SetActive(false);
}

void FlippingGamesCard::animate_card_idle() {
  // A push or flight still running would go on moving the card after the reset.
  _card->KillTweens();
  _animator->SetBool(kFlipParameter, false);
  _animator->Play(kIdle);
  finish_animate_cards();
}

}  // namespace mm
