/*
 * Offers a challenge that has not begun: the number of levels to win, the minutes allowed and a
 * start button. BuildBody creates empty number tiles, which SetReadyStateData fills through the
 * base class once the popup manager reference is set. Starting locks home, begins the challenge in
 * its manager and closes the popup scene.
 */
#include "core/data/data_manager.h"
#include "core/settings/daily_challenge.h"
#include "home/audio/sfx_manager.h"
#include "home/screen/home_manager.h"
#include "kit/kit.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "meta/daily_challenge/popup/daily_challenge_popup_manager.h"
#include "meta/daily_challenge/popup/dc_popup_states.h"
#include "meta/daily_challenge/widgets/sand_clock_view.h"

namespace mm {
namespace {

constexpr float kCardsDelay = 0.75f;

// A number over its unit, on a pale well with an icon.
Text& GoalTile(Node& parent, Sprite icon, const std::string& unit) {
  auto& tile = kit::Panel(parent, kit::Surface::Lavender, {.width = 250, .height = 230});
  kit::Picture(tile, std::move(icon), {.at = {0, 62}, .height = 84});
  // Returned empty, so that the caller can keep it as goalText or timeGoalText for SetStateData to
  // fill with bare numbers such as 10 and 30.
  Text& number = kit::Label(tile, "", kit::TitleText(84), {.at = {0, -18}});
  kit::Label(tile, unit, kit::InkText(38), {.at = {0, -82}});
  return number;
}

}  // namespace

DcReadyState::DcReadyState() : DcPopupState(DAILY_CHALLENGE_STATUS::READY) {}

void DcReadyState::BuildBody(Node& body) {
  auto& column = kit::ColumnOf(body, 24);
  kit::Paragraph(column, "Win every level before the sand runs out!", {.width = 820});
  auto& row = kit::RowOf(column, 34);
  goalText = GoalTile(row, "icons/card", "levels");
  auto& clock = kit::Group(row, {.width = 200, .height = 250});
  kit::Glow(clock, kit::Blue.top.WithAlpha(0.6f), {.width = 260});
  kit::Bob(Placed(clock.Add<SandClockView>(), {.scale = 0.85f}), 8, 2.4f);
  timeGoalText = GoalTile(row, "icons/clock", "minutes");
  _startButton = kit::Button(column, "Start", kit::Green, {.name = "StartChallenge"});
  _startButton->OnClick([this] { StartChallenge(); });
  kit::Pulse(*_startButton, 0.04f);
}

// Dereferences the stored popup manager, so that reference must be set before the call.
void DcReadyState::SetReadyStateData() {
  SetStateData(*_dailyChallengePopupManager);
  SetCardsData(kCardsDelay);
  ShowWithAnimation();
  Get<SFXManager>().PlayDcReadyState();
}

void DcReadyState::StartChallenge() {
  // Disabled first, so a second tap while the scene closes can't start the challenge twice.
  _startButton->SetInteractable(false);
  // The lock is skipped when no HomeManager is found; the challenge starts either way.
  if (const auto home = Find<HomeManager>()) home->ManualLock("Start DC", true);
  Get<DataManager>().dailyChallengeManager->StartNewDailyChallenge();
  _dailyChallengePopupManager->CloseScene();
}

}  // namespace mm
