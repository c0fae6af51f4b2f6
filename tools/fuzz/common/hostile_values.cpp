/*
 * Replaces a JSON value with one likely to upset a loader, mostly of the same kind. InPlaceOf()
 * sends the value to a method for its kind, and those draw from fixed tables, from the value
 * itself or from its neighbours. The choices made here come from `_random`, which the constructor
 * seeds. The neighbours and the byte mutator are held by reference and must outlive the object.
 */
#include "tools/fuzz/common/hostile_values.h"

#include <algorithm>
#include <array>
#include <limits>

namespace mm::fuzz {
namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();
// Zero stands three times among the 13 entries and -1 twice, so that they come up more often.
constexpr std::array kIntegers = {0, 0, 0, -1, -1, 1, 2, -7, 99, 1000, 100'000, kMaxInt, kMinInt};
constexpr std::array kReals = {0.0, -1.0, 0.5, 1e-30, 1e5, -1e5, 1e12, 3e38, -3e38};
constexpr std::array kTexts = {"",      " ",  "-1", "{0}{9}{", "%s%n", "<b><color=#",
                               "../..", "\n", "🎂"};
constexpr std::array kDates = {"0001-01-01T00:00:00", "1970-01-01T00:00:00", "2027-03-03T10:00:00",
                               "2100-01-01T00:00:00", "9999-12-31T23:59:59"};

constexpr float kNullChance = 0.08f;
constexpr float kOtherKindChance = 0.02f;
constexpr int kMostCopies = 40;
constexpr char kDigits[] = "0123456789";

}  // namespace

Json HostileValues::InPlaceOf(const Json& value) {
  if (_random.Chance(kNullChance)) return {};
  // A null has no kind to keep, so once past the first draw it always goes this way; other values
  // do so in about 0.92 × 0.02, or 1.8%, of cases.
  if (value.IsNull() || _random.Chance(kOtherKindChance)) {
    return _random.Pick(std::array{Json::Array(), Json::Object(), Json(_random.Pick(kIntegers)),
                                   Json(_random.Pick(kDates))});
  }
  if (value.IsBool()) return !value.AsBool();
  if (value.IsInt()) return Integer(value.AsInt());
  if (value.IsNumber()) return Real();
  if (value.IsString()) return Text(value.AsString());
  return value.IsArray() ? List(value.Items()) : Record(value);
}

Json HostileValues::Integer(int value) {
  constexpr int kSmallIds = 16;
  // Widened first, because one more than the largest int would overflow.
  const int64_t nearby = int64_t{value} + _random.Pick(std::array{-1, 1});
  const Json extreme = _random.Pick(kIntegers);
  // `extreme` fills three of the six places, so half the draws take it.
  return _random.Pick(std::array{extreme, extreme, extreme, Json(nearby), Neighbour(&Json::IsInt),
                                 Json(_random.Range(0, kSmallIds))});
}

Json HostileValues::Real() { return _random.Pick(kReals); }

Json HostileValues::Text(std::string text) {
  if (DateTime::Parse(text)) return _random.Pick(kDates);
  // IndexIn() needs at least one byte to choose from, so an empty text must leave before the
  // switch.
  if (text.empty()) return _random.Pick(kTexts);
  switch (_random.Range(0, 7)) {
    case 0:
      return _random.Pick(kTexts);
    case 1:
      return Neighbour(&Json::IsString);
    case 2:
      return text.substr(0, IndexIn(text.size()));
    case 3:
      return _mutateBytes(std::move(text));
    case 4:
      return WithHostileNumber(std::move(text));
    case 5:
      return text + text;
    default: {
      // In a board's row this is one cell of another kind.
      const std::string donor = text + Neighbour(&Json::IsString).AsString();
      // The donor begins with the text itself, so it has a byte to give even when the neighbour is
      // empty.
      text[IndexIn(text.size())] = donor[IndexIn(donor.size())];
      return text;
    }
  }
}

// For the numbers of a picture, and those that travel as text.
std::string HostileValues::WithHostileNumber(std::string text) {
  // In "10,25" a search from 3 replaces "25", and one from 1 only the "0". When the number ends
  // the text, the second search gives npos and replace() cuts the count to what is left.
  const size_t start = text.find_first_of(kDigits, IndexIn(text.size()));
  if (start == std::string::npos) return text;
  const Json number = _random.Chance(0.5f) ? Json(_random.Pick(kIntegers)) : Real();
  return text.replace(start, text.find_first_not_of(kDigits, start) - start, number.Dump());
}

Json HostileValues::List(std::vector<Json> items) {
  if (items.empty()) return Json::Array().Push(InPlaceOf(Json()));
  const auto place = items.begin() + IndexIn(items.size());
  switch (_random.Range(0, 6)) {
    case 0:
      items.clear();
      break;
    case 1:
      items.erase(place);
      break;
    case 2:
      items.erase(place + 1, items.end());
      break;
    case 3:
      items.insert(place, _random.Pick(items));
      break;
    case 4:
      items.insert(place, _random.Range(1, kMostCopies), _random.Pick(items));
      break;
    default:
      _random.Shuffle(items);
  }
  return Json::From(items);
}

Json HostileValues::Record(Json record) {
  if (record.Size() > 0) record.Remove(_random.Pick(record.Members()).name);
  return record;
}

// Looks from a random place to the end without wrapping round, and gives null when no value of the
// kind follows.
Json HostileValues::Neighbour(bool (Json::*isOfKind)() const) {
  const auto found =
      std::find_if(_neighbours.begin() + IndexIn(_neighbours.size()), _neighbours.end(),
                   [&](const Json& value) { return (value.*isOfKind)(); });
  return found == _neighbours.end() ? Json() : *found;
}

}  // namespace mm::fuzz
