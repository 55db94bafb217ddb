/*
 * Wraps data-file calls so that they return an AudioResult and deliver their value through an
 * out-parameter. That parameter is cleared first, so a call that fails leaves null or zero there
 * and not an old value.
 */
#include "audio/DataFileVfs.h"

#include <climits>

#include "audio/AudioResult.h"

namespace qx::audio {

int VfsOpen(const std::string& path, std::unique_ptr<client::data::IDataFile>& out) {
  out.reset();
  if (path.empty()) return kAudioInvalidArgs;
  std::unique_ptr<client::data::IDataFile> file = client::data::GetDataFileSystem().Open(path);
  if (!file || !file->IsOpen()) return kAudioDoesNotExist;
  out = std::move(file);
  return kAudioOk;
}

int VfsRead(client::data::IDataFile* file, void* buffer, int64_t count, int64_t& read) {
  read = 0;
  if (file == nullptr || buffer == nullptr || count < 0) return kAudioInvalidArgs;
  // A larger request is cut to INT_MAX and may come back short, so the caller has to go by read.
  const int request = count > INT_MAX ? INT_MAX : static_cast<int>(count);
  const int got = file->Read(buffer, request);
  read = got > 0 ? got : 0;
  // A negative result from the file also counts as the end, while a request for zero bytes
  // succeeds.
  return read == 0 && request > 0 ? kAudioAtEnd : kAudioOk;
}

int VfsSeek(client::data::IDataFile* file, int64_t offset, int origin) {
  if (file == nullptr) return kAudioInvalidArgs;
  // Checked before the cast to int, which would otherwise turn a large offset into a different
  // one.
  if (offset < INT_MIN || offset > INT_MAX) return kAudioInvalidArgs;
  if (origin < 0 || origin > 2) return kAudioInvalidArgs;
  return file->Seek(static_cast<int>(offset), origin) ? kAudioOk : kAudioBadSeek;
}

int VfsTell(client::data::IDataFile* file, int64_t& position) {
  position = 0;
  if (file == nullptr) return kAudioInvalidArgs;
  const int at = file->Tell();
  if (at < 0) return kAudioBadSeek;
  position = at;
  return kAudioOk;
}

int VfsSize(client::data::IDataFile* file, int64_t& size) {
  size = 0;
  if (file == nullptr) return kAudioInvalidArgs;
  size = file->Size();
  return kAudioOk;
}

}  // namespace qx::audio
