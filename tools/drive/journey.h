#pragma once

#include <map>
#include <set>
#include <string>

#include "tools/drive/harness.h"

namespace mm {

// What a journey did.
struct JourneyResult {
  int won = 0;
  int lost = 0;
  // How often the game was closed and opened again on a later day, after the first start.
  int sessions = 0;
  std::map<int, int> winsByGame;
  std::set<std::string> placesVisited;
  std::set<std::string> scenesSeen;

  // A line each: the levels won and lost, the wins of each game by its id, the places of the home
  // that were tapped to look at, the scenes seen.
  std::string Summary() const;
};

// A direct journey goes from level to level. A wandering one also looks at the home's tabs,
// events and promotions now and then, and closes the game to come back a day later.
enum class JourneyStyle { Direct, Wandering };

// Plays as a player would, from wherever the app is, until that many more levels are won and the
// home has come to rest: it follows the hands, claims rewards, buys party tasks, closes popups and
// waits for cards. Throws when it finds no way on.
JourneyResult PlayJourney(Harness& harness, int levelsToWin,
                          JourneyStyle style = JourneyStyle::Direct);

}  // namespace mm
