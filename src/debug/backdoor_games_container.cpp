/*
 * Builds a tester's screen that starts any hosted game at a chosen level, adds currency, unlocks
 * features and moves between parties. The level field feeds a stored level and a validity flag,
 * which the game buttons read when pressed; the arrows beside them work from the player's own
 * level instead. Starting a game sets a lock that makes further game presses do nothing. The other
 * buttons change the data through its managers first and then refresh the home screen where it
 * shows that data, most ending with a short message over the title.
 */
#include "debug/backdoor_games_container.h"

#include <fmt/format.h>

#include "cards/play_deck/home_play_manager.h"
#include "cards/progression/progression_manager.h"
#include "core/boot/game_scenes.h"
#include "core/content/injected_asset_loader.h"
#include "core/data/data_manager.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/game.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/game_manager.h"
#include "hosting/records/hosted_games.h"
#include "kit/kit.h"
#include "meta/events/promotions/promotion_manager.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/parties/tasks/home_tasks_manager.h"
#include "meta/parties/view/party_manager.h"
#include "platform/strings.h"
#include "social/screen/friends_zone_screen_manager.h"

namespace mm {
namespace {

constexpr float kWidth = 1080;
constexpr float kHeader = 200;
constexpr float kCard = 980;
// The button labels and the messages spell these amounts out as text, so a change here has to be
// made there too.
constexpr int kStarsAdded = 10;
constexpr int kCashAdded = 1000;
constexpr int kDiscoballsAdded = 10;
constexpr float kErrorSeconds = 3;
constexpr float kMessageFade = 0.5f;
// Counted from the start of the fade in, so the full message stands for 1.5 - 0.5 = 1 second and
// the whole run takes 2 seconds.
constexpr float kMessageHold = 1.5f;
// Clear of the back button beside the title.
constexpr float kMessageWidth = 720;
constexpr std::array kUnlockedFeatures{
    FEATURES::FRIENDZONE,      FEATURES::SILVER_CARD, FEATURES::GOLD_CARD,  FEATURES::DIAMOND_CARD,
    FEATURES::DAILY_CHALLENGE, FEATURES::TOURNAMENTS, FEATURES::LEADERBOARD};

Column& Section(Node& list, const std::string& heading) {
  Column& column = kit::PanelColumn(list, kit::Surface::Cream, {.width = kCard},
                                    {.spacing = 20, .padding = Insets::All(36)});
  kit::Label(column, heading, kit::InkText(52));
  return column;
}

// The well is only the white backing; the returned field is the smaller node inside it, and the
// name goes to the field.
TextField& Field(Node& parent, const std::string& name, const std::string& placeholder) {
  Node& well = kit::Panel(parent, kit::Surface::White, {.width = 800, .height = 120});
  return Placed(well.Add<TextField>(kit::InkText(50), placeholder, 16),
                {.name = name, .width = 740, .height = 90});
}

}  // namespace

void BackdoorGamesContainer::Build() {
  kit::NightBackdrop(Root());
  Node& header = kit::Group(
      Root(),
      {.anchor = Anchor::Top, .at = {0, -kHeader / 2 - 20}, .width = kWidth, .height = kHeader});
  kit::TitlePlate(header, "All games", kit::Violet, {.width = 560, .height = 130});
  kit::IconButton(header, "icons/arrow", kit::Blue,
                  {.name = "BackButton", .anchor = Anchor::Left, .at = {90, 0}, .rotation = 180})
      .OnClick([this] { PressedBackButton(); });
  // The header's back action runs the same handler as the button, so both ways out close the
  // screen alike.
  header.SetBackAction([this] { PressedBackButton(); });

  auto& scroll = Placed(Root().Add<ScrollView>(), {.name = "GamesScroll", .width = kWidth});
  scroll.StretchHeight(kHeader + 30, 20);
  auto& list = scroll.SetContent<Column>(LayoutOptions{.spacing = 24, .padding = {.bottom = 80}});
  BuildGames(list);
  BuildPlayer(list);
  BuildParty(list);

  // Over the title, where it covers none of the buttons that the tester scrolls to.
  actionPanel = kit::Panel(Root(), kit::Surface::Dark,
                           {.anchor = Anchor::Top,
                            .at = {0, -kHeader / 2 - 20},
                            .width = kMessageWidth,
                            .height = 130,
                            .alpha = 0});
  // Between messages the panel is merely transparent and still lies over the header, so it must
  // let input pass.
  actionPanel->SetIgnoresInput(true);
  actionText = kit::Label(*actionPanel, "", kit::TitleText(48), {.width = kMessageWidth - 60});
}

void BackdoorGamesContainer::BuildGames(Node& list) {
  Column& card = Section(list, "Games");
  speficifLevel = Field(card, "LevelField", "Level (empty: the player's)");
  // The level is judged only once editing ends, while every change on the way hides the old error.
  speficifLevel->EditingEnded.Subscribe(*this, &BackdoorGamesContainer::SetLevelData);
  speficifLevel->Changed.Subscribe(*this, &BackdoorGamesContainer::OnLevelTyped);
  errorMsg =
      kit::Label(card, "That is not a number above 0", kit::InkText(42), {.name = "ErrorMsg"});
  errorMsg->SetColor(kit::Red.bottom);
  errorMsg->SetActive(false);
  gamesButtonsContainer = kit::ColumnOf(card, 16);
  // Only the games whose scenes this build has, in the order of their ids.
  for (const HostedGame& game : Get<HostedGames>().All()) {
    if (CanLoadGame(*this, game.id)) BuildGameRow(*gamesButtonsContainer, game.id);
  }
}

// A game that the data does not know still gets a row, labelled for example "Game 7 (1)". The
// label takes the level once, when the row is built, whereas the arrows read it again at each
// press.
void BackdoorGamesContainer::BuildGameRow(Node& list, int gameId) {
  const std::optional<Game> game = Get<DataManager>().getGameById(gameId);
  const std::string name = game ? game->game_name : fmt::format("Game {}", gameId);
  Node& row = kit::Group(list, {.width = 900, .height = 130});
  kit::IconButton(row, "icons/arrow", kit::Blue,
                  {.name = fmt::format("PrevLevel{}", gameId),
                   .anchor = Anchor::Left,
                   .at = {60, 0},
                   .rotation = 180})
      .OnClick([this, gameId] { PressedPrevLevel(gameId); });
  kit::Button(row, fmt::format("{} ({})", name, CurrentLevel(gameId)), kit::Green,
              {.name = fmt::format("Game{}", gameId), .width = 620, .height = 130})
      .OnClick([this, gameId] { PressedGame(gameId); });
  kit::IconButton(
      row, "icons/arrow", kit::Blue,
      {.name = fmt::format("NextLevel{}", gameId), .anchor = Anchor::Right, .at = {-60, 0}})
      .OnClick([this, gameId] { PressedNextLevel(gameId); });
}

void BackdoorGamesContainer::BuildPlayer(Node& list) {
  Column& card = Section(list, "Player");
  kit::Button(card, "Add 10 stars", kit::Gold, {.name = "AddStars", .width = 800}).OnClick([this] {
    AddStars();
  });
  kit::Button(card, "Add 1000 cash", kit::Gold, {.name = "AddCash", .width = 800}).OnClick([this] {
    AddCash();
  });
  kit::Button(card, "Add 10 disco balls", kit::Gold, {.name = "AddDiscoballs", .width = 800})
      .OnClick([this] { AddDiscoballs(); });
  kit::Button(card, "Unlock all features", kit::Violet, {.name = "UnlockFeatures", .width = 800})
      .OnClick([this] { UnlockFeatures(); });
}

void BackdoorGamesContainer::BuildParty(Node& list) {
  Column& card = Section(list, "Party");
  requiredPartyId = Field(card, "PartyField", "Party id");
  kit::Button(card, "Go to party", kit::Blue, {.name = "SetParty", .width = 800}).OnClick([this] {
    SetCurrentPartyId();
  });
  kit::Button(card, "Finish this party", kit::Red, {.name = "FinishParty", .width = 800})
      .OnClick([this] { ForceEndOfParty(); });
}

// An unknown game counts as level 1, so its next arrow starts level 2 and its previous arrow level
// 1.
int BackdoorGamesContainer::CurrentLevel(int gameId) const {
  const std::optional<Game> game = Get<DataManager>().getGameById(gameId);
  return game ? game->level : 1;
}

// A level counts from 1; anything else is refused, as a word or an empty field is.
void BackdoorGamesContainer::SetLevelData(const std::string& text) {
  // Editing that ends with the message still in the field is no new entry; the level was already
  // refused, and parsing the message would only pop the error again.
  if (text == kInvalidLevel) return;
  // " 12 " gives 12, while "0", "-3" and "abc" are refused. The value is read only after the check
  // that parsing gave one.
  const std::optional<int> level = ParseInt(Trim(text));
  _validLevel = level && *level > 0;
  if (_validLevel) {
    _requiredLevel = *level;
    return;
  }
  _requiredLevel = -1;
  speficifLevel->SetValue(kInvalidLevel);
  // Set after the message is put in the field, and the error popped after that: should SetValue
  // raise Changed, OnLevelTyped would otherwise take the message for typing and clear it, and hide
  // the error.
  _fieldShowsInvalidLevel = true;
  kit::PopIn(*errorMsg);
}

// The first key after "Unvalid Level!" starts a new entry, so that the tester need not clear the
// message letter by letter; a deletion clears it all.
void BackdoorGamesContainer::OnLevelTyped(const std::string& text) {
  HideErrorMsg();
  // Reads and lowers the flag in one step, before SetValue below, so that a change raised from
  // there would end here.
  if (!std::exchange(_fieldShowsInvalidLevel, false)) return;
  const std::string_view invalid = kInvalidLevel;
  // "Unvalid Level!5" becomes "5". After a deletion the text no longer starts with the whole
  // message, so the field is emptied.
  speficifLevel->SetValue(text.starts_with(invalid) ? text.substr(invalid.size()) : "");
}

void BackdoorGamesContainer::HideErrorMsg() {
  if (errorMsg->IsActiveSelf()) errorMsg->SetActive(false);
}

// Starts the level taken from the field; the number on the button's label is the player's own and
// plays no part.
void BackdoorGamesContainer::PressedGame(int gameId) {
  if (_validLevel && !_backdoorLock) StartGame(gameId, _requiredLevel);
}

void BackdoorGamesContainer::PressedNextLevel(int gameId) {
  if (!_backdoorLock) StartGame(gameId, CurrentLevel(gameId) + 1);
}

// Held at 1, since levels count from 1: on level 1 this starts level 1 again.
void BackdoorGamesContainer::PressedPrevLevel(int gameId) {
  if (!_backdoorLock) StartGame(gameId, std::max(CurrentLevel(gameId) - 1, 1));
}

// The deck's start also closes this screen.
void BackdoorGamesContainer::StartGame(int gameId, int level) {
  // Locked before the start, so that a second press on any game button cannot start another deck.
  _backdoorLock = true;
  Find<HomePlayManager>()->ForceStartGame(gameId, level);
}

void BackdoorGamesContainer::AddStars() {
  Get<DataManager>().addStars(kStarsAdded);
  Find<HomeManager>()->UpdateHomeData();
  // The tasks manager may be absent, and then there is no count of available tasks to adjust.
  if (const auto tasks = Find<HomeTasksManager>()) tasks->AdjustNumOfAvailableTasks();
  DisplayActionMsg("10 Stars Added!");
}

void BackdoorGamesContainer::AddCash() {
  Get<DataManager>().addCash(kCashAdded);
  Find<HomeManager>()->UpdateHomeData();
  DisplayActionMsg("1000 Cash Added!");
}

void BackdoorGamesContainer::AddDiscoballs() {
  DataManager& data = Get<DataManager>();
  // Stores a total rather than a difference, so the present amount is read first: 25 becomes 35.
  data.setDiscoballs(data.UserData().discoballs + kDiscoballsAdded);
  Find<HomeManager>()->UpdateHomeData();
  Find<HomeManager>()->UpdateHomeBadge();
  DisplayActionMsg("10 Discoballs Added!");
}

void BackdoorGamesContainer::UnlockFeatures() {
  DataManager& data = Get<DataManager>();
  data.OnPromotionsUnlocked();
  data.getLeaderboardData();
  for (const FEATURES feature : kUnlockedFeatures)
    data.OnFeatureUnlocked(feature);
  // A second pass, so that every feature in the list is unlocked before the first onboarding is
  // marked complete.
  for (const FEATURES feature : kUnlockedFeatures)
    data.progressionManager->SetOnBoardingComplete(feature);
  Get<GameManager>().unlockAllBoosters();
  Find<HomeManager>()->UpdateHomeData();
  if (const auto friends = Find<FriendsZoneScreenManager>()) friends->OnBackdoorUnlock();
  data.tournamentInstance->LoadTournamentsForBackdoor();
  data.promotionInstance->LoadPromotionsForBackdoor();
  DisplayActionMsg("Unlocked all locked features!");
}

void BackdoorGamesContainer::SetCurrentPartyId() {
  // An empty field or a word becomes -1.
  const int partyId = ParseInt(Trim(requiredPartyId->Value())).value_or(-1);
  if (partyId == -1) ShowErrorFor(kErrorSeconds);
  if (Find<PartyManager>()->SetPartyFromBackdoor(partyId)) {
    // The party's assets are loaded only once the manager has accepted the id.
    InjectedAssetLoader::loadPartyAssetsById(*this, partyId);
    WexaLogger::Log(*this, "changing party");
  } else {
    ShowErrorFor(kErrorSeconds);
  }
}

void BackdoorGamesContainer::ForceEndOfParty() {
  Find<PartyManager>()->ForceBuildAndFinishParty(true);
}

void BackdoorGamesContainer::PressedBackButton() {
  const Ref<HomeManager> home = Find<HomeManager>();
  // The quit is handed over as a callback rather than called here, and the lambda holds its own
  // reference to the home manager.
  Find<HomeInteractorsManager>()->HidePopup(kSceneName,
                                            Callback<>(&*home, [home] { home->OnGameQuit(); }));
}

void BackdoorGamesContainer::ShowErrorFor(float seconds) {
  // Without this, the timer of an earlier error would hide the new one too soon: errors at 0 and 2
  // seconds would vanish at 3 instead of 5.
  _errorTimer.Stop();
  kit::PopIn(*errorMsg);
  _errorTimer = After(seconds, [this] { HideErrorMsg(); });
}

void BackdoorGamesContainer::DisplayActionMsg(const std::string& text) {
  // A message still running is dropped and the panel starts again from transparent, so two
  // sequences never drive its alpha at once and the latest text gets its full time.
  _message.Kill();
  actionText->SetText(text);
  actionPanel->SetAlpha(0);
  _message = NewSequence()
                 .Append(Animate(*actionPanel).FadeTo(1, kMessageFade))
                 .AppendInterval(kMessageHold - kMessageFade)
                 .Append(Animate(*actionPanel).FadeTo(0, kMessageFade));
}

}  // namespace mm
