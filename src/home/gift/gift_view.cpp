/*
 * Builds the gift box as a layered node tree and defines the two animations that open and close
 * it. The box, its light and the prompt start at scale 0 or alpha 0; AddItem puts rewards into
 * _items, and DefineClips reads that list to give each one its own tracks, so it has to run after
 * the last item is added. The open clip also drives logic: its timed callbacks fire the confetti,
 * the ad offer and the tap prompt.
 */
#include "home/gift/gift.h"

#include <fmt/format.h>
#include <algorithm>

#include "home/audio/generic_sfx_manager.h"
#include "home/gift/gift_box_reward.h"
#include "home/widgets/ad_button_press.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr int kBoxDesigns = 7;
constexpr int kDefaultDesign = 3;
constexpr Vec2 kBoxAt{0, -190};
constexpr float kBoxSize = 480;

// The opening, in seconds. The gift's sounds are written to these.
constexpr float kLandsAt = 0.45f;
constexpr float kOpensAt = 1.5f;
constexpr float kBetweenItems = 0.3f;
constexpr float kOfferAt = 3.3f;
constexpr float kPromptAt = 4.2f;
constexpr float kFadeSeconds = 0.5f;

// Rows above the box: four to a row at most, and as even as they can be.
Vec2 ItemPlace(int index, int count) {
  // count must be at least 1, as zero would make rows zero and then divide by it. For five items,
  // rows = 8 / 4 = 2 and perRow = 6 / 2 = 3, so they split 3 and 2. Index 4 is then the second of
  // row 1: x = 0.5 * 245 = 122.5 and y = -0.5 * 275 + 390 = 252.5.
  constexpr Vec2 kPitch{245, 275};
  const int rows = (count + 3) / 4;
  const int perRow = (count + rows - 1) / rows;
  const int row = index / perRow;
  const int inRow = std::min(perRow, count - row * perRow);
  return Vec2(index % perRow - (inRow - 1) / 2.f, (rows - 1) / 2.f - row) * kPitch + Vec2(0, 390);
}

}  // namespace

void Gift::Build() {
  Stretch();
  _giftSfxManager = Make<GiftSfxManager>();
  _animator = Make<Animator>();
  _backdrop = kit::Fill(*this);
  kit::Dimmer(*_backdrop)
      .Add<ColorFill>(kit::kNightTop.WithAlpha(0.6f), kit::kNightBottom.WithAlpha(0.9f))
      .Stretch();
  kit::Glow(*_backdrop, kit::Violet.top, {.at = kBoxAt, .width = 1500});
  kit::Sparkles(*_backdrop, {.at = kBoxAt, .width = 800, .height = 800});
  _light = kit::Group(*this, {.at = kBoxAt + Vec2(0, 30), .scale = 0});
  kit::Rays(*_light, kit::Pink.top.WithAlpha(0.55f), {.width = 1700});
  kit::Glow(*_light, kit::Gold.top, {.width = 1100});
  kit::Sparkles(*_light, {.at = {0, 250}, .width = 900, .height = 1000});

  _box = kit::Group(*this, {.at = kBoxAt, .scale = 0});
  _body = kit::Picture(*_box, {}, {.width = kBoxSize});
  _lid = kit::Picture(*_box, {}, {.width = kBoxSize});
  SetBoxSprites(kDefaultDesign);
  _tapToText = kit::Label(*this, "Tap to claim", kit::TitleText(68), {.at = {0, -800}, .alpha = 0});
  kit::Pulse(*_tapToText);

  _claimButton = Add<Button>();
  _claimButton->SetName("ClaimGiftButton");
  _claimButton->Stretch();
  // Taps do nothing until the button is made interactable.
  _claimButton->SetInteractable(false);
  _claimButton->OnClick([this] { OnGiftClick(); });
  BuildX2Banner();
}

void Gift::BuildX2Banner() {
  _x2Panel =
      kit::Panel(*this, kit::Surface::Dark,
                 {.at = {0, -590}, .width = 820, .height = 190, .alpha = 0, .active = false});
  kit::Picture(*_x2Panel, "icons/cash", {.at = {-305, 0}, .width = 150});
  kit::Label(*_x2Panel, "X2", kit::GoldText(110), {.at = {-130, 0}});
  auto& watch = kit::Button(*_x2Panel, "Watch", kit::Green,
                            {.name = "GiftAdButton", .at = {190, 0}, .width = 380, .height = 135});
  watch.SetIcon("icons/video");
  watch.SetDimsWhenDisabled(true);
  _adButton = watch;
  // WatchAd hangs on AdButtonPress's event, not on the button's own click.
  Make<AdButtonPress>(watch).ItemClicked.Subscribe(*this, &Gift::WatchAd);
}

void Gift::SetBoxSprites(int giftId) {
  // An id outside 1 to 7 keeps the current sprites, so a new box goes on showing design 3 from
  // Build.
  if (giftId < 1 || giftId > kBoxDesigns) return;
  _body->SetSprite(fmt::format("gifts/body_{}", giftId));
  _lid->SetSprite(fmt::format("gifts/lid_{}", giftId));
}

GiftBoxReward& Gift::AddItem() {
  return *_items.emplace_back(Placed(Add<GiftBoxReward>(), {.at = kBoxAt, .scale = 0}));
}

void Gift::DefineClips() {
  // Slightly longer than the last callback at 4.2, so that it falls inside the clip.
  Clip open(kPromptAt + 0.1f);
  // The lid is a child of the box, so it falls and squashes with it; its own tracks start at 1.5
  // from the closed place (0, 0).
  open.Y(*_box, {{0, 700}, {kLandsAt, kBoxAt.y, Ease::InQuad}})
      .ScaleXY(*_box, {{0, {0.3f, 0.3f}},
                       {kLandsAt, {0.9f, 1.1f}},
                       {kLandsAt + 0.1f, {1.2f, 0.8f}},
                       {kLandsAt + 0.35f, {1, 1}, Ease::OutBack},
                       {kOpensAt - 0.1f, {1.15f, 0.82f}},
                       {kOpensAt + 0.2f, {1, 1}, Ease::OutBack}})
      .Rotation(*_box, kit::ShakeKeys(0.85f, 0.6f, 8))
      .Position(*_lid, {{kOpensAt, {0, 0}}, {kOpensAt + 0.45f, {300, 20}, Ease::OutBack}})
      .Rotation(*_lid, {{kOpensAt, 0}, {kOpensAt + 0.45f, -38, Ease::OutQuad}})
      .Scale(*_lid, {{kOpensAt, 1}, {kOpensAt + 0.45f, 0.8f}})
      .Scale(*_light, kit::PopKeys(kOpensAt, 0.5f))
      .At(kOpensAt, [this] { kit::ConfettiBurst(*this, _box->GlobalPosition()); })
      .At(kOfferAt, [this] { CheckForX2Banner(); })
      .At(kPromptAt, [this] { Animate(*_tapToText).FadeTo(1, kFadeSeconds); });

  Clip close(0.7f);
  close.Scale(*_box, kit::ShrinkKeys(0.2f))
      .Scale(*_light, kit::ShrinkKeys(0.1f))
      .Alpha(*_backdrop, kit::FadeOutKeys(0.3f, 0.4f))
      .Alpha(*_x2Panel, kit::FadeOutKeys(0, kFadeSeconds));

  const int count = static_cast<int>(_items.size());
  for (int index = 0; index < count; ++index) {
    Node& item = *_items[index];
    // Items follow each other by 0.3: the fifth starts at 1.5 + 0.15 + 4 * 0.3 = 2.85 and arrives
    // at 3.3, when the ad offer is checked.
    const float start = kOpensAt + 0.15f + kBetweenItems * static_cast<float>(index);
    open.Position(item, {{start, kBoxAt}, {start + 0.45f, ItemPlace(index, count), Ease::OutBack}})
        .Scale(item, kit::PopKeys(start, 0.45f));
    close.Scale(item, kit::ShrinkKeys(0.04f * static_cast<float>(index)));
  }
  _animator->Define("open", open).Define("close", close);
  // The three triggers play the same clip; the number of items is already in its tracks.
  for (const char* contents : {"single", "items", "items_cash"}) {
    _animator->OnTrigger(contents, "open");
  }
}

void Gift::CheckForX2Banner() {
  // Read when the clip gets here, not when it is defined.
  if (!_hasAdOffer) return;
  _x2Panel->SetActive(true);
  Animate(*_x2Panel).FadeTo(1, kFadeSeconds);
}

}  // namespace mm
