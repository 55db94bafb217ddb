#include "tests/support/TempGameFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "tools/writers/ReplacedFile.h"

namespace qx::test {

namespace fs = std::filesystem;

TempGameFolder::TempGameFolder() {
  previousCwd_ = fs::current_path().string();
  std::string pattern = (fs::temp_directory_path() / "qxgame-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  fs::current_path(path_);
}

TempGameFolder::~TempGameFolder() {
  std::error_code ec;
  fs::current_path(previousCwd_, ec);
  fs::remove_all(path_, ec);
}

std::string TempGameFolder::PathOf(std::string_view relative) const {
  return path_ + "/" + std::string(relative);
}

void TempGameFolder::WriteFile(std::string_view relative, const std::vector<uint8_t>& bytes) const {
  const fs::path target = PathOf(relative);
  if (!ReplaceFileBytes(target, bytes)) throw std::runtime_error("cannot write fixture " + target.string());
}

void TempGameFolder::WriteText(std::string_view relative, std::string_view text) const {
  WriteFile(relative, std::vector<uint8_t>(text.begin(), text.end()));
}

bool TempGameFolder::Exists(std::string_view relative) const { return fs::exists(PathOf(relative)); }

std::vector<uint8_t> TempGameFolder::ReadFile(std::string_view relative) const {
  std::ifstream in(PathOf(relative), std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string TempGameFolder::ReadText(std::string_view relative) const {
  const std::vector<uint8_t> bytes = ReadFile(relative);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace qx::test
