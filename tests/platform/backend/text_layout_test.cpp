#include "platform/backend/sdl/text_layout.h"

#include <gtest/gtest.h>

#include "platform/ui/utf8.h"

namespace ng::test {
namespace {

// Every code point 10 px wide, as a monospaced font would be.
int Monospace(std::string_view s) { return static_cast<int>(utf8::Length(s)) * 10; }

struct WrapCase {
  const char* text;
  int maxWidth;
  std::vector<std::string> lines;
};

const WrapCase kWrapCases[] = {
    {"hello world", 0, {"hello world"}},             // no wrapping
    {"hello world", 110, {"hello world"}},           // exactly fits
    {"hello world", 60, {"hello", "world"}},         // breaks at the space, which is dropped
    {"hello big world", 100, {"hello big", "world"}},
    {"a  b", 20, {"a", "b"}},                        // runs of spaces at a break go
    {"abcdefgh", 30, {"abc", "def", "gh"}},          // a word longer than the line breaks anywhere
    {"开始游戏吧", 30, {"开始游", "戏吧"}},          // Chinese breaks between characters
    {"击败 boss 获得奖励", 60, {"击败", "boss", "获得奖励"}},
    {"a\n\nb", 0, {"a", "", "b"}},                   // newlines always break, empty lines stay
    {"ab\ncdef", 30, {"ab", "cde", "f"}},
    {"", 30, {""}},
    {"武", 5, {"武"}},                               // a glyph wider than the rect keeps its own line
};

TEST(TextLayoutTest, WrapLinesBreaksAtSpacesOrBetweenCharacters) {
  for (const WrapCase& c : kWrapCases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" at " << c.maxWidth);
    EXPECT_EQ(WrapLines(c.text, c.maxWidth, Monospace), c.lines);
  }
}

TEST(TextLayoutTest, DecodeCodePointReadsOneSequence) {
  EXPECT_EQ(DecodeCodePoint("A"), U'A');
  EXPECT_EQ(DecodeCodePoint("é"), U'é');
  EXPECT_EQ(DecodeCodePoint("中"), U'中');
  EXPECT_EQ(DecodeCodePoint("\xF0\x9F\x98\x80"), U'\U0001F600');
  EXPECT_EQ(DecodeCodePoint("\xFF"), 0u);  // a stray byte, as utf8::Prefix cuts it
}

}  // namespace
}  // namespace ng::test
