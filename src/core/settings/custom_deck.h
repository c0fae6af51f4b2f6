#pragma once

#include <string>
#include <vector>

#include "core/settings/consts.h"
#include "platform/json.h"

namespace mm {

// A card-back design.
struct CustomDeck {
  int id = 0;
  int order = 0;
  std::string deckName;
  std::string assetUrl;
  std::string lockedAssetUrl;
  bool isLocked = false;
  bool isVisible = false;
  DECK_TYPE type = DECK_TYPE::DEFAULT;
  int source = 0;  // The badge, party or level that `type` waits for.

  void Unlock() {
    isLocked = false;
    isVisible = true;
  }

  void Fields(JsonFields& f) {
    f("id", id);
    f("order", order);
    f("source", source);
    f("type", type);
    f("asset_url", assetUrl);
    f("locked_asset_url", lockedAssetUrl);
    f("deck_name", deckName);
    f("is_locked", isLocked);
    f("is_visible", isVisible);
  }
};

// The settings, the preferences and the content server all carry a deck whole.
using CustomDeckDto = CustomDeck;

struct UserDecksDto {
  std::vector<CustomDeckDto> decks_list;

  void Fields(JsonFields& f) { f("decks_list", decks_list); }
};

}  // namespace mm
