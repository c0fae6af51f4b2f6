#include "tools/drive/journey.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "cards/play_deck/home_play_manager.h"
#include "core/data/data_manager.h"
#include "engine/input/input_router.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/platform_games.h"
#include "hosting/port/games_port_manager.h"
#include "meta/parties/tasks/home_tasks_manager.h"
#include "meta/parties/tasks/task_button.h"
#include "platform/strings.h"
#include "tools/drive/level_player.h"
#include "tools/drive/targets.h"

namespace mm {
namespace {

// The player looks at the screen this often. The counts below are of looks.
constexpr float kLookSeconds = 0.25f;
// A popup or a quiet home is given time to show a hand before anything is done to it.
constexpr int kLooksToSettle = 8;
constexpr int kLooksBeforeBlindTap = 24;
constexpr int kMaxLooksBetweenLevels = 2400;
constexpr int kMaxLossesInARow = 30;
// A hand that is still there after this many trips away from it and back leads nowhere.
constexpr int kMaxReturnsToHand = 3;
// A forward button that stays on show through this many taps in a row does nothing, such as a
// gift's Collect while the cards are full. One that goes away and comes back, as the Claim of a
// ladder of rewards does at each step, is shown afresh.
constexpr int kMaxTapsOnOneForward = 4;
// The player closes the game and comes back the next day this often, which is also when the
// server's promotions of a newly unlocked player arrive.
constexpr int kWinsBetweenSessions = 40;
constexpr double kSecondsBetweenSessions = 20 * 3600;
// Between levels the player now and then looks at one of the home's other places, in turn.
constexpr int kWinsBetweenLookArounds = 12;
constexpr const char* kPlacesToLookAt[] = {"RegularEvent/EventButton",
                                           "ShopTab",
                                           "TeamEvent/EventButton",
                                           "FriendsTab",
                                           "PromotionButton",
                                           "LeadersTab",
                                           "DecksTab"};

// Buttons by a part of their name, the preferred first. A restored account asks for a new start,
// and its only button closes the app. The gift for connecting an account has only its Open, which
// covers the settings' Close. A task's looks offer Confirm once one is picked; the first is free.
constexpr const char* kForward[] = {"Claim",       "Collect",      "Skip",     "Continue",
                                    "Confirm",     "Invite",       "Start",    "NextButton",
                                    "EnterButton", "FbGiftButton", "Variant0", "RestoredAction"};
// The question before a friend is removed covers the tabs too, and is answered No.
constexpr const char* kBack[] = {"Decline", "GiveUp",  "QuitLevel", "Close",
                                 "Cancel",  "EraseNo", "HomeTab"};

// The hand that was followed last, and how often a screen has been closed since it first was.
struct Trail {
  Ref<Node> hand;
  Ref<Node> target;
  int returns = 0;
};

const Scene* SceneOf(const Node* node) {
  if (const auto* scene = dynamic_cast<const Scene*>(node)) return scene;
  return node ? node->FindAncestor<Scene>() : nullptr;
}

class Journey {
 public:
  Journey(Harness& harness, int levelsToWin, JourneyStyle style)
      : _harness(harness), _levelsToWin(levelsToWin), _style(style) {}

  JourneyResult Run() {
    while (_won < _levelsToWin || !IsHomeAtRest()) {
      if (++_looksSinceLevel > kMaxLooksBetweenLevels) Fail("finds no way on");
      _quietLooks = Act() ? 0 : _quietLooks + 1;
      _harness.Wait(kLookSeconds);
      if (_harness.ReopenIfClosed()) _trail = {};
      ForgetHiddenForward();
      _freeHomeLooks = IsHomeFree() ? _freeHomeLooks + 1 : 0;
      NoteScenes();
    }
    _result.won = _won;
    _result.lost = _lost;
    return _result;
  }

 private:
  bool Act() {
    const PlatformGames& host = _harness.Get<PlatformGames>();
    if (host.IsGameRunning && !host.IsGamePaused() && !IsLevelCovered()) return PlayRunningLevel();
    // The hands of a paused level lie under its popup.
    if (!host.IsGameRunning && FollowHand()) return true;
    if (IsHomeFree()) return IsHomeAtRest() && UseHome();
    if (_quietLooks < kLooksToSettle) return false;
    if (BuyTask() || TapForward() || GoBack()) return true;
    // Some screens go on at a tap anywhere.
    return _quietLooks >= kLooksBeforeBlindTap && TapAt({0, 0});
  }

  bool PlayRunningLevel() {
    const int gameId = _harness.Get<PlatformGames>().GameId();
    const bool isWon = PlayLevel(_harness, *_harness.System().options.seed + _won + _lost);
    ++(isWon ? _won : _lost);
    if (isWon) ++_result.winsByGame[gameId];
    _lossesInARow = isWon ? 0 : _lossesInARow + 1;
    if (_lossesInARow > kMaxLossesInARow) Fail("keeps losing");
    _looksSinceLevel = 0;
    _trail = {};
    _lastForward = nullptr;
    _wornOut.clear();
    return true;
  }

  bool FollowHand() {
    for (Node* hand : VisibleTargets(_harness.Stage(), "Hand")) {
      const Vec2 tip = hand->GlobalPosition();
      // A hand on the deck would start one level more than was asked for.
      if (_won >= _levelsToWin && PointsAtDeck(tip)) continue;
      const Trail fresh{.hand = hand, .target = _harness.Application().Input().NodeAt(tip)};
      if (IsCovered(*hand) || !TapAt(tip)) continue;
      if (_trail.hand.Get() != fresh.hand.Get()) _trail = fresh;
      return true;
    }
    return false;
  }

  bool TapForward() {
    for (const char* name : kForward) {
      for (Button* button : _harness.Stage().FindAll<Button>()) {
        if (!Contains(button->Name(), name) || IsWornOut(*button)) continue;
        // The tap may destroy the button.
        const bool isAgain = _lastForward.Get() == button;
        Ref<Node> tapped = button;
        if (!Tap(*button)) continue;
        _tapsOnForward = isAgain ? _tapsOnForward + 1 : 1;
        _lastForward = tapped;
        if (_tapsOnForward >= kMaxTapsOnOneForward) _wornOut.push_back(tapped);
        return true;
      }
    }
    return false;
  }

  void ForgetHiddenForward() {
    if (_lastForward && !_lastForward->IsVisible()) _lastForward = nullptr;
  }

  bool IsWornOut(const Button& button) const {
    return std::ranges::any_of(_wornOut,
                               [&](const Ref<Node>& node) { return node.Get() == &button; });
  }

  // A popup scene such as the shop's may lie over a level that goes on running beneath it. The
  // home's own scene stays loaded under the level, and a tap falls through to it.
  bool IsLevelCovered() const {
    const PlatformGames& host = _harness.Get<PlatformGames>();
    const Node* hit = _harness.Application().Input().NodeAt({0, 0});
    if (!hit) return false;
    // A stand-in's test sheet lies above every scene.
    const Scene* scene = SceneOf(hit);
    if (!scene) return true;
    return scene->Name() != "MainScene" && scene != SceneOf(host.globalScript.Get()) &&
           scene != SceneOf(host.gamesPortManager.Get());
  }

  bool GoBack() {
    if (!TapFirstOf(kBack)) return false;
    ++_trail.returns;
    return true;
  }

  bool IsDeadEnd(const Node& node) const {
    return _trail.hand && _trail.returns >= kMaxReturnsToHand && _trail.target.Get() == &node;
  }

  // Another scene lies over the hand, and has to be dealt with first.
  bool IsCovered(const Node& hand) const {
    const Node* hit = _harness.Application().Input().NodeAt(hand.GlobalPosition());
    return hit && hit->FindAncestor<Scene>() != hand.FindAncestor<Scene>();
  }

  bool PointsAtDeck(Vec2 point) const {
    const Ref<HomePlayManager> deck = _harness.Find<HomePlayManager>();
    return deck &&
           _harness.Application().Input().NodeAt(point) == deck->playButtonEventTrigger.Get();
  }

  bool UseHome() {
    if (IsWandering() && _won >= _nextSession) return StartNextSession();
    if (IsWandering() && _won >= _nextLookAround && LookAround()) return true;
    const HomeManager& home = *_harness.Find<HomeManager>();
    if (home.homeTasksManager->GetNumOfAvailableTasks() > 0 && TapNamed("TasksButton")) return true;
    if (!home.homePlayManager->IsEmptyState()) return TapNamed("PlayDeck");
    _harness.Away(_harness.Get<DataManager>().getRestoreDuration());
    _freeHomeLooks = 0;
    return true;
  }

  bool IsWandering() const { return _style == JourneyStyle::Wandering && _won < _levelsToWin; }

  bool StartNextSession() {
    _nextSession = _won + kWinsBetweenSessions;
    _harness.Restart(kSecondsBetweenSessions);
    ++_result.sessions;
    _trail = {};
    _freeHomeLooks = 0;
    return true;
  }

  // Taps the next of the places that is on show; the looks that follow close what it opened.
  bool LookAround() {
    _nextLookAround = _won + kWinsBetweenLookArounds;
    constexpr int kPlaces = std::size(kPlacesToLookAt);
    for (int tried = 0; tried < kPlaces; ++tried) {
      const char* place = kPlacesToLookAt[_nextPlace];
      _nextPlace = (_nextPlace + 1) % kPlaces;
      for (Node* node : VisibleTargets(_harness.Stage(), place)) {
        const std::optional<Vec2> point = kit::TapPointOf(*node);
        if (point && TapAt(*point)) {
          _result.placesVisited.insert(place);
          return true;
        }
      }
    }
    return false;
  }

  bool BuyTask() {
    const int stars = _harness.Get<DataManager>().UserData().stars;
    for (TaskButton* row : _harness.Stage().FindAll<TaskButton>()) {
      if (row->Offer().Cost <= stars && Tap(row->UpgradeButton())) return true;
    }
    return false;
  }

  template <size_t N>
  bool TapFirstOf(const char* const (&names)[N]) {
    for (const char* name : names) {
      if (TapNamed(name)) return true;
    }
    return false;
  }

  bool TapNamed(const std::string& partOfName) {
    for (Button* button : _harness.Stage().FindAll<Button>()) {
      if (Contains(button->Name(), partOfName) && Tap(*button)) return true;
    }
    return false;
  }

  bool Tap(Button& button) {
    const std::optional<Vec2> point = button.IsVisible() ? kit::TapPointOf(button) : std::nullopt;
    return point && TapAt(*point);
  }

  bool TapAt(Vec2 point) {
    const Node* hit = _harness.Application().Input().NodeAt(point);
    const auto* button = dynamic_cast<const Button*>(hit);
    if (!hit || IsDeadEnd(*hit) || (button && !button->IsInteractable())) return false;
    _harness.Tap(point);
    return true;
  }

  // Nothing covers the deck or holds the home, except to ask for a level.
  bool IsHomeFree() const {
    const Ref<HomeManager> home = _harness.Find<HomeManager>();
    if (!home) return false;
    for (const Node* hand : VisibleTargets(_harness.Stage(), "Hand")) {
      if (PointsAtDeck(hand->GlobalPosition())) return true;
    }
    const Node* top =
        _harness.Application().Input().NodeAt(home->homePlayManager->GlobalPosition());
    return top && top->IsInside(*home->homePlayManager) && home->CanShowPopupOnHome() &&
           !home->IsHomeInteractionLocked() && home->homeInteractorsManager->CanHomeManualUnlock();
  }

  bool IsHomeAtRest() const { return _freeHomeLooks >= kLooksToSettle; }

  // What the player has been shown: every scene that was on screen at a look.
  void NoteScenes() {
    for (Scene* scene : _harness.Stage().FindAll<Scene>()) {
      if (scene->IsVisible()) _result.scenesSeen.insert(scene->Name());
    }
  }

  [[noreturn]] void Fail(const std::string& reason) const {
    throw DriveError(
        fmt::format("after {} wins the player {}:\n{}", _won, reason, _harness.Tree()));
  }

  Harness& _harness;
  int _levelsToWin;
  JourneyStyle _style;
  int _won = 0, _lost = 0, _lossesInARow = 0;
  int _quietLooks = 0, _freeHomeLooks = 0, _looksSinceLevel = 0;
  int _nextLookAround = kWinsBetweenLookArounds, _nextPlace = 0;
  int _nextSession = kWinsBetweenSessions;
  Trail _trail;
  Ref<Node> _lastForward;
  int _tapsOnForward = 0;
  // Forward buttons that did nothing since the last level.
  std::vector<Ref<Node>> _wornOut;
  JourneyResult _result;
};

std::string Joined(const std::set<std::string>& names) {
  std::string text;
  for (const std::string& name : names)
    text += " " + name;
  return text;
}

}  // namespace

JourneyResult PlayJourney(Harness& harness, int levelsToWin, JourneyStyle style) {
  return Journey(harness, levelsToWin, style).Run();
}

std::string JourneyResult::Summary() const {
  std::string wins;
  for (const auto& [gameId, count] : winsByGame)
    wins += fmt::format(" {}={}", gameId, count);
  return fmt::format(
      "won {} lost {}, started {} times\nwins by game:{}\nplaces visited:{}\nscenes seen:{}", won,
      lost, sessions + 1, wins, Joined(placesVisited), Joined(scenesSeen));
}

}  // namespace mm
