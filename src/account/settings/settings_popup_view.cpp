// What stands where in the settings popup.

#include "account/connect/apple_connect_manager.h"
#include "account/profile/change_name_and_picture_popup.h"
#include "account/settings/option_buttons.h"
#include "account/settings/settings_popup.h"
#include "account/settings/user_popup_with_data.h"
#include "cards/level_badge/ui_badge_with_progress.h"
#include "core/data/data_manager.h"
#include "home/layout/safe_area.h"
#include "kit/kit.h"

namespace mm::platform {
namespace {

constexpr float kCardWidth = 960;
constexpr float kOptionDiameter = 170;
// Fits within a card's inner width: 960 less 40 of padding on either side leaves 880.
constexpr float kRowWidth = 760;
constexpr float kRowHeight = 130;

// Adds a cream card to the list and returns its column, to which the caller appends rows from top
// to bottom. An empty heading adds no label, so the card starts with the caller's first row.
Column& Card(Node& list, const std::string& heading) {
  Column& column = kit::PanelColumn(list, kit::Surface::Cream, {.width = kCardWidth},
                                    {.spacing = 24, .padding = Insets::All(40)});
  if (!heading.empty()) kit::Label(column, heading, kit::InkText(54));
  return column;
}

SettingsButton& AddOption(Node& row, SettingsButton::Options option, const std::string& caption,
                          const std::string& name) {
  // Both arrays are indexed by the option's number, so their order must follow
  // SettingsButton::Options: MUSIC is 1 and finds "settings/music_on" and "settings/music_off".
  // Being static, they are made once, and each button gets its own copy.
  static const std::array<Sprite, SettingsButton::kOptionCount> onSprites{
      "settings/notifications_on", "settings/music_on", "settings/sound_on", "settings/haptics_on"};
  static const std::array<Sprite, SettingsButton::kOptionCount> offSprites{
      "settings/notifications_off", "settings/music_off", "settings/sound_off",
      "settings/haptics_off"};
  // The cell is 170 + 80 = 250 high: the button hangs from its top edge and the caption stands in
  // the 80 left below.
  Node& cell = kit::Group(row, {.width = 240, .height = kOptionDiameter + 80});
  auto& button = Placed(cell.Add<SettingsButton>(option, kOptionDiameter),
                        {.name = name, .anchor = Anchor::Top, .pivot = Anchor::Top});
  button.onButtons = onSprites;
  button.offButtons = offSprites;
  kit::Label(cell, caption, kit::InkText(40), {.anchor = Anchor::Bottom, .at = {0, 30}});
  return button;
}

}  // namespace

// Creates the whole tree with empty texts, which OnStart then fills. The order matters: the list
// must exist before the cards are added to it, and the overlays before BuildAccount, which hands
// them to the Apple part.
void SettingsManager::Build() {
  kit::NightBackdrop(Root());
  auto& area = Root().Add<SafeArea>(SafeAreaRule::Plain);
  safeArea = area;
  Node& header = BuildHeader(area);
  // The view begins right under the header. Its height of 1200 lasts only until CheckForScroller
  // replaces it with what the safe area leaves.
  auto& scroll = Placed(area.Add<ScrollView>(), {.name = "SettingsScroll",
                                                 .anchor = Anchor::Top,
                                                 .at = {0, -HEADER_HEIGHT},
                                                 .width = kDesignWidth,
                                                 .height = 1200,
                                                 .pivot = Anchor::Top});
  scrollView = scroll;
  auto& list =
      scroll.SetContent<Column>(LayoutOptions{.spacing = 30, .padding = {.top = 10, .bottom = 60}});
  content = list;
  // Lies outside the scroll view, directly under the root, so what is added here neither scrolls
  // with the list nor counts towards its height.
  Node& overlays = kit::Fill(Root(), "SettingsOverlays");
  BuildProfile(list);
  BuildOptions(list);
  BuildAccount(list, overlays);
  BuildSupport(list);
  // Stays hidden until DeleteAccount activates it. It can be closed without deleting, as closable
  // keeps its default of true.
  deleteUserPopup = overlays.Add<UserPopupWithData>(UserPopupWithData::Content{
      .name = "DeleteUserPopup",
      .title = "Delete account?",
      .text = "Your whole game on this phone will be gone, and the app will close.",
      .action = "Delete",
      .onAction = [](UserPopupWithData& popup) { popup.DeleteUser(); }});
  changeName = Root().Add<ChangeNameAndPicturePopup>();
  kit::PopIn(header);
}

// The header hangs outside the scroll view and so stays in place while the list moves. Its offset
// is half its height, 110 of 220.
Node& SettingsManager::BuildHeader(Node& area) {
  Node& header = kit::Group(area, {.name = "SettingsHeader",
                                   .anchor = Anchor::Top,
                                   .at = {0, -HEADER_HEIGHT / 2},
                                   .width = kDesignWidth,
                                   .height = HEADER_HEIGHT});
  kit::TitlePlate(header, "Settings", kit::Pink, {.width = 600, .height = 140});
  kit::CloseButton(header, {.anchor = Anchor::Right, .at = {-90, 0}}).OnClick([this] {
    CloseSettingsPopup();
  });
  // The back action takes the same way out as the close button, so both get the closing animation
  // and the guard against closing twice.
  header.SetBackAction([this] { CloseSettingsPopup(); });
  return header;
}

// Lays out the badge, name, id, disco balls and VIP cards, and keeps a handle to each for
// UpdatePlayerInfo and SetVipDisplay. A part that is renamed or moved here needs no change there,
// but each handle must be set.
void SettingsManager::BuildProfile(Node& list) {
  Column& card = Card(list, "");
  // As wide as the card's inside: 960 less the padding of 40 on both sides.
  Node& top = kit::Group(card, {.width = kCardWidth - 80, .height = 260});
  badge = Placed(top.Add<UIBadgeWithProgress>(false),
                 {.name = "SettingsBadge", .anchor = Anchor::Left, .at = {120, 0}, .scale = 1.2f});
  playerName = kit::Label(top, "", kit::InkText(64).Aligned(Align::Start),
                          {.name = "PlayerName",
                           .anchor = Anchor::Left,
                           .at = {270, 60},
                           .width = 480,
                           .pivot = Anchor::Left});
  kit::IconButton(top, "emoji:✏️", kit::Blue,
                  {.name = "EditProfileButton", .anchor = Anchor::Right, .at = {-60, 60}})
      .OnClick([this] { ChangeYourName(); });
  playerID = kit::Label(top, "", kit::BodyText(36).Aligned(Align::Start),
                        {.name = "PlayerID",
                         .anchor = Anchor::Left,
                         .at = {270, -10},
                         .width = 560,
                         .pivot = Anchor::Left});
  // Clear of the level's bubble on the badge's rim.
  auto& balls = Placed(top.Add<kit::BalancePill>("icons/disco_ball"), {.anchor = Anchor::Left,
                                                                       .at = {300, -80},
                                                                       .width = 300,
                                                                       .height = 76,
                                                                       .pivot = Anchor::Left});
  // The pill's own label is kept, so that a new amount is written into the pill and no second text
  // is needed.
  discoballsAmount = balls.Amount();
  // Starts inactive, because SetVipDisplay only ever turns it on.
  _openedVip = kit::Group(top, {.name = "OpenedVip",
                                .anchor = Anchor::Right,
                                .at = {-140, -80},
                                .width = 260,
                                .height = 90,
                                .active = false});
  Node& tile = kit::Panel(*_openedVip, kit::Surface::Vip,
                          {.anchor = Anchor::Left, .at = {55, 0}, .width = 110, .height = 96});
  // The window is 92 by 78 in a tile of 110 by 96, which leaves a rim of 9 all round. The picture
  // is stretched over the window in Cover fit, and the clipping cuts off what reaches beyond it.
  Node& window = kit::Group(tile, {.width = 92, .height = 78});
  window.ClipChildren(14);
  _openedVipImage = kit::Picture(window, {});
  _openedVipImage->SetFit(ImageFit::Cover);
  _openedVipImage->Stretch();
  // Uses the same shift as SetVipDisplay: board 2 is stored at index 1 as "home/vip_lounge_2".
  // Raising kVipBoards therefore needs a picture for each new number.
  for (int board = 1; board <= kVipBoards; ++board)
    _openedVipImages[board - 1] = "home/vip_lounge_" + std::to_string(board);
  vipAmount = kit::Label(
      *_openedVip, "", kit::GoldText(56),
      {.name = "VipCards", .anchor = Anchor::Left, .at = {130, 0}, .pivot = Anchor::Left});
}

// Three options are round buttons and notifications has a slider row of its own. Only the music
// and sound buttons are kept in members; the others work by themselves through their own click
// handlers.
void SettingsManager::BuildOptions(Node& list) {
  Column& card = Card(list, "Options");
  Row& row = kit::RowOf(card, 0);
  musicBtn = AddOption(row, SettingsButton::MUSIC, "Music", "MusicButton");
  sfxBtn = AddOption(row, SettingsButton::SOUNDS, "Sound", "SoundButton");
  AddOption(row, SettingsButton::HAPTICS, "Vibration", "VibrationButton");

  Node& line = kit::Panel(card, kit::Surface::White, {.width = kRowWidth + 60, .height = 150});
  auto& bell = kit::Picture(line, "settings/notifications_on",
                            {.anchor = Anchor::Left, .at = {80, 0}, .width = 96});
  kit::Label(line, "Notifications", kit::InkText(46),
             {.anchor = Anchor::Left, .at = {150, 0}, .pivot = Anchor::Left});
  auto& toggle = Placed(line.Add<ToggleButton>(ToggleButton::NOTIFICATIONS),
                        {.name = "NotificationsToggle", .anchor = Anchor::Right, .at = {-120, 0}});
  // The capture refers to the picture node, not to a local copy, so the handler still works after
  // this method has returned. It relies on the bell living as long as the toggle; both are
  // children of the same line.
  const auto showBell = [&bell](bool on) {
    bell.SetSprite(on ? "settings/notifications_on" : "settings/notifications_off");
  };
  toggle.Flipped.Subscribe(toggle, showBell);
  // Flipped is raised only by a flip, so the first picture has to be chosen here from the stored
  // setting.
  showBell(Get<DataManager>().UserData().IsSettingOn(USER_SETTINGS::NOTIFICATION));
}

// Builds both Facebook buttons at the same size, and SetFbButton later leaves one of them showing.
// Both open the same Facebook scene, which is why the second one, "Facebook connected", can be
// pressed too.
void SettingsManager::BuildAccount(Node& list, Node& overlays) {
  Column& card = Card(list, "Save your game");
  kit::Paragraph(card, "Connect to play on another phone and keep your progress safe.",
                 {.width = kRowWidth});
  auto& connect =
      kit::Button(card, "Connect Facebook", kit::Blue,
                  {.name = "FacebookConnectButton", .width = kRowWidth, .height = kRowHeight});
  connect.SetIcon("icons/fans");
  connect.OnClick([this] { FacebookButtonPressed(); });
  connectButton = connect;
  auto& disconnect =
      kit::Button(card, "Facebook connected", kit::Green,
                  {.name = "FacebookDisconnectButton", .width = kRowWidth, .height = kRowHeight});
  disconnect.SetIcon("icons/check");
  disconnect.OnClick([this] { FacebookButtonPressed(); });
  disconnectButton = disconnect;
  // Gets the scene and the overlay layer as well as its place in the card; SetSettingsData later
  // asks it to fill in its data.
  appleManager = card.Add<AppleConnectManager>(*this, overlays);
}

void SettingsManager::BuildSupport(Node& list) {
  Column& card = Card(list, "Help");
  auto& contact = kit::Button(card, "Contact us", kit::Violet,
                              {.name = "ContactButton", .width = kRowWidth, .height = kRowHeight});
  contact.SetIcon("emoji:✉️");
  contact.OnClick([this] { ContactUs(); });
  contactButton = contact;
  // This is the node that holds the card's column, not the column itself; SetAndroidScreen sets
  // its size.
  buttonsObject = card.Parent();
  kit::Button(card, "Delete account", kit::Red,
              {.name = "DeleteAccountButton", .width = kRowWidth, .height = kRowHeight})
      .OnClick([this] { DeleteAccount(); });
}

}  // namespace mm::platform
