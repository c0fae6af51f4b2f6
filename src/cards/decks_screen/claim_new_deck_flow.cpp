/*
 * Shows a new deck and tells the caller when it has been claimed. The flow picks the parent and
 * adds the popup, which builds its picture, clips and sounds and waits for the button. A claim
 * plays the closing clip, then raises DeckClaimed, on which the flow gives back the front canvas,
 * destroys itself and raises NewDeckClaimed. The popup only presents the deck and does not unlock
 * it in the player's list.
 */
#include "cards/decks_screen/claim_new_deck_flow.h"

#include "cards/decks/deck_manager.h"
#include "core/data/data_manager.h"
#include "home/audio/generic_sfx_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr float kCloseSeconds = 0.5f;

}  // namespace

// Names the popup's two sounds; Build() makes it and plays the first, ClaimDeck() plays the
// second.
class NewDeckSfxManager : public GenericSfxManager {
 public:
  void PlayOpenNewDeckSfx() { PlayEffect("cards/new_deck_open"); }
  void PlayCloseNewDeckSfx() { PlayEffect("cards/new_deck_close"); }
};

void ClaimNewDeckPrefab::Build() {
  const IDeckManager& decks = *Get<DataManager>().deckManagerInstance;
  // A copy, with the current deck standing in when the id is unknown.
  CustomDeck deck = decks.GetDeckById(_deckId).value_or(decks.GetCurrentDeck());
  // Opens just this copy, so that GetDeckSprite() below picks the open picture even if the
  // player's deck is still locked.
  deck.Unlock();

  Stretch();
  kit::NightBackdrop(*this);
  kit::Rays(*this, kit::Gold.top.WithAlpha(0.25f), {.at = {0, 80}, .width = 2200});
  kit::Glow(*this, kit::Pink.top, {.at = {0, 80}, .width = 1200});
  kit::ConfettiRain(*this);
  Node& title = *kit::Ribbon(*this, "New Deck!", kit::Pink, {.at = {0, 660}}).Parent();
  auto& card =
      kit::Picture(*this, decks.GetDeckSprite(deck), {.at = {0, 100}, .width = 500, .height = 660});
  kit::Sparkles(*this, {.at = {0, 100}, .width = 800, .height = 860});
  auto& name = kit::Label(*this, deck.deckName, kit::GoldText(84), {.at = {0, -350}, .width = 940});
  auto& claim = kit::Button(*this, "Claim", kit::Green, {.name = "ClaimDeck", .at = {0, -590}});
  claim.OnClick([this] { ClaimDeck(); });

  // The clips animate these nodes, so they have to be built first, and "open" must be defined
  // before it is played.
  DefineClips(title, card, name, claim);
  _animator->Play("open");
  _newDeckSfxManager = Make<NewDeckSfxManager>();
  _newDeckSfxManager->PlayOpenNewDeckSfx();
}

void ClaimNewDeckPrefab::DefineClips(Node& title, Node& card, Node& name, Node& claim) {
  _animator = Make<Animator>();
  _animator->Define("open", Clip(1.1f)
                                .Alpha(*this, kit::FadeInKeys())
                                .Scale(title, kit::PopKeys(0.1f))
                                .Scale(card, kit::PopKeys(0.2f, 0.5f))
                                .Rotation(card, {{0.2f, -40}, {0.8f, 0, Ease::OutBack}})
                                .Scale(name, kit::PopKeys(0.5f))
                                .Scale(claim, kit::PopKeys(0.7f)));
  // Its length is the same constant that ClaimDeck() waits for; change both together or the popup
  // goes before or after its animation ends.
  _animator->Define("close", Clip(kCloseSeconds)
                                 .Scale(card, kit::ShrinkKeys(0, 0.35f))
                                 .Alpha(*this, kit::FadeOutKeys(0.2f, 0.3f)));
}

Task<> ClaimNewDeckPrefab::ClaimDeck() {
  // The button can still be pressed during the closing half second; without this flag each press
  // would raise DeckClaimed again.
  if (_isClaimed) co_return;
  _isClaimed = true;
  _newDeckSfxManager->PlayCloseNewDeckSfx();
  _animator->SetTrigger("close");
  co_await WaitSeconds(kCloseSeconds);
  // Raised while the popup still exists, as the event is its own member.
  InvokeDeckClaimed();
  Destroy();
}

void ClaimNewDeckFlow::OnCreate() {
  const Ref<MainSceneManager> mainScene = Find<MainSceneManager>();
  // The front canvas is switched on only when no parent was given, and DeckClaimed() switches it
  // off under the same condition.
  if (!_parent) mainScene->ToggleFrontCanvas(true);
  Node& parent = _parent ? *_parent : mainScene->FrontCanvasTransform();
  parent.Add<ClaimNewDeckPrefab>(_deckId).DeckClaimed.Subscribe(*this,
                                                                &ClaimNewDeckFlow::DeckClaimed);
}

void ClaimNewDeckFlow::DeckClaimed() {
  // First, as whoever hears of the claim may want the front canvas next.
  if (!_parent) Find<MainSceneManager>()->ToggleFrontCanvas(false);
  Destroy();
  NewDeckClaimed.Raise();
}

}  // namespace mm
