/*
 * Builds a module's full path by resolving the Linux link to the running executable.
 */
#include "platform/core/module_path.h"

#include <filesystem>
#include <system_error>

namespace ng {

std::string ModulePath(const std::string& fileName) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return fileName;
  const std::filesystem::path beside = self.parent_path() / fileName;
  const std::filesystem::path installed = self.parent_path().parent_path() / "lib" / "novagates" / fileName;
  // The installed path is chosen only when it exists and nothing lies beside the executable; with
  // neither present the result is the path beside it.
  return std::filesystem::exists(beside, ec) || !std::filesystem::exists(installed, ec) ? beside.string()
                                                                                       : installed.string();
}

}  // namespace ng
