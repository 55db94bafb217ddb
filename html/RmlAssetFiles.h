// The HTML engine's file access through the client's data files: documents,
// sheets, images and fonts are opened case-insensitively under the game
// folder like every other data file. A handle owns one open data file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qxrml {

class RmlAssetFiles {
 public:
  using Handle = uintptr_t;  // 0: none

  // The one instance, made on first use.
  static RmlAssetFiles& Instance();

  Handle Open(const std::string& path);
  void Close(Handle file);
  size_t Read(void* buffer, size_t size, Handle file);
  // Origins 0, 1, 2: beginning, current position, end; others give false.
  bool Seek(Handle file, long offset, int origin);
  size_t Tell(Handle file);
  size_t Length(Handle file);
  // The whole file through the calls above (the engine's file reader).
  bool LoadFile(const std::string& path, std::string& out);
};

// RmlAssetFiles::LoadFile of the one instance, in the engine's reader shape.
bool ReadRmlAsset(const std::string& path, std::string& out);

}  // namespace qxrml
