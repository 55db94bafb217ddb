#include "tests/support/TempGameFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

namespace {

// The whole file in blocks, up to its end at the time of reading (a log the
// client still writes may grow meanwhile); empty when it cannot be opened.
// The roads read the client's log this way every few milliseconds while they
// wait: a byte at a time it was a good part of a road's processor time.
template <typename Bytes>
Bytes ReadWhole(const std::string& path) {
  Bytes bytes;
  std::ifstream in(path, std::ios::binary);
  char block[1 << 16];
  while (in) {
    in.read(block, sizeof(block));
    const auto got = in.gcount();
    if (got <= 0) break;
    bytes.insert(bytes.end(), block, block + got);
  }
  return bytes;
}

}  // namespace

std::vector<uint8_t> TempGameFolder::ReadFile(std::string_view relative) const {
  return ReadWhole<std::vector<uint8_t>>(PathOf(relative));
}

std::string TempGameFolder::ReadText(std::string_view relative) const {
  return ReadWhole<std::string>(PathOf(relative));
}

}  // namespace qx::test
