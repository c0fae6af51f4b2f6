/*
 * Fills a scrolling popup with one view per progression level, last table row first, so that the
 * road climbs from the foot of the list. Build creates the scroll view, which OnStart then moves
 * to the player's current level. A level view that asks for a name change switches on the popup
 * that Build added for it.
 */
#include "cards/road_to_fame/road_to_fame_popup_manager.h"

#include <algorithm>

#include "account/profile/change_name_and_picture_popup.h"
#include "cards/progression/progression_manager.h"
#include "cards/road_to_fame/road_to_fame_level_view.h"
#include "core/data/data_manager.h"
#include "home/screen/home_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr int kOpensAtTopFromLevel = 18;
constexpr float kLevelsPerScroll = 15;

}  // namespace

void RoadToFamePopupManager::Build() {
  auto& popup = kit::Popup(
      Root(), {.title = "Road to Fame", .onClose = [this] { ClosePopup(); }, .width = 1000});
  _scrollView = Placed(popup.Add<ScrollView>(), {.width = 860, .height = 1380});
  SetData(_scrollView->SetContent<Column>(LayoutOptions{.padding = {.top = 70, .bottom = 10}}));
  _changeNameAndPicture = Add<ChangeNameAndPicturePopup>();
}

void RoadToFamePopupManager::SetData(Node& list) {
  const ProgressionManager& progression = *Get<DataManager>().progressionManager;
  const std::vector<ProgressionLevel>& table = progression.ProgressionTable();
  for (auto row = table.rbegin(); row != table.rend(); ++row) {
    auto& view = list.Add<RoadToFameLevelView>(*row);
    view.ChangeNameRequested.Subscribe(*this, &RoadToFamePopupManager::OpenChangeNamePopup);
    if (row == table.rbegin()) view.ShowEndOfRoad(progression.GetMaxLevelDiscoballs());
  }
}

void RoadToFamePopupManager::OnStart() {
  // Level 4 gives 3 / 15 = 0.2, so the list opens at 0.8 of its maximum offset, offset 0 being the
  // top. Level 17 gives 16 / 15, which the cap brings to 1; without it the offset would turn
  // negative.
  const float height = std::min(ScrollPositionFor(Get<DataManager>().UserData().currentLevel), 1.f);
  _scrollView->SetOffset(_scrollView->MaxOffset() * (1 - height));
}

float RoadToFamePopupManager::ScrollPositionFor(int level) {
  return level >= kOpensAtTopFromLevel ? 1 : static_cast<float>(level - 1) / kLevelsPerScroll;
}

void RoadToFamePopupManager::OpenChangeNamePopup() { _changeNameAndPicture->SetActive(true); }

Task<> RoadToFamePopupManager::ClosePopup() {
  co_await kit::PopOut(Root());
  Find<HomeManager>()->CloseHomePopup(kSceneName);
  PopupClosed.Raise();
}

}  // namespace mm
