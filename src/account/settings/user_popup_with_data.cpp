/*
 * Shows the player's card with a text and one red action, both taken from the Content given at
 * construction. The node itself stays empty and hidden: each activation builds the card afresh and
 * fills it, and closing only deactivates it again.
 */
#include "account/settings/user_popup_with_data.h"

#include "cards/level_badge/ui_badge_with_progress.h"
#include "core/data/data_manager.h"
#include "engine/core/app.h"
#include "kit/kit.h"
#include "platform/preferences.h"

namespace mm {

void UserPopupWithData::Build() {
  Stretch();
  SetName(_content.name);
  SetActive(false);
}

void UserPopupWithData::OnEnable() {
  // Clears the card of the last showing, or a second opening would stack a new one on it. The Refs
  // are then pointed at the new nodes.
  DestroyChildren();
  rootElement = kit::Fill(*this);
  const bool closable = _content.closable;
  auto& popup = kit::Popup(*rootElement,
                           {.title = _content.title,
                            .onClose = closable ? std::function<void()>([this] { ClosePopup(); })
                                                : std::function<void()>()});
  Node& card = kit::Panel(popup, kit::Surface::White, {.width = 760, .height = 250});
  badge = Placed(card.Add<UIBadgeWithProgress>(false),
                 {.anchor = Anchor::Left, .at = {130, 0}, .scale = 1.05f});
  playerName = kit::Label(card, "", kit::InkText(60),
                          {.name = "PopupPlayerName",
                           .anchor = Anchor::Left,
                           .at = {250, 40},
                           .width = 470,
                           .pivot = Anchor::Left});
  Node& balls = kit::Group(card, {.anchor = Anchor::Left, .at = {270, -50}, .pivot = Anchor::Left});
  kit::Picture(balls, "icons/disco_ball", {.anchor = Anchor::Left, .at = {35, 0}, .width = 70});
  discoballAount = kit::Label(balls, "", kit::InkText(52),
                              {.anchor = Anchor::Left, .at = {90, 0}, .pivot = Anchor::Left});
  kit::Paragraph(popup, _content.text);
  // The popup passes itself to the action, so a Content can be written before its popup exists and
  // still call DeleteUser or CloseApp on it.
  kit::Button(popup, _content.action, kit::Red, {.name = _content.name + "Action"}).OnClick([this] {
    _content.onAction(*this);
  });
  SetData();
}

// Needs the nodes that OnEnable makes, so it may be called only once the popup has been active.
void UserPopupWithData::SetData() {
  const Userdata& player = Get<DataManager>().UserData();
  badge->SetBadgeData(player.badge_id);
  badge->SetMyPlayerProfilePic();
  playerName->SetText(player.name);
  discoballAount->SetText(std::to_string(Prefs().GetInt("discoballs")));
}

void UserPopupWithData::CloseApp() { Application().Quit(); }

// The node stays active for 0.3 seconds so that the closing animation can be seen, and is hidden
// after that.
void UserPopupWithData::ClosePopup() {
  kit::PopOut(*rootElement);
  After(0.3f, [this] { SetActive(false); });
}

// Only the preferences go: the backend keeps the account and the downloads stay in the folder.
void UserPopupWithData::DeleteUser() {
  Prefs().DeleteAll();
  CloseApp();
}

}  // namespace mm
