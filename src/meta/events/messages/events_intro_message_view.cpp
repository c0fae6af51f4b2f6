/*
 * Makes a tappable speech bubble that runs its action and then destroys itself; SetData writes
 * into the bubble that Build makes, so it has to come after Build.
 */
#include "meta/events/messages/events_intro_message_view.h"

namespace mm {

EventsIntroMessageView::EventsIntroMessageView(kit::SpeechBubble::Tail tail, float width)
    : _tail(tail), _width(width) {}

void EventsIntroMessageView::Build() {
  _introMessageText = Face().Add<kit::SpeechBubble>(std::string(), _tail, _width);
}

void EventsIntroMessageView::OnClicked() {
  kit::Pressable::OnClicked();
  OnClick();
}

Vec2 EventsIntroMessageView::ResolveSize(Vec2 requested) const {
  // Until Build has made the bubble, the given width stands in.
  return _introMessageText ? _introMessageText->Size() : Vec2(_width, requested.y);
}

void EventsIntroMessageView::SetData(std::string introMessage, std::function<void()> callback) {
  _callback = std::move(callback);
  _introMessageText->Words().SetText(std::move(introMessage));
}

void EventsIntroMessageView::OnClick() {
  // Emptied before the call, so a second click during the action finds nothing to run.
  if (const std::function<void()> callback = std::exchange(_callback, nullptr)) callback();
  Destroy();
}

}  // namespace mm
