/*
 * Offers up to three games as cards on an overlay and turns the first tap into one chosen game. A
 * tapped card marks itself and raises its id; the overlay then plays the exit of its cards, waits,
 * raises ChosenGame and closes. Build has to run before SetScreenData, which fills the cards that
 * Build adds. Both ways out, a choice or the close button, go through ClosePrefab, which differs
 * only in what happens to the front canvas.
 */
#include "social/battles/controls/choose_game_for_battle.h"

#include "home/main_scene/main_scene_manager.h"
#include "kit/kit.h"
#include "social/screen/friends_zone_screen_manager.h"
#include "social/screen/friends_zone_sound_manager.h"

namespace mm {
namespace {

// Distance from one card's left edge to the next: 330 less the card's 300 leaves the row a gap of
// 30, so three cards span 960 and fit the frame's 1040.
constexpr float kCardPitch = 330;
constexpr Vec2 kCardSize{300, 430};
// The window around the cards, as any popup's: a violet frame with a cream inside.
constexpr Vec2 kFrameSize{1040, 820};
constexpr float kFrameY = -20;
// How much smaller the cream is than the frame, both sides together. In height, 820 - 70 = 750,
// and the shift in Build leaves a border of 50 at the title's end and 20 at the other.
constexpr Vec2 kCreamInset{50, 70};
constexpr int kChooseMs = 2000;
constexpr float kSelectSeconds = 0.5f;

std::string IconOf(int gameId) { return "GamesCards/icon_" + std::to_string(gameId); }

// The chosen card grows and glows; the others sink away.
Clip Chosen(Node& face) { return Clip(0.4f).Scale(face, {{0, 1}, {0.2f, 1.15f}, {0.4f, 1.08f}}); }

Clip Select(Node& face, bool chosen) {
  // Starts at 1.08, the scale at which Chosen ends, so the card grows on without a jump.
  if (chosen) return Clip(kSelectSeconds).Scale(face, {{0, 1.08f}, {kSelectSeconds, 1.2f}});
  return Clip(kSelectSeconds)
      .Scale(face, {{0, 1}, {kSelectSeconds, 0.7f}})
      .Alpha(face, {{0, 1}, {kSelectSeconds, 0}});
}

FriendsZoneSoundManager& Sounds(const Object& context) {
  return context.Find<FriendsZoneScreenManager>()->SoundManager();
}

}  // namespace

void BattleGameCard::Build() {
  SetSize(kCardSize);
  auto& button = Placed(Add<kit::Pressable>(), {});
  button.Stretch();
  button.SetClickSound({});
  button.OnClick([this] { OnClick(); });
  Node& face = button.Face();
  kit::Panel(face, kit::Surface::Frame, {.width = kCardSize.x, .height = kCardSize.y});
  kit::Panel(face, kit::Surface::Cream, {.width = kCardSize.x - 36, .height = kCardSize.y - 40});
  _icon = kit::Picture(face, IconOf(1), {.at = {0, 50}, .width = 230});
  kit::Label(face, "Play", kit::TitleText(52), {.at = {0, -150}});
  _animator = Make<Animator>();
  // "select" is given as a function because the flag is not set yet while the card is being built;
  // the same clip name serves the chosen card and the others.
  _animator->Define("choosen", Chosen(face))
      .Define("select", [this, &face] { return Select(face, _animator->GetBool("choosen")); })
      .When("choosen", 1, "choosen");
}

void BattleGameCard::SetData(int gameId) {
  _gameId = gameId;
  SetName("BattleGame" + std::to_string(gameId));
  _icon->SetSprite(IconOf(gameId));
}

void BattleGameCard::OnClick() {
  // The flag must be set before the event: the overlay answers the event by calling AnimateOut on
  // its cards, and "select" reads the flag to tell the chosen one apart.
  _animator->SetBool("choosen", true);
  OnCardClicked.Raise(_gameId);
}

void BattleGameCard::AnimateOut() { _animator->Play("select"); }

void ChooseGameForBattle::Build() {
  Stretch();
  kit::Dimmer(*this);
  _panel = kit::Group(*this, {.at = {0, 40}});
  kit::Panel(*_panel, kit::Surface::Frame,
             {.at = {0, kFrameY}, .width = kFrameSize.x, .height = kFrameSize.y});
  kit::Panel(*_panel, kit::Surface::Cream,
             {.at = {0, kFrameY - kCreamInset.y / 2 + 20},
              .width = kFrameSize.x - kCreamInset.x,
              .height = kFrameSize.y - kCreamInset.y});
  kit::TitlePlate(*_panel, "Pick a game!", kit::Pink, {.at = {0, 400}});
  Row& row = kit::RowOf(*_panel, kCardPitch - kCardSize.x, {.at = {0, 0}});
  for (auto& card : _cards)
    card = row.Add<BattleGameCard>();
  kit::Label(*_panel, "Win the round to beat your friend!", kit::InkText(44), {.at = {0, -320}});
  kit::CloseButton(*_panel, {.at = {470, 400}}).OnClick([this] { ClosePrefab(true); });
  _animator = Make<Animator>();
  _animator->Define("stop", Clip(0.3f).Scale(*_panel, {{0, 1}, {0.3f, 1}}));
  kit::PopIn(*_panel);
  Sounds(*this).PlayChooseGameWhooshIn();
}

void ChooseGameForBattle::SetScreenData(const std::vector<Game>& games) {
  for (size_t index = 0; index < _cards.size(); ++index) {
    const bool shown = index < games.size();
    // With two games the third card is hidden and gets neither data nor a subscription; games past
    // the third are ignored.
    _cards[index]->SetActive(shown);
    if (!shown) continue;
    _cards[index]->SetData(games[index].game_id);
    _cards[index]->OnCardClicked.Subscribe(*this, &ChooseGameForBattle::ChooseGame);
  }
}

void ChooseGameForBattle::ChooseGame(int gameId) {
  // Returns the old value while setting the new one, so the first tap passes and later taps on
  // other cards end here.
  if (std::exchange(_isChosen, true)) return;
  _choosing = ChooseGameTask(gameId);
}

Task<> ChooseGameForBattle::ChooseGameTask(int gameId) {
  Sounds(*this).PlayGameSelected();
  _animator->SetTrigger("stop");
  for (const auto& card : _cards)
    card->AnimateOut();
  // Far longer than the half second of the "select" clips, so they have run out before the round
  // begins.
  co_await WaitMs(kChooseMs);
  // Raised before closing, so that the listener can let go of the overlay first and tell this
  // close from one without a choice.
  ChosenGame.Raise(gameId);
  ClosePrefab(false);
}

void ChooseGameForBattle::ClosePrefab(bool closeFrontCanvas) {
  // After a choice the canvas stays on, because the round's face-off is added to the same canvas;
  // the close button passes true and turns it off.
  Find<MainSceneManager>()->ToggleFrontCanvas(!closeFrontCanvas);
  for (const auto& card : _cards)
    card->OnCardClicked.Unsubscribe(*this);
  ClosedGameSelection.Raise();
  Destroy();
}

}  // namespace mm
