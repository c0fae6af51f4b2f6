/*
 * Shows one deck large, with a ribbon, a Select button and a looping pose that follow from whether
 * it is locked, open or in use. SetCardData stores a copy of the deck and goes on to
 * SetCardStatus, which asks the banner for the state and sets the button and the clip from it.
 * SelectCard changes nothing here itself: it raises DeckSelectedClicked, and the handler comes
 * back through SetCardData.
 */
#include "cards/decks_screen/preview_deck_card.h"

#include "cards/decks/deck_manager.h"
#include "cards/decks_screen/decks_banner_manager.h"
#include "cards/play_deck/card_art.h"
#include "cards/play_deck/game_card_face.h"
#include "core/data/data_manager.h"
#include "core/settings/card_tier.h"
#include "home/audio/sfx_manager.h"
#include "hosting/records/hosted_games.h"
#include "kit/kit.h"
#include "platform/random.h"

namespace mm {
namespace {

constexpr const char* kSelectedStart = "decksPreview_selected_start";
constexpr const char* kSelectedIdle = "decksPreview_selected_idle";
constexpr const char* kLockedIdle = "decksPreview_locked_idle";
constexpr const char* kUnlockedIdle = "decksPreview_unlocked_idle";
constexpr float kNameSize = 62;

}  // namespace

void PreviewDeckCard::Build() {
  SetSize({1080, kHeight});
  auto& stand = kit::Group(*this, {.at = {-226, 0}, .scale = 1.3f});
  _light = kit::Group(stand);
  kit::Rays(*_light, kit::Gold.top.WithAlpha(0.35f), {.width = 520});
  kit::Glow(*_light, kit::Pink.top.WithAlpha(0.7f), {.width = 520});
  _gameImage = Placed(stand.Add<GameCardFace>(), {.scale = 0.9f});
  _card = kit::Group(stand);
  _cardImage = kit::Picture(*_card, {}, {.width = kCardSize.x, .height = kCardSize.y});
  _lockImage = kit::Picture(*_card, "icons/lock", {.at = {0, -96}, .width = 84});

  auto& details = kit::ColumnOf(*this, 26, {.at = {262, 0}});
  _description = kit::Label(details, "", kit::TitleText(kNameSize), {.width = 490});
  _decksBannerManager = Placed(details.Add<DecksBannerManager>(), {.width = 470, .height = 176});
  auto& select = kit::Button(details, "Select", kit::Green,
                             {.name = "SelectDeck", .width = 380, .height = 130});
  // SelectCard plays a sound of its own.
  select.SetClickSound({});
  _selectButton = select.OnClick([this] { SelectCard(); });
  // Comes last, as the clips bind to nodes made above.
  DefineClips();
}

void PreviewDeckCard::DefineClips() {
  // An open deck shows the face of a card behind its back.
  const auto pose = [this](float length, bool isOpen, float light) {
    // A factor that turns the offsets on or off: open, the face sits at -66 tilted by 12 and the
    // back at 30 tilted by -4; locked, both lie straight at 0 and the face is invisible.
    const float spread = isOpen ? 1 : 0;
    // Each pose keys the same tracks, so no offset is left over from the clip before. The card's
    // height begins and ends at 0, which lets the loop run without a jump.
    return Clip(length)
        .Alpha(*_light, {{0, light}})
        .Alpha(*_gameImage, {{0, spread}})
        .X(*_gameImage, {{0, -66 * spread}})
        .Rotation(*_gameImage, {{0, 12 * spread}})
        .X(*_card, {{0, 30 * spread}})
        .Rotation(*_card, {{0, -4 * spread}})
        .Scale(*_card, {{0, 1}})
        .Y(*_card, {{0, 0}, {length / 2, 8}, {length, 0}});
  };
  _previewAnimation = Make<Animator>();
  _previewAnimation->Define(kLockedIdle, pose(3, false, 0).Loop());
  _previewAnimation->Define(kUnlockedIdle, pose(2.4f, true, 0.35f).Loop());
  _previewAnimation->Define(kSelectedIdle, pose(2.4f, true, 1).Loop());
  // The pulse and the light take the first half second; the clip then ends in the pose that the
  // idle loop starts from.
  _previewAnimation->Define(kSelectedStart, pose(1, true, 1)
                                                .Scale(*_card, kit::PulseKeys(0, 0.5f, 0.18f))
                                                .Alpha(*_light, kit::FadeInKeys(0, 0.5f))
                                                .Then(kSelectedIdle));
}

void PreviewDeckCard::SetCardData(const CustomDeck& deck) {
  _deck = deck;
  _cardImage->SetSprite(Get<DataManager>().deckManagerInstance->GetDeckSprite(deck));
  _lockImage->SetActive(deck.isLocked);
  _description->SetText(deck.deckName);
  _description->SetStyle(kit::TitleText(kNameSize).Colored(deck.isLocked ? kit::Grey.top : kWhite));
  SetCardStatus();
}

void PreviewDeckCard::SetCardStatus() {
  const bool isInUse = _decksBannerManager->SetRibbonByType(_deck);
  // SetRibbonByType returns false for a locked deck as well, hence the second test.
  _selectButton->SetActive(!isInUse && !_deck.isLocked);
  // The last state isn't remembered, so each SetCardData with the deck in use plays the start clip
  // again.
  _previewAnimation->Play(isInUse ? kSelectedStart : _deck.isLocked ? kLockedIdle : kUnlockedIdle);
  SetRandomGameIcon();
}

void PreviewDeckCard::SetRandomGameIcon() {
  // Picked anew on each SetCardData, so the same deck can appear with another game.
  const HostedGame game = Application().EffectsRng().Pick(Get<HostedGames>().All());
  _gameImage->Show(kRegularTier, GameIconSprite(game.id));
}

void PreviewDeckCard::SelectCard() {
  if (_deck.isLocked) return;
  // A copy, as the handler hands this preview its deck anew.
  const CustomDeck deck = _deck;
  DeckSelectedClicked.Raise(deck.id, deck.assetUrl);
  Get<SFXManager>().PlaySelectDeck();
}

}  // namespace mm
