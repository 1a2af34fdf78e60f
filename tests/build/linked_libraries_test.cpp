// Which shared libraries each built program asks the loader for: a headless
// run must start without libcurl, SDL, PNG or GL, which only the network and
// drawing modules bring in.
#include <elf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ng::test {
namespace {

std::string BinFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// Reads whole records at given offsets of a (large, sanitised) program file.
class ElfFile {
 public:
  explicit ElfFile(const std::string& path) : in_(path, std::ios::binary) {}
  template <typename T>
  T At(uint64_t offset) {
    T value{};
    in_.seekg(static_cast<std::streamoff>(offset));
    if (!in_.read(reinterpret_cast<char*>(&value), sizeof value)) failed_ = true;
    return value;
  }
  // The NUL-ended text at `offset`.
  std::string TextAt(uint64_t offset) {
    std::string text;
    in_.seekg(static_cast<std::streamoff>(offset));
    if (!std::getline(in_, text, '\0')) failed_ = true;
    return text;
  }
  bool failed() const { return failed_; }

 private:
  std::ifstream in_;
  bool failed_ = false;
};

// The DT_NEEDED entries of the 64-bit ELF file at `path`, in file order.
std::vector<std::string> NeededLibraries(const std::string& path) {
  ElfFile file(path);
  const auto header = file.At<Elf64_Ehdr>(0);
  if (file.failed() || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) {
    ADD_FAILURE() << path << " is no 64-bit ELF file";
    return {};
  }
  const auto section = [&](size_t i) { return file.At<Elf64_Shdr>(header.e_shoff + i * header.e_shentsize); };
  std::vector<std::string> needed;
  for (size_t i = 0; i < header.e_shnum && !file.failed(); ++i) {
    const Elf64_Shdr dynamic = section(i);
    if (dynamic.sh_type != SHT_DYNAMIC) continue;
    const Elf64_Shdr strings = section(dynamic.sh_link);
    for (uint64_t at = dynamic.sh_offset; at + sizeof(Elf64_Dyn) <= dynamic.sh_offset + dynamic.sh_size;
         at += sizeof(Elf64_Dyn)) {
      const auto entry = file.At<Elf64_Dyn>(at);
      if (file.failed() || entry.d_tag == DT_NULL) break;
      if (entry.d_tag == DT_NEEDED) needed.push_back(file.TextAt(strings.sh_offset + entry.d_un.d_val));
    }
  }
  EXPECT_FALSE(file.failed()) << path << " ends inside its own tables";
  return needed;
}

bool AnyNames(const std::vector<std::string>& libraries, const std::string& part) {
  for (const std::string& library : libraries) {
    if (library.find(part) != std::string::npos) return true;
  }
  return false;
}

struct LinkCase {
  const char* file;  // in the folder of this test program
  std::vector<std::string> needs;
  std::vector<std::string> needsNot;
};

TEST(LinkedLibraries, HeadlessProgramsLeaveCurlAndTheDisplayToTheModules) {
  const LinkCase cases[] = {
      // SQLite and libcrypto are linked in, which saves each launch their relocations.
      {"novagates", {"libbox2d"}, {"curl", "SDL", "png", "libGL", "libEGL", "libsqlite3", "libcrypto"}},
      {"novagates-docs", {}, {"curl", "SDL", "png", "libGL"}},
      {"libnovagates_http.so", {"libcurl"}, {"SDL", "png", "sqlite", "protobuf", "box2d"}},
      {"libnovagates_window.so", {"libSDL2", "libpng"}, {"curl"}},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.file);
    const std::vector<std::string> needed = NeededLibraries(BinFolder() + "/" + c.file);
    std::string list;
    for (const std::string& library : needed) list += library + " ";
    for (const std::string& part : c.needs) EXPECT_TRUE(AnyNames(needed, part)) << part << " not in " << list;
    for (const std::string& part : c.needsNot) EXPECT_FALSE(AnyNames(needed, part)) << part << " in " << list;
  }
}

}  // namespace
}  // namespace ng::test
