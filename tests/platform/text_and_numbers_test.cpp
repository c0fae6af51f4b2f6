/*
 * Checks the text, digest and random helpers on small fixed inputs, mostly at their edges.
 */
#include <gtest/gtest.h>
#include <set>
#include "platform/digest.h"
#include "platform/random.h"
#include "platform/strings.h"

namespace mm {
namespace {

TEST(Strings, SplitsAndFormats) {
  // Split keeps empty parts, even the one after the last comma, while SplitWords takes a run of
  // blanks as one gap.
  EXPECT_EQ(Split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(SplitWords(" a \t b\n"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(ReplaceAll("aXa", "a", "aa"), "aaXaa");
  EXPECT_EQ(WithThousands(-123456), "-123,456");
  // Counts characters and not bytes: the two that are kept take 2 and 4 bytes.
  EXPECT_EQ(Utf8Prefix("é🎂x", 2), "é🎂");
  EXPECT_EQ(Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Strings, WrapsWordsIntoShortLines) {
  const struct {
    const char *text, *wrapped;
  } cases[] = {
      {"", ""},
      {"one two three", "one two\nthree"},
      {"  spaced\tout  ", "spaced\nout"},
      {"/a/very/long/path: busy", "/a/very/\nlong/pat\nh: busy"},
  };
  // At a width of 8, "/a/very/" fills a line, "long/path:" is cut after 8 characters, and its rest
  // shares a line with the next word.
  for (const auto& each : cases)
    EXPECT_EQ(WrapWords(each.text, 8), each.wrapped) << each.text;
}

TEST(Strings, ParsesWholeNumbersOnly) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  for (const char* text : {"", "12x", "1.5", "+-1", "99999999999"}) {
    EXPECT_FALSE(ParseInt(text)) << text;
  }
  EXPECT_FALSE(ParseDouble("nan"));
}

TEST(Random, RangesExcludeTheUpperBound) {
  Random random(1);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    seen.insert(random.Range(-1, 2));
  }
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  // An empty or reversed range gives its lower bound.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(Random, DependsOnTheSeedAlone) {
  EXPECT_EQ(Random(7).Uuid(), Random(7).Uuid());
  EXPECT_NE(Random(7).Uuid(), Random(8).Uuid());
  EXPECT_NE(Random().Uuid(), Random().Uuid());
}

}  // namespace
}  // namespace mm
