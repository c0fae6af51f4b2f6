/*
 * Checks what the app makes of replies: which become answers, what reaches the log, and which
 * files end up in the download folders. A test typically sets a reply with Answer, sends a request
 * through a client or the downloader, awaits it and looks at the result, the log or the list of
 * requests. The longest test puts a transport with its own thread in place and steps the frames by
 * hand, to fix the moment from which a download can be found.
 */
#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "core/backend/async_http_client.h"
#include "core/backend/rest_client.h"
#include "core/content/asset_downloader.h"
#include "core/settings/party_bundle.h"
#include "engine/pictures/bitmap.h"
#include "platform/digest.h"
#include "platform/download_cache.h"
#include "platform/files.h"
#include "platform/transports.h"
#include "platform/zip_archive.h"
#include "tests/core/core_test.h"
#include "tests/support/full_disk.h"

namespace mm {
namespace {

using HttpClient = CoreTest;
using Downloader = CoreTest;

// A real picture, encoded here, because the downloader refuses a body that is not a complete one.
const HttpResponse kPicture{.status = 200, .body = Bitmap(Vec2i{2, 2}).EncodePng()};

TEST_F(HttpClient, OnlyASuccessfulEnvelopeYieldsAnAnswer) {
  StartHub();
  // Each refused case breaks one thing: a payload that is no number, a flag that is not exactly
  // "true", a failing status around a good envelope, and a number without an envelope.
  const std::pair<HttpResponse, std::optional<int>> cases[] = {
      {Envelope("7"), 7},
      {Envelope("[7]"), std::nullopt},
      {{.status = 200, .body = R"({"successful": "True", "payload": "7"})"}, std::nullopt},
      {{.status = 500, .body = Envelope("7").body}, std::nullopt},
      {{.status = 200, .body = "7"}, std::nullopt},
  };
  for (const auto& [response, expected] : cases) {
    // Each turn's reply goes in front of the earlier ones for the same piece, so none has to be
    // removed.
    Answer("/probe", response);
    EXPECT_EQ(Await(Get<AsyncHttpClient>().Get<int>(ApiUrl("/probe"))), expected) << response.body;
  }
}

// Stored whole, a few names of megabytes grew the save past its bound with their copies.
TEST_F(HttpClient, TextsOfAnAnswerAreCutToWhatAScreenShows) {
  StartHub();
  const std::string huge(300'000, 'x');
  const Json sent = Json::Object()
                        .Set("friends", Json::Array().Push(Json::Object().Set("user_name", huge)))
                        .Set("name", "Ann")
                        .Set("avatar_url", huge)
                        .Set("title", "\u00e9" + std::string(70, 'y'));
  Answer("/probe", Envelope(sent.Dump()));
  const std::optional<Json> got = Await(Get<AsyncHttpClient>().Get<Json>(ApiUrl("/probe")));
  ASSERT_TRUE(got);
  // The bound depends on the field. The user_name is cut from 300000 characters to 64 and the
  // avatar_url to 2048, while the title, with 71 characters, passes whole.
  EXPECT_EQ((*got)["friends"][0]["user_name"].AsString(), huge.substr(0, 64));
  EXPECT_EQ((*got)["name"].AsString(), "Ann");
  EXPECT_EQ((*got)["avatar_url"].AsString().size(), 2048u);
  EXPECT_EQ((*got)["title"], sent["title"]);
}

TEST_F(HttpClient, FailuresAreLoggedWithoutTokens) {
  StartHub();
  const std::string body = Envelope(R"({"user": {"token": "SECRET"}})").body;
  // The token sits in the address and in three kinds of body: one with a failing status, one whose
  // payload breaks off inside the token, and one cut by three characters, so that it no longer
  // parses as JSON. Hiding it cannot depend on parsing the text.
  for (const HttpResponse& response :
       {HttpResponse{.status = 500, .body = body}, Envelope(R"({"token": "SECRET)"),
        HttpResponse{.status = 200, .body = body.substr(0, body.size() - 3)}}) {
    Answer("/probe", response);
    Await(Get<AsyncHttpClient>().Get<int>(ApiUrl("/probe?access_token=SECRET")));
  }
  EXPECT_TRUE(Contains(errors, "Failed request url: "));
  EXPECT_TRUE(Contains(log, "Could not parse response  "));
  EXPECT_FALSE(Contains(log, "SECRET")) << log;
}

// Offline play refuses every request by design, so a refusal is news and not an error.
TEST_F(HttpClient, ARequestRefusedOfflineIsNoError) {
  options.offline = true;
  StartHub();
  EXPECT_FALSE(Await(Get<AsyncHttpClient>().Get<int>(ApiUrl("/probe"))));
  EXPECT_FALSE(Await(Get<AsyncHttpClient>().GetBinary(ContentUrl("/probe.png"))));
  // The refusal is still logged, but below the error level, and errors collects lines of that
  // level alone.
  EXPECT_TRUE(Contains(log, "Failed request url: "));
  EXPECT_EQ(errors, "");
}

TEST_F(HttpClient, AFormPostCallsBackExactlyOnce) {
  StartHub();
  // The callback gets the payload on success, "-1" for the 404, and "0" for an empty or unreadable
  // reply or a failed connection.
  const std::pair<HttpResponse, std::string> cases[] = {
      {Envelope("address"), "address"},
      {{.status = 200}, "0"},
      {{.status = 200, .body = "<html>"}, "0"},
      {{.status = 404, .body = "<html>"}, "-1"},
      {HttpResponse::ConnectionError("down"), "0"},
  };
  for (const auto& [response, expected] : cases) {
    Answer("/probe", response);
    std::vector<std::string> results;
    Await(Get<RestClient>().PostForm(ApiUrl("/probe"), {{"a", "b"}},
                                     {&Hub(), [&](std::string text) { results.push_back(text); }},
                                     {}));
    // Comparing the whole list also catches a second call, or none.
    EXPECT_EQ(results, std::vector{expected}) << response.body;
  }
}

TEST(ImageName, IsADigestWithASafeExtension) {
  const auto name = AssetDownloader::getImageName;
  EXPECT_EQ(name("http://x/a.jpeg"), Md5("http://x/a.jpeg") + ".jpeg");
  // The token is left out of the digest, so an address keeps its name when only the token changes.
  // An address without an extension gets .jpg, and the dot in the host's name does not count as
  // one.
  EXPECT_EQ(name("http://x.io/p?access_token=1"), Md5("http://x.io/p?") + ".jpg");
  EXPECT_EQ(name("http://x.io/a"), Md5("http://x.io/a") + ".jpg");
}

TEST_F(Downloader, AResourceIsFetchedOnce) {
  StartHub();
  Answer("/probe", kPicture);
  auto& downloader = Get<AssetDownloader>();
  EXPECT_TRUE(Await(downloader.DownloadResource("http://x/probe/a.png")));
  EXPECT_TRUE(Await(downloader.DownloadResource("http://x/probe/a.png")));
  // The second download succeeds from the file, without a request.
  EXPECT_EQ(RequestsTo("/probe").size(), 1u);
  EXPECT_EQ(ReadFile(downloader.GetAssetFromResources("a", false)), kPicture.body);
}

// A file kept by an earlier run is not fetched, nor one saved since, and one removed since is
// fetched again.
TEST_F(Downloader, AResourceIsFetchedOnlyWhereItIsNotThere) {
  const auto folder = options.dataDir / "Resources";
  // Written before the start, as a file from an earlier run would be.
  WriteFileAtomically(folder / "kept.png", kPicture.body);
  StartHub();
  Answer("/probe", kPicture);
  auto& downloader = Get<AssetDownloader>();
  EXPECT_TRUE(Await(downloader.DownloadResource("http://x/probe/kept.png")));
  EXPECT_TRUE(RequestsTo("/probe").empty());
  EXPECT_TRUE(Await(downloader.DownloadResource("http://x/probe/a.png")));
  EXPECT_TRUE(Await(downloader.DownloadResource("http://x/probe/a.png")));
  EXPECT_EQ(RequestsTo("/probe").size(), 1u);

  for (const char* name : {"kept.png", "a.png"}) {
    // Removed behind the downloader's back, so a memory of what it had saved would be wrong here.
    ASSERT_TRUE(RemoveFile(folder / name));
    EXPECT_TRUE(Await(downloader.DownloadResource(std::string("http://x/probe/") + name)));
    EXPECT_TRUE(FileExists(folder / name)) << name;
  }
  // One request for the first a.png and one for each of the two removed files.
  EXPECT_EQ(RequestsTo("/probe").size(), 3u);
}

TEST_F(Downloader, AddressesCannotReachOutsideTheCache) {
  StartHub();
  Answer("/probe", kPicture);
  auto& downloader = Get<AssetDownloader>();
  // The first two addresses end in no usable file name and the third is not a web address. They
  // are refused before anything is sent, as the empty list of requests shows.
  for (const char* url : {"http://x/probe/..", "http://x/probe/", "file:///probe/a.png"}) {
    EXPECT_FALSE(Await(downloader.DownloadResource(url))) << url;
    EXPECT_FALSE(downloader.CheckForAsset(url)) << url;
  }
  EXPECT_TRUE(RequestsTo("/probe").empty());
  // The file does exist, so the empty answer means that the path was refused and not that nothing
  // was there.
  WriteFileAtomically(options.dataDir / "outside.png", "x");
  EXPECT_EQ(downloader.GetAssetFromResources("../outside", false), "");
}

TEST_F(Downloader, AnErrorPageOrAFailedWriteIsAFailure) {
  StartHub();
  auto& downloader = Get<AssetDownloader>();
  // This body starts with a whole picture and goes on for 9 MiB, so its size is what gets it
  // refused.
  const std::string flood = kPicture.body + std::string(size_t{9} << 20, '\0');
  for (const std::string& body : {std::string("<html>"), kPicture.body.substr(0, 30), flood}) {
    Answer("/probe", {.status = 200, .body = body});
    // A refused body must leave no file, or the next turn would find a.png and send no request.
    EXPECT_FALSE(Await(downloader.DownloadResource("http://x/probe/a.png"))) << body.size();
    Await(downloader.requestImage("http://x/probe/b.png", {}, true));
    EXPECT_FALSE(downloader.CheckForImage("http://x/probe/b.png")) << body.size();
  }

  Answer("/probe", kPicture);
  std::filesystem::remove_all(options.dataDir / "Resources");
  // With a plain file where the folder belongs, a good picture has nowhere to go, and the failed
  // write must come back as false.
  WriteFileAtomically(options.dataDir / "Resources", "a file in place of the folder");
  EXPECT_FALSE(Await(downloader.DownloadResource("http://x/probe/a.png")));
}

TEST_F(Downloader, TheCacheFreesItsOldestFilesToStayBounded) {
  // Kept by an earlier run.
  const auto old = options.dataDir / "images" / "old.png";
  WriteFileAtomically(old, "");
  // Gives the file its 70 MiB without writing them out.
  std::filesystem::resize_file(old, size_t{70} << 20);
  // Done after the resize, which would set the time to now. An hour's age makes this the oldest
  // file, the first to go when the new one is saved.
  std::filesystem::last_write_time(
      old, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  StartHub();
  Answer("/probe", kPicture);
  EXPECT_TRUE(Await(Get<AssetDownloader>().DownloadResource("http://x/probe/a.png")));
  EXPECT_FALSE(FileExists(old));
  EXPECT_TRUE(Get<AssetDownloader>().CheckForAsset("http://x/probe/a.png"));
}

TEST_F(Downloader, TheCacheStaysBoundedAsTheRunFillsIt) {
  StartHub();
  Answer("/probe", kPicture);
  auto& downloader = Get<AssetDownloader>();
  EXPECT_TRUE(Await(downloader.DownloadResource("http://x/probe/a.png")));
  const std::string art(size_t{40} << 20, 'x');
  const std::string first = downloader.SaveTextureToDevice(art, "first", "png");
  // Dating the first art back makes it older than both a.png and the second art, whatever the
  // clock's precision. Two arts of 40 MiB do not fit together, so saving the second drops the
  // first and leaves a.png.
  std::filesystem::last_write_time(
      downloader.GetImagePath(first),
      std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1));
  const std::string second = downloader.SaveTextureToDevice(art, "second", "png");
  EXPECT_FALSE(downloader.CheckForImage(first));
  EXPECT_TRUE(downloader.CheckForImage(second));
  EXPECT_TRUE(downloader.CheckForAsset("http://x/probe/a.png"));
}

// The transport's thread checks and writes a download while the frame that sent it runs on, and
// moves it into its place, yet the file is found only from the frame that takes its answer, as it
// would be without the thread: when the thread is ahead, when the frame waits for it, when its file
// is removed on the way, and, for art, when that frame finds no room to cache it; for an art file
// and for a party's bundle.
TEST_F(Downloader, ADownloadIsInPlaceFromTheFrameThatTakesItsAnswerAtAnyLoad) {
  enum class Thread { kAhead, kBehind, kLosesItsFile, kFindsNoRoom };
  const HttpResponse bundle{.status = 200, .body = WriteZip({{"data/version", "7"}})};
  StartHub();
  // Shared with the transport, so that the test can queue a job of its own behind a download.
  const auto thread = std::make_shared<JobThread>();
  // The rest, such as the analytics' event of a bundle's download, is answered as before.
  auto routes = std::make_unique<RoutingTransport>(std::move(harness->System().transport));
  routes->Route("http://x/probe/",
                std::make_unique<ThreadedTransport>(
                    [&](HttpRequest request) -> ThreadedTransport::Answer {
                      // The returned function runs later on the thread, when the request is gone,
                      // so the kind is worked out now and copied in.
                      return [&, isBundle = request.url.ends_with(".zip")] {
                        // The delay lets the test's frame get ahead of the thread in the case that
                        // does not wait.
                        std::this_thread::sleep_for(std::chrono::milliseconds(20));
                        return isBundle ? bundle : kPicture;
                      };
                    },
                    thread));
  harness->System().transport = std::move(routes);
  const auto incoming = [&] {
    std::error_code missing;
    // With an error code, a folder that does not exist yet gives an empty range, which counts as 0
    // files.
    const std::filesystem::directory_iterator files(options.dataDir / "incoming", missing);
    return std::distance(begin(files), end(files));
  };
  const std::vector<std::filesystem::path> cache = {options.dataDir / "Resources"};
  // What the cache's files take on the disk, leaving out the one at `place`.
  const auto bytesBeside = [&](const std::filesystem::path& place) {
    uintmax_t bytes = 0;
    std::error_code missing;
    for (const auto& file : std::filesystem::directory_iterator(cache[0], missing)) {
      if (file.path() != place) bytes += file.file_size();
    }
    return bytes;
  };
  auto& downloader = Get<AssetDownloader>();
  constexpr int kParty = 1000;
  // What each kind of download saves, and where: parties of numbers that no bundle of the start
  // has. Art is cached, and may find no room; a bundle is not.
  struct Kind {
    std::function<Task<bool>(const std::string& url, int number)> start;
    std::function<std::filesystem::path(const std::string& url, int number)> place;
    const HttpResponse& answer;
    bool isCached;
  };
  const Kind kinds[] = {
      {[&](const std::string& url, int) { return downloader.DownloadResource(url + ".png"); },
       [&](const std::string& url, int) { return *downloader.GetResourcePath(url + ".png"); },
       kPicture, true},
      {[&](const std::string& url, int number) {
         return downloader.GetAssetBundle(url + ".zip", PartyBundleName(kParty + number),
                                          kParty + number);
       },
       [&](const std::string&, int number) { return downloader.GetBundlePath(kParty + number); },
       bundle, false},
  };
  int number = 0;
  for (const Kind& kind : kinds) {
    for (const Thread case_ :
         {Thread::kAhead, Thread::kBehind, Thread::kLosesItsFile, Thread::kFindsNoRoom}) {
      // Only cached files can find no room, so art goes through four cases and a bundle through
      // three. The number rises after this check and runs from 1 to 7, which gives each case an
      // address and a place of its own.
      if (case_ == Thread::kFindsNoRoom && !kind.isCached) continue;
      const std::string url = "http://x/probe/" + std::to_string(++number);
      const std::filesystem::path place = kind.place(url, number);
      // The download is started but no frame is stepped, so its answer cannot be taken yet.
      Task<bool> saved = kind.start(url, number);
      if (case_ != Thread::kBehind) {
        std::promise<void> idle;
        // An empty job queued behind the download. Once it has run, the download's work on the
        // thread is done, without any guess at how long that takes.
        thread->Give([&] { idle.set_value(); });
        idle.get_future().wait();
        // The standard library looks at the disk itself and finds the file, while FileExists and
        // ReadFile below must not find it before the answer is taken.
        EXPECT_TRUE(std::filesystem::exists(place)) << number;
        EXPECT_EQ(incoming(), 0) << number;
      }
      if (case_ == Thread::kLosesItsFile) {
        // The full disk's cleanup, which leaves the bundles, or any other removal.
        FreeDownloads(options.dataDir);
        std::filesystem::remove(place);
      }
      if (case_ == Thread::kFindsNoRoom) {
        // The disk counts as full only within this block. The changed number gives Commit
        // something to write, and its failure is logged, so the errors are cleared for the check
        // at the end.
        const FullDisk full;
        Prefs().SetInt("probe", number);
        EXPECT_FALSE(Prefs().Commit()) << number;
        errors.clear();
      }
      EXPECT_FALSE(FileExists(place)) << number;
      EXPECT_FALSE(ReadFile(place)) << number;
      EXPECT_EQ(FolderBytes(cache), bytesBeside(place)) << number;
      // One step has to be enough in each case. When the thread is behind, this frame waits for
      // it.
      harness->Step();
      ASSERT_TRUE(saved.await_ready()) << number;
      EXPECT_EQ(saved.await_resume(), case_ != Thread::kFindsNoRoom) << number;
      if (case_ == Thread::kFindsNoRoom) {
        EXPECT_FALSE(std::filesystem::exists(place)) << number;
        // There is room again, so the preferences that failed above can now be written.
        EXPECT_TRUE(Prefs().Commit()) << number;
      } else {
        // This holds as well for the file that was removed on the way: taking the answer puts it
        // back.
        EXPECT_EQ(ReadFile(place), kind.answer.body) << number;
      }
      EXPECT_EQ(incoming(), 0) << number;
    }
  }
  EXPECT_EQ(errors, "");
}

TEST_F(HttpClient, AnUnreadableReplyIsLoggedInPart) {
  StartHub();
  for (const int status : {200, 500}) {
    // The two statuses cover a reply that cannot be read and one that failed. The log gives the
    // length of each and stays under 100000 characters, a tenth of a single body.
    Answer("/probe", {.status = status, .body = std::string(1'000'000, '<')});
    Await(Get<AsyncHttpClient>().Get<int>(ApiUrl("/probe")));
  }
  EXPECT_TRUE(Contains(log, "(1000000 bytes)"));
  EXPECT_LT(log.size(), 100'000u);
}

TEST_F(HttpClient, AFloodingReplyIsRefused) {
  StartHub();
  // Spaces before a number are valid JSON, so the payload would be read as 1 if its 5 MiB did not
  // rule it out.
  Answer("/flood", Envelope(std::string(size_t{5} << 20, ' ') + "1"));
  EXPECT_FALSE(Await(Get<AsyncHttpClient>().Get<Json>("http://x/flood")));
  EXPECT_TRUE(Contains(log, "The reply is longer than"));
}

}  // namespace
}  // namespace mm
