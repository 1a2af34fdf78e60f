// Drawing parameters the art honours: named colours, floats, vectors and
// textures, and shader keywords. A property exists once it has been set.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace ng {

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr bool operator==(const Vector4&) const = default;
};

class Material {
 public:
  Material() = default;
  explicit Material(std::string name) : name(std::move(name)) {}

  std::string name;

  // A missing property logs an error and reads as clear (0, 0, 0, 0).
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, Color value);
  // A missing property logs an error and reads as 0.
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  // A missing property logs an error and reads as (0, 0, 0, 0).
  Vector4 GetVector(std::string_view property) const;
  void SetVector(std::string_view property, Vector4 value);
  // Texture names; a missing property reads as "".
  std::string GetTexture(std::string_view property) const;
  void SetTexture(std::string_view property, std::string texture);
  // Whether a colour, float, vector or texture of that name was set.
  bool HasProperty(std::string_view property) const;

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;

  // Changes with every Set* and keyword change, and differs between any two
  // materials that were changed apart: whoever keeps what it read from a
  // material can tell whether it still holds.
  uint64_t revision() const { return revision_; }

  // The main colour, "_Color".
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color value) { SetColor("_Color", value); }

 private:
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::map<std::string, std::string, std::less<>> textures_;
  std::set<std::string, std::less<>> keywords_;
  uint64_t revision_ = NextRevision();

  static uint64_t NextRevision();
};

}  // namespace ng
