#pragma once

#include "home/popups/notice_popup.h"

namespace mm {

struct Tournament;

// "VipWeekEnded"; so far it shows neither the place nor the reward.
class VipWeekEnded : public NoticePopup {
 public:
  VipWeekEnded()
      : NoticePopup({.title = "VIP League",
                     .picture = "icons/trophy",
                     .host = "characters/diane_win",
                     .text = "The VIP week is over.",
                     .vip = true}) {}

  void SetVipWeekData(const Tournament& /*week*/) {}

 private:
  void Hide() override;
};

}  // namespace mm
