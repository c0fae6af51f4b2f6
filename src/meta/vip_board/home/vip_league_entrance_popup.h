#pragma once

#include "home/popups/notice_popup.h"

namespace mm {

// "VIPLeagueEntrancePopup": closing it enters the league.
class VIPLeagueEntrancePopup : public NoticePopup {
 public:
  VIPLeagueEntrancePopup()
      : NoticePopup({.title = "VIP League",
                     .picture = "icons/dice",
                     .host = "characters/diane_win",
                     .text = "Welcome to the VIP League!",
                     .button = "Enter",
                     .vip = true}) {}

 private:
  void Hide() override;
};

}  // namespace mm
