#pragma once

#include "home/popups/notice_popup.h"

namespace mm {

// "NotEnoughStarsPopup": explains where stars come from and what they are for.
class NotEnoughStarsManager : public NoticePopup {
 public:
  NotEnoughStarsManager()
      : NoticePopup({.title = "Earn Stars",
                     .text = "Win levels to earn stars, then spend them to build your party!",
                     .button = "Got it"}) {}

 private:
  void BuildPicture(Node& body) override;
  void OnCreate() override;
  void Hide() override;
};

}  // namespace mm
