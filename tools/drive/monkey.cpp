/*
 * Feeds random input to the app until a budget of game time is used up, then has a journey win one
 * more level, which throws if the app is stuck. RunMonkey keeps the budget and Monkey performs one
 * deed per call. Every random choice draws from one seeded generator, so adding or reordering a
 * draw changes all that follow in a run with the same seed.
 */
#include "tools/drive/monkey.h"

#include "engine/input/input_router.h"
#include "engine/scene/display.h"
#include "engine/ui/button.h"
#include "hosting/flow/platform_games.h"
#include "platform/time_units.h"
#include "tools/drive/journey.h"
#include "tools/drive/level_player.h"
#include "tools/drive/targets.h"

namespace mm {
namespace {

// About a board's cell, so that a scribble makes moves now and then.
constexpr float kScribbleStep = 135;
constexpr int kLongestScribble = 7;
constexpr float kLongestPause = 1.2f;
constexpr float kBotPatience = 5;
constexpr float kLongestAbsence = 6 * kSecondsPerHour;

class Monkey {
 public:
  explicit Monkey(Harness& harness) : _harness(harness), _random(harness.System().options.seed) {}

  void Act() {
    // Each deed with its weight. Taps that follow each other at once find the most faults.
    const std::pair<void (Monkey::*)(), int> kDeeds[] = {
        {&Monkey::TapButton, 130}, {&Monkey::Pause, 110},     {&Monkey::TapAnywhere, 40},
        {&Monkey::Scribble, 80},   {&Monkey::Swipe, 12},      {&Monkey::GoBack, 8},
        {&Monkey::LoseTouch, 8},   {&Monkey::FinishLevel, 2}, {&Monkey::Leave, 1}};
    int total = 0;
    for (const auto& [deed, weight] : kDeeds)
      total += weight;
    // The weights add up to 391, and the draw is reduced by each in turn until it falls below
    // zero. A draw of 250 goes to 120, 10 and then -30, which picks TapAnywhere.
    int draw = _random.Range(0, total);
    for (const auto& [deed, weight] : kDeeds) {
      if ((draw -= weight) < 0) return (this->*deed)();
    }
  }

 private:
  Vec2 Anywhere() {
    return _harness.Application().Display().CanvasRect().At({_random.Value(), _random.Value()});
  }

  void TapButton() {
    // The shuffled order makes the choice random, and the first visible button that offers a tap
    // point is taken. When there is none the monkey pauses, so the deed still uses up time.
    std::vector<Button*> buttons = _harness.Stage().FindAll<Button>();
    _random.Shuffle(buttons);
    for (Button* button : buttons) {
      const std::optional<Vec2> point =
          button->IsVisible() ? kit::TapPointOf(*button) : std::nullopt;
      if (point) return _harness.Tap(*point);
    }
    Pause();
  }

  void Scribble() {
    std::vector<Vec2> points{Anywhere() * Vec2(1, 0.6f)};
    for (int steps = _random.Range(1, kLongestScribble); steps > 0; --steps) {
      // Turns are multiples of 90 degrees, so the path follows rows and columns and may double
      // back on itself.
      points.push_back(points.back() + Direction(90.f * _random.Range(0, 4)) * kScribbleStep);
    }
    _harness.Drag(points);
  }

  void LoseTouch() {
    // Held rather than dragged, so that the touch is still down when the input is cancelled.
    _harness.Hold({Anywhere(), Anywhere()});
    _harness.Application().Input().Cancel();
  }

  // Left alone a monkey wins nothing, and would never see what lies behind a win.
  void FinishLevel() {
    const PlatformGames& host = _harness.Get<PlatformGames>();
    // The bot needs a running level that is not paused. Its result is dropped: a level it cannot
    // finish is simply left to the deeds that follow.
    if (host.IsGameRunning && !host.IsGamePaused())
      TryToFinishLevel(_harness, _random.Next(), kBotPatience);
  }

  void TapAnywhere() { _harness.Tap(Anywhere()); }
  void Swipe() { _harness.Drag({Anywhere(), Anywhere()}); }
  void GoBack() { _harness.PressKey(Key::Escape); }
  void Pause() { _harness.Wait(_random.Range(0.f, kLongestPause)); }
  void Leave() { _harness.Away(_random.Range(0.f, kLongestAbsence)); }

  Harness& _harness;
  Random _random;
};

}  // namespace

void RunMonkey(Harness& harness, float seconds) {
  Monkey monkey(harness);
  for (double left = seconds; left > 0;) {
    const double before = harness.Application().Time().unscaledNow;
    monkey.Act();
    // A deed that closed the app is not charged, as `before` was read ahead of the reopening. The
    // clock is fetched anew through the harness each time instead of being kept across deeds.
    if (!harness.ReopenIfClosed()) left -= harness.Application().Time().unscaledNow - before;
  }
  PlayJourney(harness, 1);
}

}  // namespace mm
