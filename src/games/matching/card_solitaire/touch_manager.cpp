/*
 * Turns touches into moves: a touch goes through checkRaycast, which hands a playable card to
 * pressCard and the pot to pressPot. Both take an input hold and start a coroutine that carries
 * out the move after a wait and releases the hold. The space key enters at the same two methods,
 * and Update fires the idle hint.
 */
#include "games/matching/card_solitaire/touch_manager.h"

#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "games/common/swipe_handler.h"
#include "games/common/test_keys.h"
#include "games/matching/card_solitaire/level_master.h"
#include "games/matching/card_solitaire/sound_manager.h"
#include "games/matching/card_solitaire/views/card_view.h"
#include "games/matching/card_solitaire/views/table_view.h"
#include "home/audio/haptics_manager.h"
#include "hosting/flow/platform_games.h"

namespace mm::card_solitaire {
namespace {

// As long as the card_push clip, so the push has played out before the card leaves.
constexpr float kBoardTakeSeconds = 0.2f;
constexpr float kPotTakeSeconds = 0.5f;
constexpr int kPotHelpUpToLevel = 5;
constexpr int kIdleHintsBelowLevel = 10;

}  // namespace

void CardMatch_TouchManager::OnCreate() {
  _swipes = levelMaster.Add<SwipeHandler>();
  _swipes->OnSwipeStarted.Subscribe(*this, [this](Vec2 point) {
    timePassed = 0;
    if (levelMaster.InputUsable()) checkRaycast(point);
  });
  _swipes->OnSwipe.Subscribe(*this, [this](Vec2) { timePassed = 0; });
  ListenToTestKeys(*this, [this](Key key) { OnTestKey(key); });
}

// Time adds up only while input is usable, and a touch or swipe sets it back to zero. With
// idleCheckTime at 2 the hint comes after every two quiet seconds, on levels 1 to 9.
void CardMatch_TouchManager::Update() {
  if (!levelMaster.InputUsable()) return;
  timePassed += Time().delta;
  if (timePassed < idleCheckTime) return;
  timePassed = 0;
  const int level = levelMaster.context.levelNumber;
  if (idleAnimPlaying && level >= 1 && level < kIdleHintsBelowLevel) {
    levelMaster.animateMatching(idleCheckTime);
  }
}

// Space plays the first playable card, or draws.
void CardMatch_TouchManager::OnTestKey(Key key) {
  if (key != Key::Space || !levelMaster.InputUsable()) return;
  const std::vector<int> playable = levelMaster.getActiveMatching();
  if (playable.empty()) return pressPot();
  pressCard(playable.front());
}

void CardMatch_TouchManager::checkRaycast(Vec2 point) {
  TableView& table = *levelMaster.table;
  // The pot is tested first, so a point within its clicker never reaches a card there.
  if (table.PotAt(point)) {
    levelMaster.cancelAllIdleAnims();
    Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
    const BoardContext& context = levelMaster.context;
    if (!idleAnimPlaying || context.IsTutorialBoard(0) || context.IsTutorialBoard(1)) return;
    if (!reserveHelp()) pressPot();
    return;
  }
  const std::optional<int> id = table.CardAt(point);
  if (!id) return;
  levelMaster.cancelAllIdleAnims();
  const Solitaire& game = *levelMaster.game;
  const Card& card = game.At(*id);
  if (!card.active || card.place != Place::Board) return;
  if (card.special != SpecialTile::None && levelMaster.SpecialChangePending()) return;
  levelMaster.showHelp(false);
  // A card that fails CanTap is passed over in silence; one that passes but doesn't match gets the
  // sound and the shake.
  if (!game.CanTap(*id)) return;
  if (!game.Matches(*id)) {
    Get<CardMatch_SoundManager>().PlayInvalidTapSFX();
    table.ViewOf(*id).PlayAnimation("card_blocked");
    return;
  }
  pressCard(*id);
}

// True means the help took the tap, and checkRaycast then draws no card.
bool CardMatch_TouchManager::reserveHelp() {
  if (levelMaster.root.Host().GetCurrentGameLevel() > kPotHelpUpToLevel) return false;
  levelMaster.showHelp(true);
  return levelMaster.changeTutorialHelp();
}

void CardMatch_TouchManager::pressCard(int id) {
  CardMatch_SoundManager& sounds = Get<CardMatch_SoundManager>();
  sounds.PlayTileMiscSFX(CardMatch_SoundManager::TileMisc::Tap);
  levelMaster.table->ViewOf(id).PlayAnimation("card_push");
  sounds.PlayTapSFX();
  levelMaster.game->Press(id);
  _taking = levelMaster.root.Holds().Take(InputHolds::Reach::Everything);
  takeBoardCard(id);
}

Task<> CardMatch_TouchManager::takeBoardCard(int id) {
  co_await WaitSeconds(kBoardTakeSeconds);
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  // Released ahead of the check below, so a level that ended during the wait doesn't leave input
  // held.
  _taking.Release();
  if (levelMaster.root.Lifecycle().HasEnded()) co_return;
  levelMaster.PlayBoardCard(id);
}

void CardMatch_TouchManager::pressPot() {
  if (levelMaster.game->Pot().empty() || levelMaster.game->tutorialPot) return;
  _taking = levelMaster.root.Holds().Take(InputHolds::Reach::Everything);
  waitGetPot();
}

Task<> CardMatch_TouchManager::waitGetPot() {
  co_await WaitFrames();
  // Has to come before TakePotCard, so that it works on the table as it stood before the draw.
  levelMaster.shakeMatching();
  Get<CardMatch_SoundManager>().PlayMiscSFX(CardMatch_SoundManager::Misc::PotCard);
  levelMaster.TakePotCard();
  co_await WaitSeconds(kPotTakeSeconds);
  // The half second equals the table's flight from pot to pile, so input comes back about when the
  // card lands.
  _taking.Release();
}

}  // namespace mm::card_solitaire
