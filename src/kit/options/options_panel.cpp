/*
 * Lists the registered debug options under category headings and keeps their values live. Build
 * asks the registry once and makes a row for each option, and the controls that show a value are
 * remembered in `_shown`. Edits go from a control to the option's write function, while Refresh
 * reads the values back at the start, on a timer and after each step.
 */
#include "kit/options/options_panel.h"

#include <fmt/format.h>

#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "kit/kit.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr float kWidth = 1080;
constexpr float kHeader = 200;
constexpr float kRowWidth = 980;
constexpr float kRowHeight = 120;
// A label gives room to a stepper or a long text; beside a switch or a number that is only read it
// takes the room those leave, rather than shrinking below a readable size.
constexpr float kLabelWidth = 440;
constexpr float kWideLabelWidth = 620;
// Together with the offsets this fills a row exactly: a wide label ends at 40 + 620 = 660, and a
// read value starts at 980 - 60 - 260 = 660.
constexpr float kReadValueWidth = 260;

bool HasNarrowValue(const DebugOption& option) {
  return option.kind == OptionKind::Switch ||
         (option.kind == OptionKind::Number && !option.writeNumber);
}

// Truncates as NumberToWrite does, so 2.9 shows as 2.
std::string NumberText(float value) { return fmt::format("{}", static_cast<int>(value)); }

// Safe for a name: "Goal #1" becomes "Goal1".
std::string NameOf(const std::string& label) {
  std::string name;
  for (const char c : label) {
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold in UTF-8 text.
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return name;
}

}  // namespace

void OptionsPanel::Build() {
  kit::NightBackdrop(Root());
  Node& header = kit::Group(
      Root(),
      {.anchor = Anchor::Top, .at = {0, -kHeader / 2 - 20}, .width = kWidth, .height = kHeader});
  kit::TitlePlate(header, "Debug options", kit::Violet, {.width = 640, .height = 130});
  kit::CloseButton(header, {.anchor = Anchor::Right, .at = {-80, 0}}).OnClick([this] { Close(); });
  header.SetBackAction([this] { Close(); });

  auto& scroll = Placed(Root().Add<ScrollView>(), {.name = "OptionsScroll", .width = kWidth});
  scroll.StretchHeight(kHeader + 30, 20);
  auto& list = scroll.SetContent<Column>(LayoutOptions{.spacing = 14, .padding = {.bottom = 80}});
  std::string category;
  for (DebugOption& option : Get<OptionsRegistry>().AllOptions()) {
    // Compares with the previous option only, so a category that comes back after another one gets
    // a second heading.
    if (option.category != category) {
      category = option.category;
      // May refer to the option's own string, so it has to be used before the option is moved into
      // AddRow.
      const std::string& heading = option.heading.empty() ? category : option.heading;
      kit::Label(list, heading, kit::GoldText(54), {.width = kRowWidth, .height = 100});
    }
    AddRow(list, std::move(option));
  }
}

void OptionsPanel::OnCreate() {
  // Fills the controls at once, as they are built empty and the timer first fires after a whole
  // interval.
  Refresh();
  Every(kRefreshSeconds, kRefreshSeconds, [this] { Refresh(); });
}

void OptionsPanel::AddRow(Node& list, DebugOption option) {
  const std::string name = NameOf(option.label);
  if (option.kind == OptionKind::Action) {
    // Has no value to refresh, so it takes the whole row and is not kept in `_shown`. A click
    // without an action does nothing.
    kit::Button(list, option.label, kit::Blue,
                {.name = name, .width = kRowWidth, .height = kRowHeight})
        .OnClick([action = option.action] {
          if (action) action();
        });
    return;
  }
  Node& row = kit::Panel(list, kit::Surface::White,
                         {.name = name + "Row", .width = kRowWidth, .height = kRowHeight});
  kit::Label(row, option.label, kit::InkText(40).Aligned(Align::Start),
             {.anchor = Anchor::Left,
              .at = {40, 0},
              .width = HasNarrowValue(option) ? kWideLabelWidth : kLabelWidth,
              .pivot = Anchor::Left});
  // `option` is moved from here on and must be read through `shown.option`. The handlers copy what
  // they need, so they do not depend on where `_shown` keeps its entries.
  Shown& shown = _shown.emplace_back(Shown{.option = std::move(option)});
  switch (shown.option.kind) {
    case OptionKind::Number:
      AddNumber(row, shown);
      break;
    case OptionKind::Switch: {
      auto& toggle =
          Placed(row.Add<kit::Switch>(), {.name = name, .anchor = Anchor::Right, .at = {-130, 0}});
      toggle.Changed.Subscribe(*this, [write = shown.option.writeSwitch](bool on) {
        if (write) write(on);
      });
      shown.toggle = toggle;
      break;
    }
    case OptionKind::Text:
      shown.value = kit::Label(row, "", kit::InkText(40).Aligned(Align::End),
                               {.name = name,
                                .anchor = Anchor::Right,
                                .at = {-40, 0},
                                .width = 440,
                                .pivot = Anchor::Right});
      break;
    // Already handled by the early return above.
    case OptionKind::Action:
      break;
  }
}

void OptionsPanel::AddNumber(Node& row, Shown& shown) {
  const std::string name = NameOf(shown.option.label);
  const DebugOption& option = shown.option;
  if (!option.writeNumber) {
    // A number that is only read.
    shown.value = kit::Label(row, "", kit::InkText(44).Aligned(Align::End),
                             {.name = name,
                              .anchor = Anchor::Right,
                              .at = {-60, 0},
                              .width = kReadValueWidth,
                              .pivot = Anchor::Right});
    return;
  }
  kit::IconButton(row, "emoji:➖", kit::Red,
                  {.name = name + "Down", .anchor = Anchor::Right, .at = {-390, 0}, .width = 96})
      .OnClick([this, option] { Step(option, -option.step); });
  kit::IconButton(row, "emoji:➕", kit::Green,
                  {.name = name + "Up", .anchor = Anchor::Right, .at = {-70, 0}, .width = 96})
      .OnClick([this, option] { Step(option, option.step); });
  Node& well = kit::Panel(row, kit::Surface::Lavender,
                          {.anchor = Anchor::Right, .at = {-230, 0}, .width = 190, .height = 90});
  shown.field = Placed(well.Add<TextField>(kit::InkText(44), "", 8),
                       {.name = name, .width = 160, .height = 70});
  // Text that does not parse is dropped without a write, and a later Refresh puts the live value
  // back into the field.
  shown.field->EditingEnded.Subscribe(*this, [option](const std::string& text) {
    if (const auto value = ParseFloat(text)) WriteNumber(option, *value);
  });
}

void OptionsPanel::Step(const DebugOption& option, float by) {
  // Without a reader there is no value to step from.
  if (!option.readNumber) return;
  // Steps from the live value, not from the text in the field: 9 plus a step of 5 in a range up to
  // 10 writes 10.
  WriteNumber(option, option.readNumber() + by);
  Refresh();
}

void OptionsPanel::Refresh() {
  for (Shown& shown : _shown) {
    const DebugOption& option = shown.option;
    // A focused field is left alone, or the timer would overwrite what is being typed.
    if (shown.field && !shown.field->IsFocused() && option.readNumber) {
      shown.field->SetValue(NumberText(option.readNumber()));
    }
    if (shown.toggle && option.readSwitch) shown.toggle->SetOn(option.readSwitch(), false);
    if (shown.value && option.readText) shown.value->SetText(option.readText());
    // Read-only numbers and texts share this label. An option with both readers ends up showing
    // its number.
    if (shown.value && option.readNumber) shown.value->SetText(NumberText(option.readNumber()));
  }
}

Task<> OptionsPanel::Close() {
  // The exchange returns the old flag while setting it, so a second press during the closing
  // motion ends here and the scene is unloaded once.
  if (std::exchange(_isClosing, true)) co_return;
  co_await kit::PopOut(Root());
  Scenes().Unload(kSceneName);
}

}  // namespace mm
