/*
 * Shows why the level was lost and then offers to play on. SetData builds the scene and starts the
 * banner's fall; ShowSequence waits, bumps the message and triggers "toBottom", which lowers the
 * banner and raises the offer. Accepting runs "playOn", whose last step hands control back to
 * PlatformLevelEnd, while declining goes to its second screen. The clips also tell the controller
 * when to move its cash panel, so that both move together.
 */
#include "hosting/fail/level_fail_banner.h"

#include "core/settings/game.h"
#include "home/audio/haptics_manager.h"
#include "hosting/fail/platform_level_end.h"
#include "hosting/fail/play_on_widgets.h"
#include "hosting/fail/revive_offer.h"
#include "hosting/port/games_port_manager.h"
#include "hosting/records/hosted_games.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr float kOfferHeight = 560;
// Heights above the bottom of the screen.
constexpr float kOfferY = 10 + kOfferHeight / 2;
// The offer is placed by its middle, so at -560 its top edge lies 280 below the screen.
constexpr float kOfferAwayY = -kOfferHeight;
// With the offer's middle at 290 its top is at 570; the banner, 200 high about 690, ends at 590
// and leaves a gap of 20.
constexpr float kBannerLowY = kOfferHeight + 130;
constexpr float kMessageSeconds = 1.4f;
constexpr float kBumpSeconds = 0.4f;
constexpr const char* kFall = "Base Layer.fail_show";

}  // namespace

void LevelFailBanner::SetData(PlatformLevelEnd& controller, const std::string& message,
                              FailMode failMode, const Game& game) {
  _controller = controller;
  _dim = Add<ColorFill>(kit::kDimmer.WithAlpha(0.55f));
  _dim->Stretch();
  // The dimmer takes touches, so that taps beside the offer do not go through to the board.
  _dim->SetTouchable(true);

  _banner =
      kit::Picture(*this, "port/banner", {.anchor = Anchor::Bottom, .width = 1, .height = 200});
  _banner->StretchWidth(-60, -60);
  _message = kit::Label(*_banner, message, kit::TitleText(92), {.at = {0, 8}, .width = 980});
  BuildOffer(failMode, game);
  // The clips hold references to the dimmer, banner and offer, so they are defined after these are
  // made and before the first one plays.
  DefineClips();
  _animator->Play(kFall);
}

void LevelFailBanner::BuildOffer(FailMode failMode, const Game& game) {
  _offer = kit::Panel(
      *this, kit::Surface::Frame,
      {.anchor = Anchor::Bottom, .at = {0, kOfferAwayY}, .width = 1000, .height = kOfferHeight});
  auto& inside =
      kit::Panel(*_offer, kit::Surface::Cream, {.at = {0, 6}, .width = 930, .height = 480});

  const HostedGame* hosted = Get<HostedGames>().Find(game.game_id);
  // A game without a hosted record is offered the rows kind of revive.
  const ReviveOffer offer =
      ReviveOfferFor(failMode, game, hosted ? hosted->spaceRevive : SpaceRevive::Rows);
  kit::Pulse(kit::Picture(inside, offer.picture, {.at = {-290, 96}, .width = 220}));
  auto& words = kit::Label(inside, "", kit::InkText(68).Wrapped(),
                           {.name = "ReviveOffer", .at = {110, 96}, .width = 540, .height = 200});
  // Defined before the text is set, so that the offer's words can use it for their number.
  words.DefineMaterial(kReviveNumberMaterial,
                       kit::TitleText().Colored(kit::Gold.top, kit::Gold.bottom));
  words.SetRichText(offer.text);

  AddPlayOnButton(inside, {.name = "PlayOn", .at = {0, -124}}).OnClick([this] {
    InvokeCheckContinuePlay();
  });
  kit::CloseButton(*_offer, {.name = "DeclinePlayOn", .anchor = Anchor::TopRight, .at = {-36, -30}})
      .OnClick([this] { _controller->ContinueToLevelFail(); });
}

void LevelFailBanner::DefineClips() {
  // The banner is anchored to the bottom, so half the height is the screen's middle. On a screen
  // 1920 high it falls from 2120 to 960. The size is read once, so the scene must have its size by
  // now.
  const float middle = Size().y / 2;
  const float above = Size().y + 200;
  _animator = Make<Animator>();
  // The bounce curve first touches its end after about 0.36 of its time: 0.33 of the 0.9 seconds,
  // which is when the haptic fires. In "playOn" the game resumes at 0.6, after the banner has left
  // at 0.55.
  _animator
      ->Define(kFall, Clip(1)
                          .Alpha(*_dim, kit::FadeInKeys(0, 0.4f))
                          .Y(*_banner, {{0, above}, {0.9f, middle, Ease::OutBounce}})
                          .Rotation(*_banner, {{0, 8}, {0.35f, -3}, {0.65f, 1.5f}, {0.9f, 0}})
                          .At(0.33f, [this] { TriggerHaptic(); }))
      .Define("toBottom", Clip(0.45f)
                              .Y(*_banner, {{0, middle}, {0.4f, kBannerLowY, Ease::OutCubic}})
                              .Y(*_offer, {{0, kOfferAwayY}, {0.45f, kOfferY, Ease::OutBack}})
                              .At(0, [this] { _controller->SetPanelDownTrigger(); }))
      .Define("playOn", Clip(0.6f)
                            .Y(*_banner, {{0, kBannerLowY}, {0.55f, above, Ease::InBack}})
                            .Y(*_offer, {{0, kOfferY}, {0.4f, kOfferAwayY, Ease::InBack}})
                            .Alpha(*_dim, kit::FadeOutKeys(0.2f, 0.4f))
                            .At(0, [this] { _controller->SetPanelUpTrigger(); })
                            .At(0.6f, [this] { InvokeContinuePlay(); }))
      // It may cut the offer's rise short, so it puts both in their places.
      .Define("hide", Clip(0.2f)
                          .Alpha(*this, kit::FadeOutKeys())
                          .Y(*_banner, {{0, kBannerLowY}})
                          .Y(*_offer, {{0, kOfferY}}))
      .Define("show", Clip(0.2f).Alpha(*this, kit::FadeInKeys()));
}

void LevelFailBanner::OnStart() {
  // Popups and settings opened during play are put away, so that they do not stay up with the
  // banner.
  const auto port = Find<GamesPortManager>();
  port->UnloadLocalPopups();
  port->ToggleSettingsPanel(false);
  ShowSequence();
}

// The offer starts to rise 1.8 seconds after the start. SetData must have made the message and the
// animator before the first wait ends.
Task<> LevelFailBanner::ShowSequence() {
  co_await WaitSeconds(kMessageSeconds);
  kit::Bump(*_message, 0.12f);
  co_await WaitSeconds(kBumpSeconds);
  _animator->SetTrigger("toBottom");
}

void LevelFailBanner::InvokeCheckContinuePlay() {
  // On false the controller has opened the shop instead, and the offer must stay usable for
  // another try.
  if (!_controller->CheckForContinuePlay()) return;
  // Both buttons sit on the offer, so neither a second purchase nor a decline can begin while
  // "playOn" runs.
  _offer->SetIgnoresInput(true);
  _animator->SetTrigger("playOn");
  Audio().PlayOneShot("level_end/play_on");
}

void LevelFailBanner::InvokeContinuePlay() {
  // The level runs again at once, a frame before this scene is unloaded.
  SetIgnoresInput(true);
  _controller->ContinuePlay();
}

void LevelFailBanner::TriggerHaptic() {
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
}

// PlatformLevelEnd calls this pair as the shop opens and closes; the scene stays loaded and just
// fades.
void LevelFailBanner::HideObject() { _animator->SetTrigger("hide"); }

void LevelFailBanner::ShowObject() { _animator->SetTrigger("show"); }

}  // namespace mm
