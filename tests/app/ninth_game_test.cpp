/*
 * Adds a ninth game to the build's list of games and checks that the testers' launcher, the loss
 * offer and the deck preview all pick it up. The fixture hands the longer list to the app and
 * mounts the game's settings row and icon over the shipped assets; each test then reaches the game
 * through a different screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/decks_screen/preview_deck_card.h"
#include "engine/draw/image.h"
#include "games/game_registry.h"
#include "tests/hosting/stub_game.h"
#include "tests/support/home_player.h"
#include "tests/support/running_level.h"

namespace mm {
namespace {

constexpr int kNinth = 9;
constexpr const char* kNinthIcon = "GamesCards/icon_9";
// What a new game ships besides its code: its row in the settings, and its icon.
constexpr const char* kNinthRow = R"({"game_id": 9, "game_name": "Ninth", "level": 1,
    "description": "Tap.", "fail_messages": ["Out of room!"], "average_level_time": 60,
    "tutorial_levels": [], "extra_moves": 5, "extra_space": 3},)";
constexpr const char* kNinthIconSvg =
    R"(<svg width="10" height="10"><rect width="10" height="10"/></svg>)";

// The build's eight games and a ninth, added to the registry alone: no other list names it.
const std::vector<GameRecord>& WithNinthGame() {
  // Static, so the list is built once and the returned reference stays valid for every test.
  static const std::vector<GameRecord> games = [] {
    std::vector<GameRecord> records(kGames.begin(), kGames.end());
    GameRecord ninth = TapGameRecord({.id = kNinth, .name = "NinthGame"});
    // The loss test below expects the offer that belongs to this value, "Make Room in the Tray".
    ninth.spaceRevive = SpaceRevive::Tray;
    records.push_back(ninth);
    return records;
  }();
  return games;
}

class NinthGame : public RunningLevel {
 protected:
  NinthGame() : RunningLevel(kNinth, {.platform = {.debug = true}, .games = WithNinthGame()}) {
    AssetStore& assets = app.System().assets;
    std::string settings = *assets.Read("data/settings.json");
    const std::string games = "\"games\": [";
    // The row goes directly behind the opening bracket, in front of the shipped rows, which is why
    // it ends with a comma. The searched text must match the file's spacing exactly.
    settings.insert(settings.find(games) + games.size(), kNinthRow);
    assets.Mount("ninth game", {{"data/settings.json", settings},
                                {std::string("pictures/") + kNinthIcon + ".svg", kNinthIconSvg}});
  }

  // The icons of the games that the deck preview has drawn so far.
  std::vector<std::string> PreviewIcons() const {
    // Needs the deck preview to be on screen, since the found card is used without a check.
    std::vector<std::string> icons;
    for (const Image* image : app.Find<PreviewDeckCard>()->FindAll<Image>()) {
      if (image->GetSprite().starts_with("GamesCards/icon_")) icons.push_back(image->GetSprite());
    }
    return icons;
  }

 private:
  bool TakesInput() const override {
    // Before the level is built there is no TapGame to find, and that counts as not taking input.
    const auto game = app.Find<TapGame>();
    return game && game->AcceptsInput();
  }
};

TEST_F(NinthGame, TheTestersLauncherListsItAndStartsIt) {
  // The ninth game ships no levels, so the launcher's start needs this one.
  app.System().assets.Mount("level", {{TapGame::kLevels.PathOf(1), R"({"moves": 5})"}});
  StartOnHome(app);
  app.Tap("DebugButton");
  app.Tap("AllGamesButton");
  app.Until("Game9");
  EXPECT_TRUE(app.Sees("Game9/\"Ninth (1)\""));
  app.Tap("Game9");
  UntilInput();
  EXPECT_EQ(Host().GameId(), kNinth);
}

TEST_F(NinthGame, ItsLossOffersThePlayOnThatItsRecordNames) {
  // One move against two needed taps: the single tap below cannot win.
  Open(TapGame::kLevels, 1, R"({"moves": 1, "taps": 2, "out_of_space": true})");
  app.Tap(Vec2{0});
  app.Until("PlayOn");
  EXPECT_TRUE(app.Sees("ReviveOffer/\"Make Room in the Tray\""));
}

TEST_F(NinthGame, TheDeckPreviewDrawsItsIconAmongTheOthers) {
  StartOnHome(app);
  app.Tap("DecksTab");
  // Each deck that is looked at draws a game anew.
  bool drawn = false;
  // Switching between two decks makes each tap a new look. The loop ends at the first sight of the
  // icon, or fails after 60 looks.
  for (int look = 0; look < 60 && !drawn; ++look) {
    app.Tap(look % 2 == 0 ? "Deck2" : "Deck1");
    const std::vector<std::string> icons = PreviewIcons();
    drawn = std::ranges::find(icons, kNinthIcon) != icons.end();
  }
  EXPECT_TRUE(drawn);
}

}  // namespace
}  // namespace mm
