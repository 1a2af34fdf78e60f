/*
 * Keeps a copy of each material's looked-up properties, keyed by the material's address. Get
 * refreshes the copy when the revision differs and stamps it with the current pass; EndPass
 * advances that pass and sweeps out copies left idle.
 */
#include "platform/backend/sdl/material_look_cache.h"

namespace ng {

ArtTint MaterialLook::Tint(Color rendererColor, float alpha) const {
  return ArtTint({rendererColor, roleColors[0].value_or(rendererColor), roleColors[1].value_or(rendererColor),
                  roleColors[2].value_or(rendererColor)},
                 alpha);
}

const MaterialLook& MaterialLookCache::Get(const Material& material) {
  auto [it, added] = entries_.try_emplace(&material);
  Entry& e = it->second;
  e.lastUsed = pass_;
  // A new entry is filled even if the material's revision equals the entry's initial 0.
  if (added || e.revision != material.revision()) {
    e.revision = material.revision();
    MaterialLook& look = e.look;
    const ArtColorRole roles[] = {ArtColorRole::MaterialColor, ArtColorRole::Emission, ArtColorRole::Tint};
    for (int i = 0; i < 3; ++i) {
      const char* property = RoleProperty(roles[i]);
      look.roleColors[i] = material.HasProperty(property) ? std::optional(material.GetColor(property)) : std::nullopt;
    }
    look.area = material.HasProperty("_Area") ? std::optional(material.GetVector("_Area")) : std::nullopt;
    look.flicker = material.IsKeywordEnabled("_FLICKER_ON");
  }
  return e.look;
}

void MaterialLookCache::EndPass() {
  // Sweeps run every 60th pass: an entry last used in pass 10 survives the one at 240 (230 idle)
  // and goes at 300 (290 idle).
  if (++pass_ % 60 != 0) return;
  std::erase_if(entries_, [this](const auto& kv) { return pass_ - kv.second.lastUsed > kIdlePasses; });
}

}  // namespace ng
