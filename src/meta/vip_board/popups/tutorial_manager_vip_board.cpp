#include "meta/vip_board/popups/tutorial_manager_vip_board.h"

#include "kit/kit.h"
#include "meta/vip_board/board/dice_controller.h"
#include "meta/vip_board/leaderboard/vip_leaderboard.h"
#include "meta/vip_board/leaderboard/vip_small_leaderboard.h"

namespace mm {
namespace {

constexpr float kGrowSeconds = 0.25f;
constexpr float kFirstMessageDelay = 0.25f;
constexpr float kLaterMessageDelay = 0.15f;
constexpr float kBlinkSeconds = 0.75f;
constexpr float kBlinkDelay = 0.25f;
// The step whose light stands on the die; the next one lights the standings.
constexpr int kDieStep = 2;
// Round the die with a little room, and kept clear of the screen's foot below it.
constexpr float kDieRingWidth = 340;
// Faint enough that the die and its caption show through the light.
constexpr float kDieGlowAlpha = 0.45f;
// A little larger than the standings, their title included.
constexpr Vec2 kStandingsFrame{960, 300};

const std::array<const char*, TutorialManagerVIPBoard::kStepCount> kMessages{
    "Welcome to the VIP board! Roll the die and the disco ball walks the ring.",
    "Tap the die to roll. Every spot you reach pays: VIP cards, cash and gift bags!",
    "VIP cards lift you up the week's leaderboard. The top three move up a lounge!"};

// A ring round the round die; a rounded frame round the wide standings.
Node& AddHighlight(Node& root, int step) {
  Node& light = kit::Group(root, {.name = "Highlight"});
  if (step == kDieStep) {
    kit::Glow(light, kit::Gold.top.WithAlpha(kDieGlowAlpha), {.width = kDieRingWidth * 1.3f});
    kit::Picture(light, "kit/ring", {.width = kDieRingWidth}).SetColor(kit::Gold.top);
  } else {
    kit::Picture(light, "kit/outline", {.width = kStandingsFrame.x, .height = kStandingsFrame.y})
        .SetColor(kit::Gold.top);
  }
  light.SetIgnoresInput(true);
  return light;
}

}  // namespace

void TutorialManagerVIPBoard::Build() {
  for (int step = 1; step <= kStepCount; ++step)
    BuildStep(step, kMessages[step - 1]);
}

Node& TutorialManagerVIPBoard::BuildStep(int step, const std::string& message) {
  Node& root = kit::Fill(*this, "TutorialStep" + std::to_string(step));
  kit::Dimmer(root);
  auto& next = root.Add<Button>();
  next.SetName("TutorialContinue");
  next.Stretch();
  next.OnClick([this] { NextStep(); });
  if (step >= kDieStep) _tilesToHighlight.push_back(AddHighlight(root, step));
  Node& bubble = kit::Group(
      root,
      {.name = "TutorialMessage", .at = {0, step == 3 ? -120 : 200}, .width = 900, .height = 300});
  kit::Panel(bubble, kit::Surface::Vip, {.width = 900, .height = 300});
  kit::Picture(bubble, "characters/diane_win",
               {.anchor = Anchor::Left, .at = {90, 40}, .height = 300});
  kit::Label(bubble, message, kit::TitleText(44).Wrapped(), {.at = {110, 20}, .width = 620});
  kit::Label(bubble, "Tap to continue", kit::GoldText(34), {.at = {110, -110}});
  // Unseen until the tutorial starts, so that no early tap skips a step.
  root.SetActive(false);
  _steps.push_back(root);
  _messages.push_back(bubble);
  return root;
}

void TutorialManagerVIPBoard::OnStart() {
  for (const Ref<Node>& step : _steps)
    step->SetActive(false);
  for (const Ref<Node>& message : _messages)
    message->SetScale(0);
  SetCurrentStep(TutorialSteps::Step1);
}

void TutorialManagerVIPBoard::SetCurrentStep(TutorialSteps step) {
  for (const Ref<Node>& object : _steps)
    object->SetActive(false);
  _CurrentStep = step;
  Index = static_cast<int>(step);
  OnboardingStep.Raise(Index - 1);
  if (step == TutorialSteps::End) return Destroy();
  StartStep(Index);
}

void TutorialManagerVIPBoard::StartStep(int step) {
  _steps[step - 1]->SetActive(true);
  Node& message = *_messages[step - 1];
  Animate(message)
      .ScaleTo(1, kGrowSeconds)
      .SetDelay(step == 1 ? kFirstMessageDelay : kLaterMessageDelay)
      .SetEase(Ease::InOutSine);
  if (step < 2) return;
  Node& light = *_tilesToHighlight[step - 2];
  // The light stands on the die, then on the standings.
  Node* target = step == kDieStep ? static_cast<Node*>(Find<DiceController>().Get())
                                  : static_cast<Node*>(Find<VipSmallLeaderboard>().Get());
  if (target) light.SetGlobalPosition(target->GlobalPosition());
  Animate(light)
      .FadeTo(0, kBlinkSeconds)
      .SetLoops(kHighlightBlinks, Looping::BackAndForth)
      .SetDelay(kBlinkDelay)
      .SetEase(Ease::InOutSine);
}

void TutorialManagerVIPBoard::OnDestroy() { PlayAppearDiscoball(); }

}  // namespace mm
