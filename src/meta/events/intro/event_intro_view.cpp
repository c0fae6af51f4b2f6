/*
 * Lays an event's intro over the home: a poster, a dimmer and one lifted part of the home that
 * leads to the event. The tournament's goal picks the variant, and the variant decides the
 * poster's place, the lifted object, its animation and where a tap leads. SetData must follow
 * Build, since it fills the poster and starts the variant. A tap first acts on the home and then
 * closes the intro; the close button only undoes what the intro changed.
 */
#include "meta/events/intro/event_intro_view.h"

#include "cards/play_deck/home_play_manager.h"
#include "core/content/asset_downloader.h"
#include "core/data/data_manager.h"
#include "home/main_scene/bottom_bar_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/main_scene/screen_pager.h"
#include "home/screen/home_manager.h"
#include "kit/kit.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/parties/fans_screen/home_fans_manager.h"

namespace mm {
namespace {

constexpr int kHandDelayMs = 250;
// As long as a player's tap on the deck lasts, about four frames.
constexpr float kDeckPressSeconds = 4 / 60.0f;
// The base of the intro's stack in the front layer: the lifted object at 100, the tap area over it
// at 101, the poster with its close button at 102 and the onboarding hand at 103.
constexpr int kLiftedOrder = 100;
constexpr float kPosterWidth = 860;
// The poster's place for each variant, from the middle of the screen.
constexpr std::array<Vec2, 3> kPosterPlaces = {Vec2{0, 330}, Vec2{-40, 280}, Vec2{0, 0}};

}  // namespace

// Goals without a variant of their own, including ones added later, fall back to the play deck.
EventIntroView::Variant EventIntroView::VariantOf(TOURNAMENT_GOAL goal) {
  switch (goal) {
    case TOURNAMENT_GOAL::FANS:
      return Variant::Fans;
    case TOURNAMENT_GOAL::PVP_ROUND_WIN:
    case TOURNAMENT_GOAL::PVP_GAME_WIN:
      return Variant::FriendsZone;
    default:
      return Variant::Play;
  }
}

// The lifted object draws above the dimmer, but the whole screen answers as the intro: a tap
// anywhere takes the player to the event, and only the close button stays out.
void EventIntroView::Build() {
  SetName("EventIntro");
  Stretch();
  SetSortOrder(kit::Order::Popup - 1);
  kit::Dimmer(*this);
  // The groups are indexed by the variant's numeric value in StartVariant, so kPosterPlaces must
  // follow the order of Variant.
  for (size_t index = 0; index < kPosterPlaces.size(); ++index) {
    _posterPositionsTransforms[index] = kit::Group(*this, {.at = kPosterPlaces[index]});
  }
  auto& anywhere = Placed(Add<Button>(), {.name = "IntroTapArea"});
  anywhere.Stretch();
  anywhere.SetSortOrder(kLiftedOrder + 1, SortingLayer::Front);
  anywhere.OnClick([this] { OnIntroClicked(); });
  _posterImageTransform = kit::Group(*this);
  _posterImageTransform->SetSortOrder(kLiftedOrder + 2, SortingLayer::Front);
  auto& poster = Placed(_posterImageTransform->Add<kit::Pressable>(),
                        {.name = "IntroPoster", .width = kPosterWidth, .height = 660});
  poster.OnClick([this] { OnIntroClicked(); });
  _posterImage = kit::Picture(poster.Face(), Sprite(), {.width = kPosterWidth});
  kit::Pulse(
      kit::Label(*_posterImageTransform, "Tap to play!", kit::GoldText(64), {.at = {0, -380}}));
  kit::CloseButton(*_posterImageTransform, {.name = "CloseIntro", .at = {380, 300}})
      .OnClick([this] { OnCloseButtonClicked(); });
}

void EventIntroView::SetData(const Tournament& tournament, HomeManager& homeManager,
                             BottomBarManager& bottomBarManager) {
  _homeManager = homeManager;
  _bottomBarManager = bottomBarManager;
  _tournamentGoal = tournament.goal;
  _tournamentId = tournament.tournament_id;
  _showOnboarding = tournament.showOnboarding;
  _posterImage->SetSprite(
      Get<AssetDownloader>().GetAssetFromResources(tournament.assets.IntroPoster, true));
  // Stops the player from paging away under the intro. CloseIntro turns it on again, so each way
  // out has to pass through there.
  Find<MainSceneManager>()->Pager().ToggleInteraction(false);
  StartVariant();
}

// Places the poster, lifts the target and starts its animation at once; the hand follows 250 ms
// later, and only for an event that still needs its onboarding.
Task<> EventIntroView::StartVariant() {
  const auto place = static_cast<size_t>(VariantOf(_tournamentGoal));
  _posterImageTransform->SetGlobalPosition(_posterPositionsTransforms[place]->GlobalPosition());
  kit::PopIn(*_posterImageTransform);
  ToggleIntroState(true, &HighlightTarget());
  PlayIntroAnimation(true);
  co_await WaitMs(kHandDelayMs);
  if (!_showOnboarding) co_return;
  // Set together with the hand, so the tap handlers treat the intro as onboarding only from the
  // moment the hand is shown.
  _isOnboarding = true;
  _handAnimationObject = Find<MainSceneManager>()->InstantiateHandAnim(HandTarget());
  _handAnimationObject->SetSortOrder(kLiftedOrder + 3, SortingLayer::Front);
  _handAnimationObject->SetActive(true);
}

Node& EventIntroView::HighlightTarget() const {
  switch (VariantOf(_tournamentGoal)) {
    case Variant::Fans:
      return *_homeManager->homeFansManager;
    case Variant::FriendsZone:
      return *_bottomBarManager;
    case Variant::Play:
      break;
  }
  return *_homeManager->homePlayManager;
}

// The hand may point at a smaller spot than the lifted object: for the friends zone the whole
// bottom bar is lifted, but the hand goes to its friends icon.
Node& EventIntroView::HandTarget() const {
  switch (VariantOf(_tournamentGoal)) {
    case Variant::Fans:
      return _homeManager->homeFansManager->HandAnimationTransform();
    case Variant::FriendsZone:
      return _bottomBarManager->FriendsIconTransform();
    case Variant::Play:
      break;
  }
  return *_homeManager->homePlayManager;
}

void EventIntroView::PlayIntroAnimation(bool play) {
  switch (VariantOf(_tournamentGoal)) {
    case Variant::Fans:
      play ? _homeManager->homeFansManager->ShowIntroButtonAnimation()
           : _homeManager->homeFansManager->StopIntroButtonAnimation();
      return;
    case Variant::FriendsZone:
      play ? _bottomBarManager->PlayFriendsZoneIntroAnimation()
           : _bottomBarManager->StopFriendsZoneIntroAnimation();
      return;
    case Variant::Play:
      play ? _homeManager->homePlayManager->PlayIntroAnimation()
           : _homeManager->homePlayManager->StopIntroAnimation();
      return;
  }
}

// A lifted object draws in front of the overlay, and takes the touches there.
void EventIntroView::ToggleIntroState(bool isOn, Node* object) {
  if (!object) return;
  if (isOn) {
    // Remembered so that the closing code can lower the same object without working out the target
    // again.
    _highlightedObject = *object;
    object->SetSortOrder(kLiftedOrder, SortingLayer::Front);
  } else {
    // Gives up the raised order, so the object goes back to its usual place under popups.
    object->ClearSortOrder();
  }
}

void EventIntroView::OnIntroClicked() {
  HandleIntro();
  TournamentManager& events = *Get<DataManager>().tournamentInstance;
  // Only a tap on the intro completes the onboarding; leaving by the close button does not.
  if (_isOnboarding) events.SetOnboardingComplete(_tournamentId);
  events.IntroButtonClicked(_tournamentId);
  IntroClosed.Raise(_tournamentId);
  OnCloseButtonClicked();
}

Task<> EventIntroView::HandleIntro() {
  RemoveHand();
  // The object is lowered before the home acts, so it does not stay above whatever the tap opens.
  ToggleIntroState(false, _highlightedObject.Get());
  switch (VariantOf(_tournamentGoal)) {
    case Variant::Play: {
      // The home refuses popups while this flag is set, so it is cleared before the deck reacts.
      _homeManager->IsHomePopupsOpen = false;
      Ref<HomePlayManager> deck = _homeManager->homePlayManager;
      // An empty deck has nothing to play, so the tap leads to buying a card pack. Otherwise the
      // tap is acted out as a press and, 4 / 60 or about 0.067 s later, a release.
      if (deck->IsEmptyState()) {
        deck->OnPurchaseCardsPackButtonClicked();
        co_return;
      }
      deck->OnPlayButtonDown();
      // The deck outlives this view, which goes at once, so the deck lets itself go.
      deck->After(kDeckPressSeconds, [deck] { deck->OnPlayButtonUp(); });
      co_return;
    }
    case Variant::Fans:
      _homeManager->homeFansManager->OpenFansWithIntro(_isOnboarding);
      co_return;
    case Variant::FriendsZone:
      _homeManager->IsHomePopupsOpen = false;
      _bottomBarManager->ManuallyMoveToFriendsZone(_isOnboarding);
      Find<MainSceneManager>()->Pager().ToggleInteraction(true);
      co_return;
  }
}

void EventIntroView::RemoveHand() {
  // There is no hand unless the onboarding got as far as showing it.
  if (_handAnimationObject) {
    _handAnimationObject->SetActive(false);
    _handAnimationObject->Destroy();
  }
}

// Undoes what SetData and StartVariant did to the home: paging works again and the target's
// animation stops. The lifted object is lowered separately, by ToggleIntroState.
void EventIntroView::CloseIntro() {
  RemoveHand();
  Find<MainSceneManager>()->Pager().ToggleInteraction(true);
  PlayIntroAnimation(false);
}

// Also the last step of a tap on the intro, so it has to cope with a hand and a lifted object that
// HandleIntro has already dealt with.
void EventIntroView::OnCloseButtonClicked() {
  RemoveHand();
  ToggleIntroState(false, _highlightedObject.Get());
  CloseIntro();
  if (_homeManager) _homeManager->IsHomePopupsOpen = false;
  IntroClosed.Raise(_tournamentId);
}

}  // namespace mm
