#include <map>
#include <regex>

#include "app/launch_marks.h"
#include "core/boot/screens_service.h"
#include "core/data/data_storage.h"
#include "core/settings/card_progression.h"
#include "core/settings/game.h"
#include "core/settings/settings_manager.h"
#include "core/settings/shipped_settings.h"
#include "core/settings/stored_parties.h"
#include "core/settings/user_scene.h"
#include "engine/scene/scene_manager.h"
#include "meta/parties/view/party_layouts.h"
#include "tests/core/core_test.h"
#include "tools/drive/journey.h"

namespace mm {
namespace {

// A promotion's time left is counted again from its stored end whenever it is shown, so it moves
// with the clock alone.
std::optional<Preferences::Value> WithoutTimeLeft(std::optional<Preferences::Value> value) {
  const std::regex timeLeft(R"("duration_left":[-+.0-9e]+)");
  if (value && std::holds_alternative<std::string>(*value)) {
    value = std::regex_replace(std::get<std::string>(*value), timeLeft, R"("duration_left":0)");
  }
  return value;
}

constexpr int kEnoughForEveryService = 160;

class StartUp : public CoreTest {
 protected:
  using Stored = std::map<std::string, Preferences::Value>;

  // A player with an account and some progress, past the first chat.
  void MakeVeteran() {
    StartHub();
    Wait(3);
    Hub().addCash(777);
    Hub().addStars(5);
    Hub().BuildTask(1, 1);
    Hub().setDiscoballs(kEnoughForEveryService);
    for (FEATURES feature : {FEATURES::FRIENDZONE, FEATURES::DAILY_CHALLENGE, FEATURES::TOURNAMENTS,
                             FEATURES::LEADERBOARD}) {
      Hub().OnFeatureUnlocked(feature);
    }
    Prefs().SetInt("onboarding_state", 4);
    StartHub();
    Wait(15);
    Quit();
  }

  Stored Snapshot() {
    Stored stored;
    for (const std::string& key : Prefs().Keys()) {
      stored[key] = *Prefs().Find(key);
    }
    return stored;
  }

  void Restore(const Stored& stored) {
    Prefs().DeleteAll();
    for (const auto& [key, value] : stored) {
      if (const auto* number = std::get_if<int>(&value)) Prefs().SetInt(key, *number);
      if (const auto* real = std::get_if<float>(&value)) Prefs().SetFloat(key, *real);
      if (const auto* text = std::get_if<std::string>(&value)) Prefs().SetString(key, *text);
    }
  }

  static void SetPackSize(Json& settings, int size) {
    settings.Find("user_settings")->Set("default_pack", size);
  }
};

TEST_F(StartUp, ANewPlayerGetsTheDefaultsAnAccountAndTheChatThatLeadsHome) {
  ASSERT_TRUE(Boot());
  EXPECT_TRUE(Application().Scenes().IsLoaded("OnboardingChatScene"));
  EXPECT_FALSE(Application().Scenes().IsLoaded("MainScene"));
  EXPECT_EQ(Hub().UserData().cash, Get<SettingsManager>().GetUserSettings().default_cash);
  EXPECT_EQ(Prefs().GetString("settings"), "[1,1,1,1]");
  EXPECT_EQ(Prefs().GetString("available_games"), "[8]");
  EXPECT_TRUE(Prefs().HasKey("deck_settings"));
  EXPECT_TRUE(backend->players.FindByToken(Hub().UserData().token));

  Hub().nextOnboarding();
  Await(Get<ScreensService>().SwitchAsync(ScreensIds::MainScreen));
  Wait(0.1f);
  EXPECT_TRUE(Application().Scenes().IsLoaded("MainScene"));
  EXPECT_FALSE(Application().Scenes().IsLoaded("OnboardingChatScene"));
}

// A new player's parties are kept as read from the shipped file, not parsed again from the text
// written for them; a read of that text must give the same list.
TEST_F(StartUp, ANewPlayersPartiesAreWhatTheirStoredTextReads) {
  ASSERT_TRUE(Boot());
  const std::vector<UserScene>& kept = Get<StoredParties>().Read();
  EXPECT_FALSE(kept.empty());
  EXPECT_EQ(kept, LoadJsonList<UserScene>(Hub(), "user_scenes"));
}

// A new player's games are kept as read from the shipped file too: a read of the text written for
// them must give the same list, field for field.
TEST_F(StartUp, ANewPlayersGamesAreWhatTheirStoredTextReads) {
  ASSERT_TRUE(Boot());
  const std::optional<PlatformSettings> shipped =
      ReadShippedFile<PlatformSettings>(Application().System().assets, kShippedSettingsFile).value;
  ASSERT_TRUE(shipped && !shipped->games.empty());
  const std::string written = ToJson(shipped->games);
  const std::optional<std::vector<Game>> read = FromJson<std::vector<Game>>(written);
  ASSERT_TRUE(read);
  EXPECT_EQ(ToJson(*read), written);
}

// What was read ahead is found, not read again: a path or a file that differs would leave it.
TEST_F(StartUp, ANewPlayersStartTakesTheFilesReadAhead) {
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(Application().Stage().Find<ShippedSettingsReadAhead>());
  EXPECT_FALSE(Application().Stage().Find<ShippedSettingsReadAhead>()->Take(
      Application().System().assets, kShippedSettingsFile));
  ASSERT_TRUE(Application().Stage().Find<PartyLayoutReadAhead>());
  EXPECT_FALSE(Application().Stage().Find<PartyLayoutReadAhead>()->Take(
      Application().System().assets, PartyLayoutPath(kFirstPartyId)));
}

// The sections' texts are made as the file is read ahead; a start that reads it itself must store
// the same bytes.
TEST_F(StartUp, ANewPlayersSectionsAreStoredAsAStartWithoutTheFileReadAheadStoresThem) {
  const auto storedSections = [&](bool readAhead) {
    Quit();
    Prefs().DeleteAll();
    harness->StartEmpty();
    const Ref<ShippedSettingsReadAhead> ahead =
        Application().Stage().Find<ShippedSettingsReadAhead>();
    EXPECT_TRUE(ahead);
    if (ahead && !readAhead) ahead->Take(Application().System().assets, kShippedSettingsFile);
    EXPECT_TRUE(Await(Hub().InitManager())) << log;
    std::vector<std::string> texts;
    PlatformSettings().ForEachSection([&](const char*, const char* key, const auto&) {
      texts.push_back(Prefs().GetString(key));
    });
    return texts;
  };
  const std::vector<std::string> readAhead = storedSections(true);
  EXPECT_EQ(readAhead, storedSections(false));
  EXPECT_FALSE(readAhead.front().empty());
}

// An update reads the file again over the player's cache, into which the player's own parties and
// games are merged: the texts of the file's sections are not theirs.
TEST_F(StartUp, AnUpdatedPlayersMergedSectionsAreNotStoredAsTheFileHasThem) {
  MakeVeteran();
  options.appVersion = "9.9";
  Prefs();
  harness->StartEmpty();
  const AssetStore& assets = Application().System().assets;
  Application().Stage().Make<ShippedSettingsReadAhead>(kShippedSettingsFile,
                                                       ReadShippedSettings(assets));
  EXPECT_TRUE(Await(Hub().InitManager())) << log;
  EXPECT_FALSE(
      Application().Stage().Find<ShippedSettingsReadAhead>()->Take(assets, kShippedSettingsFile));
  EXPECT_EQ(LoadJsonList<UserScene>(Hub(), "user_scenes"), Get<StoredParties>().Read());
  EXPECT_EQ(Hub().getTasksProgressBySceneId(1).built, 1);
}

TEST_F(StartUp, AReturningPlayerIsHomeWithinHalfASecond) {
  MakeVeteran();
  ASSERT_TRUE(Boot());
  EXPECT_TRUE(Application().Scenes().IsLoaded("MainScene"));
  EXPECT_LT(Hub().Time().now, 0.5);
}

// The main screen settles for some frames before the splash's scene goes, and the home must not
// wait for that: the splash leaves from over it at once, so that it takes a press in the frame in
// which it loads.
TEST_F(StartUp, AReturningPlayersPlayTakesAPressAsSoonAsTheHomeHasLoaded) {
  ASSERT_TRUE(Boot());
  PlayJourney(*harness, 3);
  Quit();
  Prefs();
  harness->Start();
  ASSERT_TRUE(WaitFor([&] { return Application().Scenes().IsLoaded("MainScene"); }));
  const LaunchMarks::Firsts firsts = LaunchMarks().Look(harness->Stage());
  EXPECT_TRUE(firsts.playable);
  EXPECT_TRUE(firsts.homeShown);
  EXPECT_TRUE(Application().Scenes().IsLoaded("SplashScene"));
}

TEST_F(StartUp, ALateSkipOfTheChatDoesNotSkipTheFirstPlay) {
  held = "/api/";
  ASSERT_TRUE(Boot());
  Answer("/experiments", Envelope(R"([{"description": "remove intro chat", "default_group": 1,
                                       "group_percentages": [50, 50]}])"));
  held.reset();
  ASSERT_TRUE(WaitFor([&] { return Hub().getOnboardingState() == 1; }));

  harness->Tap("SkipButton");
  harness->Until("MainScene");
  EXPECT_EQ(Hub().getOnboardingState(), 1);
}

TEST_F(StartUp, AServerThatNeverAnswersHoldsTheSplashOnlyBriefly) {
  MakeVeteran();
  options.appVersion = "9.9";
  held = "";
  ASSERT_TRUE(Boot());
  EXPECT_TRUE(Application().Scenes().IsLoaded("MainScene"));
  EXPECT_LT(Hub().Time().now, 10);
}

TEST_F(StartUp, ANewPlayerCanStartOffline) {
  options.offline = true;
  EXPECT_TRUE(Boot());
  EXPECT_FALSE(Prefs().HasKey("token"));
}

TEST_F(StartUp, ABrokenServerNeitherHoldsTheSplashNorChangesAStoredValue) {
  MakeVeteran();
  ASSERT_TRUE(Boot());
  Wait(3);
  // The home marks the events that it shows, once their pictures are here.
  Quit();
  ASSERT_TRUE(Boot());
  Wait(3);
  const Stored sound = Snapshot();
  Stored before = sound;
  // By design: a start queues an event and deals a game, and ads need their server's say-so.
  for (const char* key : {"events", "user_games", "failed_game_id", "current_ads_segment_data"}) {
    before.erase(key);
  }

  const HttpResponse brokenAnswers[] = {
      HttpResponse::ConnectionError("timed out"),
      {.status = 500, .body = Envelope("[]").body},
      {.status = 200, .body = "<html>\xff\xfe"},
      {.status = 200},
      Envelope("rubbish"),
      Envelope("17"),
      {.status = 200, .body = "{}"},
      {.status = 200, .body = "[{}]"},
      Envelope("null"),
      Envelope("{}"),
      Envelope("[{}]"),
  };
  for (const HttpResponse& broken : brokenAnswers) {
    SCOPED_TRACE(broken.body);
    Quit();
    Restore(sound);
    Answer("", broken);
    ASSERT_TRUE(Boot());
    Wait(3);
    for (const auto& [key, value] : before) {
      EXPECT_TRUE(WithoutTimeLeft(Prefs().Find(key)) == WithoutTimeLeft(value)) << key;
    }
  }
}

TEST_F(StartUp, AnyOneStoredValueMayBeRubbish) {
  MakeVeteran();
  const Stored sound = Snapshot();
  const char* precious[] = {"cash", "stars", "cards", "token", "user_id", "current_scene"};

  for (const auto& [damaged, unused] : sound) {
    SCOPED_TRACE(damaged);
    Restore(sound);
    Prefs().SetString(damaged, "{rubbish");
    ASSERT_TRUE(Boot());
    // Another version text passes for an update, which comes with a gift.
    const std::string gifted = damaged == "app_version" ? "cash" : "";
    for (const char* key : precious) {
      if (key != damaged && key != gifted) EXPECT_EQ(Prefs().Find(key), sound.at(key)) << key;
    }
    EXPECT_EQ(Hub().UserData().current_scene, 1);
    if (damaged != "user_scenes") EXPECT_EQ(Hub().getTasksProgressBySceneId(1).built, 1);
    Quit();
  }
}

TEST_F(StartUp, ADamagedPartyLosesOnlyItsOwnProgress) {
  MakeVeteran();
  Json scenes = Json::Parse(Prefs().GetString("user_scenes")).value();
  Json damaged = Json::Array();
  for (Json scene : scenes.Items()) {
    if (scene["scene_id"].AsInt() == 2) scene.Set("tasks", "rubbish");
    damaged.Push(std::move(scene));
  }
  Prefs().SetString("user_scenes", damaged.Dump());
  for (const std::string version : {"", "9.9"}) {
    SCOPED_TRACE(version);
    if (!version.empty()) options.appVersion = version;
    StartHub();
    EXPECT_EQ(Hub().getTasksProgressBySceneId(1).built, 1);
    EXPECT_TRUE(Hub().getSceneById(2).has_value());
    Quit();
  }
}

TEST_F(StartUp, AnImpossibleLevelDoesNotHangTheStart) {
  Prefs().SetInt("current_level", 2'000'000'000);
  StartHub();
  EXPECT_EQ(Hub().UserData().currentLevel, 1);
}

TEST_F(StartUp, TheSettingsFileIsReadAgainOnlyAfterAnUpdate) {
  MakeVeteran();
  ShipSettings([](Json& settings) { SetPackSize(settings, 99); });
  Prefs().SetInt("onboarding_state", 3);
  Quit();
  StartHub();
  EXPECT_NE(Hub().GetDefaultPackSize(), 99);
  const int cash = Hub().UserData().cash;

  options.appVersion = "9.9";
  StartHub();
  EXPECT_EQ(Hub().GetDefaultPackSize(), 99);
  EXPECT_EQ(Hub().UserData().cash, cash);
  EXPECT_EQ(Hub().getTasksProgressBySceneId(1).built, 1);
  EXPECT_EQ(Hub().getOnboardingState(), 4);
}

TEST_F(StartUp, AGameMissingFromTheBuildNeitherResetsTheCacheNorIsDealt) {
  ShipSettings([](Json& settings) {
    Json unbuilt = settings["games"][0];
    settings.Find("games")->Push(unbuilt.Set("game_id", 99));
    settings.Set("cards_progression", *Json::Parse(R"([
      {"id": 1, "completed_amount": 0, "games": [8, 99]},
      {"id": 2, "completed_amount": 7, "games": [4]}])"));
  });
  StartHub();
  auto games = LoadJsonOr<std::vector<Game>>(Hub(), "user_games");
  games.at(0).fail_counter = 2;
  SaveJson(Hub(), "user_games", games);

  StartHub();
  EXPECT_EQ(LoadJsonOr<std::vector<Game>>(Hub(), "user_games").at(0).fail_counter, 2);
  EXPECT_EQ(Prefs().GetString("available_games"), "[8]");
}

// The next rung that this build can play takes the first one's place, at no disco balls.
TEST_F(StartUp, ALadderWhoseFirstRungNamesOnlyAnUnbuiltGameStartsOnTheNextRung) {
  ShipSettings([](Json& settings) {
    Json unbuilt = settings["games"][0];
    settings.Find("games")->Push(unbuilt.Set("game_id", 99));
    settings.Set("cards_progression", *Json::Parse(R"([
      {"id": 1, "completed_amount": 0, "games": [99]},
      {"id": 2, "completed_amount": 7, "games": [4]},
      {"id": 3, "completed_amount": 17, "games": [99, 2]}])"));
  });
  ASSERT_TRUE(Boot());
  const std::vector<CardProgression>& ladder = Get<SettingsManager>().GetCardProgression();
  ASSERT_EQ(ladder.size(), 2u);
  EXPECT_EQ(ladder[0].completed_amount, 0);
  EXPECT_EQ(ladder[0].games, std::vector{4});
  EXPECT_EQ(ladder[1].games, std::vector{2});
  EXPECT_EQ(Prefs().GetString("available_games"), "[4]");
  PlayJourney(*harness, 2);
  EXPECT_EQ(Hub().getGameById(4)->level, 3);
}

TEST_F(StartUp, AnUnreadableSettingsFileFallsBackToTheCache) {
  MakeVeteran();
  ShipSettings([](Json& settings) { settings = "rubbish"; });
  options.appVersion = "9.9";
  StartHub();
  EXPECT_GT(Hub().GetDefaultPackSize(), 0);
}

TEST_F(StartUp, WithoutSettingsTheAppExitsWithAnError) {
  ShipSettings([](Json& settings) { settings.Remove("cards_progression"); });
  EXPECT_FALSE(Boot());
  EXPECT_NE(Application().ExitCode(), 0);
  EXPECT_TRUE(Contains(log, "Error While Sending: "));
  EXPECT_FALSE(Prefs().HasKey("initSettings"));
}

TEST_F(StartUp, WithoutTheContentCatalogueTheAppExitsWithAnError) {
  ShipSettings([](Json&) {});
  std::filesystem::remove(options.shippedDir / "content_catalogue.json");
  EXPECT_THROW(Boot(), DriveError);
  EXPECT_NE(Application().ExitCode(), 0);
}

TEST_F(StartUp, RetentionIsFlaggedOnTheSecondAndSeventhDay) {
  const DateTime installed = *options.now;
  for (int days : {0, 1, 5, 6}) {
    options.now = installed.AddDays(days);
    StartHub();
    EXPECT_EQ(Prefs().GetInt("retention_day2"), days >= 1) << days;
    EXPECT_EQ(Prefs().GetInt("retention_day7"), days >= 6) << days;
  }
}

TEST_F(StartUp, ABarredPlayerIsWipedForGood) {
  MakeVeteran();
  held = "/whitelist/auth";
  StartHub();
  backend->db.Run("UPDATE players SET barred = 1");
  held.reset();
  ASSERT_TRUE(WaitFor([&] { return Application().IsQuitting(); }));
  Hub().addCash(1);
  Quit();
  EXPECT_EQ(Prefs().Keys(), std::vector<std::string>());
}

}  // namespace
}  // namespace mm
