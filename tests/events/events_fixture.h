#pragma once

#include <gtest/gtest.h>
#include "meta/events/tournaments/tournament_manager.h"
#include "platform/time_units.h"
#include "tests/support/service_rig.h"

namespace mm {

// The app's services without its screens, for a player who has unlocked events, against the
// stand-in backend.
class EventsFixture : public testing::Test {
 protected:
  void SetUp() override;

  void Restart(double secondsLater = 0) { device.Restart(secondsLater); }
  void RestartOffline(double secondsLater = 0) { device.Restart(secondsLater, false); }
  // Lets the requests under way be answered.
  void Settle();
  int RequestsTo(std::string_view call);

  // Has the backend answer with these events from now on, fetches them and shows them at home.
  void Serve(const std::vector<TournamentDto>& events);
  static TournamentDto EventOf(int id, TOURNAMENT_TYPE type = TOURNAMENT_TYPE::REGULAR,
                               TOURNAMENT_GOAL goal = TOURNAMENT_GOAL::LEVEL_WON);
  void ShowAtHome();
  void WinLevel(int discoballs = 3, int cardType = 1);

  template <typename T>
  T& Get() const {
    return device.Get<T>();
  }
  DataManager& Hub() const { return Get<DataManager>(); }
  TournamentManager& Events() const { return Get<TournamentManager>(); }
  // Fails the test when there is no such event.
  Tournament& Event(int id) const;
  WallClock& Clock() { return device.System().clock; }

  RigBackend backend;
  RigDevice device{backend};
};

}  // namespace mm
