/*
 * Gives the home screen tests a harness whose saved state is prepared before launch, along with
 * shortcuts to the live objects. The constructor and StartWith write preferences first and start
 * the app second, so a test with its own preferences sets them before StartWith or restarts
 * afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include "cards/play_deck/home_play_manager.h"
#include "core/data/data_manager.h"
#include "home/screen/home_manager.h"
#include "tests/support/home_player.h"
#include "tools/drive/harness.h"

namespace mm {

// A player past the first steps, on the home screen.
class HomeFixture : public testing::Test {
 protected:
  static constexpr int kPastOnboarding = 9;

  HomeFixture() {
    app.Prefs().SetInt("onboarding_state", kPastOnboarding);
    // Tests of the first free pack delete this key again before they start the app.
    app.Prefs().SetInt("pack_counter", 2);
  }

  void StartWith(int cards) {
    app.Prefs().SetInt("cards", cards);
    app.Start();
    app.Until("HomePlayManager");
    app.Wait(1);
  }
  bool Settles() { return UntilHomeIsFree(app); }
  void WaitForCount(int cards) { app.Until("CardCount/\"" + std::to_string(cards) + "\""); }

  DataManager& Hub() const { return app.Get<DataManager>(); }
  Userdata& User() const { return Hub().UserData(); }
  // Looked up afresh on every call, so it still works after a restart, but it needs a home on
  // screen.
  HomeManager& Home() const { return *app.Find<HomeManager>(); }
  HomePlayManager& Deck() const { return *Home().homePlayManager; }

  Harness app;
};

}  // namespace mm
