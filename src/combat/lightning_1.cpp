#include "combat/lightning_1.h"

#include "platform/core/random.h"
#include "platform/time/clock.h"

namespace ng {

void Lightning_1::Start() {
  if (material || !m_Line) return;
  m_Line->material();  // a copy of its own, so textures never reach the template
  material = m_Line->sharedMaterial();
}

void Lightning_1::Update() {
  loctime += Time::deltaTime();
  if (loctime < NoieSpeed) return;
  loctime = 0;
  Redraw();
}

void Lightning_1::Redraw() {
  if (!m_Line || !m_Star) return;
  const Transform* end = m_End ? m_End.get() : o_End.get();
  if (!end) return;
  if (material && !m_Texture2D.empty())
    material->SetTexture("_MainTex", m_Texture2D[static_cast<size_t>(Random::Range(0, static_cast<int>(m_Texture2D.size())))]);
  m_Line->SetPositions(BuildPoints(m_Star->position(), end->position()));
}

std::vector<Vector3> Lightning_1::BuildPoints(Vector3 start, Vector3 end) const {
  const float step = MaxSegmentLength;
  if (!(step > 0)) return {};
  const float jitter = step * 2.0f / 3.0f;
  std::vector<Vector3> points{start};
  // The jitter bends each point off the straight line; the walk itself stays on it.
  Vector3 along = start;
  while (Vector3::Distance(along, end) >= step) {
    along = Vector3::MoveTowards(along, end, step);
    points.push_back(along + Vector3{Random::Range(-jitter, jitter), Random::Range(-jitter, jitter),
                                     Random::Range(-jitter, jitter)});
  }
  points.push_back(end);
  return points;
}

}  // namespace ng
