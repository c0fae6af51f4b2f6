/*
 * Gives buttons and switches their look, their press feedback and their click sound. A Pressable
 * draws on a child, its Face, which is squashed and tinted. PushButton puts a surface, an icon and
 * a caption on it, and each change of these ends in FitContent, which shares out the room again.
 * The functions at the end choose shape, hue and default size, then set the caption or icon once
 * the button has been added.
 */
#include "kit/buttons.h"

#include <algorithm>

#include "kit/basics.h"

namespace mm::kit {
namespace {

constexpr Vec2 kPressedScale{0.95f, 0.9f};
constexpr float kPressSeconds = 0.07f;
constexpr float kReleaseSeconds = 0.25f;
constexpr Color kDisabledTint{0.62f, 0.6f, 0.68f, 1};
// The least that a finger can hit.
constexpr float kSmallestTarget = 96;

constexpr Vec2 kButtonSize{460, 150};
constexpr float kIconButtonSide = 110;
constexpr float kRoundButtonDiameter = 150;
constexpr float kCloseButtonDiameter = 116;

// As fractions of a button's height.
constexpr float kLipLift = 0.05f;
constexpr float kCaptionSize = 0.44f;
constexpr float kIconBesideCaption = 0.58f;
constexpr float kIconAlone = 0.62f;
constexpr float kSideMargin = 0.2f;
constexpr float kIconGap = 0.1f;

constexpr Vec2 kSwitchSize{190, 96};
// Half of what the track leaves beside the knob, (190 - 96) / 2, so the knob rests flush with
// either end. Change it together with kSwitchSize.
constexpr float kKnobTravel = 47;

PushButton& AddButton(Node& parent, PushButton::Shape shape, const Hue& hue, const Spot& spot) {
  return Placed(parent.Add<PushButton>(shape, hue, Vec2(spot.width, spot.height)), spot);
}

PushButton& AddIconButton(Node& parent, PushButton::Shape shape, Sprite icon, const Hue& hue,
                          const Spot& spot, float usualSide) {
  // The width serves for both sides, so a spot with only a width of 130 gives a button of 130 by
  // 130.
  const float side = spot.width > 0 ? spot.width : usualSide;
  PushButton& button = AddButton(parent, shape, hue, WithDefaultSize(spot, Vec2(side)));
  button.SetIcon(std::move(icon));
  return button;
}

}  // namespace

// Made on first use, so it can be asked for before or after a subclass builds its content.
Node& Pressable::Face() {
  if (!_face) _face = Fill(*this, "Face");
  return *_face;
}

// Also serves to refresh the tint: OnInteractableChanged calls it again with true. With false the
// face goes back to white even while disabled.
void Pressable::SetDimsWhenDisabled(bool dims) {
  _dimsWhenDisabled = dims;
  Face().SetTint(dims && !IsInteractable() ? kDisabledTint : kWhite);
}

void Pressable::OnPressedChanged(bool pressed) {
  // A quick tap releases before the press has run out; without this, two tweens would drive the
  // scale at once.
  _squash.Kill();
  _squash = pressed ? Animate(Face()).ScaleTo(kPressedScale, kPressSeconds)
                    : Animate(Face()).ScaleTo(1, kReleaseSeconds).SetEase(Ease::OutBack);
}

void Pressable::OnInteractableChanged(bool) {
  if (_dimsWhenDisabled) SetDimsWhenDisabled(true);
}

void Pressable::OnClicked() { Audio().PlayOneShot(_clickSound); }

PushButton::PushButton(Shape shape, const Hue& hue, Vec2 size) : _shape(shape), _hue(hue) {
  SetSize(size);
  // Widens the touch area until the shorter side reaches 96: a button 60 high gets a margin of 18
  // on each side, one of 96 or more gets none.
  SetTouchMargin(std::max(kSmallestTarget - std::min(size.x, size.y), 0.f) / 2);
}

// Relies on the size set in the constructor, as the gap and the lift are fractions of the height.
// Icon and caption start inactive and are shown once they are given content.
void PushButton::Build() {
  _surface = Picture(Face(), {});
  _surface->Stretch();
  Row& content = RowOf(Face(), Size().y * kIconGap, {.at = {0, Size().y * kLipLift}});
  _icon = Picture(content, {}, {.active = false});
  _caption = Label(content, {}, TitleText(), {.active = false});
  // Comes last because it uses the surface and the caption, and through FitContent the icon too.
  SetHue(_hue);
}

void PushButton::SetCaption(std::string caption) {
  // Emptiness is tested before the text is moved away, and FitContent runs after both, since it
  // depends on what is active and on the caption's width.
  _caption->SetActive(!caption.empty());
  _caption->SetText(std::move(caption));
  FitContent();
}

void PushButton::SetIcon(Sprite icon) {
  _icon->SetActive(!icon.empty());
  _icon->SetSprite(std::move(icon));
  FitContent();
}

void PushButton::SetHue(const Hue& hue) {
  constexpr float kLargestCaption = 76;
  _hue = hue;
  _surface->SetSprite(_shape == Shape::Disc ? DiscSprite(hue) : SlabSprite(hue));
  // The caption grows with the height up to 76: a height of 150 gives 66, and from about 173 on it
  // stays at the limit. The new style can change the text's width, so the content is fitted again.
  _caption->SetStyle(
      TitleText(std::min(Size().y * kCaptionSize, kLargestCaption)).Outlined(hue.lip));
  FitContent();
}

// For a button of 460 by 150 with icon and caption, the icon is 87 wide and the caption has 460 -
// 60 - (87 + 15) = 298; without the icon it has 400. The surface's slice scale is 1 at a shorter
// side of 150 or more, and about 0.73 at 110.
void PushButton::FitContent() {
  const Vec2 size = Size();
  const float side = std::min(size.x, size.y);
  const float iconSide = side * (_caption->IsActiveSelf() ? kIconBesideCaption : kIconAlone);
  _icon->SetSize(Vec2(iconSide));
  const float room =
      size.x - 2 * side * kSideMargin - (_icon->IsActiveSelf() ? iconSide + size.y * kIconGap : 0);
  // A width is set only for a caption that is too wide; 0 leaves it at its natural width, so that
  // the row can centre it closely with the icon.
  _caption->SetWidth(_caption->PreferredSize().x > room ? room : 0);
  // Slimmer corners keep a square button from looking round.
  _surface->SetSliceScale(std::min(side / kButtonSize.y, 1.f));
}

void Switch::Build() {
  SetSize(kSwitchSize);
  _track = Picture(*this, {});
  _track->Stretch();
  _knob = Picture(*this, "kit/knob", {.width = kSwitchSize.y});
  OnValueChanged(IsOn());
  // Building goes through the same slide as a change of value; completing it puts the knob in
  // place at once.
  _knob->CompleteTweens();
}

void Switch::OnValueChanged(bool on) {
  constexpr float kSlideSeconds = 0.18f;
  _track->SetSprite(BarFillSprite(on ? Green : Grey));
  // A second flip during a slide starts from where the knob is, with no older tween pulling it
  // back.
  _knob->KillTweens();
  Animate(*_knob).MoveXTo(on ? kKnobTravel : -kKnobTravel, kSlideSeconds).SetEase(Ease::OutBack);
}

void Switch::OnClicked() {
  Toggle::OnClicked();
  Audio().PlayOneShot("kit/click");
}

PushButton& Button(Node& parent, std::string caption, const Hue& hue, const Spot& spot) {
  PushButton& button =
      AddButton(parent, PushButton::Shape::Slab, hue, WithDefaultSize(spot, kButtonSize));
  button.SetCaption(std::move(caption));
  return button;
}

PushButton& IconButton(Node& parent, Sprite icon, const Hue& hue, const Spot& spot) {
  return AddIconButton(parent, PushButton::Shape::Slab, std::move(icon), hue, spot,
                       kIconButtonSide);
}

PushButton& RoundButton(Node& parent, Sprite icon, const Hue& hue, const Spot& spot) {
  return AddIconButton(parent, PushButton::Shape::Disc, std::move(icon), hue, spot,
                       kRoundButtonDiameter);
}

PushButton& CloseButton(Node& parent, const Spot& spot) {
  PushButton& button = AddIconButton(parent, PushButton::Shape::Disc, "icons/close", Red, spot,
                                     kCloseButtonDiameter);
  // A name given in the spot is kept; this one is only the default.
  if (spot.name.empty()) button.SetName("CloseButton");
  return button;
}

}  // namespace mm::kit
