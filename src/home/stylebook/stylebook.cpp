/*
 * Builds the style book's pages from the kit and from the home's own widgets, so what they show is
 * the live look and not a copy of it. Each `Build` first calls `BuildPage`, which dresses the root
 * and hands back the column that the page then fills from top to bottom. The menu page loads the
 * other two by scene name, and the close button unloads whichever page it stands on.
 */
#include "home/stylebook/stylebook.h"

#include "home/balances/cash_balance_manager.h"
#include "home/balances/stars_balance_manager.h"
#include "home/timers/timer_remainning_time.h"
#include "home/widgets/badge_with_flag.h"
#include "home/widgets/progression_slider.h"
#include "hosting/flow/wexa_main.h"
#include "kit/kit.h"

namespace mm {

Node& StylebookSubPageManager::BuildPage(std::string title) {
  kit::NightBackdrop(Root());
  kit::TitlePlate(Root(), std::move(title), kit::Pink, {.anchor = Anchor::Top, .at = {0, -130}});
  kit::CloseButton(Root(), {.anchor = Anchor::TopRight, .at = {-100, -130}}).OnClick([this] {
    CloseScene();
  });
  return kit::ColumnOf(Root(), 50);
}

// Unloads by the scene's own name, so one close button serves all the pages.
void StylebookSubPageManager::CloseScene() { Get<WexaMain>().UnloadScene(Name()); }

void WexaStylebookManager::Build() {
  Node& page = BuildPage("Style Book");
  kit::Button(page, "Components", kit::Blue, {.width = 600}).OnClick([this] { OpenComponents(); });
  kit::Button(page, "Fonts", kit::Blue, {.width = 600}).OnClick([this] { OpenFonts(); });
}

// The string must match the name under which the components scene is known; the same holds for
// "WexaFonts" below.
void WexaStylebookManager::OpenComponents() { Get<WexaMain>().LoadScene("WexaCrossComponents"); }

void WexaStylebookManager::OpenFonts() { Get<WexaMain>().LoadScene("WexaFonts"); }

void StylebookComponentsPage::Build() {
  Node& page = BuildPage("Components");
  Node& buttons = kit::RowOf(page, 20);
  // These buttons get no click handler: they are here to be looked at.
  for (const kit::Hue& hue : {kit::Green, kit::Gold, kit::Blue, kit::Red}) {
    kit::Button(buttons, std::string(hue.name), hue, {.width = 230, .height = 120});
  }
  Node& balances = kit::RowOf(page, 70);
  balances.Add<CashBalanceManager>();
  balances.Add<StarsBalanceManager>();
  // Starts a real countdown of 600 seconds, which first reads "10m 0s" and gives the clock
  // something to tick for.
  balances.Add<TimerRemainningTime>(TimerLook{.clock = true}).StartTimer(600);
  page.Add<ProgressionSlider>().SetData(5, 9);

  auto& badges = page.Add<GridLayout>(5, Vec2(UIBadge::kDiameter), LayoutOptions{.spacing = 16});
  // Badge ids start at 1, so the last one is `kBadgeCount` itself.
  for (int id = 1; id <= UIBadge::kBadgeCount; ++id) {
    auto& badge = badges.Add<BadgeWithFlag>();
    // Must come before `SetFlag`, which picks the ring round the flag by the badge id. With an id
    // alone there is no user behind the badge, so a tap on it opens nothing.
    badge.SetBadgeData(id);
    badge.SetFlag("BR");
  }
  Node& gifts = kit::RowOf(page, 0);
  for (int id = 1; id <= 7; ++id) {
    kit::Picture(gifts, "gifts/box_" + std::to_string(id), {.width = 146});
  }
}

void StylebookFontsPage::Build() {
  Node& page = BuildPage("Fonts");
  kit::Label(page, "Headline 123", kit::GoldText());
  kit::Label(page, "Title 123", kit::TitleText());
  kit::Label(page, "Sentences on a dark ground.", kit::LightText());
  Node& cream = kit::Panel(page, kit::Surface::Cream, {.width = 860, .height = 280});
  kit::Label(cream, "Heading 123", kit::InkText(), {.at = {0, 50}});
  kit::Label(cream, "Sentences on cream.", kit::BodyText(), {.at = {0, -50}});
}

}  // namespace mm
