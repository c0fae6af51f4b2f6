#pragma once

#include "home/popups/notice_popup.h"

namespace mm {

// "RefillPopupScene", the offer of more cards; so far it only opens and closes.
class RefillPopup : public NoticePopup {
 public:
  RefillPopup()
      : NoticePopup(
            {.title = "More Cards",
             .picture = "icons/card",
             .host = "characters/lucas_win",
             .text = "Card refills are coming soon! Free cards keep arriving while you wait."}) {}
};

}  // namespace mm
