#pragma once

#include <gtest/gtest.h>

#include "core/data/data_manager.h"
#include "meta/parties/fans/party_fans_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "tests/support/home_player.h"

namespace mm {

// The whole app on its home screen, with shortcuts to the late steps of a party.
class PartyGame : public Harness {
 public:
  using Harness::Harness;

  DataManager& Hub() const { return Get<DataManager>(); }
  Userdata& User() const { return Hub().UserData(); }
  SceneDataManager& Rules() const { return Get<SceneDataManager>(); }
  PartyFansManager& Fans() const { return Get<PartyFansManager>(); }

  // On the home, in that party, with the fans tour over unless it is the first.
  void StartInParty(int partyId);
  void EditParty(int partyId, const std::function<void(UserScene&)>& edit);
  // Marks the tasks before that one as built, and buys it in the popup.
  void BuyTask(int taskOrder);
  void BuyLastTask();
  // One tap on the road, if any is due: on a hand, or on a button that leads on.
  bool TapOnward();
  // Taps onward until the condition holds.
  bool GoOnUntil(const std::function<bool()>& condition);
  // Taps onward until the home has been left alone for a while.
  bool GoOnUntilHomeRests();
};

}  // namespace mm
