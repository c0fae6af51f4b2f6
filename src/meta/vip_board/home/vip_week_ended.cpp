#include "meta/vip_board/home/vip_week_ended.h"

#include "home/modes/vip_home_manager.h"

namespace mm {

void VipWeekEnded::Hide() {
  Find<VipHomeManager>()->OnVIPRewardClaimed();
  NoticePopup::Hide();
}

}  // namespace mm
