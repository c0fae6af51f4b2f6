/*
 * Opens and closes framed windows. `Popup` adds a dimmer and then a window, whose build creates
 * the body that the caller fills. The window takes its size from that body plus the border, and
 * fits itself to the canvas when it starts. `PopOut` makes the windows under a root shrink and
 * fade, and shields input meanwhile.
 */
#include "kit/popup.h"

#include <algorithm>

#include "engine/scene/display.h"
#include "kit/basics.h"
#include "kit/widgets.h"

namespace mm::kit {
namespace {

constexpr Insets kFrameBorder{36, 112, 36, 52};
constexpr Insets kUntitledBorder{36, 36, 36, 52};
constexpr Insets kBodyPadding{34, 48, 34, 44};
// What the title and the cross need beyond the frame, and a margin.
constexpr Vec2 kRoomAround{40, 200};
constexpr float kOpenSeconds = 0.35f;
constexpr float kCloseSeconds = 0.18f;
constexpr float kSmallScale = 0.6f;

}  // namespace

// The frame, which follows the size of its body.
class PopupWindow : public Node {
 public:
  PopupWindow(PopupOptions options, Node& dimmer) : _options(std::move(options)), _dimmer(dimmer) {}

  PopupBody& Body() const { return *_body; }

  void Leave() {
    SetIgnoresInput(true);
    // A popup closed while it is still opening would otherwise have two tweens pulling at its
    // scale and alpha.
    KillTweens();
    Animate(*this).ScaleTo(kSmallScale, kCloseSeconds).SetEase(Ease::InBack);
    Animate(*this).FadeTo(0, kCloseSeconds).SetEase(Ease::InQuad);
    if (!_dimmer) return;
    _dimmer->KillTweens();
    Animate(*_dimmer).FadeTo(0, kCloseSeconds);
  }

 private:
  Insets Border() const { return _options.title.empty() ? kUntitledBorder : kFrameBorder; }

  void Build() override {
    SetTouchable(true);
    PopupFrame(*this, _options.vip).Stretch();
    Panel(*this, Surface::Cream, {}).Stretch(Border());
    BuildBody();
    // The plate is built even without a title, only inactive, so that `PopupBody::Title()` has a
    // text to return.
    const Spot plate{.anchor = Anchor::Top,
                     .at = {0, -14},
                     .width = _options.width - 300,
                     .active = !_options.title.empty()};
    _body->_title = TitlePlate(*this, _options.title, _options.vip ? Gold : Pink, plate);
    if (_options.onClose) BuildCloseButton();
  }

  void BuildBody() {
    const Insets border = Border();
    // The options give the outer size: a titled popup 940 wide leaves 940 - 72 = 868 for the body.
    const Vec2 inside = Vec2(_options.width, _options.height) - border.Total();
    // The top border is the thicker one, so the body sits off centre: (52 - 112) / 2 moves it 30
    // down.
    _body = Placed(
        Add<PopupBody>(LayoutOptions{.spacing = _options.spacing, .padding = kBodyPadding}),
        {.at = {0, (border.bottom - border.top) / 2}, .width = inside.x, .height = inside.y});
    _body->_frame = this;
  }

  void BuildCloseButton() {
    _body->_close = CloseButton(*this, {.anchor = Anchor::TopRight, .at = {-30, -26}});
    _body->_close->OnClick(_options.onClose);
    // The back key obeys the cross: hiding or disabling the cross blocks the key too.
    SetBackAction([this] {
      const PushButton& cross = *_body->_close;
      if (cross.IsActiveInHierarchy() && cross.IsInteractable()) _options.onClose();
    });
  }

  Vec2 ResolveSize(Vec2) const override {
    return _body ? _body->Size() + Border().Total() : Vec2(0);
  }

  // On the first frame rather than at once: only then is it known how large the content is.
  void OnCreate() override { SetAlpha(0); }
  void OnStart() override {
    // A window 940 wide asks for 980 of canvas, so a canvas 882 wide scales it to 0.9. The limit
    // of 1 keeps small windows from being enlarged.
    const Vec2 fit = Display().CanvasSize() / (Size() + kRoomAround);
    const float scale = std::min({fit.x, fit.y, 1.f});
    SetScale(scale * kSmallScale);
    Tween grow = Animate(*this).ScaleTo(scale, kOpenSeconds).SetEase(Ease::OutBack);
    Tween show = Animate(*this).FadeTo(1, kOpenSeconds / 3);
    if (_options.unscaled) {
      grow.SetUnscaled();
      show.SetUnscaled();
    }
    Audio().PlayOneShot("kit/popup_open");
  }

  PopupOptions _options;
  Ref<Node> _dimmer;
  Ref<PopupBody> _body;
};

// At the default width this is 868 - 68 = 800. It reads the requested width, not the laid-out one.
float PopupBody::InnerWidth() const { return RequestedSize().x - kBodyPadding.Total().x; }

PopupBody& Popup(Node& root, PopupOptions options) {
  Node& dimmer = Dimmer(root);
  if (options.unscaled) {
    // A tween on the game's clock would not move while that clock stands still, so the fade is
    // started anew on the real one.
    dimmer.KillTweens();
    dimmer.Animate(dimmer).FadeTo(1, kOpenSeconds).SetUnscaled();
  }
  return root.Add<PopupWindow>(std::move(options), dimmer).Body();
}

Task<> PopOut(Node& root) {
  const std::vector<PopupWindow*> windows = root.FindAll<PopupWindow>();
  for (PopupWindow* window : windows)
    window->Leave();
  if (windows.empty()) root.Animate(root).FadeTo(0, kCloseSeconds);
  // A last tap must reach neither the leaving screen nor the one below.
  Node& shield = Fill(root, "Shield");
  shield.SetTouchable(true);
  // The shield lasts 0.36 s and the wait below 0.18 s, which leaves the caller as long again to
  // take the screen away.
  shield.DestroyAfter(2 * kCloseSeconds);
  root.Audio().PlayOneShot("kit/popup_close");
  co_await WaitSeconds(kCloseSeconds);
}

}  // namespace mm::kit
