#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace mm {

class Text;

// A short text that pops up, rises, fades and removes itself.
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

  Ref<Text> _textToFloat;
  bool _isFloating = false;
};

}  // namespace mm
