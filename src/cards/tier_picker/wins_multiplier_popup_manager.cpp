/*
 * Lets the player compare the tiers and choose one for play. Each pick from the row of cards goes
 * to SetSelectedTier, which rewrites the factor, the terms and the cost; the choice is stored only
 * on Play or at the end of an onboarding. CloseScene then takes one of two ways out, depending on
 * whether SetOnBoarding was called.
 */
#include "cards/tier_picker/wins_multiplier_popup_manager.h"

#include "cards/tier_picker/wins_multiplier_cards_button_group.h"
#include "core/data/data_manager.h"
#include "core/settings/card.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/popups_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr int kCloseAfterOnBoardingMs = 1000;
constexpr float kHandDelay = 1;

// The home's task, as the popup has gone by then.
Task<> CloseAfterOnBoarding(HomeManager& home, int selectedType) {
  co_await WaitMs(kCloseAfterOnBoardingMs);
  home.Get<DataManager>().SetCurrentCardType(static_cast<CARD_TYPE>(selectedType));
  home.IsHomePopupsOpen = false;
  home.homeInteractorsManager->OnOnboardingDone();
}

std::string TermsOf(const Card& card) {
  // A card with a cost is described by what is held: with cards left they are used first, and the
  // cost shown beside the text applies after that.
  if (card.cost < 1) return "Always free to play";
  return card.amount > 0 ? "Your " + card.name + " cards first, then" : "Each play costs";
}

}  // namespace

void WinsMultiplierPopupManager::Build() {
  auto& popup = kit::Popup(
      Root(), {.title = "Wins Multiplier", .onClose = [this] { CloseScene(); }, .width = 1000});
  _frame = popup.Frame();
  kit::Paragraph(popup, "Better cards multiply what you win!");
  auto& cards = popup.Add<WinsMultiplierCardsButtonGroup>();
  cards.TierPicked.Subscribe(*this, &WinsMultiplierPopupManager::SetSelectedTier);
  BuildTerms(popup);
  _playButton = kit::Button(popup, "Play", kit::Green, {.name = "ConfirmTier"}).OnClick([this] {
    PlayPressed();
  });
  // Select raises no event, so its result is passed on by hand. It may differ from the stored
  // tier, as a locked one turns into REGULAR. This comes last because SetSelectedTier writes to
  // the labels that BuildTerms creates.
  SetSelectedTier(cards.Select(Get<DataManager>().UserData().currentCardId));
}

void WinsMultiplierPopupManager::BuildTerms(Node& parent) {
  auto& panel = kit::Panel(parent, kit::Surface::White, {.width = 820, .height = 230});
  auto& wins = kit::RowOf(panel, 18, {.at = {0, 48}});
  for (const char* icon : {"icons/star", "icons/disco_ball"}) {
    kit::Picture(wins, icon, {.width = 96, .height = 96});
  }
  _rewards = kit::Label(wins, "", kit::GoldText(88));
  auto& terms = kit::RowOf(panel, 14, {.at = {0, -56}});
  _terms = kit::Label(terms, "", kit::InkText(38));
  _cardCostObject = kit::RowOf(terms, 8);
  kit::Picture(*_cardCostObject, "icons/cash", {.height = 58});
  _cardCost = kit::Label(*_cardCostObject, "", kit::InkText(48));
}

void WinsMultiplierPopupManager::SetSelectedTier(int type) {
  _selectedCardType = type;
  const Card card = Get<DataManager>().GetCardByType(type).value_or(Card());
  _rewards->SetText("x" + std::to_string(card.factor));
  kit::Bump(*_rewards);
  _terms->SetText(TermsOf(card));
  SetCostData(card.cost);
}

void WinsMultiplierPopupManager::SetCostData(int cost) {
  // A free tier hides the icon and the number together.
  _cardCostObject->SetActive(cost > 0);
  _cardCost->SetNumber(cost);
}

void WinsMultiplierPopupManager::SetOnBoarding(bool isFirstOnboarding) {
  _isOnBoarding = true;
  Find<MainSceneManager>()
      ->InstantiateHandAnimAndLockHome(*_playButton, HomeMainPopupType::DailyChallenge, kHandDelay)
      .SetPosition({0, 0});
  // The hand on the Play button appears in each onboarding, the guide and her speech only in the
  // first.
  if (!isFirstOnboarding) return;
  auto& guide = kit::Group(*_frame, {.anchor = Anchor::Top, .at = {0, 230}});
  kit::Picture(guide, "characters/jordan", {.at = {-340, 0}, .height = 320});
  Placed(guide.Add<kit::SpeechBubble>("Here is a silver card. Win with it and get double!",
                                      kit::SpeechBubble::Tail::Left, 620),
         {.at = {160, -4}});
}

void WinsMultiplierPopupManager::PlayPressed() {
  auto& hub = Get<DataManager>();
  const auto type = static_cast<CARD_TYPE>(_selectedCardType);
  // A tier that can't be played leads to the shop; this popup stays open and nothing is stored.
  if (!hub.IsCardTypeAvailable(type)) {
    Find<MainSceneManager>()->popupsManager->ShowInnerPopup("ShopPopupScene");
    return;
  }
  hub.SetCurrentCardType(type);
  CloseScene();
}

Task<> WinsMultiplierPopupManager::CloseScene() {
  // The closing animation has to finish before the home removes the scene.
  co_await kit::PopOut(Root());
  HomeManager& home = *Find<HomeManager>();
  if (!_isOnBoarding) {
    home.CloseHomePopup(kSceneName);
    co_return;
  }
  // The callback may run when this popup no longer exists, so it holds the home and a copy of the
  // tier instead of this. In an onboarding the selected tier is therefore stored even if the
  // player closes the popup without pressing Play.
  home.homeInteractorsManager->HidePopup(
      kSceneName, {&home, [&home, type = _selectedCardType] { CloseAfterOnBoarding(home, type); }});
}

}  // namespace mm
