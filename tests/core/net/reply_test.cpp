/*
 * Checks how Reply reads JSON: scalars as text, null like a missing key, numbers when they fit the
 * type, and nested lists and maps. Text, List, Map and RequireInt throw MissingObject where there
 * is no fitting value, while TextOr, ListOrEmpty and Int fall back.
 */
#include "core/net/reply.h"

#include <gmock/gmock.h>

#include "engine/base/errors.h"

namespace quorvel {
namespace {

TEST(Reply, ReadsEveryScalarAsText) {
  // Each value is pasted behind "k":, so the case with a comma gives {"k":1,"k":2}, where the last
  // one wins. A byte that is not valid UTF-8 becomes U+FFFD.
  const std::pair<std::string, std::string> kCases[] = {
      {"1", "1"},        {"16666.0", "16666"}, {"0.5", "0.5"},
      {"1e20", "1E+20"}, {"true", "True"},     {"false", "False"},
      {"\"\"", ""},      {"1,\"k\":2", "2"},   {"\"a\xff\"", "a\uFFFD"},
  };
  for (const auto& [json, text] : kCases) {
    EXPECT_EQ(Reply::Parse("{\"k\":" + json + "}").Text("k"), text);
  }
}

TEST(Reply, TreatsNullAsAbsent) {
  const Reply reply = Reply::Parse(R"({"none":null,"text":"x"})");
  for (const char* key : {"none", "absent"}) {
    EXPECT_THROW(reply.Text(key), MissingObject);
    EXPECT_THROW(reply.List(key), MissingObject);
    EXPECT_FALSE(reply.Has(key));
    EXPECT_EQ(reply.TextOr(key, "-"), "-");
    EXPECT_EQ(reply[key]["deeper"].TextOr("still"), "");
  }
  EXPECT_THROW(reply.Map("text"), MissingObject);
  EXPECT_TRUE(reply.ListOrEmpty("text").empty());
  EXPECT_FALSE(reply.Succeeded() || reply.Failed());
}

TEST(Reply, ReadsNumbersOnlyWhenTheyFit) {
  const Reply reply = Reply::Parse(R"({"text":"12","half":0.5,"time":1700000000000,"flag":true})");
  EXPECT_EQ(reply.RequireInt("text"), 12);
  EXPECT_EQ(reply.Number("half"), 0.5);
  EXPECT_EQ(reply.Int64("time"), 1'700'000'000'000);
  // A fraction, a number above the 32-bit limit of 2 147 483 647, a boolean and a missing key:
  // none is an int.
  for (const char* key : {"half", "time", "flag", "absent"}) {
    EXPECT_EQ(reply.Int(key), std::nullopt) << key;
    EXPECT_THROW(reply.RequireInt(key), MissingObject);
  }
}

TEST(Reply, NestsListsAndMaps) {
  const std::string json = R"({"cards":[101,"202"],"rows":[{"id":7,"on":true},null]})";
  const Reply reply = Reply::Parse(json);
  EXPECT_THAT(reply.Texts("cards"), testing::ElementsAre("101", "202"));
  EXPECT_EQ(reply.List("rows").at(0).Text("id"), "7");
  EXPECT_TRUE(reply.List("rows").at(0)["on"].IsBoolean());
  EXPECT_EQ(reply.ToJson(), json);
  // The brackets stand inside a string, after an escaped quote, so they must not count as nesting.
  EXPECT_TRUE(Reply::TryParse("\"\\\"" + std::string(500, '[') + "\""));
}

}  // namespace
}  // namespace quorvel
