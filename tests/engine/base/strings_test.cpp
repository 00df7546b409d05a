#include "engine/base/strings.h"

#include <gtest/gtest.h>

#include "engine/base/numbers.h"
#include "engine/base/resources.h"

namespace quorvel {
namespace {

TEST(Strings, CutsCountUtf16UnitsAndKeepCharactersWhole) {
  const std::string text = "a德😀州";
  EXPECT_EQ(TextLength(text), 5u);
  const char* const cuts[] = {"", "a", "a德", "a德", "a德😀", "a德😀州", "a德😀州"};
  for (size_t units = 0; units < std::size(cuts); ++units) {
    EXPECT_EQ(CutText(text, units), cuts[units]) << units;
  }
  EXPECT_EQ(CutText("a\xE5\xBE", 9), "a\uFFFD\uFFFD");
  EXPECT_EQ(Trim("\u3000 德 州\n"), "德 州");
}

TEST(Numbers, OnlyWholeTextsThatFitParse) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseInt64("-2147483649"), -2147483649LL);
  for (const char* bad : {"", "1.5", "1x", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  for (const char* bad : {"nan", "inf", "1e999", "1,5"}) EXPECT_FALSE(ParseDouble(bad)) << bad;
}

TEST(Numbers, PrintInTheirGeneralForm) {
  EXPECT_EQ(NumberText(16666.0), "16666");
  EXPECT_EQ(NumberText(0.1 + 0.2), "0.3");
  EXPECT_EQ(NumberText(1e15), "1E+15");
  EXPECT_EQ(NumberText(0.37f * 100), "37");
}

TEST(Resources, PathsCannotLeaveTheirFolder) {
  EXPECT_TRUE(FindResource("", "theme", "xml"));
  EXPECT_FALSE(FindResource("", "../assets/theme", "xml"));
  EXPECT_FALSE(FindResource("templates", (AssetsFolder() / "theme").string(), "xml"));
}

}  // namespace
}  // namespace quorvel
