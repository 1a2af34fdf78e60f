/*
 * Holds a material's properties in one map per type, plus a set of keywords. Reads go through
 * Lookup and writes through Store, and a write also takes a new revision number, so a holder of an
 * older number can tell that something changed. As the maps are separate, a name stored as a color
 * is still missing when read as a float, though HasProperty finds it.
 */
#include "platform/render/material.h"

#include <atomic>

#include "platform/core/log.h"

namespace ng {

namespace {

template <class Map, class Value>
Value Lookup(const Map& map, std::string_view property, const char* kind, const std::string& material,
             Value missing) {
  if (auto it = map.find(property); it != map.end()) return it->second;
  Log::Error("Material '" + material + "' doesn't have a " + kind + " property '" + std::string(property) + "'");
  return missing;
}

// Searches by view first, so a key string is built only for a property not stored yet.
template <class Map, class Value>
void Store(Map& map, std::string_view property, Value value) {
  if (auto it = map.find(property); it != map.end())
    it->second = std::move(value);
  else
    map.emplace(std::string(property), std::move(value));
}

}  // namespace

// One counter serves all materials, so no two calls return the same number, even from different
// threads.
uint64_t Material::NextRevision() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

Color Material::GetColor(std::string_view property) const {
  return Lookup(colors_, property, "color", name, Color::clear());
}
void Material::SetColor(std::string_view property, Color value) {
  // Taken on every set, even when the value equals the stored one.
  revision_ = NextRevision();
  Store(colors_, property, value);
}

float Material::GetFloat(std::string_view property) const {
  return Lookup(floats_, property, "float", name, 0.0f);
}
void Material::SetFloat(std::string_view property, float value) {
  revision_ = NextRevision();
  Store(floats_, property, value);
}

Vector4 Material::GetVector(std::string_view property) const {
  return Lookup(vectors_, property, "vector", name, Vector4{});
}
void Material::SetVector(std::string_view property, Vector4 value) {
  revision_ = NextRevision();
  Store(vectors_, property, value);
}

// Unlike the other getters, a missing texture gives an empty string and logs nothing.
std::string Material::GetTexture(std::string_view property) const {
  auto it = textures_.find(property);
  return it != textures_.end() ? it->second : std::string();
}
void Material::SetTexture(std::string_view property, std::string texture) {
  revision_ = NextRevision();
  Store(textures_, property, std::move(texture));
}

bool Material::HasProperty(std::string_view property) const {
  return colors_.contains(property) || floats_.contains(property) || vectors_.contains(property) ||
         textures_.contains(property);
}

void Material::EnableKeyword(std::string_view keyword) {
  // The revision moves only when the set really changes, so enabling a keyword twice counts once.
  if (!keywords_.contains(keyword)) {
    keywords_.emplace(keyword);
    revision_ = NextRevision();
  }
}
void Material::DisableKeyword(std::string_view keyword) {
  if (auto it = keywords_.find(keyword); it != keywords_.end()) {
    keywords_.erase(it);
    revision_ = NextRevision();
  }
}
bool Material::IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }

}  // namespace ng
