// Placeholder expansion in document paths ("{ROOT}" → the application data
// folder) and path joining with forward slashes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ng {

class PathMapping {
 public:
  // The singleton (never null), created on first call with "{ROOT}" mapped
  // to DataFolders::applicationData().
  static PathMapping* GetInstance();
  // Forgets the singleton, so the next GetInstance reads the folders again (tests).
  static void ResetForTests();

  // Placeholder → replacement.
  std::map<std::string, std::string> PathChache;

  // Replaces every occurrence of every placeholder in `path`; true if any was replaced.
  bool DecodePath(std::string& path) const;
  // `path` with its placeholders expanded. (A non-const std::string lvalue
  // selects the in-place form above.)
  std::string DecodePath(std::string_view path) const;

  // `a` and `b` joined by a separator, every "\" turned into "/".
  static std::string PathCombine(std::string_view a, std::string_view b);

 private:
  PathMapping();
  static std::unique_ptr<PathMapping> instance;
};

}  // namespace ng
