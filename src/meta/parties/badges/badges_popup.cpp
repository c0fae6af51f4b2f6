/*
 * Shows the ranks as a scrolling column, highest first, beside a winding road, with the view
 * centred on the current rank. Build makes the empty columns and the clips; SetData then fills
 * them, and is meant for one call since it adds tiles without clearing old ones. Closing plays the
 * tiles' exit and the popup's fade side by side, waits, and then has the home screen hide the
 * popup.
 */
#include "meta/parties/badges/badges_popup.h"

#include <fmt/core.h>

#include "core/data/data_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/layout/safe_area.h"
#include "home/screen/home_manager.h"
#include "home/widgets/ui_badge.h"
#include "kit/kit.h"
#include "meta/parties/badges/badge_prefab.h"
#include "meta/parties/fans_screen/fans_screen_manager.h"

namespace mm {
namespace {

constexpr int kRanks = UIBadge::kBadgeCount;
constexpr float kHeaderRoom = 200;
// Shared by the fade and the wait in ClosePopup, so the popup is not hidden mid-fade; the tiles'
// shrink clip also takes 0.2 seconds.
constexpr float kHideSeconds = 0.2f;

}  // namespace

void BadgesPopup::Build() {
  kit::NightBackdrop(*this);
  _scrollView = Add<ScrollView>();
  _scrollView->Stretch();
  Node& content = _scrollView->SetContent();
  content.SetSize({1080, kRanks * BadgePrefab::kHeight + kHeaderRoom * 1.5f});
  const Spot top{.anchor = Anchor::Top, .at = {0, -kHeaderRoom}, .pivot = Anchor::Top};
  _road = kit::ColumnOf(content, 0, top);
  // Half a tile lower than the badges, at -200 - 190 = -390, so the road starts at the middle of
  // the top rank.
  _road->SetY(top.at.y - BadgePrefab::kHeight / 2);
  _badgesVbox = kit::ColumnOf(content, 0, top);

  auto& safe = Add<SafeArea>();
  kit::Panel(safe, kit::Surface::Bar,
             {.anchor = Anchor::Top, .at = {0, 10}, .width = 1800, .height = 380});
  kit::TitlePlate(safe, "Fans Ranks", kit::Pink,
                  {.anchor = Anchor::Top, .at = {0, -92}, .width = 600, .height = 130});
  kit::CloseButton(safe, {.name = "CloseRanks", .anchor = Anchor::TopRight, .at = {-84, -84}})
      .OnClick([this] { ClosePopup(); });
  SetBackAction([this] { ClosePopup(); });

  _animator = Make<Animator>();
  _animator->Define("ranks_show", Clip(0.2f).Alpha(*this, kit::FadeInKeys()))
      .Define("ranks_hide", Clip(kHideSeconds).Alpha(*this, kit::FadeOutKeys(0, kHideSeconds)));
}

void BadgesPopup::OnStart() { Get<SFXManager>().PlayBadgesPopup(); }

void BadgesPopup::SetData(int rankUpAnim) {
  // With badge_id 4 and rankUpAnim 1 the popup shows rank 3 as current and rank 4 with the
  // progress bar.
  const int current = Get<DataManager>().UserData().badge_id - rankUpAnim;
  Ref<Node> target;
  for (int rank = kRanks; rank >= 1; --rank) {
    auto& tile = _badgesVbox->Add<BadgePrefab>(rank % 2 == 0 ? -1.f : 1.f);
    tile.SetBadgeInfo(rank, rank <= current, rank == current);
    if (rank == current + 1) tile.SetProgressBar();
    if (rank == current) target = tile;
  }
  DrawRoad(current);
  // target is empty when no tile matches, as at rank 0; the scroll position is then left as it is.
  if (target) _scrollView->SetOffset(_scrollView->OffsetToCenter(*target));
  _animator->Play("ranks_show");
  AskAheadForDetails();
}

// A frame after the build, which waits for the emblems' pictures, so that these are made meanwhile.
Task<> BadgesPopup::AskAheadForDetails() {
  co_await WaitFrames();
  for (BadgePrefab* tile : _badgesVbox->FindAll<BadgePrefab>())
    tile->AskAheadForDetails();
}

// One segment leads down from each rank to the next lower one.
void BadgesPopup::DrawRoad(int currentBadgeID) {
  constexpr int kSegments = kRanks - 1;
  for (int segment = 0; segment < kSegments; ++segment) {
    // For ten ranks and current rank 3, 9 - 3 = 6, so segments 7 and 8 are passed: those from rank
    // 3 to 2 and from 2 to 1. The flag is printed as 0 or 1, giving "fans/road_r1" for segment 7.
    const bool isPassed = kSegments - currentBadgeID < segment;
    kit::Picture(*_road, fmt::format("fans/road_{}{:d}", segment % 2 == 1 ? 'r' : 'l', isPassed));
  }
}

Task<> BadgesPopup::ClosePopup() {
  if (_animator->IsPlaying("ranks_hide")) co_return;
  for (BadgePrefab* tile : _badgesVbox->FindAll<BadgePrefab>())
    tile->FadeOutAnimation();
  _animator->Play("ranks_hide");
  co_await WaitSeconds(kHideSeconds);
  HomeManager& home = *Find<HomeManager>();
  // While the fans screen is loaded, closing this popup leaves the flag as it was.
  if (!Scenes().IsLoaded(FansScreenManager::kSceneName)) home.IsHomePopupsOpen = false;
  home.homeInteractorsManager->HidePopup(kSceneName);
}

}  // namespace mm
