/*
 * `SetData` writes the raw text first; `Split` then reads it back and regroups it if it parses as
 * a number.
 */
#include "home/balances/comma_splitter.h"

#include "engine/text/text.h"
#include "platform/strings.h"

namespace mm {

void CommaSplitter::Split(Text& textToSplit) {
  if (const auto number = ParseInt(textToSplit.GetText())) {
    textToSplit.SetText(WithThousands(*number));
  }
}

void CommaSplitter::SetData(Text& textToSplit, std::string text) {
  textToSplit.SetText(std::move(text));
  Split(textToSplit);
}

}  // namespace mm
