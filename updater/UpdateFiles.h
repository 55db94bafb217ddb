// The updater's file helpers: MD5 digests of buffers and files, whole-file
// reads with a size limit, and the safe walk from the game folder to a listed
// file. The walk keeps the descriptor of the last folder it checked, so the
// caller reads, writes or renames through that same descriptor and a folder
// swapped for a symlink after the walk cannot redirect it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "updater/UpdateManifest.h"

namespace qx::updater {

using Md5Digest = std::array<uint8_t, 16>;

bool ComputeMd5(const std::vector<uint8_t>& bytes, Md5Digest& digest);
// Hashes what is left of an open file from its current position, in 64 KiB reads.
bool ComputeDescriptorMd5(int fd, Md5Digest& digest);
// Hashes the file in 64 KiB reads; on failure the digest is 16 zero bytes.
bool ComputeFileMd5(const std::string& path, Md5Digest& digest);
// The whole file when it is at most largest bytes; on failure out is empty.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, uint64_t largest);
// The whole file at relative (backslash separators) below base, reached by
// the safe walk and opened through its folder descriptor without following a
// symlink; false when it is larger than largest or cannot be read.
bool ReadWholeSafeFile(const std::string& base, const std::string& relative, std::vector<uint8_t>& out,
                       uint64_t largest);
// The path up to and including its last slash or backslash; empty when it has none.
std::string DirectoryOfPath(const std::string& path);

// The folder that holds a listed file, reached part by part from the base
// folder without following a symlink, and the file's name in it.
class SafeTarget {
 public:
  SafeTarget() = default;
  SafeTarget(const SafeTarget&) = delete;
  SafeTarget& operator=(const SafeTarget&) = delete;
  ~SafeTarget();

  // Walks base (a folder path) and relative (backslash separators). Parts are
  // matched without letter case when no exact name exists; with createFolders
  // missing folders are made. False when a part is empty, "." or "..", when a
  // symlink stands anywhere on the way, when a folder part is a file, or when
  // the last part is a folder.
  bool Open(const std::string& base, const std::string& relative, bool createFolders);

  int Folder() const { return folder_; }
  const std::string& Name() const { return name_; }

 private:
  int folder_ = -1;
  std::string name_;
};

bool IsSafeTargetPath(const std::string& base, const std::string& relative, bool createFolders);

// True when the listed file (or with candidate its ".new" file) below base
// has the entry's size and MD5.
bool IsFileInPlace(const std::string& base, const UpdateManifestEntry& entry, bool candidate);

}  // namespace qx::updater
