#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace mm {

class ParticleEmitter;
class Text;

// The games' sparkling caption, as wide as the node (900 unless placed otherwise).
class GameLabelText : public Node {
 public:
  enum class Colors { Pink, Blue, Orange, Yellow, Purple, White };

  struct ColorData {
    Color color1;  // The top.
    Color color2;
  };

  explicit GameLabelText(Colors color = Colors::Yellow, float size = 70);

  const std::string& Label() const;
  void SetLabel(std::string text);
  // An index into `colorsList`; below 0 the preset applies.
  void ChangeSelectedColorIndex(int index);
  ColorData GetTopGradientColor() const;

  std::vector<ColorData> colorsList;

 private:
  void Build() override;
  void AdjustColors();

  Colors selectedColor;
  float fontSize;
  int selectedColorIndex = -1;
  Ref<Text> _text;
  Ref<ParticleEmitter> _sparkles;
};

// A caption that fades in, rises and fades out, and then hides itself.
class GameLabelAnimation : public Node {
 public:
  GameLabelText& Caption() const { return *gameLabelText; }
  void AnimateGameLabel();

 private:
  void Build() override;

  Ref<GameLabelText> gameLabelText;
};

}  // namespace mm
