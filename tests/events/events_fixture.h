#pragma once

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include "core/data/data_manager.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "server/backend.h"
#include "tools/drive/harness.h"

namespace mm {

// The app's services without its screens, for a player who has unlocked events, against the
// stand-in backend over a network that a test can break.
class EventsFixture : public testing::Test {
 protected:
  static constexpr double kHour = 3600;
  static constexpr double kDay = 24 * kHour;
  static constexpr int kDotsGame = 8;

  void SetUp() override;

  // Quits, lets the time pass and starts again.
  void Restart(double secondsLater = 0);
  // Runs until the requests under way, and those they lead to, are answered.
  void Settle();
  void SetOnline(bool online);
  int RequestsTo(std::string_view call);

  // Has the backend answer with these events from now on, fetches them and shows them at home.
  void Serve(const std::vector<TournamentDto>& events);
  static TournamentDto EventOf(int id, TOURNAMENT_TYPE type = TOURNAMENT_TYPE::REGULAR,
                               TOURNAMENT_GOAL goal = TOURNAMENT_GOAL::LEVEL_WON);
  void ShowAtHome();
  void WinLevel(int discoballs = 3, int cardType = 1);

  template <typename T>
  T& Get() const {
    return _harness.Get<T>();
  }
  DataManager& Hub() const { return Get<DataManager>(); }
  TournamentManager& Events() const { return Get<TournamentManager>(); }
  // Fails the test when there is no such event.
  Tournament& Event(int id) const;
  WallClock& Clock() { return _harness.System().clock; }

  // Payloads that take the place of the backend's, by the last segment of the path.
  std::map<std::string, Json> scripted;
  // The call whose request never arrives, and the call whose answer never does.
  std::string lostRequest;
  std::string lostReply;

 private:
  void Start();
  void Connect(Platform& platform);
  HttpResponse Answer(const HttpRequest& request);

  bool _online = true;
  Random _serverRandom{1};
  Harness _harness{{.prepare = [this](Platform& platform) { Connect(platform); }}};
  std::optional<server::Backend> _backend;
};

}  // namespace mm
