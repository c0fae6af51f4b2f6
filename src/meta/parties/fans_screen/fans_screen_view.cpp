#include "account/profile/change_name_and_picture_popup.h"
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

}  // namespace

void FansScreenManager::Build() {
  _canvas = kit::Fill(*this);
  kit::NightBackdrop(*_canvas);
  // One phone-shaped column in any window.
  _mainObject = kit::Group(_canvas->Add<SafeArea>(SafeAreaRule::NoBottom), {.width = kColumnWidth});
  _mainObject->StretchHeight();

  _scrollView = Placed(_mainObject->Add<ScrollView>(), {.name = "PartiesScroll"});
  _scrollView->Stretch({.left = -400, .top = FansHeader::kHeight - 30, .right = -400});
  _partiesVbox =
      _scrollView->SetContent<Column>(LayoutOptions{.padding = {.top = 50, .bottom = 200}});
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

Task<> FansScreenManager::BuildColumn() {
  co_await WaitSeconds(kColumnDelay);
  _partiesVbox->DestroyChildren();
  for (const BadgeGroup& group : Get<PartyFansManager>().GetScenesOrderedByBadges()) {
    co_await AddGroup(group);
  }
  _partiesVbox->Add<FansRankPanel>().SetVip("Vip Lounge");
  _partiesVbox->Add<FansPartyRow>(true).SetVipLounge();
}

// A row a frame, so that opening the screen does not stutter.
Task<> FansScreenManager::AddGroup(BadgeGroup group) {
  const bool isLocked = group.status == BADGE_GROUP_STATUS::LOCKED;
  if (isLocked) {
    _partiesVbox->Add<FansRankPanel>().SetNormalRank(group.id, group.name, !group.parties.empty());
  }
  for (const UserScene& scene : group.parties) {
    auto& row = _partiesVbox->Add<FansPartyRow>(isLocked);
    row.SetPartyFansData(scene);
    row.SetAlpha(0);
    Animate(row).FadeTo(1, 0.2f);
    co_await WaitFrames();
  }
  if (isLocked && !group.parties.empty())
    kit::Group(*_partiesVbox, {.width = kColumnWidth, .height = SPAN});
}

}  // namespace mm
