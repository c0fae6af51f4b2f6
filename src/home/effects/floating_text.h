#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace mm {

class Image;
class Text;

// A short text that pops up, rises, fades and removes itself. A message (not a number) sits on a
// dark plate, so that it stays readable over the rows and buttons under it.
class FloatingText : public Node {
 public:
  void FloatText(const std::string& textToSet, float floatingTime, bool isNumeric);
  void SetText(const std::string& text, bool isNumeric);
  // Removes a text that is floating.
  void Dismiss();
  Text& TextToFloat() const { return *_textToFloat; }

  Event<> Finished;

 private:
  void Build() override;
  Task<> Float(float floatingTime);

  void FitPlate(bool isNumeric);

  Ref<Image> _plate;
  Ref<Text> _textToFloat;
  bool _isFloating = false;
};

}  // namespace mm
