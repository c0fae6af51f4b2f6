/*
 * Welcomes the player to a new VIP week with last week's result and, after a top-three finish, a
 * curtain transition to the next lounge. Build makes the sound source and the container, which
 * OnStart needs when it builds the result and decides whether to add a TransitionClip. ClosePopup
 * then goes one of two ways: without a clip it runs the callback and destroys the popup at once;
 * with one it starts the animation, whose events run the callback at 2.2 and destroy the popup at
 * 3.2 on the clip's timeline.
 */
#include "meta/vip_board/popups/vip_welcome.h"

#include "home/audio/generic_sfx_manager.h"
#include "hosting/flow/wexa_main.h"
#include "kit/kit.h"
#include "meta/events/tournaments/tournament_manager.h"

namespace mm {
namespace {

constexpr float kCurtainWidth = 760;

std::string Ordinal(int place) {
  return std::to_string(place) + WexaMain::GetSuffixStringByRank(place);
}

}  // namespace

void TransitionClip::Build() {
  Stretch();
  SetActive(false);
  kit::Dimmer(*this);
  std::vector<Ref<Node>> curtains;
  for (const float side : {-1.f, 1.f}) {
    auto& curtain = kit::Picture(*this, "home/vip_curtain",
                                 {.at = {side * kCurtainWidth, 0}, .width = kCurtainWidth});
    curtain.SetFit(ImageFit::Stretch);
    curtain.StretchHeight();
    // One curtain is the mirror image of the other: side -1 gives a horizontal scale of 1, side 1
    // gives -1.
    curtain.SetScale({-side, 1});
    curtains.push_back(curtain);
  }
  // The new lounge's name stands in front of the curtains.
  Node& title = kit::Group(*this, {.name = "NewLounge"});
  kit::Rays(title, kit::Gold.top.WithAlpha(0.5f), {.width = 1300});
  kit::Picture(title, "vip_board/lounge_" + std::to_string(_nextLounge),
               {.at = {0, 120}, .width = 320});
  kit::Picture(title, "vip_board/title_" + std::to_string(_nextLounge),
               {.at = {0, -140}, .width = 760});
  Node& left = *curtains[0];
  Node& right = *curtains[1];
  // With x at a curtain's middle, 760 / 2 = 380 brings the two inner edges together at 0, and 760
  // * 1.1 = 836 leaves each inner edge 456 away from it.
  const float closed = kCurtainWidth / 2;
  const float open = kCurtainWidth * 1.1f;
  _animator = Make<Animator>();
  // Keeps the lounge's name hidden until StartAnimation sets the trigger.
  _animator->Define("idle", Clip().Alpha(title, {{0, 0}}));
  // The curtains are closed by 0.7, hold until 1.6 and are open again at 2.5. The name fades in
  // from 1.2 to 1.5 and out from 2.9 to 3.2. The reveal event comes at 2.2, while the curtains are
  // still opening; changing kRevealAt moves the opening, its sound and that event together.
  _animator->Define(
      "start", Clip(kLength)
                   .X(left, {{0, -open},
                             {0.7f, -closed, Ease::OutQuad},
                             {kRevealAt - 0.6f, -closed},
                             {kRevealAt + 0.3f, -open, Ease::InOutSine}})
                   .X(right, {{0, open},
                              {0.7f, closed, Ease::OutQuad},
                              {kRevealAt - 0.6f, closed},
                              {kRevealAt + 0.3f, open, Ease::InOutSine}})
                   .Alpha(title, {{0, 0}, {1.2f, 0}, {1.5f, 1}, {kLength - 0.3f, 1}, {kLength, 0}})
                   .Scale(title, kit::PopKeys(1.2f, 0.5f))
                   .At(0, [this] { PlayCloseCurtainSfx(); })
                   .At(1.1f, [this] { PlayDoorSfx(); })
                   .At(kRevealAt - 0.6f, [this] { PlayOpenCurtainSfx(); })
                   .At(kRevealAt, [this] { InvokeShowNewBoard(); })
                   .At(kLength, [this] { AnimationFinished(); }));
}

void TransitionClip::PlayOpenCurtainSfx() {
  if (_vipWelcome) _vipWelcome->PlaySound("vip_board/curtain_open");
}

void TransitionClip::PlayCloseCurtainSfx() {
  if (_vipWelcome) _vipWelcome->PlaySound("vip_board/curtain_close");
}

void TransitionClip::PlayDoorSfx() {
  if (_vipWelcome) _vipWelcome->PlaySound("vip_board/door");
}

void VipWelcome::Build() {
  _audioSource = Make<GenericSfxManager>();
  _popupContainer = kit::Fill(*this, "WelcomeContainer");
  _objectsToHide.push_back(_popupContainer);
}

void VipWelcome::OnStart() {
  TournamentManager& tournaments = Get<TournamentManager>();
  prevTournament = tournaments.GetPreviousVipTournament();
  // Stands before the early return, so the current week is marked as clicked even when there is no
  // previous one.
  if (const TournamentPtr week = tournaments.GetVipTournament()) {
    tournaments.NewEventClicked(week->tournament_id);
  }
  // No result is built then, which leaves _closeButton and _transition unset; ClosePopup checks
  // both.
  if (!prevTournament) return;
  BuildResult(*prevTournament);
  const std::optional<int> place = prevTournament->rank;
  const std::optional<int> lounge = prevTournament->boardId;
  // A week without a lounge shows no move.
  if (place && *place < kTopPlaces + 1 && lounge && *lounge >= 1 && *lounge <= kLounges) {
    // Lounge 1 leads to 2 and 2 to 3, while 3 stays 3, the last one.
    _transition = Add<TransitionClip>(*this, std::min(*lounge + 1, kLounges));
    _transition->ShowNewBoard.Subscribe(*this, [this] { ShowNewBoard(); });
  }
}

void VipWelcome::BuildResult(const Tournament& previous) {
  const std::optional<int> place = previous.rank;
  const bool isTop = place && *place >= 1 && *place <= kTopPlaces;
  auto& popup = kit::Popup(*_popupContainer, {.title = isTop ? "You Moved Up!" : "New Week",
                                              .onClose = [this] { ClosePopup(); },
                                              .vip = true});
  Node& stage = kit::Group(popup, {.width = 800, .height = 420});
  stage.ClipChildren(36);
  stage.Add<ColorFill>(kit::Black.lip, kit::Black.top).Stretch();
  kit::Rays(stage, kit::Gold.top.WithAlpha(isTop ? 0.5f : 0.25f), {.width = 1100});
  kit::Sparkles(stage, {.width = 800, .height = 420});
  // Places 1 to 20 have a picture of their own; place 21, or a week without a rank, gets the
  // crown.
  if (place && *place >= 1 && *place <= 20) {
    kit::Pulse(kit::Picture(stage, "vip_board/place_" + std::to_string(*place),
                            {.at = {0, 20}, .width = 260}));
  } else {
    kit::Picture(stage, "vip_board/crown", {.at = {0, 20}, .height = 220});
  }
  std::string text = "A new VIP week has begun. Roll to climb the leaderboard!";
  if (place) {
    text = isTop
               ? "You finished " + Ordinal(*place) + " last week. Welcome to the next lounge!"
               : "You finished " + Ordinal(*place) + " last week. Reach the top three to move up!";
  }
  kit::Label(popup, text, kit::BodyText(46).Wrapped(), {.width = popup.InnerWidth()});
  _closeButton = kit::Button(popup, "Continue", kit::Gold, {.name = "WelcomeContinue"});
  _closeButton->OnClick([this] { ClosePopup(); });
  PlaySound(isTop ? "vip_board/welcome_upgrade" : "vip_board/welcome_no_upgrade");
}

void VipWelcome::ClosePopup() {
  // Disabled first, so that a second press of the button cannot start the transition again while
  // it plays.
  if (_closeButton) _closeButton->SetInteractable(false);
  if (!_transition) {
    PlayAppearDiscoball();
    return Destroy();
  }
  // The result has to be hidden by hand, because the popup itself lives on until the clip ends and
  // Finish destroys it.
  for (const Ref<Node>& object : _objectsToHide)
    object->SetActive(false);
  _transition->SetActive(true);
  _transition->StartAnimation();
  _transition->AnimationDone.Subscribe(*this, [this] { Finish(); });
}

// Runs on the clip's reveal event. Unsubscribing afterwards keeps the callback to one call for the
// transition.
void VipWelcome::ShowNewBoard() {
  PlayAppearDiscoball();
  _transition->ShowNewBoard.Unsubscribe(*this);
}

// Ends the way with a transition. The clip was added to this popup, so destroying the popup before
// AnimationDone would cut the curtains short.
void VipWelcome::Finish() {
  _transition->AnimationDone.Unsubscribe(*this);
  Destroy();
}

void VipWelcome::PlaySound(const Sound& sound) { _audioSource->PlayEffect(sound); }

}  // namespace mm
