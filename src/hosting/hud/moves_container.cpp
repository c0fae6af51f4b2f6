/*
 * Keeps the number of moves left and shows it with a clip and a colour to suit the change.
 * SetMovesData only writes the number, while UpdateMoves also decides the alert, plays the clip,
 * raises OnMovesCompleted at zero and reports what happened.
 */
#include "hosting/hud/moves_container.h"

#include "kit/kit.h"

namespace mm {

void GameMovesContainerManager::Build() {
  _movesText = kit::Label(*this, "0", kit::InkText(_fontSize),
                          {.name = "MovesLeft", .width = _fontSize * 2});
  Node& text = *_movesText;
  animator = Make<Animator>();
  animator->Define(kPlusOne, Clip(0.35f).Scale(text, kit::PulseKeys(0, 0.35f, 0.4f)))
      .Define(kMinusOne, Clip(0.2f).Scale(text, kit::PulseKeys(0, 0.2f, -0.15f)))
      .Define(kLastFive,
              Clip(0.6f).Scale(text, {{0, 1}, {0.15f, 1.4f}, {0.3f, 1}, {0.45f, 1.4f}, {0.6f, 1}}))
      .Define(kGetBonusMoves,
              Clip(0.8f).Scale(text,
                               {{0, 1}, {0.15f, 1.45f, Ease::OutBack}, {0.6f, 1.45f}, {0.8f, 1}}));
}

void GameMovesContainerManager::SetMovesData(int movesSet) {
  moves = movesSet;
  _movesText->SetNumber(moves);
}

MovesChange GameMovesContainerManager::UpdateMoves(int reduceValue, bool useValue) {
  if (moves + reduceValue < 0) return MovesChange::Refused;
  const int before = moves;
  SetMovesData(useValue ? reduceValue : moves + reduceValue);

  // Read before SetAlert overwrites the flag. Going from 6 to 5 enters the alert and plays
  // kLastFive, while 5 to 4 is a plain step down with kMinusOne. Rising above 5 clears the flag,
  // so the next fall enters it again.
  const bool entersAlert = !alertActive && moves <= kAlertMoves;
  SetAlert(moves <= kAlertMoves);
  MovesChange change = moves > before ? MovesChange::Up : MovesChange::DownOrSame;
  if (entersAlert) change = MovesChange::EnteredAlert;
  if (moves != before) PlayAnimation(ClipFor(change));

  // Comes after the number, colour and clip are set, so listeners see the final count.
  if (moves == 0) OnMovesCompleted.Raise();
  return change;
}

const char* GameMovesContainerManager::ClipFor(MovesChange change) {
  if (change == MovesChange::EnteredAlert) return kLastFive;
  return change == MovesChange::Up ? kPlusOne : kMinusOne;
}

void GameMovesContainerManager::SetAlert(bool alert) {
  // exchange stores the new flag and yields the old one, so the text is restyled only when the
  // alert really changes.
  if (std::exchange(alertActive, alert) == alert) return;
  const TextStyle regular = kit::InkText(_fontSize);
  _movesText->SetStyle(alert ? regular.Colored(kit::Red.bottom, kit::Red.lip) : regular);
}

void GameMovesContainerManager::PlayAnimation(const std::string& animationName, float speed) {
  animator->SetSpeed(speed);
  animator->Play(animationName);
}

Node& GameMovesContainerManager::AnimatorTransform() const { return *_movesText; }

}  // namespace mm
