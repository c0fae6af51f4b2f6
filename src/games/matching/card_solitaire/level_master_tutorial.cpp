/*
 * Teaches and hints: it shows a level's lesson over the board, guides the hand and captions of the
 * tutorial level, and pulses or shakes cards that can be played. A lesson starts in
 * activateTutorialOverlay, which lifts the cards concerned after a delay, and ends in
 * closeTutorialOverlay, which lowers them again; the list of lifted ids links the two. The hand
 * follows the player's moves through setHandUI. The hints ask the rules for the matching cards
 * each time and keep no list of their own.
 */
#include "engine/text/text.h"
#include "games/common/game_root.h"
#include "games/common/tutorial_hand.h"
#include "games/matching/card_solitaire/level_master.h"
#include "games/matching/card_solitaire/views/card_view.h"
#include "games/matching/card_solitaire/views/table_view.h"
#include "hosting/features/tutorial_overlay.h"
#include "hosting/flow/platform_games.h"
#include "hosting/hud/games_hud_manager.h"

namespace mm::card_solitaire {
namespace {

// The streak bar, and with it every lesson of this overlay, starts at this level.
constexpr int kStreakFromLevel = 10;
constexpr float kBubbleForCards = 550;
constexpr float kBubbleForStreak = -600;
constexpr float kLiftDelay = 1;
// Cards that a tutorial points at are drawn this far above their order, over its overlay.
constexpr int kTutorialLift = 230;
constexpr float kHandStepDelay = 0.2f;
constexpr float kHelpPulseSeconds = 2;
constexpr Vec2 kHandOffset{90, -10};

// The streak lesson has its own text in activateTutorialOverlay, so it falls to the default here.
const char* TutorialText(TutorialType type) {
  switch (type) {
    case TutorialType::Increase:
      return "Number increases with each action!";
    case TutorialType::Decrease:
      return "Number decreases with each action!";
    case TutorialType::Random:
      return "Tile changes with each action!";
    case TutorialType::Curtain:
      return "Play tile when curtain's open!";
    default:
      return "";
  }
}

}  // namespace

void CardMatch_LevelMaster::activateTutorialOverlay(int platformLevel) {
  GamesHUDManager& hud = root.Hud();
  // Level 9 gets neither bar nor lesson; level 10 gets the bar, and a lesson if its authored entry
  // names one.
  if (platformLevel < kStreakFromLevel) {
    hud.DisableStreakBar();
    return;
  }
  hud.EnableStreakBar(0);
  if (!_source.authored || platformLevel >= _source.authoredCount) return;
  const auto type = static_cast<TutorialType>(_source.authored->tutorial);
  if (type == TutorialType::None) return;
  TutorialOverlay& overlay = root.Tutorial();
  // Dropped before it is added again, so that starting another board does not leave two
  // subscriptions.
  overlay.OnTutorialClose.Unsubscribe(*this);
  overlay.OnTutorialClose.Subscribe(*this, &CardMatch_LevelMaster::closeTutorialOverlay);
  // This lesson points at the bar in the HUD, so it raises the bar over the overlay and lifts no
  // cards.
  if (type == TutorialType::Streak) {
    hud.SetStreakTutorialOverlay(true);
    overlay.SetBubbleAlignment();
    root.ShowLesson(kBubbleForStreak, "Streaks give you extra moves!");
    return;
  }
  root.ShowLesson(kBubbleForCards, TutorialText(type));
  After(kLiftDelay, [this] { liftTutorialCards(true); });
}

void CardMatch_LevelMaster::closeTutorialOverlay() {
  // Runs for either kind of lesson; undoing the part that was not used does no harm, as the list
  // of lifted cards is then empty.
  root.Hud().SetStreakTutorialOverlay(false);
  liftTutorialCards(false);
}

// Lifts above the overlay the face-up cards that the level's tutorial is about.
void CardMatch_LevelMaster::liftTutorialCards(bool lift) {
  if (!lift) {
    // The list is emptied as it is read, so a second call finds nothing to lower. A card may have
    // lost its view since it was lifted, hence FindView.
    for (const int id : std::exchange(_tutorialLifted, {})) {
      if (CardView* view = table->FindView(id)) view->setAdditiveSort(0, CardLayer::Default);
    }
    return;
  }
  // The lift comes a second after the lesson opens. If the player has closed it by then, lifting
  // would leave cards raised with no closing event to lower them.
  if (!root.IsLessonHeld() || !_source.authored) return;
  const auto type = static_cast<TutorialType>(_source.authored->tutorial);
  for (const int id : game->Board()) {
    const Card& card = game->At(id);
    // A face-down card does not show its special tile, so it would explain nothing.
    if (!card.faceUp) continue;
    const bool shown = (type == TutorialType::Increase && card.special == SpecialTile::Increase) ||
                       (type == TutorialType::Decrease && card.special == SpecialTile::Decrease) ||
                       (type == TutorialType::Random && card.special == SpecialTile::Random) ||
                       (type == TutorialType::Curtain && card.CurtainClosed());
    if (!shown) continue;
    table->ViewOf(id).setAdditiveSort(kTutorialLift, CardLayer::Front);
    _tutorialLifted.push_back(id);
  }
}

void CardMatch_LevelMaster::setTutorialText() {
  if (!context.IsTutorialLevel()) {
    tutorialLabel->SetActive(false);
    return;
  }
  tutorialLabel->SetActive(true);
  const char* caption = context.IsTutorialBoard(0)   ? "Match Tiles by Color"
                        : context.IsTutorialBoard(1) ? "Match Tiles by Number"
                                                     : "Take a Tile from the Pot";
  if (context.IsTutorialBoard(2)) game->tutorialPot = false;
  tutorialLabel->SetText(caption);
  // Only x is animated: the caption starts far to the left at -3000 and slides to 0 in one second,
  // at its own height.
  const Vec2 rest = tutorialLabel->Position();
  tutorialLabel->SetPosition({-3000, rest.y});
  Animate(*tutorialLabel).MoveXTo(0, 1).SetEase(Ease::OutQuad);
}

void CardMatch_LevelMaster::showTutorialHand(int id) {
  // A negative id stands for the pot.
  const Vec2 at = id >= 0 ? table->GlobalPositionOf(id) : table->PotGlobalPosition();
  _hand->ShowTap(at + kHandOffset);
}

// The hand's step after a move on the tutorial level.
void CardMatch_LevelMaster::setHandUI(bool fromPot) {
  if (!context.IsTutorialLevel()) return;
  // After a draw the hand moves on to the last card of the board while the pot step is active, and
  // otherwise goes away; the caption goes in both cases.
  if (fromPot) {
    if (game->tutorialPot && !game->Board().empty()) {
      showTutorialHand(game->Board().back());
    } else {
      _hand->Hide();
    }
    tutorialLabel->SetActive(false);
    return;
  }
  if (context.IsTutorialBoard(2) && !game->tutorialPot) return;
  game->tutorialPot = false;
  if (context.IsTutorialBoard(0) || context.IsTutorialBoard(1)) {
    _handStep = positionHand();
  } else {
    _hand->Hide();
  }
}

// Runs after the move, so that the card it locks around is one left on the board.
Task<> CardMatch_LevelMaster::positionHand() {
  co_await WaitSeconds(kHandStepDelay);
  // The move may have taken the last card, and front() needs one.
  if (game->Board().empty()) {
    _hand->Hide();
    co_return;
  }
  // The card left unlocked and the card under the hand must be the same, the first of the board.
  game->LockAllButFirst();
  showTutorialHand(game->Board().front());
}

void CardMatch_LevelMaster::animateMatching(float seconds) {
  const std::vector<int> matching = getActiveMatching();
  for (const int id : matching) {
    table->ViewOf(id).PulseIdle(seconds);
  }
  // The next card of the pot is suggested only when the board offers no match.
  if (matching.empty() && !game->Pot().empty()) {
    if (CardView* next = table->FindView(game->Pot().front())) next->PulseIdle(seconds);
  }
}

void CardMatch_LevelMaster::shakeMatching() {
  for (const int id : getActiveMatching()) {
    table->ViewOf(id).PlayAnimation("card_blocked");
  }
}

void CardMatch_LevelMaster::cancelAllIdleAnims() {
  for (const int id : game->Board()) {
    if (game->At(id).active && game->Matches(id)) table->ViewOf(id).CancelIdle();
  }
  // The pot's card is calmed whether or not the board has a match now, since its pulse may date
  // from a moment when there was none.
  if (game->Pot().empty()) return;
  if (CardView* next = table->FindView(game->Pot().front())) next->CancelIdle();
}

// The pot's help on the first levels: how the player could match instead of drawing.
bool CardMatch_LevelMaster::changeTutorialHelp() {
  const std::vector<int> matching = getActiveMatching();
  if (matching.empty()) {
    tutorialLabel2->SetText("");
    return false;
  }
  // Reached only when some card matches, and expects a card on the pile.
  const Card& top = game->At(*game->PileTop());
  bool number = false, color = false;
  for (const int id : matching) {
    // The flags gather over all the matches: one card of the same number and another of the same
    // colour give "You can match by number/color!".
    number |= game->At(id).face.number == top.face.number;
    color |= game->At(id).face.color == top.face.color;
    table->ViewOf(id).PulseIdle(kHelpPulseSeconds);
  }
  std::string text = "You can match by ";
  if (number) text += "number";
  if (color) text += number ? "/color" : "color";
  if (top.joker) text += "number/color";
  tutorialLabel2->SetText(text + "!");
  return true;
}

}  // namespace mm::card_solitaire
