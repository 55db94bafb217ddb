/*
 * Gives the HTML engine data files as integer handles. A handle is the address of an IDataFile
 * that Open released from its unique_ptr, so each non-zero one must go to Close exactly once and
 * not be used after. Failures come back as 0 or false.
 */
#include "html/RmlAssetFiles.h"

#include <climits>
#include <memory>

#include "platform/DataFileSystem.h"

namespace qxrml {

namespace {

qx::client::data::IDataFile* FileOf(RmlAssetFiles::Handle handle) {
  return reinterpret_cast<qx::client::data::IDataFile*>(handle);
}

}  // namespace

RmlAssetFiles& RmlAssetFiles::Instance() {
  static RmlAssetFiles files;
  return files;
}

RmlAssetFiles::Handle RmlAssetFiles::Open(const std::string& path) {
  std::unique_ptr<qx::client::data::IDataFile> file = qx::client::data::GetDataFileSystem().Open(path);
  if (file == nullptr || !file->IsOpen()) return 0;
  return reinterpret_cast<Handle>(file.release());
}

// Handle 0 becomes a null pointer, and deleting that does nothing.
void RmlAssetFiles::Close(Handle file) { delete FileOf(file); }

size_t RmlAssetFiles::Read(void* buffer, size_t size, Handle file) {
  if (file == 0 || buffer == nullptr) return 0;
  // The file counts in int, so a larger request is cut to INT_MAX and the caller sees the shorter
  // count.
  const int count = size > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
  const int read = FileOf(file)->Read(buffer, count);
  return read > 0 ? static_cast<size_t>(read) : 0;
}

bool RmlAssetFiles::Seek(Handle file, long offset, int origin) {
  // A long can be wider than an int, so the range is checked before the cast could change the
  // offset.
  if (file == 0 || origin < 0 || origin > 2 || offset < INT_MIN || offset > INT_MAX) return false;
  return FileOf(file)->Seek(static_cast<int>(offset), origin);
}

size_t RmlAssetFiles::Tell(Handle file) {
  if (file == 0) return 0;
  const int position = FileOf(file)->Tell();
  return position < 0 ? 0 : static_cast<size_t>(position);
}

size_t RmlAssetFiles::Length(Handle file) {
  if (file == 0) return 0;
  const int size = FileOf(file)->Size();
  return size < 0 ? 0 : static_cast<size_t>(size);
}

bool RmlAssetFiles::LoadFile(const std::string& path, std::string& out) {
  const Handle file = Open(path);
  if (file == 0) return false;
  out.assign(Length(file), '\0');
  // An empty file skips the read and succeeds with an empty text.
  const size_t read = out.empty() ? 0 : Read(out.data(), out.size(), file);
  Close(file);
  // A short read counts as a failure and empties the output; a file that does not open leaves it
  // untouched.
  if (read != out.size()) {
    out.clear();
    return false;
  }
  return true;
}

bool ReadRmlAsset(const std::string& path, std::string& out) { return RmlAssetFiles::Instance().LoadFile(path, out); }

}  // namespace qxrml
