/*
 * Ties outside identities to players, so that an account can be restored on another device. A
 * connect request goes through Bind, which saves the caller's profile and finds the identity's
 * owner, and DescribeAccount then answers with everything known of that owner. What it tells of
 * scenes, cards and boosters comes from PlayerProgress, which LearnProgress keeps current from the
 * events players send. The identities and facebook_links tables are separate: the first says who
 * owns an identity, the second who has ever connected to Facebook.
 */
#include "server/linking/linking_routes.h"

#include "account/restore/progress_records.h"
#include "platform/digest.h"
#include "server/backend.h"
#include "server/linking/player_progress.h"
#include "server/social/social_network.h"

namespace mm::server {
namespace {

// These names are stored in the provider column, so changing one would cut off the identities
// already bound under it.
constexpr std::string_view kFacebook = "facebook";
constexpr std::string_view kApple = "apple";

// The key over provider and identity gives each identity one owner, while a player may own
// several. A player has at most one row in facebook_links.
constexpr char kSchema[] = R"(
  CREATE TABLE IF NOT EXISTS identities (
    provider TEXT NOT NULL, identity TEXT NOT NULL, player INTEGER NOT NULL,
    PRIMARY KEY (provider, identity));
  CREATE TABLE IF NOT EXISTS facebook_links (
    player INTEGER PRIMARY KEY, former_name TEXT NOT NULL);)";

// The account that owns the identity. An identity seen for the first time goes to the caller.
Player Bind(Backend& backend, const Call& call, std::string_view provider,
            const std::string& identity) {
  if (identity.empty()) throw HttpError::BadRequest("the identity is empty");
  Player caller = call.Caller();
  Userdata device = ParseOrReject<Userdata>(call.Form("user_data"));
  // A device that still has the default name must not replace the name the server knows.
  if (device.name == Userdata::kDefaultName) device.name = caller.profile.name;
  caller.profile = device;
  // The profile is saved to the caller's account, even if the identity turns out to belong to
  // another one.
  backend.players.Save(caller);

  // Presenting an identity is all it takes to sign in, so it is not kept as it came.
  const std::string digest = Md5(identity);
  // The insert does nothing when the identity is taken, so the first owner stays. If player 7
  // bound it and player 9 presents it, the query below finds 7. Either way there is a row by then.
  backend.db.Run("INSERT OR IGNORE INTO identities VALUES (?, ?, ?)", provider, digest, caller.id);
  Statement owner = backend.db.Query(
      "SELECT player FROM identities WHERE provider = ? AND identity = ?", provider, digest);
  owner.Step();
  return backend.players.Find(owner.Int(0)).value();
}

void AddProgress(Json& account, const PlayerProgress& progress) {
  // Both lists are optional fields and must be given a value here, since the loop adds to them
  // without a check.
  ResponseScenes scenes{.tasks = std::vector<int>(), .updated_tasks = std::vector<ResponseTasks>()};
  for (const auto [task, variant] : progress.builtTasks) {
    scenes.tasks->push_back(task);
    // Each built task is in the first list, and only one with a variant above 0 is in the second
    // too: task 12 with variant 2 goes into both, with variant 0 only into `tasks`.
    if (variant > 0) scenes.updated_tasks->push_back({task, variant});
  }
  std::vector<ResponseGames> games;
  for (const auto [game, level] : progress.gameLevels) {
    games.push_back({game, level});
  }
  std::vector<ResponseBoosters> boosters;
  for (const auto [booster, amount] : progress.boosterAmounts) {
    boosters.push_back({booster, amount});
  }
  // A copy, because the progress is const and the start date is converted to UTC for the answer.
  std::optional<UserDailyChallengeDto> daily = progress.dailyChallenge;
  if (daily) daily->startDate = daily->startDate.ToUtc();

  account.Set("Scenes", Json::From(scenes))
      .Set("Cards", Json::From(progress.cards))
      .Set("Games", Json::From(games))
      .Set("Boosters", Json::From(boosters))
      .Set("decks_array", Json::From(progress.decks))
      .Set("daily_challenge", Json::From(daily));
}

// What a GET of that endpoint would answer the player.
Json AskAs(const Backend& backend, const Player& player, const std::string& path) {
  // The request is empty, so this suits only endpoints that need nothing but the caller. Going
  // through the routes keeps this answer the same as the one the endpoint gives.
  const HttpRequest request;
  return backend.routes.Dispatch(path, {.http = request, .caller = player});
}

Json DescribeAccount(Backend& backend, const Player& player, bool connectionGift) {
  Userdata user = player.profile;
  // The token belongs to the account that was found, which need not be the one that made the
  // request.
  user.token = backend.players.TokenOf(player.id);
  Json account = Json::Object().Set("User", Json::From(user));
  AddProgress(account, PlayerProgress::Load(backend.db, player.id));
  return account.Set("Tournaments", AskAs(backend, player, "/tournaments/getTournaments"))
      .Set("Promotions", AskAs(backend, player, "/promotions/getActivePromotions"))
      .Set("social", Json::From(SocialNetwork(backend).ViewOf(player.id, true)))
      .Set("connection_gift", connectionGift);
}

Json ConnectFacebook(Backend& backend, const Call& call) {
  const Player player = Bind(backend, call, kFacebook, call.Form("fb_token"));
  // This must be asked before the insert below, after which every player would look linked
  // already.
  const bool isFirstLink =
      !backend.db.Query("SELECT 1 FROM facebook_links WHERE player = ?", player.id).Step();
  // Connecting again replaces the row, so the stored name is the one from the latest connect.
  backend.db.Run("INSERT OR REPLACE INTO facebook_links VALUES (?, ?)", player.id,
                 player.profile.name);
  return DescribeAccount(backend, player, isFirstLink);
}

// Apple links are not recorded apart from the identity, and this answer never announces a
// connection gift.
Json ConnectApple(Backend& backend, const Call& call) {
  return DescribeAccount(backend, Bind(backend, call, kApple, call.Form("apple_token")), false);
}

// The identity stays bound, so that the account can still be restored with it.
Json LogOutOfFacebook(Backend& backend, const Player& player) {
  Statement link =
      backend.db.Query("SELECT former_name FROM facebook_links WHERE player = ?", player.id);
  // The row stays in place, so connecting again later does not count as a first link. A player who
  // never connected gets an empty text.
  return link.Step() ? link.Text(0) : "";
}

// Runs for each event a player sends. Info that is not JSON is ignored, and the progress is
// written back only if Learn reports that the event changed something.
void LearnProgress(Backend& backend, const PlayerEvent& event) {
  const std::optional<Json> info = Json::Parse(event.info);
  if (!info) return;
  PlayerProgress progress = PlayerProgress::Load(backend.db, event.player.id);
  if (progress.Learn(event.type, *info, backend.clock.UtcNow())) {
    progress.Save(backend.db, event.player.id);
  }
}

}  // namespace

void AddLinkingRoutes(Backend& backend) {
  // The tables come first, since the event listener and the handlers query them.
  backend.db.Execute(kSchema);
  PlayerProgress::CreateTable(backend.db);
  backend.OnEvent([&backend](const PlayerEvent& event) { LearnProgress(backend, event); });
  backend.routes.Post("/users/fbConnect",
                      [&backend](const Call& call) { return ConnectFacebook(backend, call); });
  backend.routes.Post("/users/appleConnect",
                      [&backend](const Call& call) { return ConnectApple(backend, call); });
  backend.routes.Post("/users/fbLogout", [&backend](const Call& call) {
    return LogOutOfFacebook(backend, call.Caller());
  });
}

}  // namespace mm::server
