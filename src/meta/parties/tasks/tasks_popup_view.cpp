/*
 * Builds the popup's node tree, from the framed body and the area around it that closes the popup
 * to the stars balance and the progress row. In that row the party bar and the stars slider are
 * laid over one another at the same spot, with the gift's picture at their right end.
 * BuildProgress adds its row to the body, so Build must create the body first.
 */
#include "core/data/data_manager.h"
#include "core/settings/gift_box.h"
#include "home/balances/stars_balance_manager.h"
#include "home/widgets/progression_slider.h"
#include "kit/kit.h"
#include "meta/parties/tasks/party_progression_manager.h"
#include "meta/parties/tasks/tasks_popup_manager.h"
#include "meta/parties/view/party_manager.h"

namespace mm {

void TasksPopupManager::Build() {
  _mainObject = kit::Fill(*this);
  _body =
      kit::Popup(*_mainObject,
                 {.title = "Tasks", .onClose = [this] { OnCloseButtonPressed(); }, .spacing = 22});
  Node& frame = _body->Frame();
  frame.SetTouchable(true);
  auto& closeArea = Placed(frame.Parent()->Add<kit::Pressable>(), {.name = "CloseArea"});
  closeArea.Stretch();
  // Taking over the frame's index puts this area behind the frame, so a press on the touchable
  // frame does not close the popup.
  closeArea.SetIndexInParent(frame.IndexInParent());
  closeArea.OnClick([this] { OnCloseButtonPressed(); });

  _starsBalance = frame.Add<StarsBalanceManager>();
  _starsBalance->SetAnchor(Anchor::Top);
  _starsBalance->SetPosition({0, 170});
  BuildProgress();

  _animator = Make<Animator>();
  _animator->Define("fade", Clip(kFadeSeconds).Alpha(*this, kit::FadeOutKeys(0, kFadeSeconds)));
}

void TasksPopupManager::BuildProgress() {
  auto& progress = kit::Group(*_body, {.width = 800, .height = 130});
  const Spot bar{.at = {-30, 0}, .width = 720, .height = 64};
  _partyBar = Placed(progress.Add<PartyProgressionManager>(), bar);
  _starsSlider = Placed(progress.Add<ProgressionSlider>(kit::Gold), bar);
  const int giftId = Get<DataManager>().getGiftBySceneId(Find<PartyManager>()->CurrentPartyId()).id;
  _giftPicture = kit::Picture(progress, "Gifts/gift_" + std::to_string(giftId),
                              {.at = {330, 8}, .height = 150});
  kit::Sway(*_giftPicture);
}

}  // namespace mm
