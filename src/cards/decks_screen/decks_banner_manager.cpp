/*
 * Builds the ribbons for the previewed deck and keeps at most one of them active. SetRibbonByType
 * picks it: a locked deck's type value serves as the ribbon index, while an open deck is compared
 * by id with the deck in use. Build has to run first, since the later calls write to the ribbon
 * and text nodes it stores.
 */
#include "cards/decks_screen/decks_banner_manager.h"

#include "cards/decks/deck_manager.h"
#include "core/data/data_manager.h"
#include "core/settings/badge.h"
#include "core/settings/user_scene.h"
#include "hosting/flow/wexa_main.h"
#include "kit/kit.h"
#include "meta/parties/fans/party_fans_manager.h"

namespace mm {
namespace {

constexpr float kWidth = 470;
// The small words above a condition: one line, still 30 units high on screen.
constexpr float kLeadSize = 40;

TextStyle LeadText() {
  TextStyle style = kit::LightText(kLeadSize);
  style.wrap = false;
  return style;
}
// The level number is placed here too, in the same panel as a condition icon, so it lands on the
// middle of the circle picture.
constexpr Vec2 kIconPosition{-168, 0};

}  // namespace

void DecksBannerManager::Build() {
  auto& current = kit::RowOf(AddRibbon(kCurrent), 16);
  kit::Picture(current, "icons/check", {.width = 76});
  kit::Label(current, "In use", kit::TitleText(56).Colored(kit::Green.top));

  _rankName = AddCondition(kFansRank, "icons/fans", "Reach the fan rank");
  _partyName = AddCondition(kParty, "emoji:🎉", "Finish the party");
  _levelName = AddCondition(kLevel, "Badges/circle_no_progress_1", "Complete");
  _levelNumber = kit::Label(*_ribbons[kLevel], "", kit::TitleText(46), {.at = kIconPosition});

  Node& facebook = AddRibbon(kFacebook);
  kit::Label(facebook, "Unlock with Facebook", LeadText(), {.at = {0, 48}, .width = 450});
  kit::Button(facebook, "Connect", kit::Blue,
              {.name = "ConnectFacebook", .at = {0, -26}, .width = 320, .height = 96})
      .OnClick([this] { FacebookButtonPressed(); });

  kit::Label(AddRibbon(kAvailable), "Available", kit::GoldText(56));
}

Node& DecksBannerManager::AddRibbon(Ribbon ribbon) {
  _ribbons[ribbon] = kit::Panel(*this, kit::Surface::Dark, {.width = kWidth, .height = 176});
  return *_ribbons[ribbon];
}

Text& DecksBannerManager::AddCondition(Ribbon ribbon, const std::string& icon,
                                       const std::string& lead) {
  Node& panel = AddRibbon(ribbon);
  kit::Picture(panel, icon, {.at = kIconPosition, .width = 96, .height = 96});
  kit::Label(panel, lead, LeadText(), {.at = {52, 32}, .width = 340});
  // The gold line starts empty; Build keeps it in a member and SetText fills it for the deck
  // shown.
  return kit::Label(panel, "", kit::GoldText(48), {.at = {52, -24}, .width = 330});
}

bool DecksBannerManager::SetRibbonByType(const CustomDeck& deck) {
  if (deck.isLocked) {
    // Type value 3 turns on kLevel, so the order of Ribbon has to follow DECK_TYPE.
    SetCorrectRibbon(static_cast<int>(deck.type));
    SetText(deck);
    return false;
  }
  const bool isInUse = deck.id == Get<DataManager>().deckManagerInstance->GetCurrentDeck().id;
  SetCorrectRibbon(isInUse ? kCurrent : kAvailable);
  return isInUse;
}

// An index that matches no ribbon hides them all.
void DecksBannerManager::SetCorrectRibbon(int index) {
  for (int i = 0; i < kRibbonCount; ++i)
    _ribbons[i]->SetActive(i == index);
}

// What deck.source means depends on the type: a level number, a scene id or a badge id. Any other
// type leaves the texts alone.
void DecksBannerManager::SetText(const CustomDeck& deck) {
  if (deck.type == DECK_TYPE::LEVEL_UP) {
    _levelName->SetText("Level " + std::to_string(deck.source));
    _levelNumber->SetNumber(deck.source);
  } else if (deck.type == DECK_TYPE::PARTY_COMPLETE) {
    // A scene that isn't found blanks the line, so the name of an earlier deck doesn't remain.
    const auto party = Get<DataManager>().getSceneById(deck.source);
    _partyName->SetText(party ? party->sceneName : "");
  } else if (deck.type == DECK_TYPE::FANS_RANK_UP) {
    const auto badge = Get<PartyFansManager>().GetBadgeById(deck.source);
    _rankName->SetText(badge ? badge->name : "");
  }
}

void DecksBannerManager::FacebookButtonPressed() { Get<WexaMain>().LoadScene("FbPopupScene"); }

}  // namespace mm
