/*
 * Shows the face-off screen of a battle, both before a round and after it. SetScreenData fills in
 * the two sides and then either plays the start clip, for a round not yet played, or runs the
 * sequence for its result. Before a round, AnimateOutRoundStartTransition waits out the countdown,
 * fades the screen and raises StartRoundAnimationFinished. After a round, ResultsAnimationFinished
 * follows the fade, which comes by itself except after a won battle, where the collect button
 * starts it. Destroying the screen is left to HideAndDestroy.
 */
#include "social/battles/controls/battle_status_prefab.h"

#include <algorithm>

#include "cards/play_deck/card_art.h"
#include "core/data/data_manager.h"
#include "engine/text/utf8.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/timers/count_down_timer.h"
#include "home/widgets/badge_with_flag.h"
#include "hosting/flow/running_battle.h"
#include "hosting/flow/wexa_main.h"
#include "kit/kit.h"
#include "social/screen/friends_zone_screen_manager.h"
#include "social/screen/friends_zone_sound_manager.h"

namespace mm {
namespace {

constexpr Vec2 kCenter{0, 0};
// The heights below are for a 9:16 screen, whose half height is this; other screens spread them.
constexpr float kDesignHalfHeight = 960;
// These bounds keep the heights from collapsing on a short screen or drifting far apart on a tall
// one.
constexpr float kLeastSpread = 0.75f;
constexpr float kMostSpread = 1.3f;
constexpr float kRoundY = 700;
constexpr float kGameTitleY = 490;
// As far below the badges as the round is above them, so that neither end of the screen stands
// empty.
constexpr float kPrizeY = -690;
constexpr float kSideX = 260;
constexpr float kSideY = 40;
constexpr float kBadgeScale = 1.7f;
// Under the won prize, with the face-off rather than the screen's foot, so that a tall screen
// does not set it apart from what it collects.
constexpr float kCollectBelowCenter = 690;
constexpr float kBadgeMoveSeconds = 0.5f;
constexpr Color kWinGlow{0, 1, 0, 1};
constexpr Color kLoseGlow{1, 0, 0, 1};

std::string RoundText(const RunningBattle& battle) {
  return "Round " + std::to_string(battle.currentRound);
}

}  // namespace

void BattleStatusPrefab::Build() {
  Stretch();
  const float halfHeight = Display().CanvasSize().y / 2;
  // A half height of 1200 gives 1.25 and puts the round plate at 875 instead of 700; one of 1440
  // would give 1.5 and is held at 1.3.
  _spread = std::clamp(halfHeight / kDesignHalfHeight, kLeastSpread, kMostSpread);
  kit::NightBackdrop(*this);
  kit::Rays(*this, kit::Pink.top.WithAlpha(0.35f), {.at = {0, 120}, .width = 1700});
  _center = kit::Group(*this, {.at = kCenter});
  // The opponent, titles and prize hang on the face-off, while the player's side hangs directly on
  // the centre. The win clip can thus fade the face-off out and leave the player's badge visible.
  _faceOff = kit::Group(*_center);
  _roundText = kit::TitlePlate(*_faceOff, "Round 1", kit::Pink, {.at = {0, kRoundY * _spread}});
  const Vec2 title{0, kGameTitleY * _spread};
  // Game 8 only fills the place until SetScreenData sets the sprites of the battle's own game.
  _gameTitleMask =
      kit::Picture(*_faceOff, GameTitleSprite(8) + "_mask", {.at = title, .width = 640});
  _gameTitle = kit::Picture(*_faceOff, GameTitleSprite(8), {.at = title, .width = 600});
  kit::Label(*_faceOff, "VS", kit::GoldText(120), {.at = {0, 20}});
  BuildPlayerSide();
  BuildOpponentSide();
  Node& prize = kit::Panel(*_faceOff, kit::Surface::Dark,
                           {.at = {0, kPrizeY * _spread}, .width = 520, .height = 150});
  Row& prizeRow = kit::RowOf(prize, 16);
  kit::Picture(prizeRow, "icons/disco_ball", {.width = 100});
  _prizeText = kit::Label(prizeRow, "0", kit::GoldText(84));
  BuildWinner();
  DefineClips();
}

void BattleStatusPrefab::BuildPlayerSide() {
  // Kept out of the face-off, because EndBattle moves this whole group into the winner view.
  _playerSide = kit::Group(*_center, {.at = {-kSideX, kSideY}});
  _playerGlow = kit::Glow(*_playerSide, kWinGlow, {.width = 420});
  _playerBadge = Placed(_playerSide->Add<BadgeWithFlag>(), {.scale = kBadgeScale});
  _playerBadge->SetIgnoresInput(true);
  _playerName = kit::Label(*_playerSide, "", kit::TitleText(60), {.at = {0, -210}, .width = 440});
  _playerMark = kit::Picture(*_playerSide, "V", {.at = {110, 110}, .width = 150});
}

void BattleStatusPrefab::BuildOpponentSide() {
  _opponentSide = kit::Group(*_faceOff, {.at = {kSideX, kSideY}});
  _opponentGlow = kit::Glow(*_opponentSide, kWinGlow, {.width = 420});
  _opponentBadge = Placed(_opponentSide->Add<BadgeWithFlag>(), {.scale = kBadgeScale});
  _opponentBadge->SetIgnoresInput(true);
  _onlineDot = kit::Picture(*_opponentSide, "social/online_dot",
                            {.at = {-100, 100}, .width = 60, .active = false});
  _opponentName =
      kit::Label(*_opponentSide, "", kit::TitleText(60), {.at = {0, -210}, .width = 440});
  _opponentMark = kit::Picture(*_opponentSide, "X", {.at = {110, 110}, .width = 150});
  // Where the mark would be, while the opponent has still to play the round.
  _opponentWaiting = kit::Picture(*_opponentSide, "emoji:⏳",
                                  {.name = "OpponentWaiting", .at = {110, 110}, .width = 130});
  // Over the opponent when they have won the battle.
  _winnerBanner = kit::TitlePlate(*_opponentSide, "Winner!", kit::Gold,
                                  {.at = {0, 240}, .width = 320, .active = false})
                      .Parent();
}

// The won battle: its round and prize, to which the player's badge moves.
void BattleStatusPrefab::BuildWinner() {
  // Stays inactive until the win clip switches it on at 0.2 seconds.
  _winnerObject = kit::Group(*this, {.at = kCenter, .active = false});
  kit::Rays(*_winnerObject, kit::Gold.top.WithAlpha(0.5f), {.at = {0, kSideY}, .width = 1100});
  kit::Ribbon(*_winnerObject, "You won the battle!", kit::Gold, {.at = {0, 600}, .width = 800});
  _winnerRoundText = kit::Label(*_winnerObject, "", kit::TitleText(72), {.at = {0, 420}});
  _winnerPrizeRow = kit::RowOf(*_winnerObject, 16, {.at = {0, -420}});
  kit::Picture(*_winnerPrizeRow, "icons/disco_ball", {.width = 120});
  _winnerPrizeText = kit::Label(*_winnerPrizeRow, "0", kit::GoldText(110));
  _closeButton = kit::Button(
      *this, "Collect", kit::Green,
      {.name = "BattleCollectButton", .at = {0, kCenter.y - kCollectBelowCenter}, .active = false});
  _closeButton->OnClick([this] { OnClick(); });
}

void BattleStatusPrefab::DefineClips() {
  Node& player = *_playerSide;
  Node& opponent = *_opponentSide;
  Node& center = *_center;
  _animator = Make<Animator>();
  // The sides fly in from 1200 units out, reach 290 at 0.5 seconds and settle over the last 30
  // units by 0.6, at the places where Build put them. In the win clip the winner view appears at
  // 0.2 seconds while the face-off is still fading until 0.4, so the two overlap. The close clip
  // fades both the centre and the winner view, as either may be the one on screen.
  _animator
      ->Define("start", Clip(0.6f)
                            .X(player, {{0, -1200}, {0.5f, -kSideX - 30}, {0.6f, -kSideX}})
                            .X(opponent, {{0, 1200}, {0.5f, kSideX + 30}, {0.6f, kSideX}})
                            .Scale(*_roundText->Parent(), kit::PopKeys(0.2f)))
      .Define("draw", Clip(0.8f)
                          .Rotation(player, kit::ShakeKeys(0, 0.8f, 6))
                          .Rotation(opponent, kit::ShakeKeys(0, 0.8f, 6)))
      .Define("alone", Clip(0.8f)
                           .Active(*_opponentWaiting, 0, true)
                           .Scale(*_opponentWaiting, kit::PopKeys(0.2f))
                           .Rotation(*_opponentWaiting, kit::ShakeKeys(0.5f, 0.3f, 10))
                           .Scale(player, kit::PulseKeys(0, 0.8f)))
      .Define("win", Clip(0.8f)
                         .Alpha(*_faceOff, kit::FadeOutKeys(0, 0.4f))
                         .Active(*_winnerObject, 0.2f, true)
                         .Scale(*_winnerObject, kit::PopKeys(0.2f, 0.5f))
                         .At(0.3f, [this] { kit::ConfettiBurst(*this, {0, 300}); }))
      .Define("lose", Clip(0.8f)
                          .Scale(*_winnerBanner, kit::PopKeys(0, 0.5f))
                          .Scale(opponent, kit::PulseKeys(0.2f, 0.6f))
                          .Alpha(player, {{0, 1}, {0.6f, 0.45f}}))
      .Define("close", Clip(0.3f)
                           .Alpha(center, kit::FadeOutKeys(0, 0.3f))
                           .Alpha(*_winnerObject, kit::FadeOutKeys(0, 0.3f)));
}

void BattleStatusPrefab::SetTrigger(const std::string& trigger) {
  // The close clip is triggered on the animator directly, so this keeps the name of the opening or
  // result clip.
  _ending = trigger;
  _animator->SetTrigger(trigger);
}

FriendsZoneSoundManager& BattleStatusPrefab::Sounds() const {
  // Needs a FriendsZoneScreenManager to be found, since the result is used without a check.
  return Find<FriendsZoneScreenManager>()->SoundManager();
}

void BattleStatusPrefab::SetScreenData(std::shared_ptr<RunningBattle> battle,
                                       const SocialUser& opponent) {
  _runningBattle = std::move(battle);
  const Userdata& player = Get<DataManager>().UserData();
  _playerBadge->SetBadgeData(player);
  _playerName->SetText(FirstCharacters(player.name, kLongestName));
  _opponentBadge->SetBadgeData(opponent);
  _onlineDot->SetActive(opponent.isOnline);
  _opponentName->SetText(FirstCharacters(opponent.name, kLongestName));
  _roundText->SetText(RoundText(*_runningBattle));
  _prizeText->SetNumber(_runningBattle->rewardAmount);
  const std::string title = GameTitleSprite(_runningBattle->game.game_id);
  _gameTitle->SetSprite(title);
  _gameTitleMask->SetSprite(title + "_mask");
  // Marks, glows and the waiting sign are cleared before the branch below, because ShowMark and
  // the alone clip turn on just those that the result calls for.
  _playerMark->SetActive(false);
  _opponentMark->SetActive(false);
  _opponentWaiting->SetActive(false);
  _playerGlow->SetActive(false);
  _opponentGlow->SetActive(false);
  Find<MainSceneManager>()->ToggleFrontCanvas(true);
  // A round without a result of the player's is about to be played; any other value means that the
  // screen reports on a finished one.
  if (_runningBattle->userResult == BATTLE_RESULT::NOT_PLAYED) {
    SetTrigger("start");
    Sounds().PlayOpenRoundScreen();
  } else {
    _sequence = StartResultsSequence(_runningBattle);
  }
  // The countdown runs from the moment the screen is filled, so time spent elsewhere before the
  // round counts towards the wait.
  _countDownTimer = Make<CountDownTimer>();
  _countDownTimer->StartTimer(kRoundStartSeconds);
}

Task<> BattleStatusPrefab::AnimateOutRoundStartTransition() {
  // Waits for what is left of the countdown: 2 seconds left give 2000 ms, and less than 1 gives no
  // wait.
  if (_countDownTimer && _countDownTimer->CurrentTime() >= 1) {
    co_await WaitMs(_countDownTimer->CurrentTime() * 1000);
  }
  // The member is emptied before the timer is destroyed, so a later call neither waits on it nor
  // destroys it again.
  if (_countDownTimer) std::exchange(_countDownTimer, {})->Destroy();
  co_await PlayAnimateOutAnimation(0);
  StartRoundAnimationFinished.Raise();
}

void BattleStatusPrefab::ShowMark(Image& mark, Image& glow, int result) {
  const auto outcome = static_cast<BATTLE_RESULT>(result);
  // Any other result, such as a round not played, leaves the mark and glow hidden as SetScreenData
  // set them.
  if (outcome != BATTLE_RESULT::WIN && outcome != BATTLE_RESULT::LOSE) return;
  const bool won = outcome == BATTLE_RESULT::WIN;
  mark.SetSprite(won ? "V" : "X");
  kit::PopIn(mark);
  glow.SetColor(won ? kWinGlow : kLoseGlow);
  glow.SetActive(true);
}

Task<> BattleStatusPrefab::StartResultsSequence(std::shared_ptr<RunningBattle> battle) {
  _runningBattle = std::move(battle);
  const BATTLE_RESULT mine = _runningBattle->userResult;
  const BATTLE_RESULT theirs = _runningBattle->opponentResult;
  ShowMark(*_playerMark, *_playerGlow, static_cast<int>(mine));
  ShowMark(*_opponentMark, *_opponentGlow, static_cast<int>(theirs));
  // The battle is decided when one side won the round and the other lost it. Equal results, two
  // wins or two losses, are a draw, and what remains, such as a win against a round not yet
  // played, shows the opponent as still to play.
  if (mine == BATTLE_RESULT::LOSE && theirs == BATTLE_RESULT::WIN)
    co_return co_await EndBattle(false);
  if (mine == BATTLE_RESULT::WIN && theirs == BATTLE_RESULT::LOSE)
    co_return co_await EndBattle(true);
  if (mine == theirs) {
    SetTrigger("draw");
    Sounds().PlayDrawRoundScreen();
  } else {
    SetTrigger("alone");
    Sounds().PlayOpponentNotPlayedRoundScreen();
  }
  // Nothing is to be collected here, so the screen closes by itself after the wait.
  co_await PlayAnimateOutAnimation(kEndingWaitMs);
  ResultsAnimationFinished.Raise();
}

Task<> BattleStatusPrefab::EndBattle(bool won) {
  if (!won) {
    Sounds().PlayLoseRoundScreen();
    // The lose clip scales the banner but does not activate it, so it has to be switched on first.
    _winnerBanner->SetActive(true);
    SetTrigger("lose");
    co_await PlayAnimateOutAnimation(kEndingWaitMs);
    ResultsAnimationFinished.Raise();
    co_return;
  }
  // The texts are set before the clip reveals the winner view, so the placeholder prize of 0 is
  // not seen.
  _winnerPrizeText->SetNumber(_runningBattle->rewardAmount);
  _winnerRoundText->SetText(RoundText(*_runningBattle));
  Sounds().PlayWinRoundScreen();
  SetTrigger("win");
  co_await WaitMs(kWinStepMs);
  // The prize number was set after the row was built, so the row is laid out again for its new
  // width.
  _winnerPrizeRow->Rebuild();
  // The winner stands where the badges started; the player's badge moves into it.
  _winnerObject->SetGlobalPosition(_center->GlobalPosition());
  _playerName->SetTint(kit::Gold.top);
  // As a child of the winner view the player's side also fades with it in the close clip. It
  // glides from its place on the left to the middle, at the same height of 40 above the centre.
  _playerSide->SetParent(*_winnerObject, true);
  Animate(*_playerSide).MoveTo({0, kSideY}, kBadgeMoveSeconds).SetEase(Ease::OutBack);
  co_await WaitMs(kWinStepMs);
  // Shown last, so the player cannot close the screen while the badge is still being moved. The
  // sequence ends here without raising an event; the click carries on from it.
  _closeButton->SetActive(true);
  kit::PopIn(*_closeButton);
}

void BattleStatusPrefab::OnClick() {
  // Disabled before the close starts, so a second tap cannot start another one.
  _closeButton->SetInteractable(false);
  _closing = CloseAfterClick();
}

Task<> BattleStatusPrefab::CloseAfterClick() {
  co_await PlayAnimateOutAnimation(0);
  ResultsAnimationFinished.Raise();
}

Task<> BattleStatusPrefab::PlayAnimateOutAnimation(int millisecondsBeforeClose) {
  co_await WaitMs(millisecondsBeforeClose);
  // The animator may be gone once the wait is over. This ends only the fade; the awaiting caller
  // still raises its event.
  if (!_animator) co_return;
  _animator->SetTrigger("close");
  Sounds().PlayRegularOutRoundScreen();
  // Returns after the clip's time, so that the finished events come once the screen has faded.
  co_await WaitMs(kCloseClipMs);
}

void BattleStatusPrefab::HideAndDestroy() {
  // Undoes the switch made in SetScreenData, so the two calls have to stay paired.
  Find<MainSceneManager>()->ToggleFrontCanvas(false);
  Destroy();
}

void BattleStatusPrefab::OnDestroy() {
  // The main scene may already be gone when this node is destroyed, and the balances are then left
  // alone.
  if (const auto main = Find<WexaMain>()) main->UpdateCashBalances();
}

}  // namespace mm
