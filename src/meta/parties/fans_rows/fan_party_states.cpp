/*
 * Builds the views that a party's row shows for the stages of a round, from the invite button
 * through the progress of the invitation and the running party to the collecting of fans. Build
 * makes the nodes and keeps the ones that change later, so it has to run before a setter is
 * called. The setters only display the values they are given, and the OnEnable methods replay the
 * entrance animations.
 */
#include "meta/parties/fans_rows/fan_party_states.h"

#include <algorithm>

#include "core/settings/fans_party.h"
#include "home/timers/timer_remainning_time.h"
#include "kit/kit.h"
#include "meta/parties/fans/fans_texts.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr float kInviteBarWidth = 500;
constexpr float kBoostSparkSeconds = 0.5f;
constexpr float kShortestBoostRun = 0.2f;

// An area over the row's picture, cut to it.
Node& PictureOverlay(Node& parent) {
  auto& overlay = kit::Group(parent, {.at = {0, kPartyPictureY}, .width = 964, .height = 534});
  overlay.ClipChildren(22);
  return overlay;
}

}  // namespace

void AvailableParty::Build() {
  button = kit::Button(*this, "Invite", kit::Green, {.name = "InviteGuests", .at = {0, -10}});
  button->SetIcon("envelope_no_shine");
}

// Runs whenever the view is enabled, so the button pops in again each round.
void AvailableParty::OnEnable() { kit::PopIn(*button); }

void Inviting::Build() {
  _time = kit::Label(*this, "", kit::TitleText(48), {.at = {0, 52}, .width = kInviteBarWidth});
  _slider =
      Placed(Add<kit::ProgressBar>(), {.at = {0, -44}, .width = kInviteBarWidth, .height = 68});
  // A child of the bar, so that its position is measured from the middle of the bar.
  _envelope = kit::Picture(*_slider, "envelope_no_shine", {.width = 112});
  kit::Sway(*_envelope, 10, 0.8f);
}

void Inviting::SetTime(float secondsLeft, float totalSeconds) {
  // With 30 of 120 seconds left the bar stands at 0.75. A total of zero counts as done instead of
  // dividing by zero, and the clamp absorbs times outside the range.
  const float done = totalSeconds > 0 ? std::clamp(1 - secondsLeft / totalSeconds, 0.f, 1.f) : 1;
  _slider->SetValue(done);
  // The envelope travels 420 of the bar's 500 units, from -210 to 210, which keeps its centre off
  // the ends. At 0.75 it stands at 105.
  _envelope->SetX((done - 0.5f) * (kInviteBarWidth - 80));
  _time->SetText("Inviting (" + InviteClockText(secondsLeft) + ")");
}

void Inviting::SetBoosted(bool boosted) {
  // Stores the new state and compares it with the old one, so that repeated calls with the same
  // state change nothing.
  if (std::exchange(_isBoosted, boosted) == boosted) return;
  _envelope->SetSprite(boosted ? "envelope" : "envelope_no_shine");
  _slider->SetHue(boosted ? kit::Gold : kit::Green);
}

void Inviting::PlayBoostParticles() {
  // The sparks are to cross the filled part of the bar, but at least a fifth of it, so that they
  // still move when the bar is nearly empty.
  const float run = std::max(_slider->Value(), kShortestBoostRun) * kInviteBarWidth;
  // A bar at 0.75 gives a run of 375 and a top speed of 750, so the fastest sparks reach the end
  // of the fill just as their half second is over.
  const float speed = run / kBoostSparkSeconds;
  // Each call adds an emitter of its own, which is set to remove itself when done.
  auto& sparks = _slider->Add<ParticleEmitter>(
      ParticleSettings{.sprites = {"kit/spark"},
                       .colors = {kWhite, kit::Gold.top},
                       .rate = 40,
                       .duration = 1,
                       .lifetime = {kBoostSparkSeconds, kBoostSparkSeconds},
                       .size = {26, 52},
                       .speed = {speed / 2, speed},
                       .direction = {0, 0},
                       .area = {0, 50},
                       .destroyWhenDone = true});
  // The run is measured from the left end of the bar, so the sparks have to start there.
  sparks.SetAnchor(Anchor::Left);
}

void Startparty::Build() {
  kit::TitlePlate(*this, "The guest list is full!", kit::Gold,
                  {.at = {0, 160}, .width = 640, .height = 100});
  button = kit::Button(*this, "Start Party", kit::Pink,
                       {.name = "StartParty", .at = {0, -14}, .width = 620, .height = 160});
  button->SetIcon("fans/mirror_ball");
  button->SetClickSound({});
  kit::Sparkles(*this, {.width = 800, .height = 200});
}

void Startparty::OnEnable() { kit::PopIn(*button); }

void LiveParty::Build() {
  // Holds the beams and sparkles together, so that the one fade in the clip below covers them all,
  // while the plate, the bar and the reward stay visible.
  auto& liveImage = PictureOverlay(*this);
  float x = -360;
  for (const char* colour : {"pink", "blue", "gold", "pink"}) {
    auto& beam = kit::Picture(liveImage, std::string("parties/props/beam_") + colour,
                              {.at = {x, 290}, .height = 760, .pivot = Anchor::Top});
    // The last value grows with x, from 2.2 for the first beam to 3 for the fourth, so the beams
    // do not swing in step.
    kit::Sway(beam, 24, 2.6f + x / 900);
    x += 240;
  }
  kit::Sparkles(liveImage, {.width = 900, .height = 480});
  // Pulses the parent of the node that TitlePlate returns, not that node alone.
  kit::Pulse(
      *kit::TitlePlate(*this, "LIVE", kit::Red, {.at = {0, 160}, .width = 260, .height = 100})
           .Parent());

  kit::Label(*this, "The party is on!", kit::TitleText(48), {.at = {-120, 52}});
  _slider =
      Placed(Add<kit::ProgressBar>(kit::Pink), {.at = {-120, -44}, .width = 700, .height = 68});
  _countdown = _slider->Add<TimerRemainningTime>(TimerLook{.pill = false, .fontSize = 42});
  auto& reward =
      kit::Panel(*this, kit::Surface::Dark, {.at = {376, -4}, .width = 220, .height = 200});
  kit::Picture(reward, "icons/cash", {.at = {0, 34}, .height = 100});
  _reward = kit::Label(reward, "", kit::TitleText(48), {.at = {0, -52}, .width = 190});

  _animator = Make<Animator>();
  // Only defined here; OnEnable plays it, so the fade runs at each showing.
  _animator->Define("liveParty_start", Clip(0.6f).Alpha(liveImage, kit::FadeInKeys(0, 0.6f)));
}

void LiveParty::OnEnable() { _animator->Play("liveParty_start"); }

void LiveParty::SetLivePartyData(const FansParty& party) {
  _reward->SetText(WithThousands(party.collectReward));
  _countdown->DisplayTime(party.party_duration);
  // The bar fills as time runs out: 15 of 60 seconds left give 0.75. The maximum keeps a party
  // without a duration from dividing by zero.
  _slider->SetValue(1 - static_cast<float>(party.party_duration) /
                            std::max(party.max_party_duration, 1));
}

void CollectFansView::Build() {
  auto& overlay = PictureOverlay(*this);
  overlay.Add<ColorFill>(kit::kDimmer.WithAlpha(0.55f)).Stretch();
  kit::Rays(overlay, kit::Gold.top.WithAlpha(0.5f), {.width = 1200});
  // Groups the icon and the text, so that OnEnable can pop them in as one.
  _crowd = kit::Group(overlay);
  kit::Bob(kit::Picture(*_crowd, "icons/fans", {.at = {0, 40}, .height = 220}));
  _newFans = kit::Label(*_crowd, "", kit::GoldText(84), {.at = {0, -150}, .width = 880});
  button = kit::Button(*this, "Collect", kit::Green,
                       {.name = "CollectFans", .width = 560, .height = 160});
  button->SetIcon("icons/cash");
  button->SetClickSound({});
}

void CollectFansView::OnEnable() {
  // The view can be shown again in a later round, and must not come back with its button still
  // disabled.
  button->SetInteractable(true);
  kit::PopIn(*button);
  kit::PopIn(*_crowd);
}

void CollectFansView::SetReward(int reward) {
  _newFans->SetText("+" + WithThousands(reward) + " new fans!");
}

}  // namespace mm
