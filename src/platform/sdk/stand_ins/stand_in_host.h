#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mm {

enum class SheetOutcome { Success, Cancel, Failure };

struct SheetChoice {
  // The button's node name, by which scripts tap it.
  std::string name;
  std::string label;
  SheetOutcome outcome = SheetOutcome::Success;
  std::function<void()> action;
};

// What a stand-in shows in place of a phone's own dialog: one button for each outcome.
struct TestSheet {
  std::string title;
  std::string picture;
  std::string detail;
  std::vector<SheetChoice> choices;
};

// What the stand-ins need from the app that they run in.
class StandInHost {
 public:
  virtual ~StandInHost() = default;

  // Shows the sheet above everything else and runs exactly one of its choices.
  virtual void Present(TestSheet sheet) = 0;
  // Runs the action on a later frame, as an SDK's answer would arrive.
  virtual void Defer(std::function<void()> action) = 0;
  virtual void SetGamePaused(bool paused) = 0;
  virtual void SetBannerVisible(bool visible) = 0;
};

}  // namespace mm
