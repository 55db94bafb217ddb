// One open download of the update check: the candidate file (the listed
// path with ".new" appended) open for writing, filled from offset 0 without
// gaps until it holds the expected size. A download dropped before it was
// kept (refused, cut short, or ended with the check) removes its candidate,
// so no unverified bytes stay beside the live file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::updater {

class UpdateDownload {
 public:
  UpdateDownload() = default;
  UpdateDownload(const UpdateDownload&) = delete;
  UpdateDownload& operator=(const UpdateDownload&) = delete;
  ~UpdateDownload();

  // Creates (or truncates) relative + ".new" below base through the safe
  // walk, making missing folders; false leaves nothing open.
  bool Open(const std::string& base, const std::string& relative, uint32_t expectedSize);
  // Appends the bytes; false on a failed or short write.
  bool Append(const uint8_t* bytes, uint32_t count);
  // Syncs the file, reads it back from its start into its MD5 (and, when
  // keep is given, its bytes) and closes it; false when any step failed.
  bool Finish(std::array<uint8_t, 16>& digest, std::vector<uint8_t>* keep);
  // The candidate passed its checks: it stays when the download is dropped.
  void Keep() { kept_ = true; }

  uint32_t Written() const { return written_; }
  uint32_t ExpectedSize() const { return expectedSize_; }

 private:
  // Closes the file, and removes the candidate unless it was kept.
  void Drop();

  int file_ = -1;
  int folder_ = -1;  // the candidate's folder, for its removal
  std::string name_;
  bool kept_ = false;
  uint32_t written_ = 0;
  uint32_t expectedSize_ = 0;
};

}  // namespace qx::updater
