#include <algorithm>
#include <filesystem>

#include "core/content/asset_downloader.h"
#include "core/content/injected_asset_loader.h"
#include "core/settings/settings_manager.h"
#include "core/settings/stored_parties.h"
#include "core/settings/user_scene.h"
#include "meta/parties/view/party.h"
#include "meta/parties/view/party_manager.h"
#include "platform/download_cache.h"
#include "platform/files.h"
#include "tests/core/core_test.h"

namespace mm {
namespace {

class PartyBundles : public CoreTest {
 protected:
  PartyBundles() {
    ShipSettings([](Json& settings) { settings.Set("party_bundles", Json::Array()); });
    Publish("v1");
  }

  // Lists parties 3 and 4 in that version, each a bundle with one file that names it.
  void Publish(const std::string& version) {
    const std::string url = "http://x/bundles/" + version;
    const std::vector<PartyBundle> list = {{.party_id = 3, .platform = "iOS", .url = url + "/ios"},
                                           {.party_id = 3, .platform = "Android", .url = url},
                                           {.party_id = 4, .platform = "Android", .url = url}};
    Answer("bundle_list", {.status = 200, .body = ToJson(list)});
    Answer(url, {.status = 200, .body = WriteZip({{"data/version", version}})});
  }

  void ReachParty3() {
    StartHub();
    Wait(2);
    Hub().setCurrentScene(3);
  }

  SettingsManager& Settings() { return Get<SettingsManager>(); }
  std::string MountedVersion() {
    return harness->System().assets.Read("data/version").value_or("none");
  }
};

TEST_F(PartyBundles, APartyNeedsItsBundleAndItsMetadata) {
  held = "sceneMeta";
  StartHub();
  Wait(2);
  EXPECT_TRUE(Settings().GetBundleDownloadStatus(2));
  EXPECT_FALSE(Settings().GetBundleDownloadStatus(3));
  EXPECT_EQ(Settings().GetLastAvailableScene(), 2);

  held.reset();
  Wait(1);
  EXPECT_EQ(Settings().GetLastAvailableScene(), 4);
  EXPECT_TRUE(RequestsTo("/ios").empty());
}

// A party's status is read from the stored list as it stands, whoever changed it last and however.
TEST_F(PartyBundles, APartysStatusFollowsEachChangeOfTheStoredList) {
  StartHub();
  Wait(3);
  ASSERT_TRUE(Settings().GetBundleDownloadStatus(4));
  std::vector<PartyBundle> rows =
      *FromJson<std::vector<PartyBundle>>(Prefs().GetString("downloaded_parties"));
  const auto party4 = std::ranges::find(rows, 4, &PartyBundle::party_id);
  ASSERT_NE(party4, rows.end());

  party4->bundle_downloaded = false;
  Prefs().SetString("downloaded_parties", ToJson(rows));
  EXPECT_FALSE(Settings().GetBundleDownloadStatus(4));
  Settings().SetSuccessfulBundleDownload(4);
  EXPECT_TRUE(Settings().GetBundleDownloadStatus(4));
  // A list saved is found as its text reads, unparsed.
  EXPECT_EQ(ToJson(Settings().GetPartyBundles()),
            ToJson(*FromJson<std::vector<PartyBundle>>(Prefs().GetString("downloaded_parties"))));
  // A damaged list is made again from the shipped one, which lists no party.
  Prefs().SetString("downloaded_parties", "[{");
  EXPECT_FALSE(Settings().GetBundleDownloadStatus(4));
  EXPECT_TRUE(Settings().GetBundleDownloadStatus(2));
}

TEST_F(PartyBundles, TheCurrentPartyChangesItsArtOnlyWithAnAppUpdate) {
  ReachParty3();
  Publish("v2");
  StartHub();
  Wait(2);
  EXPECT_EQ(MountedVersion(), "v1");
  EXPECT_EQ(RequestsTo("bundles/v2").size(), 1u) << "party 4 alone";

  options.appVersion = "9.9";
  StartHub();
  EXPECT_EQ(MountedVersion(), "v2");
}

TEST_F(PartyBundles, AnUpdateWithoutAServerKeepsTheStoredBundleAndRetries) {
  ReachParty3();
  options.appVersion = "9.9";
  Answer("", HttpResponse::ConnectionError("down"));
  StartHub();
  EXPECT_TRUE(Settings().GetBundleDownloadStatus(3));
  EXPECT_EQ(MountedVersion(), "v1");

  answers.erase(answers.begin());
  requests.clear();
  Wait(30);
  EXPECT_EQ(RequestsTo("bundles/v1").size(), 1u);
}

TEST_F(PartyBundles, ABundleThatIsRubbishOrCannotBeWrittenIsNotMarked) {
  Answer("bundles/", {.status = 200, .body = "<html>"});
  StartHub();
  Wait(2);
  EXPECT_FALSE(Settings().GetPartyBundles().at(0).bundle_downloaded);

  Publish("v1");
  // The launch made the folder; a file in its place is what cannot be written into.
  std::filesystem::remove_all(options.dataDir / kBundlesFolder);
  ASSERT_TRUE(
      WriteFileAtomically(options.dataDir / kBundlesFolder, "a file in place of the folder"));
  Await(Settings().DownloadAssetBundles());
  EXPECT_FALSE(Settings().GetPartyBundles().at(0).bundle_downloaded);
}

TEST_F(PartyBundles, AFailedLoadCanBeRepeatedAfterTheDownload) {
  held = "bundles/";
  StartHub();
  int loads = 0;
  Get<InjectedAssetLoader>().handleLoadComplete.Subscribe(Hub(), [&] { ++loads; });
  Settings().LoadLocalAssetBundleById(3);
  EXPECT_TRUE(Contains(log, "Failed to load AssetBundle party_3!"));

  held.reset();
  Wait(2);
  Settings().LoadLocalAssetBundleById(3);
  Settings().LoadLocalAssetBundleById(3);
  EXPECT_EQ(MountedVersion(), "v1");
  EXPECT_EQ(loads, 1);
}

TEST_F(PartyBundles, ADeletedOrDamagedBundleIsFetchedAgainBeforeTheHomeOpens) {
  ReachParty3();
  const auto file = Get<AssetDownloader>().GetBundlePath(3);
  RemoveFile(file);
  StartHub();
  EXPECT_EQ(MountedVersion(), "v1");

  WriteFileAtomically(file, "rubbish");
  StartHub();
  EXPECT_EQ(MountedVersion(), "v1");
}

TEST_F(PartyBundles, TheHomeShowsAPartyWhoseBundleArrivesLate) {
  ReachParty3();
  Prefs().SetInt("onboarding_state", 4);
  RemoveFile(Get<AssetDownloader>().GetBundlePath(3));
  options.appVersion = "9.9";
  Answer("bundles/", HttpResponse::ConnectionError("down"));
  ASSERT_TRUE(Boot());
  const auto backdrop = [this] { return Get<PartyManager>().CurrentParty()->PartyGamesPortBg(); };
  EXPECT_EQ(backdrop(), "");

  const auto bundle =
      harness->System().assets.Read("content/quarbles/assets/asset_bundle/party_3.zip");
  Answer("bundles/", {.status = 200, .body = bundle.value()});
  EXPECT_TRUE(WaitFor([&] { return !backdrop().empty(); }));
}

TEST_F(PartyBundles, TasksBuiltDuringAMetadataRequestSurviveIt) {
  ReachParty3();
  Hub().addStars(100);
  int order = 0;
  for (const HttpResponse& answer :
       {Envelope("rubbish"), Envelope(R"([{"scene_id": 3, "scene_name": "Renamed", "tasks": [
          {"task_order": 1}, {"task_order": 2}, {"task_order": 3}]}])")}) {
    Answer("sceneMeta", answer);
    const Task<> request = Settings().UpdateAllMetadata();
    Hub().BuildTask(3, ++order);
    Await(request);
    EXPECT_EQ(Hub().getTasksProgressBySceneId(3).built, order);
  }
  EXPECT_EQ(Hub().getSceneById(3)->sceneName, "Renamed");
}

// A list that fails to come or to read says why and leaves the stored one as it was, which lists
// no party beyond the shipped ones.
TEST_F(PartyBundles, AListThatFailsOrDoesNotReadIsLoggedAndChangesNothing) {
  const std::pair<HttpResponse, std::string> cases[] = {
      {HttpResponse::ConnectionError("down"), "down"},
      {{.status = 404, .body = "[]"}, "HTTP 404"},
      {{.status = 200, .body = "[{"}, ""},
  };
  for (const auto& [response, error] : cases) {
    Answer("bundle_list", response);
    log.clear();
    StartHub();
    EXPECT_TRUE(Contains(log, "Error While Sending: " + error)) << response.body;
    EXPECT_FALSE(Contains(log, "Downloaded new bundle list")) << response.body;
    EXPECT_FALSE(Settings().GetBundleDownloadStatus(4)) << response.body;
    EXPECT_TRUE(RequestsTo("bundles/v1").empty()) << response.body;
  }
}

// Party 0 has no metadata of its own: the answer for every party marks it, also when the answer
// cannot be read, and the parties that it would have replaced stay unmarked.
TEST_F(PartyBundles, TheVipBundleIsMarkedWhetherOrNotTheMetadataReads) {
  const std::string url = "http://x/bundles/vip";
  const std::vector<PartyBundle> list = {{.party_id = 0, .platform = "Android", .url = url},
                                         {.party_id = 3, .platform = "Android", .url = url}};
  Answer("bundle_list", {.status = 200, .body = ToJson(list)});
  Answer(url, {.status = 200, .body = WriteZip({{"data/version", "vip"}})});
  Answer("sceneMeta", Envelope("rubbish"));
  StartHub();
  Wait(2);
  const std::vector<PartyBundle> rows = Settings().GetPartyBundles();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].meta_downloaded);
  EXPECT_FALSE(rows[1].meta_downloaded);
}

// The stored list is the one the merge reads and writes, whoever wrote it last; only the rules mend
// a damaged price, in what they read, so the stored text keeps it as it was.
TEST_F(PartyBundles, TheStoredPartiesFollowEveryWriterAndKeepWhatTheyHold) {
  ReachParty3();
  Wait(1);
  std::vector<UserScene> scenes =
      *FromJson<std::vector<UserScene>>(Prefs().GetString("user_scenes"));
  scenes[1].tasks[0].price = -5;
  Prefs().SetString("user_scenes", ToJson(scenes));
  EXPECT_EQ(Hub().getTasksBySceneId(scenes[1].sceneID)[0].price, 0);

  Answer("sceneMeta", Envelope(R"([{"scene_id": 3, "scene_name": "Renamed", "tasks": [
      {"task_order": 1}]}])"));
  Await(Settings().UpdateAllMetadata());
  const auto stored = *FromJson<std::vector<UserScene>>(Prefs().GetString("user_scenes"));
  EXPECT_EQ(stored[1].tasks[0].price, -5);
  EXPECT_EQ(Hub().getSceneById(3)->sceneName, "Renamed");
  EXPECT_EQ(Hub().getTasksBySceneId(scenes[1].sceneID)[0].price, 0);
}

// The first write after a read keeps each unchanged party's text as it was read, here with a
// member that the records do not know, and what it stores reads as the list written.
TEST_F(PartyBundles, AWriteAfterAReadKeepsTheTextOfEachUnchangedParty) {
  ReachParty3();
  Wait(1);
  std::vector<Json> read = Json::Parse(Prefs().GetString("user_scenes"))->Items();
  ASSERT_GE(read.size(), 2u);
  read[0].Set("kept", Json(1));
  std::vector<std::string> texts;
  for (const Json& party : read)
    texts.push_back(party.Dump());
  Prefs().SetString("user_scenes", Json::ListText(texts));

  StoredParties& stored = Get<StoredParties>();
  std::vector<UserScene> scenes = stored.Read();
  scenes[1].tasks[0].seen = !scenes[1].tasks[0].seen;
  stored.Write(scenes);
  const std::string text = Prefs().GetString("user_scenes");
  EXPECT_EQ(Json::ListItemTexts(text)->front(), texts.front());
  EXPECT_EQ(FromJson<std::vector<UserScene>>(text), scenes);
}

// A write keeps the text of each party that has not changed since the last, and what it stores is
// still the whole list's own text, whatever changed: one task, a party, the list's length. That
// text, written straight from the records, is the one their document gives.
TEST_F(PartyBundles, EachWriteStoresTheWholeListsText) {
  ReachParty3();
  Wait(1);
  StoredParties& stored = Get<StoredParties>();
  std::vector<UserScene> scenes = stored.Read();
  ASSERT_GE(scenes.size(), 3u);
  const auto write = [&] {
    stored.Write(scenes);
    EXPECT_EQ(Prefs().GetString("user_scenes"), ToJson(scenes));
    EXPECT_EQ(ToJson(scenes), WriteJson(scenes).Dump());
  };
  write();
  scenes[1].tasks[0].seen = !scenes[1].tasks[0].seen;
  write();
  scenes[0].sceneName = "Renamed";
  scenes.erase(scenes.begin() + 2);
  write();
  std::swap(scenes[0], scenes[1]);
  write();

  std::vector<UserScene> elsewhere = scenes;
  elsewhere[1].sceneName = "Elsewhere";
  Prefs().SetString("user_scenes", ToJson(elsewhere));
  scenes = stored.Read();
  EXPECT_EQ(scenes[1].sceneName, "Elsewhere");
  scenes[0].rewardBase += 1;
  write();
  scenes.clear();
  write();
}

}  // namespace
}  // namespace mm
