#include "core/data/data_manager.h"
#include "home/balances/stars_balance_manager.h"
#include "home/widgets/progression_slider.h"
#include "hosting/records/gift_box.h"
#include "kit/kit.h"
#include "meta/parties/tasks/party_progression_manager.h"
#include "meta/parties/tasks/tasks_popup_manager.h"

namespace mm {

void TasksPopupManager::Build() {
  _mainObject = kit::Fill(*this);
  _body =
      kit::Popup(*_mainObject,
                 {.title = "Tasks", .onClose = [this] { OnCloseButtonPressed(); }, .spacing = 22});
  Node& frame = _body->Frame();
  frame.SetTouchable(true);
  _closeArea = Placed(frame.Parent()->Add<Button>(), {.name = "CloseArea"});
  _closeArea->Stretch();
  _closeArea->SetSiblingIndex(frame.SiblingIndex());
  _closeArea->OnClick([this] { OnCloseButtonPressed(); });

  _starsBalance = frame.Add<StarsBalanceManager>();
  _starsBalance->SetAnchor(Anchor::Top);
  _starsBalance->SetPosition({0, 170});
  BuildProgress();
}

void TasksPopupManager::BuildProgress() {
  auto& progress = kit::Group(*_body, {.width = 800, .height = 130});
  const Spot bar{.at = {-30, 0}, .width = 720, .height = 64};
  _partyBar = Placed(progress.Add<PartyProgressionManager>(), bar);
  _starsSlider = Placed(progress.Add<ProgressionSlider>(kit::Gold), bar);
  const int giftId = Get<DataManager>().getGiftBySceneId(0).id;
  _giftPicture = kit::Picture(progress, "gifts/box_" + std::to_string(giftId),
                              {.at = {330, 8}, .height = 150});
  kit::Sway(*_giftPicture);
}

}  // namespace mm
