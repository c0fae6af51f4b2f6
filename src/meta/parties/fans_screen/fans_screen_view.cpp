#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "account/profile/change_name_and_picture_popup.h"
#include "core/settings/badge.h"
#include "core/settings/settings_manager.h"
#include "engine/draw/picture_library.h"
#include "home/layout/safe_area.h"
#include "kit/kit.h"
#include "meta/parties/badges/fans_rank_panel.h"
#include "meta/parties/fans/party_fans_manager.h"
#include "meta/parties/fans_rows/fans_party_row.h"
#include "meta/parties/fans_screen/fans_header.h"
#include "meta/parties/fans_screen/fans_screen_manager.h"

namespace mm {
namespace {

constexpr float kColumnWidth = 1080;
constexpr float SPAN = 100;
constexpr float kColumnDelay = 0.05f;
constexpr float kColumnTop = 50;
// The space after the VIP lounge, which gives way to show the last rank's panel whole.
constexpr float kColumnEnd = 200;
constexpr float kShortestColumnEnd = 40;
// The folders of the pictures of the rows and of the shipped parties' miniatures, but for each
// party's own.
constexpr std::array<std::string_view, 4> kRowFolders{"fans", "Badges", "parties/props",
                                                      "parties/decor"};

}  // namespace

void FansScreenManager::Build() {
  _canvas = kit::Fill(*this);
  kit::NightBackdrop(*_canvas);
  // One phone-shaped column in any window.
  _mainObject = kit::Group(_canvas->Add<SafeArea>(SafeAreaRule::NoBottom), {.width = kColumnWidth});
  _mainObject->StretchHeight();

  _scrollView = Placed(_mainObject->Add<ScrollView>(), {.name = "PartiesScroll"});
  _scrollView->Stretch(
      {.left = -400, .top = FansHeader::kHeight - FansHeader::kScrollOverlap, .right = -400});
  _partiesVbox = _scrollView->SetContent<Column>(LayoutOptions{.padding = {.top = kColumnTop}});
  _partiesVbox->SetWidth(kColumnWidth);
  _header = Placed(_mainObject->Add<FansHeader>(), {.anchor = Anchor::Top, .pivot = Anchor::Top});
  BuildControls();

  _changeNameAndPicture = _canvas->Add<ChangeNameAndPicturePopup>();
  _changeNameAndPicture->PopupClosed.Subscribe(*this, [this] { ShowScreen(); });
  Make<Animator>()
      .Define("FansScreenPrefab_open",
              Clip(0.4f)
                  .Alpha(*_canvas, kit::FadeInKeys())
                  .Y(*_header, {{0, FansHeader::kHeight}, {0.4f, 0, Ease::OutCubic}}))
      .Play("FansScreenPrefab_open");
}

void FansScreenManager::BuildControls() {
  _closeButton = kit::CloseButton(
                     *_header, {.name = "CloseFans", .anchor = Anchor::TopRight, .at = {-84, -84}})
                     .OnClick([this] { CloseButtonPressed(); });
  SetBackAction([this] {
    if (_closeButton->IsInteractable() && !_fansOnboardingChat) CloseButtonPressed();
  });
  _infoButton = kit::IconButton(*_header, "icons/info", kit::Blue,
                                {.name = "InfoButton", .anchor = Anchor::TopLeft, .at = {84, -84}})
                    .OnClick([this] { OpenInfo(); });
  _header->ProfileClicked.Subscribe(*this, [this] { EditProfile(); });
  _header->RankClicked.Subscribe(*this, [this] { OpenBadgePopup(); });
}

// Each row's downloaded pictures, read whole and checked, took a third of its frame on the main
// thread, and a miniature's props nearly half of its frame: the column's short wait gives a worker
// time to find them first.
void FansScreenManager::FindPicturesAhead(const std::vector<BadgeGroup>& groups) {
  std::vector<std::string> folders(kRowFolders.begin(), kRowFolders.end());
  for (int party = 1; party <= SettingsManager::LAST_PREFAB_ON_CLIENT_ID; ++party)
    folders.push_back(fmt::format("parties/party_{}", party));
  Pictures().FindAhead(std::move(folders), FansPartyRow::DownloadedPictures(*this, groups));
}

Task<> FansScreenManager::BuildColumn(std::vector<BadgeGroup> groups) {
  co_await WaitSeconds(kColumnDelay);
  _partiesVbox->DestroyChildren();
  for (const BadgeGroup& group : groups) {
    co_await AddGroup(group);
  }
  _partiesVbox->Add<FansRankPanel>().SetVip("Vip Lounge");
  _partiesVbox->Add<FansPartyRow>(true).SetVipLounge();
  _columnEnd = kit::Group(*_partiesVbox, {.width = kColumnWidth, .height = kColumnEnd});
}

// Scrolled to its end, the column shows the last rank's panel whole above the VIP lounge, rather
// than half of it under the header.
void FansScreenManager::Update() {
  if (!_lastRankPanel || !_columnEnd) return;
  float below = 0;
  bool isBelow = false;
  for (Node* item : _partiesVbox->Children()) {
    isBelow = isBelow || item == _lastRankPanel.Get();
    if (isBelow && item != _columnEnd.Get() && item->IsActiveSelf()) below += item->Size().y;
  }
  const float room = _scrollView->Size().y - FansHeader::kScrollOverlap;
  _columnEnd->SetHeight(std::clamp(room - below, kShortestColumnEnd, kColumnEnd));
}

// A row a frame, and a miniature in frames of its own, so that opening the screen does not stutter.
Task<> FansScreenManager::AddGroup(BadgeGroup group) {
  const bool isLocked = group.status == BADGE_GROUP_STATUS::LOCKED;
  if (isLocked) {
    auto& panel = _partiesVbox->Add<FansRankPanel>();
    panel.SetNormalRank(group.id, group.name, !group.parties.empty());
    _lastRankPanel = panel;
  }
  for (const UserScene& scene : group.parties) {
    Ref<FansPartyRow> row = _partiesVbox->Add<FansPartyRow>(isLocked);
    row->SetPartyFansData(scene);
    row->SetAlpha(0);
    Animate(*row).FadeTo(1, 0.2f);
    co_await WaitFrames();
    if (row) co_await row->ShowMiniature();
  }
  if (isLocked && !group.parties.empty())
    kit::Group(*_partiesVbox, {.width = kColumnWidth, .height = SPAN});
}

}  // namespace mm
