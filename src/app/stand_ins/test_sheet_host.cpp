#include "app/stand_ins/test_sheet_host.h"

#include <utility>

#include "kit/kit.h"

namespace mm {
namespace {

constexpr float kSheetWidth = 900;
constexpr float kContentWidth = 760;
constexpr float kPictureHeight = 150;
constexpr float kButtonHeight = 120;
constexpr float kTagWidth = 420;
constexpr float kTagHeight = 64;
constexpr float kBannerHeight = 120;
// Every sheet says plainly that nothing real happens behind it.
constexpr const char* kTestTag = "TEST MODE";

const kit::Hue& HueOf(SheetOutcome outcome) {
  if (outcome == SheetOutcome::Success) return kit::Green;
  return outcome == SheetOutcome::Cancel ? kit::Blue : kit::Red;
}

}  // namespace

// The banner is made once, hidden, and from then on is only switched on and off.
void TestSheetHost::Build() {
  Stretch();
  SetSortOrder(kit::Order::System, SortingLayer::Front);
  _banner = kit::Panel(*this, kit::Surface::Dark,
                       {.name = "TestBanner",
                        .anchor = Anchor::Top,
                        .width = kSheetWidth,
                        .height = kBannerHeight,
                        .pivot = Anchor::Top,
                        .active = false});
  kit::Label(*_banner, "Test banner ad");
}

void TestSheetHost::Present(TestSheet sheet) {
  if (_sheet) {
    _waiting.push_back(std::move(sheet));
  } else {
    ShowSheet(sheet);
  }
}

// A sheet is drawn as one of the game's own popups, marked as a test, and opens on the real clock,
// because the game's time may stand still behind it.
void TestSheetHost::ShowSheet(const TestSheet& sheet) {
  _sheet = kit::Fill(*this, "TestSheet");
  // Closing the popup does what its Cancel button does. This stays empty for a sheet with no such
  // choice, and the last one counts if there are several.
  std::function<void()> cancel;
  for (const SheetChoice& choice : sheet.choices) {
    if (choice.outcome == SheetOutcome::Cancel)
      cancel = [this, action = choice.action] { Choose(action); };
  }
  auto& popup = kit::Popup(
      *_sheet, {.title = sheet.title, .onClose = cancel, .width = kSheetWidth, .unscaled = true});
  auto& tag = kit::Slab(popup, kit::Gold, {.width = kTagWidth, .height = kTagHeight});
  kit::Label(tag, kTestTag, kit::TitleText(34));
  kit::Picture(popup, sheet.picture, {.height = kPictureHeight});
  kit::Paragraph(popup, sheet.detail, {.width = kContentWidth});
  for (const SheetChoice& choice : sheet.choices) {
    // The action is copied into the handler, because the sheet it comes from may be a queue entry
    // that is removed as soon as this returns.
    kit::Button(popup, choice.label, HueOf(choice.outcome),
                {.name = choice.name, .width = kContentWidth, .height = kButtonHeight})
        .OnClick([this, action = choice.action] { Choose(action); });
  }
}

// The field is cleared before the action runs, so a sheet that the action presents opens at once,
// ahead of the queue. If A is up, B waits and A's action presents C, then C is shown and B waits
// until C is answered.
void TestSheetHost::Choose(std::function<void()> action) {
  std::exchange(_sheet, nullptr)->Destroy();
  action();
  if (_sheet || _waiting.empty()) return;
  // ShowSheet reads the entry by reference, so it is removed only afterwards.
  ShowSheet(_waiting.front());
  _waiting.pop_front();
}

void TestSheetHost::Defer(std::function<void()> action) { _deferred.push_back(std::move(action)); }

void TestSheetHost::Update() {
  // The list is emptied before the actions run: one that defers another adds it to the new list,
  // for the next Update, and does not disturb this loop.
  for (const auto& action : std::exchange(_deferred, {})) {
    Application().Guarded(action);
  }
}

void TestSheetHost::SetGamePaused(bool paused) {
  // Only a running scale is remembered. From 1.5, two pauses in a row still keep 1.5 for the
  // resume; without the test the second would store 0 and time would stay stopped.
  if (paused && Time().scale > 0) _timeScaleBeforePause = Time().scale;
  Time().scale = paused ? 0 : _timeScaleBeforePause;
}

}  // namespace mm
