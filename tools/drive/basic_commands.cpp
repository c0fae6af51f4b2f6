/*
 * Gives the drive script its basic words, each bound to a small function that reads its arguments
 * and calls the harness. Commands that measure take another command as their tail and run it
 * through the same script, so any defined command can be measured. Wrong arguments found here end
 * in a DriveError.
 */
#include <fmt/format.h>

#include <ostream>

#include "engine/scene/scene_manager.h"
#include "platform/strings.h"
#include "tools/drive/frame_stats.h"
#include "tools/drive/script.h"

namespace mm {
namespace {

// The type is checked before the value is read; a string takes all the remaining words.
void SetPreference(Preferences& prefs, const Arguments& args) {
  const std::string& key = args.Word(0);
  const std::string& type = args.Word(1);
  if (type == "int") return prefs.SetInt(key, args.Integer(2));
  if (type == "float") return prefs.SetFloat(key, args.Number(2));
  if (type == "string") return prefs.SetString(key, args.Rest(2));
  throw DriveError("the type is int, float or string");
}

std::string ShowPreference(const Preferences& prefs, const std::string& key) {
  const auto value = prefs.Find(key);
  return value ? std::visit([](const auto& v) { return fmt::format("{}", v); }, *value) : "(none)";
}

// Pairs up the arguments as x and y: `10 20 30 40` reads 0 and 1, then 2 and 3, and stops at two
// points. The loop tests last, so at least one point is always read and callers may use the first.
std::vector<Vec2> Points(const Arguments& args) {
  std::vector<Vec2> points;
  do {
    points.push_back({args.Number(2 * points.size()), args.Number(2 * points.size() + 1)});
  } while (2 * points.size() < args.Count());
  return points;
}

// The optional second argument replaces the harness's default wait.
float Patience(const Arguments& args) {
  return args.Count() > 1 ? args.Number(1) : Harness::kPatience;
}

// Named keys match exactly, in lower case; any other single character stands for itself. An empty
// or longer unknown name throws.
Key KeyNamed(const std::string& name) {
  const std::map<std::string, Key> kNames = {{"back", Key::Escape},
                                             {"enter", Key::Enter},
                                             {"space", Key::Space},
                                             {"backspace", Key::Backspace}};
  if (kNames.contains(name)) return kNames.at(name);
  if (name.size() == 1) return Key{name.front()};
  throw DriveError("no such key");
}

LaunchEnd LaunchEndNamed(const std::string& name) {
  if (name.empty()) return LaunchEnd::Playable;
  if (name == "home") return LaunchEnd::HomeShown;
  if (name == "chat") return LaunchEnd::ChatShown;
  throw DriveError("a launch ends at the home's PLAY, `home` or `chat`");
}

void DefineInput(Script& script, Harness& harness) {
  // A first word that parses as a number makes this a tap at a point, so a target whose name is a
  // number cannot be tapped by name.
  script.Define("tap", [&](const Arguments& args) {
    ParseFloat(args.Word(0)) ? harness.Tap(Points(args).front())
                             : harness.Tap(args.Word(0), Patience(args));
  });
  script.Define("drag", [&](const Arguments& args) { harness.Drag(Points(args)); });
  script.Define("hold", [&](const Arguments& args) { harness.Hold(Points(args)); });
  script.Define("release", [&](const Arguments&) { harness.Release(); });
  script.Define("type", [&](const Arguments& args) { harness.Type(args.Rest(0)); });
  script.Define("key", [&](const Arguments& args) { harness.PressKey(KeyNamed(args.Word(0))); });
}

void DefineReports(Script& script, Harness& harness, std::ostream& out) {
  script.Define("pref", [&](const Arguments& args) {
    out << ShowPreference(harness.Prefs(), args.Word(0)) << '\n';
  });
  script.Define("tree", [&](const Arguments&) { out << harness.Tree(); });
  script.Define("shot", [&](const Arguments& args) { harness.Shot(args.Word(0)); });
  // Counted in frames, not seconds: `stats 60` waits 60 times the harness's frame length.
  script.Define("stats", [&](const Arguments& args) {
    MeasureFrames(harness, out, [&] { harness.Wait(args.Integer(0) * Harness::kFrameSeconds); });
  });
  // A missing word becomes an empty name, which means waiting until PLAY can be tapped.
  script.Define("launch", [&](const Arguments& args) {
    MeasureLaunch(harness, out, LaunchEndNamed(args.Count() > 0 ? args.Word(0) : ""));
  });
  script.Define("measure", [&](const Arguments& args) {
    MeasureFrames(harness, out, [&] { script.RunLine(args.Rest(0)); });
  });
  script.Define("rehearse", [&](const Arguments& args) {
    RehearseFrames(harness, [&] { script.RunLine(args.Rest(0)); });
  });
  // The first word only labels the report and the rest is the command that opens the screen:
  // `screen shop tap Shop` runs `tap Shop` and reports it as shop.
  script.Define("screen", [&](const Arguments& args) {
    MeasureScreen(harness, out, args.Word(0), [&] { script.RunLine(args.Rest(1)); });
  });
  script.Define("requests", [&](const Arguments&) {
    for (const HttpExchange& request : harness.System().transport->History()) {
      // A request without a status yet is listed as pending rather than left out.
      out << fmt::format("{} {} {}\n", request.method, request.url,
                         request.status ? std::to_string(*request.status) : "pending");
    }
  });
}

}  // namespace

// The commands keep references to the script, the harness and the stream, so all three must
// outlive the last command run.
void DefineBasicCommands(Script& script, Harness& harness, std::ostream& out) {
  script.Define("set", [&](const Arguments& args) { SetPreference(harness.Prefs(), args); });
  script.Define("start", [&](const Arguments&) { harness.Start(); });
  script.Define("restart", [&](const Arguments&) { harness.Restart(); });
  // For the gallery: screens that only a rare event opens.
  script.Define("scene",
                [&](const Arguments& args) { harness.Application().Scenes().Load(args.Word(0)); });
  script.Define("away", [&](const Arguments& args) { harness.Away(args.Number(0)); });
  script.Define("wait", [&](const Arguments& args) { harness.Wait(args.Number(0)); });
  script.Define("until",
                [&](const Arguments& args) { harness.Until(args.Word(0), Patience(args)); });
  DefineInput(script, harness);
  DefineReports(script, harness, out);
}

}  // namespace mm
