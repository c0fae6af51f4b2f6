#pragma once

#include <string>

namespace mm {

class Text;

// Digit groups for number texts: 999999 becomes 999,999. Other texts are left as they are.
namespace CommaSplitter {

void Split(Text& textToSplit);
void SetData(Text& textToSplit, std::string text);

}  // namespace CommaSplitter

}  // namespace mm
