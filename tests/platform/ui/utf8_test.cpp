/*
 * Checks that UTF-8 helpers count, cut and erase by code point rather than by byte, and that
 * sanitizing drops control characters and malformed sequences.
 */
#include "platform/ui/utf8.h"

#include <gtest/gtest.h>

namespace ng::test {
namespace {

TEST(Utf8Test, CountsCutsAndErasesWholeCodePoints) {
  struct Case {
    std::string text;
    size_t length;
    std::string firstTwo, withoutLast;
  };
  const Case cases[] = {
      {"", 0, "", ""},
      {"ab", 2, "ab", "a"},
      {"名字", 2, "名字", "名"},
      {"a名😀", 3, "a名", "a名"},
      {"\xe5\x90", 2, "\xe5\x90", "\xe5"},  // a cut-off sequence counts byte by byte
      {"a\x80", 2, "a\x80", "a"},          // a stray continuation byte
  };
  // "a名😀" is eight bytes but three code points, so a prefix of two keeps four bytes and erasing
  // the last removes four. PopBack returns false only for the empty text.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(utf8::Length(c.text), c.length);
    EXPECT_EQ(utf8::Prefix(c.text, 2), c.firstTwo);
    std::string s = c.text;
    EXPECT_EQ(utf8::PopBack(s), !c.text.empty());
    EXPECT_EQ(s, c.withoutLast);
  }
}

TEST(Utf8Test, SanitizeKeepsValidTextOnly) {
  EXPECT_EQ(utf8::Sanitize("李\t雷\r\n"), "李雷");
  EXPECT_EQ(utf8::Sanitize("\xc0\xaf" "ok"), "ok");      // overlong
  EXPECT_EQ(utf8::Sanitize("\xed\xa0\x80" "ok"), "ok");  // surrogate
  EXPECT_EQ(utf8::Sanitize("ok\xe4\xb8"), "ok");         // cut off
  EXPECT_EQ(utf8::Sanitize("😀 é"), "😀 é");
}

}  // namespace
}  // namespace ng::test
