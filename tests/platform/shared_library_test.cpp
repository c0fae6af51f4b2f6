/*
 * Loads libraries by name and checks two ways to their functions: a SharedLibrary asked for one at
 * a time, and a LibraryFunctions table whose members are found by a single Open. A failure comes
 * back as null or false, with a text that starts with the given description.
 */
#include "platform/shared_library.h"

#include <gtest/gtest.h>

#include <cstring>

namespace mm {
namespace {

TEST(SharedLibrary, AMissingLibraryIsNamedByItsDescription) {
  std::string error;
  EXPECT_EQ(SharedLibrary::Open("libno_such_library.so.1", "The test library", error), nullptr);
  EXPECT_TRUE(error.starts_with("The test library cannot be opened: ")) << error;
}

TEST(SharedLibrary, FindsWhatTheLibraryHasAndNamesWhatItLacks) {
  std::string error;
  const auto library = SharedLibrary::Open("libc.so.6", "The C library", error);
  ASSERT_NE(library, nullptr) << error;

  decltype(&std::strlen) length = nullptr;
  ASSERT_TRUE(library->Find("strlen", length, error));
  EXPECT_EQ(length("four"), 4u);

  // Starts at a real function, so the null below shows that a failed Find clears the pointer.
  decltype(&std::strlen) missing = &std::strlen;
  EXPECT_FALSE(library->Find("no_such_function", missing, error));
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(error, "The C library lacks no_such_function");
}

struct CLibrary : LibraryFunctions {
  MM_LIBRARY_FUNCTION(length, strlen);
  MM_LIBRARY_FUNCTION(compare, strcmp);
};

struct LackingLibrary : LibraryFunctions {
  MM_LIBRARY_FUNCTION(length, strlen);
  // Borrows the type of strlen, as no_such_function has no declaration to take one from.
  LibraryFunction<decltype(&std::strlen)> missing{*this, "no_such_function"};
};

TEST(LibraryFunctions, OpeningATableFindsEveryMemberByTheNameItGives) {
  CLibrary c;
  std::string error;
  ASSERT_TRUE(c.Open("libc.so.6", "The C library", error)) << error;
  EXPECT_EQ(c.length("four"), 4u);
  EXPECT_LT(c.compare("a", "b"), 0);

  LackingLibrary lacking;
  // One missing function is enough to fail the whole table, though length is there.
  EXPECT_FALSE(lacking.Open("libc.so.6", "The C library", error));
  EXPECT_EQ(error, "The C library lacks no_such_function");

  CLibrary unopened;
  EXPECT_FALSE(unopened.Open("libno_such_library.so.1", "The test library", error));
  EXPECT_EQ(static_cast<decltype(&std::strlen)>(unopened.length), nullptr);
}

}  // namespace
}  // namespace mm
