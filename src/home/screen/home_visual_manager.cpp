/*
 * Sets the heights of the side columns, slides the home's panels in and out, and picks the back of
 * the cards. The layout writes y and the sideways slides write x, so both can work on the same
 * containers at once. Two flags carry the daily challenge: _isDcOngoing steers the layout and
 * _isDcThemeOn the cards, and each must be set before the methods that read it run. The containers
 * come from HomeManager, which has to build them first.
 */
#include "home/screen/home_visual_manager.h"

#include "cards/decks/deck_manager.h"
#include "cards/decks_screen/decks_screen_manager.h"
#include "cards/next_game/next_game_slider_manager.h"
#include "cards/play_deck/home_play_manager.h"
#include "core/content/asset_downloader.h"
#include "core/data/data_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/main_scene/bottom_bar_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_layout.h"
#include "home/screen/home_main_canvas_manager.h"
#include "home/screen/home_manager.h"
#include "kit/kit.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "meta/parties/fans_screen/home_fans_manager.h"
#include "meta/parties/tasks/home_tasks_manager.h"
#include "meta/parties/view/party_manager.h"

namespace mm {
namespace {

// Used when a caller passes kDefaultTweenTime, which is a marker and not a length.
constexpr float kComponentsTweenTime = 0.7f;
constexpr float kHeaderHiddenY = 420;
constexpr float kBottomHiddenY = -900;
constexpr float kLeftHiddenX = -600;
constexpr float kSliderHiddenX = 600;
constexpr float kPromotionsHiddenX = 599.5f;
// The row under the top bar, which the daily challenge and the next-game slider share.
constexpr float kFirstRowHeight = 275;
constexpr float kSliderHeight = 150;
constexpr float kColumnPadding = 10;

// The gap above the promotions: belowSlider is added to the slider's height, withoutSlider stands
// alone when there is no slider.
struct PromotionsPadding {
  float belowSlider, withoutSlider;
};
constexpr PromotionsPadding kUsualPadding{30, 20};
constexpr PromotionsPadding kPaddingDuringChallenge{14, 0};

struct Slide {
  float seconds, delay;
  Ease ease;
};
// The icons land at 0.44 + 0.26 = 0.7 seconds, together with a header that slides for
// kComponentsTweenTime. A caller's own tween time does not change these.
constexpr Slide kIconsIn{0.26f, 0.44f, Ease::OutBack};
// On the way out the icons start at once and are gone after 0.185 seconds, while the header sets
// off at 0.15, so they leave almost before it moves.
constexpr Slide kIconsOut{0.185f, 0, Ease::InBack};
constexpr float kHeaderHideDelay = 0.15f;
constexpr float kBottomHideDelay = 0.1f;
constexpr float kButtonsScaleSeconds = 0.35f;

// How long the buttons' counts stay hidden once the home has begun to slide in.
int CountsDelayMs(float tweenTime) {
  constexpr int kSecondMs = 1000;
  constexpr int kMarginMs = 250;
  if (tweenTime == HomeVisualManager::kDefaultTweenTime) return kSecondMs;
  return static_cast<int>(tweenTime) * kSecondMs + kMarginMs;
}

}  // namespace

void HomeVisualManager::OnStart() {
  Home().homeFansManager->AdjustNumOfFansNotifications();
  Home().homeTasksManager->AdjustNumOfAvailableTasks();

  auto& data = Get<DataManager>();
  const DailyChallenge* challenge = CurrentDailyChallenge();
  // Only the layout's flag is set here; _isDcThemeOn is left to
  // CheckAndAdjustOnDailyChallengeStateChange.
  _isDcOngoing = challenge && challenge->GetStatus() == DAILY_CHALLENGE_STATUS::ONGOING;
  LayOutSideColumns();
  // Not through the onboarding's event, where a subscriber is taken for the owner of the step.
  data.OnNewFeatureUnlocked.Subscribe(*this, [this](FEATURES) { AdjustTournamentsListPadding(); });

  Find<DecksScreenManager>()->DeckSelected.Subscribe(*this, &HomeVisualManager::SetSelectedDeck);
  // Must be read before SetCardsSpriteByState, which uses it whenever the challenge's theme is
  // off.
  _defaultCardsDesignSprite =
      data.deckManagerInstance->GetDeckSprite(data.deckManagerInstance->GetCurrentDeck());
  SetCardsSpriteByState();
}

HomeManager& HomeVisualManager::Home() const { return *Find<HomeManager>(); }

// A repeated call with the same value does nothing. The party container is switched off for real,
// while the canvas is merely scaled to nothing.
void HomeVisualManager::SetHomeVisible(bool visible) {
  if (std::exchange(_isVisible, visible) == visible) return;
  TogglePartyContainer(visible);
  HomeMainCanvasManager& canvas = *Find<HomeMainCanvasManager>();
  visible ? canvas.TurnOnCanvasShallow() : canvas.TurnOffCanvasShallow();
}

void HomeVisualManager::TogglePartyContainer(bool toShow) { Home().TogglePartyContainer(toShow); }

void HomeVisualManager::AdjustOnVIPStateChange(bool isVipMode) {
  Find<MainSceneManager>()->bottomBarManager->SwitchTheme(isVipMode);
  topBar->SetSprite(isVipMode ? "home/top_bar_vip" : "home/top_bar");
  Home().homeFansManager->SetVipLook(isVipMode);
}

// Null means that there is no daily challenge service. A challenge that is not running still gives
// a pointer, so callers must look at its status as well.
const DailyChallenge* HomeVisualManager::CurrentDailyChallenge() const {
  const auto& service = Get<DataManager>().dailyChallengeManager;
  return service ? &service->GetCurrentDailyChallenge() : nullptr;
}

// Both flags are set first, because the layout and the choice of the card back below read them.
void HomeVisualManager::CheckAndAdjustOnDailyChallengeStateChange(int dcState) {
  if (!CurrentDailyChallenge()) return;
  _isDcOngoing = _isDcThemeOn = dcState == DAILY_CHALLENGE_STATUS::ONGOING;
  LayOutSideColumns();
  Home().homePlayManager->OnDcThemeSwitch(_isDcThemeOn);
  SetCardsSpriteByState();
}

// A running daily challenge takes the whole first row and pushes the right column below it.
void HomeVisualManager::LayOutSideColumns() {
  const bool hasDailyChallenge = CurrentDailyChallenge() != nullptr;
  const bool hasSlider = Get<DataManager>().ShowGameProgressSlider();
  const float top = _isDcOngoing ? DC_HEADER_HEIGHT : DEFAULT_HEADER_HEIGHT;
  dailyChallengeContainer->SetY(-top);
  // The left column leaves the first row free whenever a challenge exists, running or not: the
  // list then starts 275 + 10 = 285 below top, otherwise 10.
  tournamentsContainer->SetY(-(top + (hasDailyChallenge ? kFirstRowHeight : 0) + kColumnPadding));

  // The right column gives up the first row only to a running challenge, so it starts 275 below
  // top then and 10 below it at other times.
  const float rightTop = top + (_isDcOngoing ? kFirstRowHeight : kColumnPadding);
  // The slider is placed by its middle, hence half its height: 10 + 75 = 85 below top without a
  // running challenge.
  Home().nextGameSliderManager->SetY(-(rightTop + kSliderHeight / 2));
  const PromotionsPadding padding = _isDcOngoing ? kPaddingDuringChallenge : kUsualPadding;
  // Usually the promotions come 150 + 30 = 180 below rightTop with the slider and 20 without it;
  // during a challenge these are 164 and 0.
  const float gap = hasSlider ? kSliderHeight + padding.belowSlider : padding.withoutSlider;
  promotionsContainer->SetY(-(rightTop + gap));
}

// Ids up to CLIENT_ASSET_DECK_ID are named directly, so such an id of 3 gives "deck_3"; higher
// ones go through the downloader. The choice is stored even while the daily theme covers it, and
// shows again once the theme ends.
void HomeVisualManager::SetSelectedDeck(int deckId, const std::string& deckUrl) {
  _defaultCardsDesignSprite = deckId <= CONSTS::CLIENT_ASSET_DECK_ID
                                  ? "deck_" + std::to_string(deckId)
                                  : Get<AssetDownloader>().GetAssetFromResources(deckUrl, true);
  SetCardsSpriteByState();
}

// Works out the look for a coming state without touching the flags, so the cards on show keep
// following the present one. An empty Sprite is passed when the design is not there yet.
void HomeVisualManager::AskAheadForDailyChallengeState(int dcState) {
  const bool isThemeOn = dcState == DAILY_CHALLENGE_STATUS::ONGOING;
  const Sprite design = CardsSprite(isThemeOn);
  // As the change itself leaves the cards, a design that has not been downloaded yet is not asked.
  Home().homePlayManager->AskAheadForLook(Pictures().Exists(design) ? design : Sprite{}, isThemeOn);
}

Sprite HomeVisualManager::CardsSprite(bool isDcThemeOn) const {
  return isDcThemeOn ? "deck_daily" : _defaultCardsDesignSprite;
}

void HomeVisualManager::SetCardsSpriteByState() {
  const Sprite design = CardsSprite(_isDcThemeOn);
  // A design that has not been downloaded yet leaves the cards as they are.
  if (Pictures().Exists(design)) Home().homePlayManager->SetCardBack(design);
}

// Scales the two buttons where they stand. The panel that holds them is moved separately by
// TweenBottomPanel, so the two motions can overlap.
void HomeVisualManager::ToggleTaskAndFansButtonAnimations(bool toShow) {
  for (Node* button :
       std::initializer_list<Node*>{&*Home().homeFansManager, &*Home().homeTasksManager}) {
    Animate(*button).ScaleTo(toShow ? 1.f : 0.f, kButtonsScaleSeconds).SetEase(Ease::OutBounce);
  }
}

// Hiding takes the counts away first and starts the slide a frame later; the task then ends while
// the panels are still moving. Showing starts the slide at once and brings the counts back after a
// delay, leaving out the tasks' count when the party loop is ending.
Task<> HomeVisualManager::ToggleHomeComponents(bool toShow, float tweenTime) {
  const float seconds = tweenTime == kDefaultTweenTime ? kComponentsTweenTime : tweenTime;
  if (!toShow) {
    Home().homeTasksManager->TurnOffNotificationPanel();
    Home().homeFansManager->TurnOffNotificationPanel();
    co_await WaitFrames();
    TweenHeaderAndBottomPanels(false, seconds);
    co_return;
  }
  TweenHeaderAndBottomPanels(true, seconds);
  co_await WaitMs(CountsDelayMs(tweenTime));
  Home().homeFansManager->AdjustNumOfFansNotifications();
  if (!Home().partyManager->EndOfPartyLoop()) Home().homeTasksManager->AdjustNumOfAvailableTasks();
}

void HomeVisualManager::TweenHeaderAndBottomPanels(bool toShow, float seconds) {
  // Ends a slide that is still under way, so that a quick change of direction starts from where
  // the header is instead of having two tweens pull at it.
  headerContainer->KillTweens();
  Animate(*headerContainer)
      .MoveYTo(toShow ? 0 : kHeaderHiddenY, seconds)
      .SetEase(toShow ? Ease::OutBack : Ease::OutSine)
      .SetDelay(toShow ? 0 : kHeaderHideDelay);
  TweenHeaderHorizontalIcons(toShow);

  // Showing what is already shown replays the header and the icons but leaves the bottom bar and
  // panel at rest. Hiding has no such shortcut and always moves them.
  if (toShow && _isHomeComponentsVisible) return;
  _isHomeComponentsVisible = toShow;
  Find<MainSceneManager>()->bottomBarManager->TweenBottomBar(toShow, seconds);
  TweenBottomPanel(toShow, seconds);
}

void HomeVisualManager::TweenBottomPanel(bool toShow, float seconds) {
  bottomContainer->KillTweens();
  Animate(*bottomContainer)
      .MoveYTo(toShow ? 0 : kBottomHiddenY, seconds)
      .SetEase(Ease::OutSine)
      .SetDelay(toShow ? 0 : kBottomHideDelay);
}

// Moves x alone, so a change of layout during the slide keeps its new heights. The shown x is 0
// for widgets whose parent already stands in place, and kLeftShownX in the left column.
void HomeVisualManager::TweenHeaderHorizontalIcons(bool toShow) {
  const Slide motion = toShow ? kIconsIn : kIconsOut;
  const auto slide = [&](Node& node, float shownX, float hiddenX) {
    node.KillTweens();
    Animate(node)
        .MoveXTo(toShow ? shownX : hiddenX, motion.seconds)
        .SetEase(motion.ease)
        .SetDelay(motion.delay);
  };
  slide(*Home().nextGameSliderManager, 0, kSliderHiddenX);
  slide(*tournamentsContainer, home_layout::kLeftShownX, kLeftHiddenX);
  slide(*promotionsContainer, 0, kPromotionsHiddenX);
  if (DoesDailyChallengeIconSlide()) {
    slide(*dailyChallengeContainer->Children().front(), home_layout::kLeftShownX, kLeftHiddenX);
  }
}

// Only as a small icon; the wide look of a running challenge leaves with the header.
bool HomeVisualManager::DoesDailyChallengeIconSlide() const {
  const DailyChallenge* challenge = CurrentDailyChallenge();
  // The check for children also protects the caller, which takes Children().front() as soon as
  // this gives true.
  if (!challenge || dailyChallengeContainer->Children().empty()) return false;
  // A failed challenge slides only if it is also marked as lost. Every other status slides except
  // ONGOING.
  if (challenge->GetStatus() == DAILY_CHALLENGE_STATUS::FAIL)
    return challenge->GetIsLostChallenge();
  return challenge->GetStatus() != DAILY_CHALLENGE_STATUS::ONGOING;
}

}  // namespace mm
