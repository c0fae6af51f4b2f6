/*
 * Reads the command line into one LaunchOptions, for the game and for the test driver. Each option
 * is bound to a field, or to a function that parses its text and stores the result, so the values
 * land while the parser runs. The Parse functions throw std::runtime_error themselves, while the
 * Check functions return a message that the parser turns into its own error. Both kinds reach the
 * caller of ParseOptions as std::runtime_error.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <stdexcept>

#include "platform/strings.h"

namespace mm {
namespace {

constexpr int kSmallestSide = 90;
constexpr int kLargestSide = 8192;
// A third of the reference canvas's height for each strip at the most.
constexpr int kLargestInset = 640;

Vec2i ParseSize(const std::string& text) {
  const std::vector<std::string> sides = Split(text, 'x');
  // Text that is no number becomes 0, which the clamp changes to 90, so one comparison refuses
  // both a bad number and a side out of range. A lone 540 would be read as both sides, which is
  // why the parts are counted too.
  const Vec2i size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
  if (sides.size() != 2 || size != glm::clamp(size, kSmallestSide, kLargestSide)) {
    throw std::runtime_error("--size: expected WIDTHxHEIGHT in pixels, such as 540x960");
  }
  return size;
}

Insets ParseSafeArea(const std::string& text) {
  const std::vector<std::string> strips = Split(text, ',');
  const std::optional<int> top = ParseInt(strips.front());
  const std::optional<int> bottom = ParseInt(strips.back());
  // A strip of 0 is allowed, and so is one of exactly 640. A strip that did not parse fails here
  // as well, so both values exist when they are read for the result.
  const auto isFit = [](std::optional<int> inset) {
    return inset && *inset >= 0 && *inset <= kLargestInset;
  };
  if (strips.size() != 2 || !isFit(top) || !isFit(bottom)) {
    throw std::runtime_error("--safe-area: expected TOP,BOTTOM in canvas units, such as 130,90");
  }
  return {.top = static_cast<float>(*top), .bottom = static_cast<float>(*bottom)};
}

DateTime ParseDate(const std::string& text) {
  if (const auto date = DateTime::Parse(text)) return *date;
  throw std::runtime_error("--now: expected a date such as 2027-03-01T10:00:00");
}

// The parser takes an empty string as approval and any other as the error to report.
std::string CheckAddress(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://")
             ? ""
             : "expected an http:// or https:// address";
}

// An empty folder would quietly mean the default one.
std::string CheckFolder(const std::string& folder) {
  return folder.empty() ? "expected a folder" : "";
}

// The bindings and the lambdas hold references into the options, which must therefore outlive the
// parsing.
void AddGameOptions(CLI::App& parser, LaunchOptions& options) {
  PlatformOptions& platform = options.platform;
  parser.add_option("--data-dir", platform.dataDir, "Where the game is saved")
      ->check(CheckFolder)
      ->option_text("DIR");
  parser.add_option("--api", platform.apiUrl, "A backend in place of the built-in stand-in")
      ->check(CheckAddress)
      ->option_text("URL");
  parser.add_option("--content", platform.contentUrl, "A content server in place of the stand-in")
      ->check(CheckAddress)
      ->option_text("URL");
  parser.add_flag("--offline", platform.offline, "Play with no network at all");
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.windowSize = ParseSize(text); },
          "The window's size")
      ->option_text("WxH");
  parser
      .add_option_function<std::string>(
          "--safe-area", [&](const std::string& text) { options.safeInsets = ParseSafeArea(text); },
          "The strips at the top and the bottom that a notched phone covers")
      ->option_text("TOP,BOTTOM");
  parser.add_flag("--debug", platform.debug, "Turn on the test keys and the full log");
  parser.set_version_flag("--version", std::string("Merrymaze ") + kAppVersion);
}

// The game never adds these, so it refuses --seed or --now as an unknown option.
void AddDriverOptions(CLI::App& parser, LaunchOptions& options) {
  PlatformOptions& platform = options.platform;
  parser.add_option("--seed", platform.seed, "The seed of all randomness")->option_text("N");
  parser
      .add_option_function<std::string>(
          "--now", [&](const std::string& text) { platform.now = ParseDate(text); },
          "Where the clock starts")
      ->option_text("ISO_DATE");
  parser.add_option("--shipped", platform.shippedDir, "A folder in place of data/")
      ->check(CLI::ExistingDirectory)
      ->option_text("DIR");
  parser.add_flag("--draw", options.drawsWhole,
                  "Draw every pixel of the measured frames, in a window of SDL's choice");
  parser.add_flag("--real-time", options.runsInRealTime,
                  "Run on the machine's clock, drawing every frame, as the game does");
}

}  // namespace

// The options are declared before the parser, since the parser keeps references to them.
std::optional<LaunchOptions> ParseOptions(Program program, int argc, const char* const* argv) {
  LaunchOptions options;
  CLI::App parser(program == Program::Game
                      ? "Merrymaze: win mini-games, throw parties."
                      : "Runs Merrymaze headless, under the commands on standard input.");
  AddGameOptions(parser, options);
  if (program == Program::Driver) AddDriverOptions(parser, options);
  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // --help and --version arrive as exceptions of this kind, and exit prints their text. A real
    // error is not caught here and goes on to the caller.
    parser.exit(request);
    return std::nullopt;
  }
  return options;
}

}  // namespace mm
