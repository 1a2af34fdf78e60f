/*
 * Checks that JSON text survives parsing and dumping unchanged, and how bad input on either side
 * is handled.
 */
#include "platform/io/json.h"

#include <gtest/gtest.h>

namespace ng::test {
namespace {

TEST(JsonTest, KeepsMemberOrderAndDumpsCompact) {
  const std::string text = R"({"zeta":1,"alpha":[true,null],"名字":"星门","mid":0.5})";
  EXPECT_EQ(DumpJson(ParseJson(text)), text);
}

TEST(JsonTest, FloatsReadBackEqual) {
  Json json;
  json["rate"] = 0.1f;
  EXPECT_EQ(ParseJson(DumpJson(json))["rate"].get<float>(), 0.1f);
}

TEST(JsonTest, MalformedTextThrowsFormatErrorWithTheParserMessage) {
  // The last text is well formed, but 1e999 overflows a double; that error must arrive as a
  // FormatError too.
  for (const char* text : {"", "{", R"({"a":1,})", "TWFu", "[1e999]"}) {
    try {
      ParseJson(text);
      ADD_FAILURE() << "parsed: " << text;
    } catch (const FormatError& e) {
      EXPECT_NE(std::string(e.what()).find("[json.exception."), std::string::npos) << e.what();
    }
  }
}

TEST(JsonTest, DumpReplacesInvalidUtf8) {
  const Json json = {{"name", std::string("ok\xff")}};
  // The stray byte 0xff becomes U+FFFD, EF BF BD in UTF-8.
  EXPECT_EQ(DumpJson(json), "{\"name\":\"ok\xEF\xBF\xBD\"}");
}

}  // namespace
}  // namespace ng::test
