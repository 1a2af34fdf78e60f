// The nine dance formations. Every path starts outside the view (x beyond
// ±4.5 or y above 8) so enemies fly in rather than pop up; the open ones end
// outside it too, where reaching the end counts as an escape. Four and Eight
// are closed loops that pass above the screen, so their enemies circle until
// they are shot down.
#include "levels/wave.h"
#include "scenes/battle/battle_templates.h"

namespace ng::scenes::battle {

const std::array<WaveShape, 9>& WaveShapes() {
  // clang-format off
  static const std::array<WaveShape, 9> kShapes{{
      {"Wave_One", {{-5, 6.5f}, {-2, 7}, {2, 5.5f}, {-2, 4}, {2, 2.5f}, {5, 3}}, 0.8f, false},
      {"Wave_Two", {{-2.5f, 10}, {-2.5f, 5}, {-1.2f, 2}, {1.2f, 2}, {2.5f, 5}, {2.5f, 10}}, 0.8f, false},
      {"Wave_Three", {{-5, 3.5f}, {-3, 6}, {0, 7}, {3, 6}, {5, 3.5f}}, 0.7f, false},
      {"Wave_Four", {{0, 9.5f}, {3, 6.5f}, {0, 3.5f}, {-3, 6.5f}, {0, 9.5f}}, 0.9f, true},
      {"Wave_Fvie", {{3.5f, 10}, {-3, 6.5f}, {3, 4.5f}, {-3, 2.5f}, {-5, 4}}, 0.8f, false},
      {"Wave_Six", {{5, 5}, {2, 6.5f}, {-2, 4.5f}, {2, 2.5f}, {-5, 3.5f}}, 0.8f, false},
      {"Wave_Seven", {{0, 10}, {3, 6.5f}, {0, 3}, {-2.5f, 5.5f}, {0, 7}, {1.5f, 5.5f}, {0, 4.5f}, {-5, 6}},
       0.8f, false},
      {"Wave_Eight", {{0, 9.5f}, {2.5f, 7.5f}, {0, 5.5f}, {-2.5f, 3.5f}, {0, 1.5f}, {2.5f, 3.5f}, {0, 5.5f},
                      {-2.5f, 7.5f}, {0, 9.5f}},
       0.9f, true},
      {"Wave_Nine", {{-3.5f, 10}, {-2.5f, 2.5f}, {-1.2f, 5.5f}, {0, 2.5f}, {1.2f, 5.5f}, {2.5f, 2.5f}, {3.5f, 10}},
       0.7f, false},
  }};
  // clang-format on
  return kShapes;
}

std::vector<SceneObject*> BuildWaveTemplates(Scene& scene, const std::vector<SceneObject*>& danceEnemies) {
  std::vector<SceneObject*> out;
  const auto& shapes = WaveShapes();
  for (size_t i = 0; i < shapes.size(); ++i) {
    const WaveShape& shape = shapes[i];
    SceneObject* t = scene.CreateTemplate(shape.name);
    auto* wave = t->AddComponent<Wave>();
    // The level controller writes enemy, count and speed per gate.
    wave->enemy = danceEnemies[i % danceEnemies.size()];
    wave->count = 4;
    wave->speed = 8;
    wave->timeBetween = shape.timeBetween;
    wave->Loop = shape.loop;
    wave->wavePathType = static_cast<WavePathType>(i);
    for (size_t p = 0; p < shape.points.size(); ++p) {
      SceneObject* point = t->CreateChild("Point" + std::to_string(p));
      point->transform()->SetLocalPosition(shape.points[p]);
      wave->pathPoints.emplace_back(point);
    }
    out.push_back(t);
  }
  return out;
}

}  // namespace ng::scenes::battle
