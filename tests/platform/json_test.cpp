/*
 * Tests JSON from both sides: text parsed into Json values, and records written and read through
 * the Fields function that each supplies. That one function serves both directions, so the names
 * written are the names looked for. ToJson gives a record's text and WriteJson a document to dump,
 * and the tests hold the two to the same bytes. The last tests do likewise for JSON carried as a
 * string inside other JSON, which is kept escaped ahead for several depths.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <set>

namespace mm {
namespace {

// As a map's key, Spades is written as its number, "1", so the order here is part of the expected
// text.
enum class Suit { Hearts, Spades };

// Several defaults differ from zero or empty, so a test can tell a member that was left alone from
// one that was read as nothing.
struct Hand {
  int size = 5;
  float luck = 0.1f;
  bool open = false;
  std::string owner = "nobody";
  std::optional<int> bid;
  std::map<Suit, std::vector<int>> cards;
  std::shared_ptr<Hand> partner;
  DateTime dealt;

  // The order of these calls is the order of the written text, and the name given here is the one
  // that counts: owner goes out as "owner_name".
  void Fields(JsonFields& f) {
    f("size", size);
    f("luck", luck);
    f("open", open);
    f("owner_name", owner);
    f("bid", bid);
    f("cards", cards);
    f("partner", partner);
    f("dealt", dealt);
  }
};

TEST(Json, WritesMembersInOrderAndReadsThemBack) {
  Hand hand;
  hand.cards[Suit::Spades] = {2, 3};
  // Members without a value are written as null, not left out.
  EXPECT_EQ(ToJson(hand), R"({"size":5,"luck":0.1,"open":false,"owner_name":"nobody","bid":null,)"
                          R"("cards":{"1":[2,3]},"partner":null,"dealt":"0001-01-01T00:00:00"})");
  // The copy is made before the pointer is set, so the hand gets a partner without one and does
  // not hold itself.
  hand.partner = std::make_shared<Hand>(hand);
  hand.bid = 0;
  hand.dealt = DateTime(2025, 3, 9, 14, 5).AddMilliseconds(20);
  EXPECT_EQ(ToJson(FromJson<Hand>(ToJson(hand)).value()), ToJson(hand));
}

TEST(Json, ReadsLeniently) {
  // The null leaves the default of 5, "True" counts in spite of its capital, 7 turns into text and
  // "12" into a number, and the unknown member is passed over.
  const Hand hand =
      FromJson<Hand>(R"({"size":null,"open":"True","owner_name":7,"bid":"12","extra":[]})").value();
  EXPECT_EQ(hand.size, 5);
  EXPECT_TRUE(hand.open);
  EXPECT_EQ(hand.owner, "7");
  EXPECT_EQ(hand.bid, 12);
}

// A record's members are looked for where the fields that wrote them put them first, and found
// in any other order, or written twice, as the document holds them.
TEST(Json, ReadsMembersInAnyOrder) {
  Hand hand;
  hand.size = 3;
  hand.open = true;
  hand.owner = "Ada";
  hand.bid = 4;
  // The last text gives size and owner_name twice, and the later values, 3 and Ada, have to win
  // over 1 and Bo. Members that a text leaves out have their defaults in the expected hand as
  // well.
  for (const std::string& text :
       {ToJson(hand), std::string(R"({"bid":4,"owner_name":"Ada","open":true,"size":3})"),
        std::string(R"({"open":true,"x":0,"size":3,"bid":4,"luck":0.1,"owner_name":"Ada"})"),
        std::string(
            R"({"size":1,"owner_name":"Bo","size":3,"open":true,"bid":4,"owner_name":"Ada"})")}) {
    const std::optional<Hand> read = FromJson<Hand>(text);
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(ToJson(*read), ToJson(hand)) << text;
  }
}

TEST(Json, RefusesWhatDoesNotFit) {
  // Broken text comes first, beside sound JSON that is no object; then members that do not fit.
  // 3000000000 is too large for an int and 1e300 for a float, "x" is no number for a Suit, and a
  // bad date inside the partner refuses the whole hand.
  for (const char* text :
       {"", "null", "[]", "{", "{} x", R"({"size":"five"})", R"({"size":3000000000})",
        R"({"luck":1e300})", R"({"owner_name":{}})", R"({"cards":{"x":[]}})",
        R"({"cards":{"0":7}})", R"({"partner":{"dealt":"soon"}})"}) {
    std::string error;
    EXPECT_FALSE(FromJson<Hand>(text, &error)) << text;
    EXPECT_NE(error, "") << text;
  }
}

TEST(Json, ReadingIntoARecordKeepsTheOtherMembers) {
  Hand hand;
  hand.owner = "Ada";
  // Reading starts from the record as it stands, so the owner stays Ada and does not fall back to
  // the default.
  ASSERT_TRUE(ReadJsonInto(R"({"size":2})", hand));
  EXPECT_EQ(hand.size, 2);
  EXPECT_EQ(hand.owner, "Ada");
}

TEST(Json, SurvivesHostileText) {
  // The brackets balance, so it is the depth that is refused; such nesting could exhaust the stack
  // of a parser that calls itself.
  EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')));
  // A byte that is not UTF-8 is refused in parsing but replaced in writing, so what is written
  // stays readable.
  EXPECT_FALSE(Json::Parse("\"\xff\""));
  EXPECT_EQ(Json("a\xff").Dump(), "\"a\uFFFD\"");
}

TEST(Json, CompactTextIsTheStandardOne) {
  // Each text stands beside the one form it has to be written back in. 2.0 keeps its fraction and
  // -0.0 its sign, while 18446744073709551615, too large for a signed 64 bit number, comes back as
  // a rounded double. Of the control characters, 0x7f is written as it is.
  const std::pair<const char*, const char*> kCases[] = {
      {R"( { "a" : [ 1 , -2 , 9223372036854775807 ] , "b" : { } , "c" : [ ] } )",
       R"({"a":[1,-2,9223372036854775807],"b":{},"c":[]})"},
      {R"([0.1, 2.0, -0.0, 1e300, 1.5e-7, 18446744073709551615])",
       R"([0.1,2.0,-0.0,1e+300,1.5e-07,1.8446744073709552e+19])"},
      {R"(["q\"uote", "back\\slash", "tab\t", "\u0001\u007f", "é 中"])",
       "[\"q\\\"uote\",\"back\\\\slash\",\"tab\\t\",\"\\u0001\x7f\",\"é 中\"]"},
      {R"(["\b\f\n\r\u0000\u001f/ \"x\"", "\"é\n"])",
       "[\"\\b\\f\\n\\r\\u0000\\u001f/ \\\"x\\\"\",\"\\\"é\\n\"]"},
      {R"({"nested":[{"x":null,"y":true,"z":false}],"":"empty name"})",
       R"({"nested":[{"x":null,"y":true,"z":false}],"":"empty name"})"},
  };
  for (const auto& [text, compact] : kCases) {
    const std::optional<Json> json = Json::Parse(text);
    ASSERT_TRUE(json) << text;
    EXPECT_EQ(json->Dump(), compact) << text;
  }
  // Widened to a double, this float would show further digits after 0.1; it has to be written as
  // briefly as a float allows.
  EXPECT_EQ(Json(0.1f).Dump(), "0.1");
  // JSON has no way to write a NaN as a number.
  EXPECT_EQ(Json(std::nan("")).Dump(), "null");
  EXPECT_EQ(Json::Object().Set("a\xff", "b").Dump(), "{\"a\uFFFD\":\"b\"}");
}

// Every kind of member, with the values whose text is easy to get wrong.
struct Table {
  struct Empty {
    void Fields(JsonFields&) {}
  };

  bool flag = true;
  // The smallest 64 bit value is reached by subtraction, because 9223372036854775808 without its
  // sign does not fit the type.
  int64_t big = -9223372036854775807 - 1;
  std::vector<double> reals = {0.1, -0.0, 1e300, 1.5e-7, 2.0, std::nan("")};
  std::vector<float> floats = {0.1f, 3.4e38f};
  std::vector<std::string> texts = {"", "q\"t\\\b\f\n\r\t\x01\x7f/", "é 中", "a\xff"};
  std::vector<DateTime> dates = {DateTime(), DateTime(2025, 3, 9, 14, 5).AddMilliseconds(20)};
  Json raw = Json::Parse(R"({"x":[1,{"y":null}],"z":"w"})").value();
  Suit suit = Suit::Spades;
  std::optional<std::string> none;
  // This pointer makes Table impossible to copy, so the lists of tables below are made by their
  // size alone.
  std::unique_ptr<Hand> hand = std::make_unique<Hand>();
  std::deque<Empty> empties = {Empty(), Empty()};
  std::set<int> numbers = {3, -1};
  // The quote in the second name has to be escaped just as it would be in a value.
  std::map<std::string, std::vector<int>> named = {{"", {}}, {"b\"", {1}}, {"a", {2, 3}}};
  std::map<int, bool> keyed = {{-4, true}, {7, false}};
  std::vector<Hand> hands = std::vector<Hand>(2);
  std::vector<int> nothing;

  void Fields(JsonFields& f) {
    f("flag", flag);
    f("big", big);
    f("reals", reals);
    f("floats", floats);
    f("texts", texts);
    f("dates", dates);
    f("raw", raw);
    f("suit", suit);
    f("none", none);
    f("hand", hand);
    f("empties", empties);
    f("numbers", numbers);
    f("named", named);
    f("keyed", keyed);
    f("hands", hands);
    f("nothing", nothing);
  }
};

TEST(Json, RecordsGoStraightToTheDocumentsText) {
  Table table;
  // Fills members that are empty by default, so that a nested partner, a map's entry and a set bid
  // are compared as well.
  table.hand->partner = std::make_shared<Hand>();
  table.hand->cards[Suit::Hearts] = {1};
  table.hands[1].bid = 4;
  EXPECT_EQ(ToJson(table), WriteJson(table).Dump());
  EXPECT_EQ(ToJson(Table::Empty()), "{}");
  EXPECT_EQ(ToJson(std::vector<Table>(2)), WriteJson(std::vector<Table>(2)).Dump());
  EXPECT_EQ(ToJson(std::optional<Table>()), "null");
}

TEST(Json, AdHocDocuments) {
  // Setting "b" again replaces its value but keeps its place ahead of "a".
  Json json = Json::Object().Set("b", 1).Set("a", Json::Array().Push("x")).Set("b", 2);
  EXPECT_EQ(json.Dump(), R"({"b":2,"a":["x"]})");
  // A lookup that finds nothing gives a value that can be looked into further, so the chain needs
  // no checks and ends in the -1 passed as the fallback.
  EXPECT_EQ(json["missing"][3]["deeper"].AsInt(-1), -1);
  // The value is assigned from a part of itself, which must not be lost when the old content goes.
  json = json["a"];
  EXPECT_EQ(json, Json::Parse(R"(["x"])"));
}

// Commas, brackets and escaped quotes inside an item's strings or nested values do not end it.
TEST(Json, AListsTextIsCutIntoItsItemsTexts) {
  // Dumping first gives the compact form, which is what ListText has to put together again byte
  // for byte.
  const std::string list =
      Json::Parse(R"([{"a":"x,]}","b":[1,{"c":2}]},"q\"uote,\\",[],7,"\\\",]"])")->Dump();
  const auto items = Json::ListItemTexts(list);
  ASSERT_TRUE(items);
  EXPECT_EQ(*items, (std::vector<std::string>{R"({"a":"x,]}","b":[1,{"c":2}]})", R"("q\"uote,\\")",
                                              "[]", "7", R"("\\\",]")"}));
  EXPECT_EQ(Json::ListText(*items), list);
  // A list without items is still a list, unlike the texts below, which give no value at all.
  EXPECT_EQ(Json::ListItemTexts("[]"), std::vector<std::string>());
  // In R"(["open\"])" the second quote is escaped, so the string never ends and the bracket
  // belongs to it.
  for (const char* notAList : {"", "{}", "[1", "[1]]", R"(["open])", R"(["open\"])", "7"}) {
    EXPECT_FALSE(Json::ListItemTexts(notAList)) << notAList;
  }
}

// Gives the text as it stands inside a JSON string, without the outer quotes. Repeating it goes
// one depth further each time: a lone quote becomes \" and then \\\".
std::string EscapedOnce(const std::string& text) {
  const std::string quoted = ToJson(text);
  return quoted.substr(1, quoted.size() - 2);
}

// A string escaped ahead for each depth, built of pieces, writes the bytes that the whole string
// would, at every depth, and reads back as the string.
TEST(Json, ANestedTextWritesTheStringsOwnBytes) {
  const std::string kPieces[] = {"{\"q\":\"a \\\"b\\\"\"}", "\b\f\n\r\t\x01\x1f/", "é 中",
                                 "broken \xff", ""};
  struct Event {
    std::optional<std::string> plain;
    std::optional<NestedJsonText> nested;
    void Fields(JsonFields& f) {
      f("plain", plain);
      f("nested", nested);
    }
  };
  std::string whole;
  NestedJsonText built;
  // Both grow side by side, one as ordinary JSON text and the other from pieces that are escaped
  // beforehand.
  for (const std::string& piece : kPieces) {
    whole += ToJson(piece) + ",";
    built.Append(NestedJsonText::StringOf(piece));
    built.Append(",");
  }
  EXPECT_EQ(built, whole);
  NestedJsonText read(whole);
  // Form 0 is the text itself and each later form is the one before it escaped once more, so the
  // loop starts at 1. The text given whole and the one built of pieces must agree in each.
  for (int times = 1; times < NestedJsonText::kForms; ++times) {
    EXPECT_EQ(built.Form(times), EscapedOnce(built.Form(times - 1))) << times;
    EXPECT_EQ(read.Form(times), built.Form(times)) << times;
  }

  Event event{.plain = whole, .nested = built};
  const std::string text = ToJson(event);
  EXPECT_EQ(text, WriteJson(event).Dump());
  // A request carries the record's text as a string in turn.
  const NestedJsonText carried = ToNestedJson(std::vector{event, Event{}, event});
  const std::string request = ToJson(carried.Text());
  EXPECT_EQ(carried.Form(1), request.substr(1, request.size() - 2));
  const Event plain{.plain = "no nested text"};
  EXPECT_EQ(ToNestedJson(plain).Form(1), EscapedOnce(ToJson(plain)));
  EXPECT_EQ(text, ToJson(Event{.plain = whole, .nested = NestedJsonText(whole)}));
  const std::optional<Event> back = FromJson<Event>(text);
  ASSERT_TRUE(back && back->nested);
  EXPECT_EQ(*back->nested, whole);
  EXPECT_EQ(ToJson(*back), text);
}

// Room made ahead for long nested texts keeps what is written, to the byte, and the text where it
// stands: a request's array of events, and an event's text written with the preferences nested.
TEST(Json, RoomForNestedTextsChangesNoByteAndCopiesNothing) {
  // Long enough that appending it to a string without room would need new memory, which the
  // addresses compared below would show.
  const std::string stored(20'000, 'x');
  const NestedJsonText first = NestedJsonText::StringOf("{\"prefs\":\"" + stored + "\"}");
  const NestedJsonText second = ToNestedJson(std::vector{first, first});

  NestedJsonText joined;
  NestedJsonText plain;
  const NestedJsonText* pieces[] = {&first, &second};
  // Asks for room for both pieces and 3 bytes more, the two brackets and the comma put around
  // them. The other text gets no room and serves as the measure.
  joined.ReserveFor(pieces, 3);
  // Noted before anything is appended, as a later change of address would mean that the text was
  // moved.
  const char* where[] = {joined.Form(0).data(), joined.Form(1).data()};
  for (NestedJsonText* text : {&joined, &plain}) {
    text->Append("[");
    text->Append(first);
    text->Append(",");
    text->Append(second);
    text->Append("]");
  }
  for (int times = 0; times < 2; ++times) {
    EXPECT_EQ(joined.Form(times), plain.Form(times)) << times;
    EXPECT_EQ(joined.Form(times).data(), where[times]) << times;
  }
  EXPECT_EQ(joined.Form(2), plain.Form(2));

  std::string out = "{\"event_info\":";
  // The string already holds the member's name, so the room has to come on top of that, and it
  // must also cover the id appended after the nested text.
  NestedJsonText::ReserveToWrite(first.Form(1).size(), out);
  const char* start = out.data();
  AppendJson(first, out);
  out += ",\"event_id\":\"0b5c7d1e-9f3a-4c2b-8d6e-1a2b3c4d5e6f\"}";
  EXPECT_EQ(out.data(), start);

  struct Event {
    std::string id;
    NestedJsonText info;
    void Fields(JsonFields& f) {
      f("info", info);
      f("id", id);
    }
  };
  // The id follows the long nested text and has quotes of its own, so ordinary strings must be
  // escaped for each depth too.
  const Event event{.id = "\"quoted\"", .info = second};
  const NestedJsonText written = ToNestedJson(std::vector{event, event});
  EXPECT_EQ(written.Text(), WriteJson(std::vector{event, event}).Dump());
  EXPECT_EQ(written.Form(1), EscapedOnce(written.Text()));
}

}  // namespace
}  // namespace mm
