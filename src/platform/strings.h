#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mm {

// Keeps empty pieces: "a,,b" has three and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// The pieces between runs of white space.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
// Breaks the text into lines of at most `lineLength` characters, between words where it can; a
// longer word, such as a folder's path, is cut.
std::string WrapWords(std::string_view text, int lineLength);
std::string Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);

// These change and compare ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The whole text must be the number, apart from white space around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);
// "True" or "False", as stored flags and the backend spell them.
std::string BoolText(bool value);
// 1234567 gives "1,234,567".
std::string WithThousands(int64_t number);

// Counted in code points, so that no character is cut in half.
int Utf8Length(std::string_view text);
std::string Utf8Prefix(std::string_view text, int length);

}  // namespace mm
