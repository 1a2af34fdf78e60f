#include "flow/ui_canvas.h"

namespace ng {

std::string UICanvas::AdNotReady, UICanvas::CrystalNotEnough, UICanvas::LevelMax, UICanvas::CaveMax,
    UICanvas::Sell, UICanvas::LevelUp, UICanvas::Craft, UICanvas::Back, UICanvas::Play, UICanvas::Next,
    UICanvas::Replay, UICanvas::Reward;

}  // namespace ng
