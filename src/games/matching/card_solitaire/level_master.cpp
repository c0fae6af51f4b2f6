/*
 * Runs one level of the card solitaire, board after board. setupLevel picks a board, deals it into
 * fresh rules and a fresh table, and starts two timed routines: waitAlign brings the cards in and
 * waitCalc opens the input. A move goes to the rules first, then its special changes are shown,
 * and waitSuccess puts off the win or loss check until the movement is over. finishLevel reports
 * the end through the lifecycle, and Revive leads back to the same check after a play-on. Separate
 * holds keep input off during a deal, a run-out bomb and a play-on.
 */
#include "games/matching/card_solitaire/level_master.h"

#include <fmt/format.h>

#include "engine/scene/display.h"
#include "engine/text/text.h"
#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "games/common/tutorial_hand.h"
#include "games/matching/card_solitaire/sound_manager.h"
#include "games/matching/card_solitaire/touch_manager.h"
#include "games/matching/card_solitaire/views/card_view.h"
#include "games/matching/card_solitaire/views/table_view.h"
#include "home/audio/haptics_manager.h"
#include "hosting/flow/platform_games.h"
#include "hosting/game_order.h"
#include "hosting/hud/games_hud_manager.h"
#include "kit/kit.h"

namespace mm::card_solitaire {
namespace {

constexpr int kStreakFromLevel = 10;
constexpr float kFirstBoardWait = 1.0f;
constexpr float kInputWait = 0.7f;
constexpr float kSpecialFaceDelay = 0.4f;
constexpr float kPotSettleDelay = 0.5f;
constexpr float kCaptionY = 260;
// The captions and the streak bonus show over every card.
constexpr int kAboveCardsOrder = 950;

}  // namespace

// The HUD's streak bar as the rules feed it.
class CardMatch_LevelMaster::HudStreak : public StreakBar {
 public:
  explicit HudStreak(GamesHUDManager& hud) : _hud(hud) {}
  bool Increase(int color) override { return _hud.IncreaseStreakBar(color); }
  void Decrease() override { _hud.DecreaseStreakBar(); }
  void Reset() override { _hud.ResetStreakBar(); }

 private:
  GamesHUDManager& _hud;
};

CardMatch_LevelMaster::CardMatch_LevelMaster(GameRoot& root, LevelSource source)
    : root(root), _lifecycle(root.Lifecycle()), _source(std::move(source)) {}

void CardMatch_LevelMaster::Build() {
  _lifecycle.Attach(*this);
  Stretch();
  tutorialLabel = kit::Label(*this, "", kit::TitleText(60));
  tutorialLabel2 = kit::Label(*this, "", kit::GoldText(48));
  streakBonus = kit::Picture(*this, "card_solitaire/streak_fill", {.active = false});
  for (Node* above :
       std::initializer_list<Node*>{tutorialLabel.Get(), tutorialLabel2.Get(), streakBonus.Get()}) {
    above->SetSortOrder(game_order::Board(kAboveCardsOrder));
  }
  _hand = Add<TutorialHand>();
  touchManager = Make<CardMatch_TouchManager>(*this);
  // Made before OnCreate deals the first board, as each Solitaire gets a plain pointer to it and
  // the same bar serves every board of the level.
  _streak = std::make_unique<HudStreak>(root.Hud());
}

void CardMatch_LevelMaster::OnCreate() {
  GamesHUDManager& hud = root.Hud();
  hud.OnStreakFillCompleted.Subscribe(*this, &CardMatch_LevelMaster::startStreakBonus);
  Display().Resized.Subscribe(*this, [this] { Align(); });
  setupLevel(root.Host().GetCurrentGameLevel());
}

// Steps through an authored level: the main board first, then boardsWithin in order. With two
// inner boards, the first call gives board 0 and sets levelWithinCount to 2; the next takes index
// 2 - 2 = 0 as board 1, and the third index 2 - 1 = 1 as board 2, leaving 0. A further call would
// start again at the main board.
void CardMatch_LevelMaster::ChooseBoard() {
  const SolitaireLevel* level = _source.authored ? &*_source.authored : nullptr;
  if (levelWithinCount > 0 && level) {
    const int count = static_cast<int>(level->boardsWithin.size());
    const int index = count - levelWithinCount;
    context.boardNumber = index + 1;
    _board = level->boardsWithin[index];
    --levelWithinCount;
  } else if (level) {
    context.boardNumber = 0;
    _board = level->board;
    levelWithinCount = static_cast<int>(level->boardsWithin.size());
  } else {
    context.boardNumber = 0;
    // A pooled layout brings no parameters of its own, so only the reserve is rolled here, and
    // there are no inner boards.
    _board = BoardParameters{.reserveCardAmount = Rng().Range(5, 11)};
    levelWithinCount = 0;
  }
}

void CardMatch_LevelMaster::setupLevel(int platformLevel) {
  // The routines of the last board read the table and the rules, so they stop before either is
  // replaced.
  _align.Stop();
  _calc.Stop();
  _handStep.Stop();
  if (table) table->Destroy();
  // Lets a waitSuccess still pending from the last board see that its board is gone.
  ++_boardSerial;
  // The context is rebuilt whole, so this must come before ChooseBoard, which writes the board
  // number into it, and before the tutorial question below.
  context = {.levelNumber = platformLevel - 1,
             .platformLevel = platformLevel,
             .authoredCount = _source.authoredCount};
  ChooseBoard();
  root.Host().SetTutorialLevel(context.IsTutorialLevel());

  streakBonus->SetActive(false);
  // Makes the first setGoalNum of this board set the HUD's goal up anew instead of updating the
  // old one.
  goalSet = false;
  showHelp(false);
  platformLevelNumber = platformLevel;
  _specialLockUntil = 0;
  // Held until waitCalc finishes, or until waitTouchEnable if the end cuts the deal short.
  _dealHold = root.Holds().Take(InputHolds::Reach::Everything);
  activateTutorialOverlay(platformLevel);

  const SolitaireLevel* level = _source.authored ? &*_source.authored : nullptr;
  const CardLayout* layout = level ? (level->layout ? &*level->layout : nullptr)
                                   : (_source.pooled ? &*_source.pooled : nullptr);
  const BuildInput input{.context = context, .params = *_board, .level = level, .layout = layout};
  game = std::make_unique<Solitaire>(DealBoard(input, Rng()), context, Rng(), _streak.get());
  // Set before Align below, which asks for a board area that depends on it.
  game->streakActive = platformLevel >= kStreakFromLevel;
  table = Add<TableView>(*game);
  table->BombExploded.Subscribe(*this, [this] {
    if (game->ExplodedBomb()) finishLevel(false, FailMode::Bomb);
  });
  // The table was added after the captions, so they are brought in front of it again.
  tutorialLabel->BringToFront();
  tutorialLabel2->BringToFront();
  Align();

  _align = waitAlign();
  _calc = waitCalc();
  _lifecycle.Start();
}

void CardMatch_LevelMaster::Align() {
  if (!table) return;
  const Rect area = root.BoardArea(game && game->streakActive);
  table->Align(area);
  root.Hud().SetCardTargetPosition(table->BonusGlobalPosition());
  tutorialLabel->SetGlobalPosition({0, area.min.y + kCaptionY + 60});
  tutorialLabel2->SetGlobalPosition({0, area.min.y + kCaptionY});
}

Task<> CardMatch_LevelMaster::waitAlign() {
  // Boards 1 and 2 of the tutorial follow on quickly: no frame is waited for here, and the waits
  // below are shorter.
  if (!context.IsTutorialBoard(1) && !context.IsTutorialBoard(2)) co_await WaitFrames();
  // The board deals in from below: every card rises to its place.
  for (const int id : game->Board()) {
    // The delay repeats every twenty ids, from 0 to 0.19 seconds (card 45 waits 0.05), so a large
    // board comes in as fast as a small one.
    if (table->HasView(id)) kit::PopIn(table->ViewOf(id), 0.01f * static_cast<float>(id % 20));
  }
  const bool quick = context.IsTutorialBoard(1) || context.IsTutorialBoard(2);
  co_await WaitSeconds(quick ? 0.4f : 1.6f);
  if (!context.IsTutorialLevel() || game->Board().empty()) co_return;
  showTutorialHand(context.IsTutorialBoard(2) ? -1 : game->Board().back());
}

Task<> CardMatch_LevelMaster::waitCalc() {
  co_await WaitFrames();
  setGoalNum(game->GoalCount());
  const bool quick = context.IsTutorialBoard(1) || context.IsTutorialBoard(2);
  co_await WaitSeconds(quick ? 0 : kFirstBoardWait);
  setTutorialText();
  // Input opens about 1.7 seconds after the deal, or 0.7 on the quick boards, just after waitAlign
  // has reached the tutorial hand at 1.6 or 0.4.
  co_await WaitSeconds(kInputWait);
  _dealHold.Release();
}

void CardMatch_LevelMaster::setGoalNum(int count) {
  if (!std::exchange(goalSet, true)) {
    root.Hud().SetData({{.count = count, .icon = "card_solitaire/goal"}}, 0, GAME_ID,
                       platformLevelNumber, true);
    return;
  }
  root.Hud().UpdateGoal(0, count, true, false);
}

bool CardMatch_LevelMaster::InputUsable() const { return game && _lifecycle.AcceptsInput(); }

bool CardMatch_LevelMaster::SpecialChangePending() const {
  return static_cast<float>(Time().now) < _specialLockUntil;
}

void CardMatch_LevelMaster::PlayBoardCard(int id) {
  // Read before Play changes the card's state in the rules; the result is checked once this flight
  // is over.
  const float flight = table->FlightSeconds(id);
  const SpecialChanges changes = game->Play(id);
  ShowSpecialChanges(changes);
  HoldForBomb();
  After(0.2f, [this] { Get<CardMatch_SoundManager>().PlayPlacedSFX(); });
  setHandUI(false);
  waitSuccess(flight);
}

void CardMatch_LevelMaster::TakePotCard() {
  SpecialChanges changes;
  // A draw that the rules refuse ends here, with no sound, hand step or check.
  if (_lifecycle.HasEnded() || !game->DrawFromPot(&changes)) return;
  ShowSpecialChanges(changes);
  HoldForBomb();
  setHandUI(true);
  waitSuccess(kPotSettleDelay);
}

// A bomb that ran out keeps the player off the board until it bursts.
void CardMatch_LevelMaster::HoldForBomb() {
  // Called after every move, so a hold already taken is kept. Revive releases it.
  if (game->ExplodedBomb() && !_bombHold.IsHeld()) _bombHold = root.Holds().Take();
}

void CardMatch_LevelMaster::ShowSpecialChanges(const SpecialChanges& changes) {
  if (!changes.Any()) return;
  // The same delay times the new faces and the lock. A change at 12.0 locks until 12.4, so a check
  // whose flight ends at 12.3 waits another 0.1 seconds.
  _specialLockUntil = static_cast<float>(Time().now) + kSpecialFaceDelay;
  for (const int id : changes.cards) {
    const SpecialTile kind = game->At(id).special;
    const char* clip = kind == SpecialTile::Increase   ? "card_up_action"
                       : kind == SpecialTile::Decrease ? "card_down_action"
                                                       : "card_random_action";
    table->ViewOf(id).DelayFace(kSpecialFaceDelay, clip);
  }
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::HEAVY);
  CardMatch_SoundManager& sounds = Get<CardMatch_SoundManager>();
  if (changes.decrease) sounds.PlaySpecialTileSFX(0);
  if (changes.increase) sounds.PlaySpecialTileSFX(1);
  if (changes.random) sounds.PlaySpecialTileSFX(2);
}

Task<> CardMatch_LevelMaster::waitSuccess(float seconds) {
  // Remembered because setupLevel may deal another board during the waits below.
  const int board = _boardSerial;
  co_await WaitSeconds(seconds);
  co_await WaitUntil([this] { return static_cast<float>(Time().now) >= _specialLockUntil; });
  // A check of a board that is gone has nothing to settle.
  if (board == _boardSerial) checkSuccess();
}

void CardMatch_LevelMaster::checkSuccess() {
  if (_lifecycle.HasEnded()) return;
  setGoalNum(game->GoalCount());
  // A bomb that went off ends the level when it bursts.
  if (game->ExplodedBomb()) return;
  switch (game->Settle()) {
    case Outcome::Won:
      return finishLevel(true, FailMode::OutOfMoves);
    case Outcome::Lost:
      // A loss is not declared while the streak bonus is animating; a win is not held back by it.
      if (!streakAnimating) finishLevel(false, FailMode::OutOfMoves);
      return;
    case Outcome::Playing:
      return;
  }
}

void CardMatch_LevelMaster::finishLevel(bool success, FailMode failMode) {
  // The end can be reported by a burst bomb as well as by a check, and a report that the lifecycle
  // turns down changes nothing on the board.
  if (!_lifecycle.Finish({.isSuccess = success, .failMode = failMode})) return;
  // Faces still to change are shown now, so that nothing waits on through a play-on.
  _specialLockUntil = 0;
  for (const int id : game->Board()) {
    table->ViewOf(id).ShowFaceNow();
  }
  ClearAfterEnd();
}

void CardMatch_LevelMaster::ClearAfterEnd() {
  // Only slides the caption off to the side; Align puts it back at x 0 for the next board.
  Animate(*tutorialLabel).MoveXTo(3000, 0.3f);
  streakBonus->SetActive(false);
  _hand->Hide();
}

// levelNumber is one below the platform level, so adding 1 sets up the same level again, and
// ChooseBoard moves on to its next board.
void CardMatch_LevelMaster::PlayNextBoard() { setupLevel(context.levelNumber + 1); }

// The deal of a board that has ended sets nothing up behind the end.
void CardMatch_LevelMaster::BeforeEndHeard() {
  _align.Stop();
  // Stopped before its last step, waitCalc leaves the deal's hold in place, so the board stays
  // shut after the end.
  _calc.Stop();
}

void CardMatch_LevelMaster::Revive(FailMode failMode) {
  // The rules take the play-on first; input stays held for another half second, after which
  // waitTouchEnable settles the board.
  game->PlayOn(failMode);
  _bombHold.Release();
  _playOnHold = root.Holds().Take(InputHolds::Reach::Everything);
  if (failMode != FailMode::Bomb && failMode != FailMode::Curtain) {
    Get<CardMatch_SoundManager>().PlayMiscSFX(CardMatch_SoundManager::Misc::PlayOn);
  }
  waitTouchEnable();
}

Task<> CardMatch_LevelMaster::waitTouchEnable() {
  co_await WaitSeconds(0.5f);
  // A deal that the end cut short gives its hold back here too.
  _dealHold.Release();
  _playOnHold.Release();
  // The board may be as stuck as it was: it is settled again.
  checkSuccess();
}

void CardMatch_LevelMaster::showHelp(bool show) { tutorialLabel2->SetActive(show); }

}  // namespace mm::card_solitaire
