// A UTF-8 label drawn in the widget's rect; the backend lays it out.
#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace ng {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text final : public Graphic {
 public:
  NG_CLONEABLE(Text)

  Text() { color = {50.0f / 255, 50.0f / 255, 50.0f / 255, 1}; }

  std::string text;
  // Pixels at scale factor 1.
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  FontStyle fontStyle = FontStyle::Normal;
};

}  // namespace ng
