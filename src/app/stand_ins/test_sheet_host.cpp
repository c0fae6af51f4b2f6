#include "app/stand_ins/test_sheet_host.h"

#include <utility>

#include "kit/kit.h"

namespace mm {
namespace {

constexpr float kSheetWidth = 900;
constexpr float kContentWidth = 760;
constexpr float kPadding = 60;
constexpr float kSpacing = 26;
constexpr float kBannerHeight = 120;

const kit::Hue& HueOf(SheetOutcome outcome) {
  if (outcome == SheetOutcome::Success) return kit::Green;
  return outcome == SheetOutcome::Cancel ? kit::Blue : kit::Red;
}

}  // namespace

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

// Nothing on a sheet is animated, because the game's time may stand still behind it.
void TestSheetHost::ShowSheet(const TestSheet& sheet) {
  _sheet = kit::Fill(*this, "TestSheet");
  _sheet->SetTouchable(true);
  _sheet->Add<ColorFill>(kit::kDimmer).Stretch();
  auto& panel = kit::Panel(*_sheet, kit::Surface::OutlinedCream, {.width = kSheetWidth});
  auto& column = kit::ColumnOf(panel, kSpacing);
  kit::Picture(column, sheet.picture, {.height = 170});
  kit::Label(column, sheet.title, kit::InkText(72));
  kit::Paragraph(column, sheet.detail, {.width = kContentWidth});
  for (const SheetChoice& choice : sheet.choices) {
    auto choose = [this, action = choice.action] { Choose(action); };
    kit::Button(column, choice.label, HueOf(choice.outcome),
                {.name = choice.name, .width = kContentWidth, .height = 130})
        .OnClick(choose);
    if (choice.outcome == SheetOutcome::Cancel) _sheet->SetBackAction(choose);
  }
  panel.SetSize({kSheetWidth, column.Size().y + 2 * kPadding});
}

void TestSheetHost::Choose(std::function<void()> action) {
  std::exchange(_sheet, nullptr)->Destroy();
  action();
  if (_sheet || _waiting.empty()) return;
  ShowSheet(_waiting.front());
  _waiting.pop_front();
}

void TestSheetHost::Defer(std::function<void()> action) { _deferred.push_back(std::move(action)); }

void TestSheetHost::Update() {
  for (const auto& action : std::exchange(_deferred, {})) {
    Application().Guarded(action);
  }
}

void TestSheetHost::SetGamePaused(bool paused) {
  if (paused && Time().scale > 0) _timeScaleBeforePause = Time().scale;
  Time().scale = paused ? 0 : _timeScaleBeforePause;
}

}  // namespace mm
