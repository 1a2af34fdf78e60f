#include "platform/backend/sdl/text_layout.h"

#include "platform/ui/utf8.h"

namespace ng {
namespace {
// Appends the wrapped lines of one paragraph (no newlines in it).
void WrapParagraph(std::string_view p, int maxWidth, const MeasureText& measure, std::vector<std::string>& out) {
  while (maxWidth > 0 && !p.empty() && measure(p) > maxWidth) {
    // The longest prefix that fits, one code point at a time; remember the
    // last space so English words stay whole.
    size_t fit = 0, lastSpace = std::string_view::npos;
    for (size_t i = 0; i < p.size();) {
      const size_t next = i + utf8::Prefix(p.substr(i), 1).size();
      if (measure(p.substr(0, next)) > maxWidth) break;
      if (p[i] == ' ') lastSpace = i;
      fit = i = next;
    }
    if (fit == 0) fit = utf8::Prefix(p, 1).size();  // one glyph wider than the rect
    size_t cut = fit, resume = fit;
    if (fit < p.size() && p[fit] != ' ' && lastSpace != std::string_view::npos && lastSpace > 0) {
      cut = lastSpace;
      resume = lastSpace + 1;
    }
    while (cut > 0 && p[cut - 1] == ' ') --cut;
    while (resume < p.size() && p[resume] == ' ') ++resume;
    out.emplace_back(p.substr(0, cut));
    p.remove_prefix(resume);
  }
  if (!p.empty() || out.empty()) out.emplace_back(p);  // an empty line of the text stays
}
}  // namespace

std::vector<std::string> WrapLines(std::string_view text, int maxWidth, const MeasureText& measure) {
  std::vector<std::string> lines;
  for (;;) {
    const size_t nl = text.find('\n');
    std::vector<std::string> paragraph;
    WrapParagraph(text.substr(0, nl), maxWidth, measure, paragraph);
    lines.insert(lines.end(), paragraph.begin(), paragraph.end());
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  return lines;
}

char32_t DecodeCodePoint(std::string_view s) {
  if (s.empty()) return 0;
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (s.size() == 1) return b0 < 0x80 ? b0 : 0;
  static constexpr unsigned char kLeadMask[5] = {0, 0, 0x1F, 0x0F, 0x07};
  if (s.size() > 4) return 0;
  char32_t cp = b0 & kLeadMask[s.size()];
  for (size_t k = 1; k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
  return cp;
}

}  // namespace ng
