/*
 * Builds the overlay's nodes and the clips that move them. Build runs once and defines the opening
 * and closing clips, while the activation clip is made for each booster used. The clips leave
 * nodes moved, scaled or faded, so SetHeaderComponentsData and the opening clip bring them back
 * for the next showing. The times here go together with the delays in use_booster_manager.cpp and
 * have to change with them.
 */
#include <array>

#include "hosting/boosters/booster_face.h"
#include "hosting/boosters/use_booster_manager.h"
#include "hosting/features/firecracker.h"
#include "hosting/flow/platform_games.h"
#include "hosting/game_order.h"
#include "kit/kit.h"

namespace mm {
namespace {

// From the middle of the safe area's top edge.
constexpr float kHeaderY = -152;
// Lifts the header, 280 high, fully past the top edge: its lower side then stands at 160.
constexpr float kHeaderAwayY = 300;
// The glow in the header lies on the same spot: it sits 6 above the header's middle, which is at
// kHeaderY.
constexpr Vec2 kPictureSpot{-370, kHeaderY + 6};
constexpr int kFirecrackerCount = 5;

// The light behind the board, by booster id.
constexpr std::array kBoardLights{kit::Pink.bottom, kit::Blue.bottom, kit::Red.bottom,
                                  kit::Violet.top, kit::Gold.bottom};

}  // namespace

void UseBoosterManager::Build() {
  // Hidden first, since OnEnable needs a selected booster and the nodes made below.
  SetActive(false);
  _dim = Add<ColorFill>(kit::kDimmer);
  _dim->Stretch();
  _dim->SetSortOrder(game_order::kDim);
  maskImage = kit::Glow(*_dim, kWhite, {.width = 1700, .alpha = 0.45f});

  Node& front = kit::Fill(*this);
  // The dark layer and the controls have separate sort orders, which leaves room for the game to
  // lift its pieces between them.
  front.SetSortOrder(game_order::kOverlay);
  front.SetBackAction([this] { OnButtonClosePress(); });
  boardButton = front.Add<Button>().OnClick([this] { OnUseBoosterClicked(); });
  boardButton->SetName("UseBooster");
  boardButton->Stretch();

  Node& top = kit::Group(front, {.anchor = Anchor::Top, .at = {0, -Display().SafeInsets().top}});
  BuildHeader(top);
  // A child of `top` and not of the header, so the picture stays when the header slides away.
  boosterImg = kit::Picture(top, "", {.width = 220, .height = 220});
  for (int i = 0; i < kFirecrackerCount; ++i) {
    firecrackerObjects.push_back(top.Add<Firecracker>());
  }

  boosterPanel = front.Add<BoosterFace>();
  // The cross hangs on the button's copy and so follows it wherever ChangeBoosterPanelPosition
  // puts it.
  kit::CloseButton(*boosterPanel, {.name = "CancelBooster", .at = {-76, 62}, .scale = 0.85f})
      .OnClick([this] { OnButtonClosePress(); });

  overlayAnimator = Make<Animator>();
  overlayAnimator->Define(kOpen, OpenClip()).Define(kClose, CloseClip());
}

void UseBoosterManager::BuildHeader(Node& parent) {
  _header = kit::Panel(parent, kit::Surface::Frame, {.width = 1040, .height = 280});
  kit::Glow(*_header, kit::Gold.top.WithAlpha(0.7f), {.at = {kPictureSpot.x, 6}, .width = 330});
  boosterHeadlineImg = kit::Picture(*_header, "", {.at = {110, 50}, .height = 110});
  boosterDescription =
      kit::Label(*_header, "", kit::LightText(42), {.at = {110, -50}, .width = 700, .height = 110});
}

void UseBoosterManager::SetHeaderComponentsData(int boosterId) {
  boosterHeadlineImg->SetSprite("boosters_headlines/headline_" + std::to_string(boosterId));
  boosterDescription->SetText(BoosterRow(boosterId).action);
  // An id past either end takes the nearest light: 7 gives the fifth entry, a negative id the
  // first.
  maskImage->SetColor(kBoardLights[std::clamp<int>(boosterId, 0, kBoardLights.size() - 1)]);
  // A flight to the board that is still running would otherwise pull the picture away from the
  // spot set below.
  boosterImg->KillTweens();
  boosterImg->SetSprite(BigBoosterSprite(boosterId));
  boosterImg->SetPosition(kPictureSpot);
  boosterImg->SetRotation(0);
  ResetFirecrackerObjects(false);
}

void UseBoosterManager::ResetFirecrackerObjects(bool active) {
  // `fan` runs from -2 to 2 over the five. The first stands 50 left of the picture's spot, 28
  // lower and turned by 32; the middle one 90 to the right, level and upright.
  float fan = -(kFirecrackerCount - 1) / 2.f;
  for (const Ref<Firecracker>& firecracker : firecrackerObjects) {
    firecracker->SetPosition(kPictureSpot + Vec2(90 + fan * 70, -std::abs(fan) * 14));
    firecracker->SetRotation(-fan * 16);
    firecracker->SetActive(active);
    ++fan;
  }
}

Clip UseBoosterManager::OpenClip() {
  return Clip(0.5f)
      .Alpha(*_dim, kit::FadeInKeys())
      .Alpha(*boosterPanel, {{0, 1}})
      .Y(*_header, {{0, kHeaderAwayY}, {0.35f, kHeaderY, Ease::OutBack}})
      .Scale(*boosterImg, kit::PopKeys(0.15f));
}

Clip UseBoosterManager::CloseClip() {
  return Clip(0.45f)
      .Alpha(*_dim, kit::FadeOutKeys(0.1f, 0.35f))
      .Y(*_header, {{0, kHeaderY}, {0.35f, kHeaderAwayY, Ease::InBack}})
      .Scale(*boosterImg, kit::ShrinkKeys());
}

// Each clip outlasts its booster's effect on the board, since its end closes the overlay.
Clip UseBoosterManager::ActivateClip(int boosterId) {
  Node& picture = *boosterImg;
  const auto frame = [this](float seconds) {
    return Clip(seconds)
        .Y(*_header, {{0, kHeaderY}, {0.35f, kHeaderAwayY, Ease::InBack}})
        .Alpha(*boosterPanel, kit::FadeOutKeys())
        .Alpha(*_dim, {{0, 1}, {0.4f, 0.45f}, {seconds - 0.3f, 0.45f}, {seconds, 0}})
        .At(seconds, [this] { CloseUseBoosterPopup(); });
  };
  const auto swell = [](float end) -> Clip::Keys<float> {
    // Grows by 0.35, holds, and shrinks to nothing over the last 0.2 seconds before `end`. `end`
    // must be above 0.55, or the keys would be out of order.
    return {{0, 1}, {0.35f, 1.9f, Ease::OutBack}, {end - 0.2f, 1.9f}, {end, 0, Ease::InBack}};
  };
  const auto burst = [this] {
    // The position is read when the burst fires, so it appears where the picture has flown to.
    kit::Burst(*boosterImg->Parent(), boosterImg->GlobalPosition(), kit::Gold.top, 320);
  };
  switch (boosterId) {
    case PlatformGames::Undo:
      return frame(2.3f)
          .Scale(picture, swell(2))
          .Rotation(picture, {{0.4f, 0}, {1.8f, 3 * kFullTurn, Ease::InOutCubic}})
          .At(1.95f, burst);
    case PlatformGames::Shuffle:
      return frame(2.2f)
          .Scale(picture, swell(1.6f))
          .Rotation(picture, {{0.3f, 0},
                              {0.45f, 50},
                              {0.6f, -10},
                              {0.75f, 50},
                              {0.9f, -10},
                              {1.05f, 50},
                              {1.2f, -10},
                              {1.35f, 24}})
          .At(1.55f, burst);
    case PlatformGames::Remove:
      // The picture goes at once, since the firecrackers take over from it.
      return frame(2.1f).Scale(picture, kit::ShrinkKeys(0, 0.15f));
    case PlatformGames::Complete:
      return frame(2.1f)
          .Scale(picture, swell(1.5f))
          .Rotation(picture, kit::ShakeKeys(0.35f, 1, 16))
          .At(0.5f, burst)
          .At(1, burst)
          .At(1.45f, burst);
    default:
      // Joker lands here. Its picture is gone at 0.95 seconds, a quarter second before the overlay
      // closes.
      return frame(1.2f).Scale(picture, {{0, 1}, {0.3f, 1.3f}, {0.8f, 0.7f}, {0.95f, 0}});
  }
}

}  // namespace mm
