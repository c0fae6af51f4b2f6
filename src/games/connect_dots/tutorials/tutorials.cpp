/*
 * Runs two kinds of lesson over the board. A guided lesson stays in _guided from Start until
 * OnChainCommitted, and meanwhile Allows and AcceptsRelease restrict the chain. A spotlight lesson
 * only waits, shows an overlay and raises its subject. Both share the overlay and the raised
 * layer, which DeactiveTutorial clears when the overlay reports that it has closed.
 */
#include "games/connect_dots/tutorials/tutorials.h"

#include "games/common/game_root.h"
#include "games/common/spotlight.h"
#include "games/common/tutorial_hand.h"
#include "games/connect_dots/specials/charges.h"
#include "games/connect_dots/top_bar.h"
#include "games/connect_dots/tutorials/square_coach.h"
#include "games/connect_dots/views/board_view.h"
#include "games/connect_dots/views/charge_view.h"
#include "games/connect_dots/views/dot_view.h"
#include "games/connect_dots/views/tile_art.h"
#include "hosting/features/tutorial_overlay.h"
#include "hosting/flow/platform_games.h"
#include "hosting/hud/games_hud_manager.h"
#include "platform/preferences.h"

namespace mm::connect_dots {
namespace {

using Step = GuidedLesson::Step;
using Subject = SpotlightLesson::Subject;

// The host keeps its boosters off up to this level.
constexpr int kLastTutorialLevel = 2;
constexpr float kHandDelay = 0.5f;
constexpr float kHandStepSeconds = 0.3f;

}  // namespace

void Tutorials::OnCreate() {
  Node& stage = *_level.view->Parent();
  _raised = stage.Add<Spotlight>();
  HandTutorial = stage.Add<TutorialHand>();
  _level.root.Tutorial().OnTutorialClose.Subscribe(*this, &Tutorials::DeactiveTutorial);
}

void Tutorials::Start(int gameLevel) {
  const bool isTutorialLevel = gameLevel <= kLastTutorialLevel;
  _level.root.Host().SetTutorialLevel(isTutorialLevel);
  if (isTutorialLevel) Prefs().SetInt("DuvireDizo_tut_square", 0);
  _level.root.Tutorial().CloseTutorialBubble();

  // Lessons go by the place in the list of levels, which levelNumber counts from 0, and not by the
  // player's level used above.
  const int listLevel = _level.levelNumber + 1;
  _guided = GuidedLessonOf(listLevel);
  if (_guided) {
    // Taken at once, although the overlay appears only after kLessonDelay.
    _guidedBoosters = _level.root.Holds().Take(InputHolds::Reach::Boosters);
    _opening = RunGuidedLesson();
  }
  if (const std::optional<SpotlightLesson> lesson = SpotlightLessonOf(listLevel)) {
    // Arms the rainbow lesson, which then waits for the first box to open.
    isMultiColorTutorial = lesson->subject == Subject::GiftBox;
    RunSpotlight(*lesson);
  }
}

Task<> Tutorials::RunGuidedLesson() {
  co_await WaitSeconds(kLessonDelay);
  ShowOverlay(_guided->text, _guided->bubbleRow, _guided->bubbleLift, true);
  for (const Dot* dot : _level.board.AllDots()) {
    if (_guided->IsRaised(dot->location_on_map)) _raised->Lift(ViewOf(*dot));
  }
  if (_guided->tutorial_step == Step::Level1) _level.root.Hud().SetGoalTutorialOverlay(true);
  _handStart = animate_tutorial_hand_level(0);
}

Task<> Tutorials::animate_tutorial_hand_level(float delay) {
  co_await WaitSeconds(delay + kHandDelay);
  std::vector<Vec2> route;
  // The route is worked out after the wait, from where the dots are at that moment. A retry delay
  // of 1 makes that wait 1.5 seconds.
  for (const Dot* dot : _level.board.DotsAt(_guided->handPath)) {
    route.push_back(_level.view->GlobalPositionOf(dot->location_on_map));
  }
  HandTutorial->ShowDrag(route, kHandStepSeconds, Ease::Linear);
}

void Tutorials::OnDragStarted() {
  if (IsGuiding()) _level.root.Tutorial().CloseTutorialOverlay();
}

bool Tutorials::Allows(const Dot& dot) const {
  return !_guided || _guided->Allows(_level.chain, dot.location_on_map);
}

void Tutorials::HideHand() {
  // A hand still waiting to start would otherwise appear after this call.
  _handStart.Stop();
  HandTutorial->Hide();
}

bool Tutorials::AcceptsRelease() const { return !_guided || _guided->IsMetBy(_level.chain); }

void Tutorials::RepeatLesson() {
  // Each of these means that the hand is showing or on its way, so a refused chain does not start
  // a second one.
  if (!_guided || _opening.IsRunning() || _handStart.IsRunning() || HandTutorial->IsShown()) return;
  _handStart = animate_tutorial_hand_level(_guided->retryDelay);
}

// Nothing of the lesson may come back once its chain has been made, however early that was.
void Tutorials::OnChainCommitted() {
  if (!_guided) return;
  // SquareCoach keeps its hints off while a lesson guides the player; the lessons on squares turn
  // them on again.
  if (_guided->tutorial_step == Step::Level2 || _guided->tutorial_step == Step::BigSquare) {
    _level.coach->AllowHints();
  }
  // The opening and the hand read _guided after their waits, so both must be stopped within this
  // same call.
  _guided.reset();
  _guidedBoosters.Release();
  _opening.Stop();
  HideHand();
  _level.root.Tutorial().CloseTutorialOverlay();
}

void Tutorials::OnMulticolorPicked() {
  // Called for each box that opens; clearing the flag lets the lesson run just once.
  if (std::exchange(isMultiColorTutorial, false)) RunSpotlight(MulticolorLesson());
}

// The lesson is taken by value, because the caller's own is gone before the wait ends.
Task<> Tutorials::RunSpotlight(SpotlightLesson lesson) {
  co_await WaitSeconds(lesson.delay);
  if (_level.level_complete()) co_return;
  ShowOverlay(lesson.text, lesson.bubbleRow, lesson.bubbleLift, false);
  RaiseSubject(lesson.subject);
}

void Tutorials::RaiseSubject(Subject subject) {
  switch (subject) {
    case Subject::Camera:
      return RaiseTiles(EnumTileType::Camera);
    case Subject::Multicolor:
      return RaiseTiles(EnumTileType::Multicolor);
    case Subject::Pinata:
      return RaiseTiles(EnumTileType::Pinata);
    case Subject::GiftBox:
      // Raises one box as the example, where RaiseTiles would raise all of a type.
      if (!_level.board.GiftList.empty()) _raised->Lift(ViewOf(*_level.board.GiftList.front()));
      return;
    case Subject::Charge:
      if (_level.charges->All().empty()) return;
      DuvireDizo_Charge& charge = *_level.charges->All().front();
      if (charge.TileScale) _raised->Lift(*charge.TileScale);
      charge.PutOnTop();
      // Kept apart from _guidedBoosters: this hold ends when the overlay closes, the other when
      // the chain is made.
      _lessonBoosters = _level.root.Holds().Take(InputHolds::Reach::Boosters);
      return;
  }
}

void Tutorials::RaiseTiles(EnumTileType type) {
  for (const Cell cell : _level.board.AllCells()) {
    const Dot* tile = _level.board.TileAt(cell);
    if (tile && tile->OwnType() == type) _raised->Lift(ViewOf(*tile));
  }
  // The HUD's goals are brought forward only if the level asks for this type.
  if (_level.topBar->GoalTile(type)) _level.root.Hud().SetGoalTutorialOverlay(true);
}

void Tutorials::ShowOverlay(const std::string& text, int bubbleRow, float bubbleLift,
                            bool passesInput) {
  const BoardView& view = *_level.view;
  const Vec2 bubble =
      view.ToGlobal(view.PositionOf({0, bubbleRow}) + Vec2(0, bubbleLift * kWorldUnit));
  TutorialOverlay& overlay = _level.root.Tutorial();
  overlay.SetPassesInput(passesInput);
  overlay.Show(TutorialOverlay::kAtPosition, text, bubble);
  overlay.PlaceCloseButtonBelow(view.GlobalBottom());
}

// Undoes what either kind of lesson raised. It leaves _guided alone, so a guided lesson goes on
// restricting chains after its overlay has closed.
void Tutorials::DeactiveTutorial() {
  _lessonBoosters.Release();
  _level.root.Hud().SetGoalTutorialOverlay(false);
  _raised->Clear();
  _level.charges->ResetToOriginalSettings();
}

}  // namespace mm::connect_dots
