/*
 * Expands placeholders in document paths through one lazily built table, and joins path pieces
 * with forward slashes.
 */
#include "data/path_mapping.h"

#include <algorithm>

#include "platform/io/data_folders.h"

namespace ng {

std::unique_ptr<PathMapping> PathMapping::instance;

PathMapping::PathMapping() { PathChache.emplace("{ROOT}", DataFolders::applicationData()); }

PathMapping* PathMapping::GetInstance() {
  if (!instance) instance.reset(new PathMapping());
  return instance.get();
}

void PathMapping::ResetForTests() { instance.reset(); }

bool PathMapping::DecodePath(std::string& path) const {
  bool replaced = false;
  for (const auto& [placeholder, replacement] : PathChache) {
    // Scan past each replacement, so a replacement holding its own
    // placeholder cannot loop.
    for (size_t at = path.find(placeholder); at != std::string::npos;
         at = path.find(placeholder, at + replacement.size())) {
      path.replace(at, placeholder.size(), replacement);
      replaced = true;
    }
  }
  return replaced;
}

std::string PathMapping::DecodePath(std::string_view path) const {
  std::string expanded(path);
  // `expanded` is a non-const lvalue, so this picks the in-place form and not this function again.
  DecodePath(expanded);
  return expanded;
}

std::string PathMapping::PathCombine(std::string_view a, std::string_view b) {
  std::string joined(a);
  // An empty `a` gets no separator, so "" and "x" give "x". A trailing backslash already counts as
  // one: "a\" and "b" join to "a\b", which the replace below turns into "a/b".
  if (!joined.empty() && joined.back() != '/' && joined.back() != '\\') joined += '/';
  joined += b;
  std::replace(joined.begin(), joined.end(), '\\', '/');
  return joined;
}

}  // namespace ng
