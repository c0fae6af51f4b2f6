/*
 * Carries out the friends zone's actions and builds the view that a player gets back. Apply parses
 * an action and hands it to the friend, gift or battle step, where the rules are checked before a
 * store is changed. Simulate plays the simulated players' side through the same stores, so their
 * gifts, answers and rounds are kept like those of real players. ViewOf and ProfilesSeenBy only
 * read, and each builds one PlayerDirectory for its whole answer, so that all ranks in it rest on
 * the same figures.
 */
#include "server/social/social_network.h"

#include <algorithm>
#include <numeric>

#include "platform/lists.h"
#include "platform/time_units.h"
#include "server/backend.h"
#include "server/simulated_players.h"

namespace mm::server {
namespace {

constexpr size_t kSuggestionCount = 8;
constexpr size_t kWelcomeRequests = 2;
constexpr size_t kSimulatedGiftsPerDay = 3;
constexpr float kSimulatedSilverChance = 0.25f;
constexpr float kSimulatedWinChance = 0.55f;
// Seen 299 seconds ago counts as online, 300 does not.
constexpr double kOnlineSeconds = 5 * 60;
constexpr double kNewFriendSeconds = kSecondsPerDay;

// An unreadable settings file is for the app to report; it must not keep the backend from starting.
SocialSettings ReadSettings(const Backend& backend) {
  try {
    // A section that yields no settings gives the defaults; the catch below does the same for a
    // file that cannot be read.
    return backend.ReadData("data/settings.json")["social_settings"].As<SocialSettings>().value_or(
        SocialSettings());
  } catch (const std::runtime_error&) {
    return SocialSettings();
  }
}

}  // namespace

// Members are initialised in the order the class declares them, so _settings has to stay declared
// ahead of _battles, which is built from it.
SocialNetwork::SocialNetwork(Backend& backend)
    : _backend(backend),
      _settings(ReadSettings(backend)),
      _friendships(backend.db),
      _gifts(backend.db),
      _battles(backend.db, backend.random, _settings) {}

void SocialNetwork::CreateTables() {
  _friendships.CreateTables();
  _gifts.CreateTables();
  _battles.CreateTables();
}

void SocialNetwork::Apply(int player, SOCIAL_ACTION_TYPE action, std::string_view data) {
  using enum SOCIAL_ACTION_TYPE;
  switch (action) {
    case FRIEND_REQUEST:
    case RESPOND_ON_REQUEST:
    case REMOVE_FRIEND:
      // Data that does not parse gives an empty optional, and the action is dropped without an
      // error.
      if (auto request = FromJson<FriendRequest>(data)) ApplyFriendAction(player, action, *request);
      break;
    case SEND_GIFT:
    case COLLECT_GIFT:
      if (auto request = FromJson<GiftRequest>(data)) ApplyGiftAction(player, action, *request);
      break;
    case START_ROUND:
    case RESPOND_ROUND:
    case COLLECT_BATTLE_PRIZE:
      if (auto battle = FromJson<RunningBattleDto>(data)) {
        ApplyBattleAction(player, action, *battle);
      }
      break;
    case FRIEND_SUGGESTION:
      Welcome(player);
      break;
    // Accepted without any effect.
    case DECLINE_BATTLE:
      break;
  }
}

void SocialNetwork::ApplyFriendAction(int player, SOCIAL_ACTION_TYPE action,
                                      const FriendRequest& request) {
  const DateTime now = _backend.clock.Now();
  if (action == SOCIAL_ACTION_TYPE::RESPOND_ON_REQUEST) {
    // The one who asked comes first and the one who answers second, so the acting player is the
    // second argument here; Simulate passes them the other way round.
    _friendships.Answer(request.userId, player, request.result, now);
  } else if (action == SOCIAL_ACTION_TYPE::REMOVE_FRIEND) {
    _friendships.Remove(player, request.userId);
    // The battles between the two go together with the friendship.
    _battles.RemoveBetween(player, request.userId);
  } else if (ProfileOf(request.userId, PlayerDirectory(_backend))) {
    // Reached only when ProfileOf finds somebody under the id, so a request to an unknown id
    // leaves no row behind.
    _friendships.Request(player, request.userId, now);
  }
}

void SocialNetwork::ApplyGiftAction(int player, SOCIAL_ACTION_TYPE action,
                                    const GiftRequest& request) {
  if (action == SOCIAL_ACTION_TYPE::COLLECT_GIFT) {
    _gifts.Collect(player, request.giftId);
  } else if (_friendships.AreFriends(player, request.userId)) {
    // Only friends can be sent a gift, while collecting above asks for no friendship.
    _gifts.Send(player, request.userId, static_cast<CARD_TYPE>(request.giftSource),
                _backend.clock.Now());
  }
}

void SocialNetwork::ApplyBattleAction(int player, SOCIAL_ACTION_TYPE action,
                                      const RunningBattleDto& battle) {
  if (action == SOCIAL_ACTION_TYPE::COLLECT_BATTLE_PRIZE) {
    // A battle id of 0 stands for a battle that does not exist yet: it is started, and only
    // against a friend. Any other id plays a round of that battle.
    _battles.Collect(player, battle.battleId);
  } else if (battle.battleId != 0) {
    PlayRound(player, battle.battleId, battle.currentRound, battle.userResult);
  } else if (_friendships.AreFriends(player, battle.opponentId)) {
    _battles.Start(player, battle);
  }
}

void SocialNetwork::PlayRound(int player, int battleId, int round, BATTLE_RESULT result) {
  // Holds a battle only when this round decided it, so the friendship's tally is touched once the
  // winner is known and not after every round.
  const std::optional<Battle> decided = _battles.PlayRound(player, battleId, round, result);
  if (!decided) return;
  // Any initiator result but WIN makes the responder the winner: if 7 started against 9 and has
  // LOSE, the call below is CountBattle(9, 7).
  const int winner =
      decided->initiatorResult == BATTLE_RESULT::WIN ? decided->initiator : decided->responder;
  _friendships.CountBattle(winner, decided->OpponentOf(winner));
}

// Gifts go first, so a friendship accepted further down can bring its first gift at the next call
// at the earliest. Real players' turns and requests to real players are left alone.
void SocialNetwork::Simulate(int player) {
  SimulateGifts(player);
  for (const int asked : _friendships.RequestsFrom(player)) {
    if (IsSimulatedPlayer(asked)) _friendships.Answer(player, asked, true, _backend.clock.Now());
  }
  for (const Battle& battle : _battles.Of(player)) {
    if (!IsSimulatedPlayer(battle.WaitsFor())) continue;
    const bool wins = _backend.random.Chance(kSimulatedWinChance);
    // Uses the same path as a real player's round, so a battle decided here is counted too. Each
    // battle gets at most one simulated round per call.
    PlayRound(battle.WaitsFor(), battle.id, battle.round,
              wins ? BATTLE_RESULT::WIN : BATTLE_RESULT::LOSE);
  }
}

// One gift at a time, and none from a friend whose last one still waits to be collected.
void SocialNetwork::SimulateGifts(int player) {
  const DateTime now = _backend.clock.Now();
  std::vector<CardGiftDto> given = _gifts.ReceivedOn(now, player);
  // The limit is checked before the uncollected gifts are added, so older ones do not use up the
  // day. With 2 received today and 4 waiting from before, another may still come, though from none
  // of those givers.
  if (given.size() >= kSimulatedGiftsPerDay) return;
  std::ranges::copy(_gifts.Uncollected(player), std::back_inserter(given));
  for (const Friendship& friendship : _friendships.Of(player)) {
    const int giver = friendship.friendId;
    // The list may hold the same gift twice, received today and still uncollected; that does no
    // harm, as it is only searched for the giver.
    if (!IsSimulatedPlayer(giver) || Has(given, giver, &CardGiftDto::userId)) {
      continue;
    }
    const bool silver = _backend.random.Chance(kSimulatedSilverChance);
    _gifts.Send(giver, player, silver ? CARD_TYPE::SILVER : CARD_TYPE::REGULAR, now);
    return;
  }
}

void SocialNetwork::Welcome(int player) {
  // Having a friend or an open request is enough to stop here, so asking for suggestions again
  // does not pile up more requests.
  if (!_friendships.Of(player).empty() || !_friendships.RequestsTo(player).empty()) return;
  std::vector<int> strangers = StrangersFor(player);
  std::erase_if(strangers, [](int id) { return !IsSimulatedPlayer(id); });
  // Taking the smaller number matters: resize to more than the list holds would fill it up with id
  // 0.
  strangers.resize(std::min(strangers.size(), kWelcomeRequests));
  for (const int stranger : strangers) {
    _friendships.Request(stranger, player, _backend.clock.Now());
  }
}

// Suggestions are worked out only when asked for; otherwise their list is empty. A battle is
// listed only while it is this player's turn.
QueueResponse SocialNetwork::ViewOf(int player, bool withSuggestions) {
  std::vector<int> suggested;
  if (withSuggestions) {
    suggested = StrangersFor(player);
    suggested.resize(std::min(suggested.size(), kSuggestionCount));
  }
  std::vector<RunningBattleDto> battles;
  for (const Battle& battle : _battles.Of(player)) {
    if (battle.WaitsFor() == player) battles.push_back(battle.SeenBy(player));
  }
  const PlayerDirectory players(_backend);
  return {.FriendsList = FriendsOf(player, players),
          .RequestList = ProfilesOf(_friendships.RequestsTo(player), players),
          .SuggestionList = ProfilesOf(suggested, players),
          .BattlesList = battles,
          .SendAblesGifts = _gifts.SentOn(_backend.clock.Now(), player),
          .CurrentUserGift = _gifts.Uncollected(player)};
}

// Simulated ids are settled before the directory is searched, so they never reach the real
// accounts. The status starts as NOT_FRIENDS; FriendsOf and ProfilesSeenBy overwrite it where they
// know better.
std::optional<SocialUserDto> SocialNetwork::ProfileOf(int id, const PlayerDirectory& players) {
  if (IsSimulatedPlayer(id)) return SimulatedProfile(id, players.DaysOpen());
  const Player* player = players.Find(id);
  if (!player) return std::nullopt;
  const Userdata& profile = player->profile;
  SocialUserDto user;
  user.userId = id;
  user.name = profile.name;
  user.badgeId = profile.badge_id;
  user.level = profile.currentLevel;
  user.discoballs = profile.discoballs;
  user.streakDay = profile.weekly_streak;
  user.isOnline = _backend.clock.Now() - player->lastSeen < kOnlineSeconds;
  user.countryIso = profile.country_iso;
  user.avatarUrl = profile.avatar_url;
  // A picture chosen on the device is known by a name in that device's cache, not an address.
  user.showAvatar = profile.avatar_url.starts_with("http");
  user.friendStatus = FRIEND_STATUS::NOT_FRIENDS;
  user.globalRank = players.GlobalRank(profile.discoballs);
  return user;
}

// The result has one entry per id, in the same order, with an empty one for an unknown id, so a
// caller can match them by position. ProfilesOf drops unknown ids instead.
std::vector<std::optional<SocialUserDto>> SocialNetwork::ProfilesSeenBy(
    int viewer, const std::vector<int>& ids) {
  const PlayerDirectory players(_backend);
  const std::vector<SocialUserDto> friends = FriendsOf(viewer, players);
  const std::vector<int> asked = _friendships.RequestsFrom(viewer);
  std::vector<std::optional<SocialUserDto>> users;
  for (const int id : ids) {
    if (const auto friendRow = std::ranges::find(friends, id, &SocialUserDto::userId);
        friendRow != friends.end()) {
      // Copied, not moved, because the same id may be asked for more than once.
      users.emplace_back(*friendRow);
      continue;
    }
    std::optional<SocialUserDto> user = ProfileOf(id, players);
    // Only the viewer's own requests count as pending; somebody who has asked the viewer still
    // shows as NOT_FRIENDS.
    if (user && Has(asked, id)) user->friendStatus = FRIEND_STATUS::PENDING;
    users.push_back(std::move(user));
  }
  return users;
}

std::vector<SocialUserDto> SocialNetwork::ProfilesOf(const std::vector<int>& ids,
                                                     const PlayerDirectory& players) {
  std::vector<SocialUserDto> users;
  for (const int id : ids) {
    if (auto user = ProfileOf(id, players)) users.push_back(std::move(*user));
  }
  return users;
}

std::vector<SocialUserDto> SocialNetwork::FriendsOf(int player, const PlayerDirectory& players) {
  const std::vector<Battle> battles = _battles.Of(player);
  std::vector<SocialUserDto> friends;
  for (const Friendship& friendship : _friendships.Of(player)) {
    std::optional<SocialUserDto> user = ProfileOf(friendship.friendId, players);
    // A friend whose profile cannot be found is left out, so the list can be shorter than the
    // friendships.
    if (!user) continue;
    user->isFriend = true;
    user->friendStatus = FRIEND_STATUS::FRIENDS;
    user->newFriend = _backend.clock.Now() - friendship.since < kNewFriendSeconds;
    user->battleWins = friendship.friendWins;
    user->battleLost = friendship.friendLosses;
    for (const Battle& battle : battles) {
      // Finished battles leave roundNumber as it was; were there several open ones with this
      // friend, the last in the list would set it.
      if (battle.OpponentOf(player) == user->userId && !battle.IsFinished()) {
        user->roundNumber = battle.round;
      }
    }
    friends.push_back(std::move(*user));
  }
  return friends;
}

// Real players first, the most recently seen leading; then the simulated ones in a random order.
std::vector<int> SocialNetwork::StrangersFor(int player) {
  std::vector<Player> real = _backend.players.All();
  std::ranges::sort(real, std::greater(), &Player::lastSeen);
  std::vector<int> simulated(kSimulatedPlayerCount);
  std::iota(simulated.begin(), simulated.end(), 1);
  _backend.random.Shuffle(simulated);

  std::vector<int> ids;
  std::ranges::transform(real, std::back_inserter(ids), &Player::id);
  // The order decides who survives the callers' cut: with 5 real strangers, a list of 8
  // suggestions holds all 5 and 3 simulated ones.
  std::ranges::copy(simulated, std::back_inserter(ids));

  std::vector<int> known = _friendships.RequestsTo(player);
  std::ranges::copy(_friendships.RequestsFrom(player), std::back_inserter(known));
  std::ranges::transform(_friendships.Of(player), std::back_inserter(known), &Friendship::friendId);
  known.push_back(player);
  // Friends, requests in both directions and the player go before the callers shorten the list, so
  // these take up no places in it.
  std::erase_if(ids, [&](int id) { return Has(known, id); });
  return ids;
}

}  // namespace mm::server
