/*
 * Shows one chat message at a time: a bubble, a speaker on the left or right, and text that types
 * itself out. Build prepares both speakers hidden and without pictures; SetMessageData then turns
 * the bubble, brings in one side, sends out the other and starts the text. Both sides move for the
 * same time, so one leaves as the other arrives. _finishedTyping follows the type writer's event.
 */
#include "meta/parties/chat/chat_box.h"

#include "engine/core/enum_names.h"
#include "home/audio/generic_sfx_manager.h"
#include "kit/kit.h"
#include "meta/parties/chat/ui_text_type_writer.h"
#include "platform/strings.h"

namespace mm {
namespace {

// By PARTY_CHARACTERS.
constexpr EnumNames<PARTY_CHARACTERS, 4> kNames{{"Noah", "Lucas", "Diane", "Jordan"}};
constexpr float kSwapSeconds = 0.15f;
constexpr Color kListening{0.5f, 0.5f, 0.5f, 1};

}  // namespace

PARTY_CHARACTERS ChatBox::GetCharacterTypeByName(const std::string& name) {
  return kNames.Parse(name).value_or(PARTY_CHARACTERS::NOAH);
}

void ChatBox::Build() {
  for (auto [speaker, side] : {std::pair(&_left, -1.f), std::pair(&_right, 1.f)}) {
    speaker->figure = kit::Group(*this, {.at = {side * 220, 120}, .scale = 0});
    kit::Glow(*speaker->figure, kit::Gold.top.WithAlpha(0.55f), {.at = {0, 340}, .width = 900});
    speaker->picture =
        kit::Picture(*speaker->figure, {}, {.width = 660, .height = 660, .pivot = Anchor::Bottom});
    // The right side is mirrored by a scale of -1, so both sides can use the same character
    // pictures.
    speaker->picture->SetScale({-side, 1});
  }
  _bubble = kit::Picture(*this, "chat/bubble_left");
  _left.plate = kit::Picture(*this, {}, {.at = {-140, 150}, .active = false});
  _right.plate = kit::Picture(*this, {}, {.at = {140, 150}, .active = false});

  TextStyle style = kit::BodyText();
  style.wrap = false;
  _typeWriter =
      Placed(Add<UITextTypeWriter>("", style), {.at = {8, -22}, .width = 950, .height = 240});
  _typeWriter->OnFinishedTypingUpdated.Subscribe(
      *this, [this](bool finished) { _finishedTyping = finished; });
  _sfx = Make<ChatSfxManager>();
}

void ChatBox::SetMessageData(const std::string& text, ChatSide side, const std::string& character) {
  const bool isLeft = side == ChatSide::Left;
  _bubble->SetSprite(isLeft ? "chat/bubble_left" : "chat/bubble_right");
  ShowCharacter(isLeft ? _left : _right, GetCharacterTypeByName(character));
  HideCharacter(isLeft ? _right : _left);
  _typeWriter->SetChatText(text);
}

void ChatBox::CompleteMessage() { _typeWriter->CompleteMessage(); }

// Tweens are stopped first, or an unfinished exit would go on shrinking the figure as it comes in.
// A figure at full size drops to 0.92 and grows back to 1, while a hidden one starts from 0. The
// lower-case name picks both pictures, such as "characters/noah" and "chat/plate_noah".
void ChatBox::ShowCharacter(const Speaker& speaker, PARTY_CHARACTERS character) {
  const std::string name = ToLower(kNames.Name(character));
  speaker.picture->SetSprite("characters/" + name);
  speaker.plate->SetSprite("chat/plate_" + name);
  speaker.plate->SetActive(true);
  speaker.figure->KillTweens();
  speaker.figure->SetTint(kWhite);
  // Whoever speaks again gives a little hop.
  speaker.figure->SetScale(std::min(speaker.figure->Scale().x, 0.92f));
  Animate(*speaker.figure).FadeTo(1, kSwapSeconds);
  Animate(*speaker.figure).ScaleTo(1, kSwapSeconds).SetEase(Ease::OutBack);
  _sfx->PlayPopCharacter();
}

// The plate goes at once, while the figure darkens, fades and shrinks. At the first message the
// silent side is already at scale 0, so nothing is seen of it.
void ChatBox::HideCharacter(const Speaker& speaker) {
  speaker.plate->SetActive(false);
  speaker.figure->KillTweens();
  speaker.figure->SetTint(kListening);
  Animate(*speaker.figure).FadeTo(0, kSwapSeconds);
  Animate(*speaker.figure).ScaleTo(0, kSwapSeconds);
}

}  // namespace mm
