#include <ostream>

#include "hosting/flow/platform_games.h"
#include "tools/drive/journey.h"
#include "tools/drive/level_player.h"
#include "tools/drive/monkey.h"
#include "tools/drive/script.h"

namespace mm {

void DefineLevelCommands(Script& script, Harness& harness, std::ostream& out) {
  script.Define("level", [&](const Arguments& args) {
    OpenLevel(harness, args.Integer(0), args.Integer(1));
  });
  script.Define("play", [&](const Arguments&) {
    out << (PlayLevel(harness, *harness.System().options.seed) ? "won" : "lost") << '\n';
  });
  script.Define("journey", [&](const Arguments& args) {
    const int lost = PlayJourney(harness, args.Integer(0));
    out << "won " << args.Integer(0) << " lost " << lost << '\n';
  });
  script.Define("monkey", [&](const Arguments& args) { RunMonkey(harness, args.Number(0)); });
  // "end won" and "end lost" reach the screens after a level without playing it.
  script.Define("end", [&](const Arguments& args) {
    WaitUntilLevelRuns(harness);
    auto& host = harness.Get<PlatformGames>();
    host.EndLevel(args.Word(0) == "won", 0, host.CurrentGameGldLevel, FailMode::OutOfMoves);
  });
}

}  // namespace mm
