// Which events the home screen shows, and the marks that screens leave on them.

#include <algorithm>
#include <tuple>
#include "core/data/data_manager.h"
#include "meta/events/leaderboard/players_rank.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/events/tournaments/tournament_status.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "platform/lists.h"
#include "platform/preferences.h"
#include "social/friends/friends_manager.h"

namespace mm {
namespace {

// Caps the home list after sorting, so events past the third are left out of that result but stay
// in `_currentTournaments`.
constexpr size_t kHomeSlots = 3;
constexpr size_t kFriendsForAFriendsEvent = 5;
// An event that lists no games is playable as long as its goal is not this value.
constexpr auto kNoGoal = static_cast<TOURNAMENT_GOAL>(-1);

// What the player has reached, as far as it decides which events they can take part in.
struct PlayerReach {
  bool hasFans;
  bool hasSilverCards;
  bool hasFriendZone;
  bool hasEnoughFriends;
  const std::vector<int>& games;

  // Each test can only rule the event out, so their order does not matter until the games are
  // looked at. Just the first game of the event is looked up: for games 7 and 9, a player who has
  // 9 but not 7 is refused.
  bool CanPlay(const Tournament& event) const {
    const bool isBattle =
        event.goal == TOURNAMENT_GOAL::PVP_ROUND_WIN || event.goal == TOURNAMENT_GOAL::PVP_GAME_WIN;
    if (event.goal == TOURNAMENT_GOAL::FANS && !hasFans) return false;
    if (event.card_type > static_cast<int>(CARD_TYPE::REGULAR) && !hasSilverCards) return false;
    if (event.participants == TOURNAMENT_PARTICIPANTS::FRIENDS && !hasEnoughFriends) return false;
    if (isBattle && !hasFriendZone) return false;
    if (event.games.empty()) return event.goal != kNoGoal;
    return Has(games, event.games.front());
  }
};

// Those with a prize waiting come first, then those already on the screen, then the oldest.
auto HomeOrder(const TournamentPtr& event) {
  // Tuples compare in ascending order, so the status is negated to put higher values first: status
  // 2 becomes -2 and sorts before -1. `!shownInHome` is false for an event already on the screen,
  // and false sorts before true.
  return std::tuple(-int64_t{event->status}, !event->shownInHome, event->tournament_id);
}

}  // namespace

bool TournamentManager::IsTournamentsUnlocked() const {
  return Get<DataManager>().IsFeatureUnlocked(FEATURES::TOURNAMENTS);
}

// True during exactly one level: with events unlocking at level 8, it holds at level 7 and no
// longer at 8.
bool TournamentManager::IsTournamentsOnboarding() const {
  DataManager& hub = Get<DataManager>();
  return hub.GetFeatureUnlockLevel(FEATURES::TOURNAMENTS) == hub.UserData().currentLevel + 1;
}

// Judges the stored list as it stands, before unplayable events are dropped, so a true answer does
// not promise that GetCurrentTournaments returns anything.
bool TournamentManager::IsTournamentsAvailable() const {
  return IsTournamentsUnlocked() && !_currentTournaments.empty();
}

// More than a getter: it drops unplayable events from the stored list and refreshes the countdown
// of the rest. The result holds the same event objects as the stored list, so a score or mark set
// through it is what the next Save sees.
TournamentList TournamentManager::GetCurrentTournaments() {
  if (!IsTournamentsUnlocked()) return {};
  RemoveUnplayableTournaments();
  TournamentList ready;
  for (const TournamentPtr& event : _currentTournaments) {
    _tournamentStatus->UpdateTournamentTimeLeft(*event);
    PlayersRank::CheckListIntegrity(*this, *event, Get<DataManager>().UserData());
    if (CheckTournamentAssets(event) && !event->IsVip()) ready.push_back(event);
  }
  std::ranges::stable_sort(ready, {}, HomeOrder);
  // The cut comes after the sort, so the lowest in the order fall away. Without the minimum,
  // resize would pad a list of two with a null pointer.
  ready.resize(std::min(ready.size(), kHomeSlots));
  return ready;
}

void TournamentManager::RemoveUnplayableTournaments() {
  const DataManager& hub = Get<DataManager>();
  const bool hasFriendZone = hub.IsFeatureUnlocked(FEATURES::FRIENDZONE);
  // With no friends manager this is false, so the player is taken to have enough friends once the
  // friend zone is unlocked. With one, 4 friends are too few and 5 will do.
  const bool hasFewFriends =
      hub.friendsManager && hub.friendsManager->friendsList().size() < kFriendsForAFriendsEvent;
  const PlayerReach player{.hasFans = Prefs().GetInt("current_scene") != kFirstPartyId,
                           .hasSilverCards = hub.IsFeatureUnlocked(FEATURES::SILVER_CARD),
                           .hasFriendZone = hasFriendZone,
                           .hasEnoughFriends = hasFriendZone && !hasFewFriends,
                           .games = _availableGames};
  // Erases from the member list itself, so a dropped event can no longer be found by its id here.
  // A finished Mania ladder goes too, since its last step has been paid.
  std::erase_if(_currentTournaments, [&player](const TournamentPtr& event) {
    return !player.CanPlay(*event) ||
           (event->IsMania() && event->status == TOURNAMENT_STATUS::FINISHED);
  });
}

// The VIP week is asked for when the stored list lacks the id, so callers can use one lookup for
// both kinds. Null means that neither has it.
TournamentPtr TournamentManager::GetTournamentById(int id) {
  if (const TournamentPtr stored = FindTournament(_currentTournaments, id)) {
    _tournamentStatus->UpdateTournamentTimeLeft(*stored);
    return stored;
  }
  const TournamentPtr week = GetVipTournament();
  return week && week->tournament_id == id ? week : nullptr;
}

TournamentList TournamentManager::GetTournamentsByType(TOURNAMENT_TYPE type) const {
  // Filters a copy of the list, which leaves the stored one whole while sharing its events.
  TournamentList found = _currentTournaments;
  std::erase_if(found, [type](const TournamentPtr& event) { return event->type != type; });
  return found;
}

void TournamentManager::NewEventClicked(int id) {
  const TournamentPtr event = FindTournament(_currentTournaments, id);
  if (!event) return;
  event->isNew = false;
  Save();
}

// The mark does two things: HomeOrder keeps a shown event ahead of unseen ones of the same status,
// and GetShownTournaments lets it score. A repeated call returns early and spares a save.
void TournamentManager::SetShownTournamentInHome(int id) {
  const TournamentPtr event = FindTournament(_currentTournaments, id);
  if (!event || event->shownInHome) return;
  event->shownInHome = true;
  Save();
}

// Takes the event rather than its id, so that UpdateTournamentsOnVipCards can pass the VIP week
// without a search of the stored list.
void TournamentManager::SetIntroComplete(Tournament& tournament) {
  tournament.showIntro = false;
  Save();
}

void TournamentManager::SetOnboardingComplete(int id) {
  const TournamentPtr event = FindTournament(_currentTournaments, id);
  if (!event) return;
  event->showOnboarding = false;
  Save();
}

void TournamentManager::IntroButtonClicked(int id) {
  // Uses the wider lookup, so the intro of a VIP week works as well. Listeners get no call for an
  // unknown id or an event without games.
  const TournamentPtr event = GetTournamentById(id);
  if (event && !event->games.empty()) HandleTournamentIntroClicked.Raise(event->games);
}

}  // namespace mm
