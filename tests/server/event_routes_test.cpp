/*
 * Drives the event, promotion and leaderboard routes in process, with tokens and encoded bodies,
 * and checks the decoded answers. Ask sends a request, expects status 200 and decodes the payload,
 * while Send hands back the raw response. Each test has its own in-memory backend whose state
 * builds up from call to call, so the order of uploads and choices matters. Tests move time by
 * advancing the fixture's clock, which is how events end and rivals gain points.
 */
#include <gtest/gtest.h>

#include <set>
#include "core/settings/promotion.h"
#include "meta/events/leaderboard/leaderboard_data.h"
#include "meta/events/tournaments/tournament_dto.h"
#include "platform/lists.h"
#include "server/events/schedule.h"
#include "tests/server/routes_fixture.h"

namespace mm::server {
namespace {

using Events = std::vector<TournamentDto>;

const TournamentDto* WithId(const Events& events, int id) {
  return FindBy(events, id, &TournamentDto::tournament_id);
}

// Walks nested arrays and objects to any depth. The set drops repeats, so an address seen on
// several days is fetched once.
void CollectAddresses(const Json& json, std::set<std::string>& addresses) {
  if (json.AsString().starts_with("https:")) addresses.insert(json.AsString());
  for (const Json& item : json.Items()) {
    CollectAddresses(item, addresses);
  }
  for (const JsonMember& member : json.Members()) {
    CollectAddresses(member.value, addresses);
  }
}

class EventRoutes : public RoutesFixture {
 protected:
  EventRoutes() : RoutesFixture(DateTime(2025, 3, 10, 9)) {}

  int AddPlayer(int discoballs = 0, const std::string& country = "se") {
    return backend.players.Create({.discoballs = discoballs, .country_iso = country}, clock.Now())
        .id;
  }

  HttpResponse Send(int player, const std::string& method, const std::string& path,
                    std::string body = "") {
    return backend.Handle(Api(method, path, backend.players.TokenOf(player), std::move(body)));
  }

  template <typename T>
  T Ask(int player, const std::string& method, const std::string& path, std::string body = "") {
    return FromJson<T>(PayloadOf(Send(player, method, path, std::move(body)))).value();
  }

  Events List(int player) { return Ask<Events>(player, "GET", "/tournaments/getTournaments"); }

  TournamentDto Newest(TOURNAMENT_TYPE type) {
    const Events events = List(ada);
    // Searches from the back, so the last listed event of the type is taken. The list must hold
    // one, since the iterator is dereferenced.
    return *std::ranges::find(events.rbegin(), events.rend(), type, &TournamentDto::type);
  }

  // The score is a total, not an increment: uploading 999 after 1000 leaves the player at 999.
  TournamentDto Upload(int player, int id, int score) {
    const std::string form =
        EncodeForm({{"tournament_updates", ToJson(std::vector<TournamentScore>{{id, score}})}});
    // The pointer leads into a temporary list, so the entry is returned by value, copied before
    // that list is gone.
    return *WithId(Ask<Events>(player, "POST", "/tournaments/updateTournaments", form), id);
  }

  // The base class has already built the backend and the clock that AddPlayer uses.
  int ada = AddPlayer();
  int ben = AddPlayer();
};

TEST_F(EventRoutes, EveryDayHasEveryKindWithItsPictures) {
  std::set<std::string> addresses;
  for (int day = 0; day < 15; ++day, clock.Advance(kSecondsPerDay)) {
    std::set<std::string> kinds;
    for (const TournamentDto& event : List(ada)) {
      EXPECT_GT(event.duration_left, 0);
      // The key joins type, board and whether the name is Reward Mania, so two events of one kind
      // count once and cannot hide a missing kind.
      kinds.insert(fmt::format("{} {} {}", static_cast<int>(event.type), event.board_id.value_or(0),
                               event.name == "Reward Mania"));
      CollectAddresses(Json::From(event.assets), addresses);
    }
    EXPECT_EQ(kinds.size(), 7u) << "three lounges, regular, teams, milestones and Reward Mania";

    const auto promotions =
        Ask<std::vector<Promotion>>(ada, "GET", "/promotions/getActivePromotions");
    EXPECT_EQ(std::ranges::count_if(promotions, &Promotion::IsBanked), 1);
    EXPECT_GT(promotions.size(), 1u);
    const auto keys =
        backend.ReadData("data/settings.json")["store_keys"].As<std::vector<StoreKey>>();
    for (const Promotion& promotion : promotions) {
      // A key that is absent from the store list fails here, and so does one listed twice.
      EXPECT_EQ(std::ranges::count(*keys, promotion.storeItem->store_key, &StoreKey::key), 1);
      CollectAddresses(Json::From(promotion.assets), addresses);
    }
  }
  for (const std::string& address : addresses) {
    EXPECT_EQ(backend.Handle({.url = address}).status, 200) << address;
  }
}

TEST_F(EventRoutes, RealPlayersRankAgainstEachOtherAndAgainstRivalsWhoKeepScoring) {
  const TournamentDto fresh = Newest(TOURNAMENT_TYPE::REGULAR);
  const int id = fresh.tournament_id;
  EXPECT_FALSE(fresh.rank);
  EXPECT_TRUE(fresh.players.empty());
  EXPECT_TRUE(fresh.show_intro);

  EXPECT_EQ(Upload(ada, id, 1000).rank, 1);
  // On equal totals the earlier upload stays ahead: ada keeps first place with 1000 and ben's 1000
  // comes second.
  EXPECT_EQ(Upload(ben, id, 1000).rank, 2);
  // Dropping to 999 puts ada behind ben's 1000, so the first two rows are the real players and row
  // 2 is the best rival.
  const TournamentDto early = Upload(ada, id, 999);
  EXPECT_EQ(early.rank, 2);
  EXPECT_FALSE(early.show_intro);
  EXPECT_EQ(early.players[0].userId, ben);
  EXPECT_EQ(std::ranges::count(early.players, true, &PlayerRankDto::highlight), 1);

  // One second before the end the event still runs. Neither real total has risen since, so a
  // higher third row can come only from the rivals' own points.
  clock.Advance(early.duration_left - 1);
  EXPECT_GT(Upload(ada, id, 999).players[2].score, early.players[2].score);
}

TEST_F(EventRoutes, AnEndedEventIsListedUntilItsFinalStatusArrives) {
  const int id = Newest(TOURNAMENT_TYPE::REGULAR).tournament_id;
  const int rank = Upload(ada, id, 1000).rank.value();
  clock.Advance(40 * kSecondsPerDay);
  // ben never uploaded a score, so the ended event has left his list, while ada still gets it in
  // the answer to her next upload.
  EXPECT_EQ(WithId(List(ben), id), nullptr);

  const TournamentDto ended = Upload(ada, id, 1);
  EXPECT_EQ(ended.status, TOURNAMENT_STATUS::FINISHED);
  EXPECT_LT(ended.duration_left, 0);
  EXPECT_EQ(ended.rank, rank) << "a total that comes too late changes nothing";

  // Reporting the final status is what takes the ended event off ada's list.
  Send(ada, "PUT", "/tournaments/updateTournamentStatus",
       fmt::format(R"({{"tournament_id":"{}","final_rank":"1"}})", id));
  EXPECT_EQ(WithId(List(ada), id), nullptr);
}

TEST_F(EventRoutes, TeamsAddUpTheirMembersAndTheFirstChoiceHolds) {
  const int id = Newest(TOURNAMENT_TYPE::TEAMS).tournament_id;
  const auto choice = [id](int team) {
    return fmt::format(R"({{"tournament_id":"{}","team_id":"{}","score":"500"}})", id, team);
  };
  // Points alone give no rank while no team is chosen.
  EXPECT_FALSE(Upload(ada, id, 500).rank);
  // Team ids index all_teams: 2 is accepted below, 3 is refused.
  EXPECT_EQ(Send(ada, "PUT", "/tournaments/selectTeam", choice(3)).status, 400);
  Send(ada, "PUT", "/tournaments/selectTeam", choice(2));
  // The second choice is answered with success, yet team 2 stays selected.
  const auto event = Ask<TournamentDto>(ada, "PUT", "/tournaments/selectTeam", choice(0));

  EXPECT_EQ(event.teams->selected_team, 2);
  EXPECT_EQ(event.rank, 1);
  const TeamObjectDto& team = event.teams->all_teams[2];
  int sum = 0;
  for (const PlayerRankDto& member : team.players) {
    sum += member.score.value();
  }
  EXPECT_EQ(team.team_score, sum);
  EXPECT_TRUE(team.players.front().highlight);
}

TEST_F(EventRoutes, APurchaseIsRecordedForAVipWeekOnly) {
  const auto buy = [this](int id) {
    // A refusal arrives as the payload "error" inside a 200 answer, so Ask decodes both outcomes.
    return Ask<std::string>(
        ada, "POST", "/tournaments/purchaseItem",
        fmt::format(R"({{"tournament_id":"{}","item_name":"X2_Rewards_VIP_1"}})", id));
  };
  const int week = Newest(TOURNAMENT_TYPE::VIP).tournament_id;
  EXPECT_EQ(buy(Newest(TOURNAMENT_TYPE::REGULAR).tournament_id), "error");
  EXPECT_NE(buy(week), "error");
  EXPECT_EQ(WithId(List(ada), week)->monetization, std::vector<std::string>{"X2_Rewards_VIP_1"});
  EXPECT_FALSE(WithId(List(ben), week)->rewards_multiplier);
}

TEST_F(EventRoutes, TheLeaderboardHasTheTopFiftyAndTheOwnRow) {
  const int champion = AddPlayer(100000, "br");
  const auto lists = Ask<LeaderboardDataDto>(ada, "GET", "/leaderboard");
  // ada has no disco balls and falls outside the top fifty, so her own row is appended as the
  // 51st. It carries her true rank, not its position in the list.
  ASSERT_EQ(lists.globalList.size(), 51u);
  EXPECT_EQ(lists.globalList.front().userId, champion);
  EXPECT_TRUE(lists.globalList.back().highlight);
  EXPECT_GT(lists.globalList.back().rank, 51);
  // ada's country is the default "se", so the champion from "br" must be absent here.
  EXPECT_EQ(std::ranges::count(lists.countryList, "se", &PlayerRankDto::countryIso),
            std::ssize(lists.countryList));
  // The champion already stands among the fifty, so no extra row is added.
  EXPECT_EQ(Ask<LeaderboardDataDto>(champion, "GET", "/leaderboard").globalList.size(), 50u);
}

}  // namespace
}  // namespace mm::server
