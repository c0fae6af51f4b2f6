/*
 * Builds one row of parties from either SetPartyFansData or SetVipLounge, one of which must run
 * first because they create the nodes that the other methods use. A finished party gets an
 * OpenedParty panel, the current one a progress bar, and a locked one a lock. Pictures are looked
 * up by party and type. Where none is found, a party that ships with the app is noted for
 * ShowMiniature, while another shows a notice and checks once a second until its pictures are
 * there.
 */
#include "meta/parties/fans_rows/fans_party_row.h"

#include <fmt/core.h>

#include <array>

#include "core/content/asset_downloader.h"
#include "core/data/data_manager.h"
#include "core/data/data_mode_manager.h"
#include "core/settings/badge.h"
#include "core/settings/gift_box.h"
#include "core/settings/settings_manager.h"
#include "home/modes/vip_home_manager.h"
#include "kit/kit.h"
#include "meta/events/tournaments/tournament.h"
#include "meta/parties/ending/finished_party.h"
#include "meta/parties/fans/fans_texts.h"
#include "meta/parties/fans_rows/opened_party.h"
#include "meta/parties/fans_screen/fans_screen_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "meta/parties/tasks/party_progression_manager.h"
#include "meta/parties/view/party.h"
#include "meta/parties/view/party_layouts.h"
#include "meta/parties/view/party_manager.h"
#include "platform/preferences.h"

namespace mm {
namespace {

constexpr float kRowWidth = 1068;
constexpr float OPEN_PARTY_HEIGHT = 1000;
constexpr float CLOSED_PARTY_HEIGHT = 831;
// The dark ground reaches the sides of the widest window.
constexpr float kGroundOverhang = 400;
// Used when the preferences hold no gift id.
constexpr int kDefaultGiftId = 3;
constexpr float kDownloadCheckSeconds = 1;

// By ImageType.
constexpr std::array kImagePrefixes = {"party_name_", "full_party_", "empty_party_",
                                       "locked_party_"};
constexpr Color kLockedTint{0.42f, 0.36f, 0.62f, 1};

// Both ends of the range count; zero and negative ids are not built in.
bool IsBuiltIn(int partyId) {
  return partyId >= 1 && partyId <= SettingsManager::LAST_PREFAB_ON_CLIENT_ID;
}

}  // namespace

// Needs _partyIndex to be set already, since the node names and the name picture are derived from
// it.
void FansPartyRow::BuildFrame(bool isOpen) {
  SetName(fmt::format("PartyRow{}", _partyIndex));
  SetSize({kRowWidth, isOpen ? OPEN_PARTY_HEIGHT : CLOSED_PARTY_HEIGHT});
  if (_showBg)
    Add<ColorFill>(kit::kDimmer.WithAlpha(0.3f))
        .Stretch({.left = -kGroundOverhang, .right = -kGroundOverhang});
  if (isOpen) {
    kit::Picture(*this, "fans/party_bg", {.at = {0, -34}, .width = kRowWidth - 16, .height = 900});
  } else {
    kit::Picture(*this, "locked_party_bg",
                 {.at = {0, -55}, .width = kRowWidth - 16, .height = 675});
  }

  // The frame added further down shares this centre and is 16 larger each way, 8 on each side: an
  // open row's 980 by 550 picture gets a frame of 996 by 566.
  const Spot picture{.at = {0, isOpen ? 106 : -48}, .width = 980, .height = isOpen ? 550.f : 590.f};
  _openPartyButton = Placed(Add<Button>(), picture);
  _openPartyButton->SetName(fmt::format("PartyPicture{}", _partyIndex));
  _openPartyButton->ClipChildren(30);
  // Taps stay off until SetPictureTappable turns them on, which SetPartyFansData does for finished
  // parties.
  _openPartyButton->SetInteractable(false);
  _openPartyButton->OnClick([this] { OpenFinishedParty(); });
  _openPartyButton->Add<ColorFill>(kit::kNightTop, kit::kNightBottom).Stretch();
  _partyImage = _openPartyButton->Add<Image>();
  _partyImage->Stretch();
  _partyImage->SetFit(ImageFit::Cover);
  kit::Picture(*this, "fans/picture_frame",
               {.at = picture.at, .width = picture.width + 16, .height = picture.height + 16});

  _controls = kit::Group(*this, {.at = {0, -326}});
  _nameImage = kit::Picture(*this, GetFansImage(ImageType::Name),
                            {.at = {0, isOpen ? 394 : 276}, .width = 620, .height = 212});
}

void FansPartyRow::SetPartyFansData(const UserScene& party) {
  _partyIndex = party.sceneID;
  BuildFrame(party.status != SCENE_STATUS::LOCKED);
  switch (PictureTypeOf(party)) {
    case ImageType::FullParty:
      ShowPicture(ImageType::FullParty);
      SetPictureTappable(true);
      // Comes after the picture is made tappable, because a running tour may turn that off again
      // while the panel is being created.
      _controls->Add<OpenedParty>(_partyIndex);
      break;
    case ImageType::EmptyParty:
      ShowPicture(ImageType::EmptyParty);
      ShowTasksProgress();
      break;
    default:
      SetLockedState(ImageType::LockedParty);
      // The picture can be there while the party's bundle is not, and the notice then takes the
      // place of the lock. If SetLockedState has already put the notice up, this call adds no
      // second one.
      if (!Get<DataManager>().GetBundleDownloadStatus(_partyIndex))
        ShowDownloading(ImageType::LockedParty);
  }
}

// Being finished is tested first and outweighs the status; what is neither finished nor current
// counts as locked.
FansPartyRow::ImageType FansPartyRow::PictureTypeOf(const UserScene& party) {
  if (party.IsFinished()) return ImageType::FullParty;
  return party.status == SCENE_STATUS::CURRENT ? ImageType::EmptyParty : ImageType::LockedParty;
}

bool FansPartyRow::IsVipLoungeOpen(const Object& context) {
  return context.Get<DataModeManager>().GetCurrentMode() == PlatformMode::VIP;
}

std::vector<Sprite> FansPartyRow::DownloadedPictures(const Object& context,
                                                     const std::vector<BadgeGroup>& groups) {
  const auto& downloads = context.Get<AssetDownloader>();
  std::vector<Sprite> pictures;
  const auto add = [&](int partyIndex, ImageType shown) {
    for (const ImageType type : {ImageType::Name, shown}) {
      Sprite picture = FansImageOf(downloads, partyIndex, type);
      // Keeps file paths only. A built-in name such as "party_name_3" has no leading slash, and a
      // picture that isn't there yet is empty, so both are left out.
      if (picture.starts_with('/')) pictures.push_back(std::move(picture));
    }
  };
  for (const BadgeGroup& group : groups) {
    for (const UserScene& party : group.parties)
      add(party.sceneID, PictureTypeOf(party));
  }
  // The lounge's choice must match SetVipLounge, which shows the empty party's picture, not a
  // locked one, while the lounge is closed.
  add(SettingsManager::VIP_BUNDLE,
      IsVipLoungeOpen(context) ? ImageType::FullParty : ImageType::EmptyParty);
  return pictures;
}

void FansPartyRow::SetVipLounge() {
  _partyIndex = SettingsManager::VIP_BUNDLE;
  const bool isOpen = IsVipLoungeOpen(*this);
  BuildFrame(isOpen);
  if (!isOpen) return SetLockedState(ImageType::EmptyParty);
  ShowPicture(ImageType::FullParty);
  const auto week = Find<VipHomeManager>()->CurrentVipTournament();
  // Both the tournament and the rank in it can be absent, and in either case the row invites the
  // player to join instead.
  if (week && week->rank) return SetVIPPlace(*week->rank);
  kit::Label(*_controls, "Win levels to join the VIP league!", kit::GoldText(54), {.width = 920});
}

void FansPartyRow::SetVIPPlace(int place) {
  auto& plate = kit::Panel(*_controls, kit::Surface::Vip, {.width = 700, .height = 170});
  kit::Picture(plate, "icons/trophy", {.at = {-250, 4}, .height = 130});
  kit::Label(plate, PlaceText(place), kit::GoldText(80), {.at = {60, 2}, .width = 460});
}

void FansPartyRow::SetPictureTappable(bool tappable) {
  _openPartyButton->SetInteractable(tappable);
}

Sprite FansPartyRow::GetFansImage(ImageType type) const {
  return FansImageOf(Get<AssetDownloader>(), _partyIndex, type);
}

Sprite FansPartyRow::FansImageOf(const AssetDownloader& downloads, int partyIndex, ImageType type) {
  if (type == ImageType::FullParty) {
    const Sprite screenshot =
        downloads.GetAssetFromResources(PartyScreenshotName(partyIndex), false);
    // A screenshot of the finished party comes first, for built-in parties too.
    if (!screenshot.empty()) return screenshot;
  }
  // The type is the index into the prefixes, so the enum and the array must keep the same order:
  // Name with party 12 gives "party_name_12".
  const std::string path = kImagePrefixes[static_cast<size_t>(type)] + std::to_string(partyIndex);
  if (!IsBuiltIn(partyIndex)) return downloads.GetAssetFromResources(path, false);
  // The empty result for a built-in party's other pictures is what leads ShowPicture to ask for a
  // miniature.
  return type == ImageType::Name ? path : Sprite();
}

void FansPartyRow::ShowPicture(ImageType type) {
  _partyImage->SetSprite(GetFansImage(type));
  if (!_partyImage->GetSprite().empty()) return;
  if (IsBuiltIn(_partyIndex)) {
    // Only noted here; the row has no picture until ShowMiniature is run.
    _miniature = type;
    return;
  }
  _nameImage->SetActive(false);
  ShowDownloading(type);
}

Task<> FansPartyRow::ShowMiniature() {
  // Takes the request out as it reads it, so a second call finds nothing and builds no second
  // miniature.
  const std::optional<ImageType> type = std::exchange(_miniature, std::nullopt);
  if (!type) co_return;
  // The result is dropped on purpose: the call is made to have the layout read one frame before
  // the party is built.
  Get<PartyLayouts>().Of(_partyIndex);
  co_await WaitFrames();
  BuildMiniature(*type);
  co_await WaitFrames();
}

// A party that ships with the app needs no picture of itself.
void FansPartyRow::BuildMiniature(ImageType type) {
  // The party under way shows what the player has built of it so far.
  const PartyShown shown = type == ImageType::FullParty    ? PartyShown::AllTasks
                           : type == ImageType::EmptyParty ? PartyShown::BuiltTasks
                                                           : PartyShown::NoTasks;
  auto& party = _partyImage->Add<Party>(_partyIndex, shown);
  if (type == ImageType::LockedParty) party.SetTint(kLockedTint);
  const float scale = _partyImage->Size().x / kBackdropWidth;
  party.SetScale(scale);
  const float top = type == ImageType::FullParty ? kBuiltPartyBandTop : kEmptyPartyBandTop;
  // Centres the chosen band of the backdrop in the picture. With a backdrop 2000 high and a band
  // of 1000 that starts 300 below its top, the band's middle lies 200 above the backdrop's, and
  // 300 + (1000 - 2000) / 2 = -200 moves it down by that much, before scaling.
  party.SetY((top + (kPartyBandHeight - kBackdropHeight) / 2) * scale);
}

void FansPartyRow::SetLockedState(ImageType type) {
  // The lock must exist before ShowPicture, which may start the download notice and hide the lock
  // behind it.
  _lockImage = kit::Picture(*_openPartyButton, "icons/lock", {.height = 200});
  ShowPicture(type);
}

void FansPartyRow::ShowDownloading(ImageType awaited) {
  if (_lockImage) _lockImage->SetActive(false);
  // One notice and one checking loop per row; a later call leaves the first one running.
  if (_downloading) return;
  _downloading = kit::Group(*_openPartyButton, {.name = "downloading"});
  kit::Bob(kit::Picture(*_downloading, "fans/download", {.at = {0, 50}, .height = 170}));
  kit::Label(*_downloading, "Downloading...", kit::TitleText(), {.at = {0, -100}});
  RedrawOnceDownloaded(awaited);
}

bool FansPartyRow::HasDownloaded(ImageType type) const {
  // For a locked party the pictures alone are not enough: its bundle must have arrived as well.
  if (type == ImageType::LockedParty && !Get<DataManager>().GetBundleDownloadStatus(_partyIndex)) {
    return false;
  }
  return !GetFansImage(type).empty() && !GetFansImage(ImageType::Name).empty();
}

Task<> FansPartyRow::RedrawOnceDownloaded(ImageType type) {
  do {
    // Waits before the first check, since the caller has only just found something missing.
    co_await WaitSeconds(kDownloadCheckSeconds);
  } while (!HasDownloaded(type));
  _downloading->Destroy();
  _partyImage->SetSprite(GetFansImage(type));
  // The name is looked up again because it may have been empty when the frame was built.
  _nameImage->SetSprite(GetFansImage(ImageType::Name));
  _nameImage->SetActive(true);
  if (_lockImage) _lockImage->SetActive(true);
}

void FansPartyRow::ShowTasksProgress() {
  // The cast drops any fraction, so 66.7 becomes 66, and the bar and its caption use the same
  // whole number.
  const int percent = static_cast<int>(Find<PartyManager>()->CurrentPartyProgression());
  kit::Label(*_controls, "Finish the party to invite guests", kit::TitleText(44),
             {.at = {-76, 62}, .width = 720});
  auto& bar = Placed(_controls->Add<PartyProgressionManager>(),
                     {.at = {-40, -34}, .width = 820, .height = 80});
  bar.SetProgressValue(percent, kFullProgress);
  bar.SetCaption(fmt::format("{}%", percent));
  const GiftBox gift =
      Get<DataManager>().getGiftBoxById(Prefs().GetInt("default_gift_id", kDefaultGiftId));
  kit::Sway(kit::Picture(*_controls, fmt::format("Gifts/gift_{}", gift.id),
                         {.at = {396, -20}, .height = 180}));
}

void FansPartyRow::OpenFinishedParty() {
  // The party is handed over in the callback because FinishedParty can be found only once its
  // scene has loaded.
  Scenes().Load("FinishedPartyPopup", {this, [this] { SceneLoaded(); }});
}

void FansPartyRow::SceneLoaded() {
  Find<FansScreenManager>()->CloseAllPopups();
  Find<FinishedParty>()->SetParty(_partyIndex);
}

}  // namespace mm
