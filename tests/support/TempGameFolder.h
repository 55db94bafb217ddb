// A temporary game folder for one test: created empty, made the working
// directory while the fixture lives, removed with everything in it afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qx::test {

class TempGameFolder {
 public:
  TempGameFolder();
  ~TempGameFolder();
  TempGameFolder(const TempGameFolder&) = delete;
  TempGameFolder& operator=(const TempGameFolder&) = delete;

  // Absolute path of the folder, without a trailing '/'.
  const std::string& Path() const { return path_; }
  // Absolute path of a '/'-separated relative path inside the folder.
  std::string PathOf(std::string_view relative) const;

  // Writes a file (creating its folders); relative paths use '/'.
  void WriteFile(std::string_view relative, const std::vector<uint8_t>& bytes) const;
  void WriteText(std::string_view relative, std::string_view text) const;
  bool Exists(std::string_view relative) const;
  std::vector<uint8_t> ReadFile(std::string_view relative) const;
  std::string ReadText(std::string_view relative) const;

 private:
  std::string path_;
  std::string previousCwd_;
};

}  // namespace qx::test
