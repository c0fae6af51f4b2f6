/*
 * Draws a caption with a two-colour gradient and sparkles that match its top colour, and can float
 * it up the screen. The colours come from a preset or from the caller's list, and AdjustColors
 * applies them to text and sparkles together. GameLabelAnimation owns one such caption and moves
 * it within itself.
 */
#include "hosting/decor/game_label_text.h"

#include "kit/kit.h"

namespace mm {
namespace {

using Colors = GameLabelText::Colors;

constexpr float kLabelWidth = 900;
constexpr float kRise = 160;

GameLabelText::ColorData Preset(Colors color) {
  switch (color) {
    case Colors::Pink:
      return {Color::Hex(0xEC46C9), Color::Hex(0xFF3087)};
    case Colors::Blue:
      return {Color::Hex(0x3CEDFB), Color::Hex(0x24ACE7)};
    case Colors::Orange:
      return {Color::Hex(0xFFB207), Color::Hex(0xFF7E05)};
    case Colors::Yellow:
      return {Color::Hex(0xFEDE03), Color::Hex(0xFDBA02)};
    case Colors::White:
      return {kWhite, kWhite};
    case Colors::Purple:
      break;
  }
  // Purple, and also any value outside the enum.
  return {Color::Hex(0xF368FD), Color::Hex(0xC749ED)};
}

}  // namespace

GameLabelText::GameLabelText(Colors color, float size) : selectedColor(color), fontSize(size) {}

void GameLabelText::Build() {
  SetSize({kLabelWidth, fontSize * 2.6f});
  _sparkles = kit::Sparkles(*this, {.width = kLabelWidth * 0.8f, .height = fontSize * 2});
  _text = kit::Label(*this, "");
  _text->Stretch();
  AdjustColors();
}

const std::string& GameLabelText::Label() const { return _text->GetText(); }

void GameLabelText::SetLabel(std::string text) { _text->SetRichText(std::move(text)); }

void GameLabelText::ChangeSelectedColorIndex(int index) {
  // The colours are applied again just when the index changes, so fill colorsList before selecting
  // an entry: a later edit of the selected entry does not show by itself.
  if (std::exchange(selectedColorIndex, index) != index) AdjustColors();
}

GameLabelText::ColorData GameLabelText::GetTopGradientColor() const {
  if (selectedColorIndex < 0) return Preset(selectedColor);
  if (selectedColorIndex < std::ssize(colorsList)) return colorsList[selectedColorIndex];
  // An index past the end of the list, or one used while the list is empty, ends here instead of
  // reading outside it.
  return Preset(Colors::Purple);
}

void GameLabelText::AdjustColors() {
  const auto [top, bottom] = GetTopGradientColor();
  _text->SetStyle(kit::TitleText(fontSize).Colored(top, bottom).Wrapped());
  _sparkles->SetColors({top});
}

void GameLabelAnimation::Build() { gameLabelText = Add<GameLabelText>(); }

void GameLabelAnimation::AnimateGameLabel() {
  // The node hides itself after a run, so the caller must make it active again before the next.
  if (!IsActiveInHierarchy()) return;
  Node& label = *gameLabelText;
  label.SetAlpha(0);
  label.SetY(0);
  // The caption is opaque from 0.4 to 0.9 seconds and gone by 1.25. The node is hidden at 1.3, and
  // the alpha returns at 1.4, when the node no longer shows it.
  NewSequence()
      .Insert(0, Animate(label).MoveYTo(kRise, 1.3f).SetEase(Ease::InQuad))
      .Insert(0.1f, Animate(label).FadeTo(1, 0.3f).SetEase(Ease::Linear))
      .Insert(0.9f, Animate(label).FadeTo(0, 0.35f).SetEase(Ease::Linear))
      .InsertCallback(1.3f, [this] { SetActive(false); })
      .InsertCallback(1.4f, [this] { gameLabelText->SetAlpha(1); });
}

}  // namespace mm
