/*
 * Reads font files whole and opens FreeType faces from those bytes. A list of weak references lets
 * later readers of the same file share the bytes while someone still holds them; the callers own
 * them, not the list.
 */
#include "text/FontFileBytes.h"

#include <mutex>

#include "platform/DataFileSystem.h"

namespace qx::text {

namespace {

constexpr size_t kMaxFontBytes = 67108864;

struct SharedFile {
  const client::data::IDataFileSystem* fileSystem = nullptr;
  std::string path;
  std::weak_ptr<const std::vector<uint8_t>> bytes;
};

std::mutex& SharedFilesLock() {
  static std::mutex lock;
  return lock;
}

std::vector<SharedFile>& SharedFiles() {
  static std::vector<SharedFile> files;
  return files;
}

}  // namespace

std::shared_ptr<const std::vector<uint8_t>> ReadFontFileBytes(const std::string& gamePath, size_t maxBytes) {
  client::data::ReportLoadingFile(gamePath);
  client::data::IDataFileSystem& fileSystem = client::data::GetDataFileSystem();
  std::unique_ptr<client::data::IDataFile> file = fileSystem.Open(gamePath);
  if (file == nullptr) return nullptr;
  const int size = file->Size();
  if (size <= 0 || static_cast<size_t>(size) > maxBytes) return nullptr;
  // Held through lookup, read and insertion, so two threads asking for one file do not both read
  // it.
  std::lock_guard<std::mutex> hold(SharedFilesLock());
  std::vector<SharedFile>& files = SharedFiles();
  // Drops entries whose bytes are gone, so the list does not grow with each font closed.
  std::erase_if(files, [](const SharedFile& shared) { return shared.bytes.expired(); });
  for (const SharedFile& shared : files) {
    if (shared.fileSystem != &fileSystem || shared.path != gamePath) continue;
    // The last holder may let go after the cleanup above, so lock() can still give null; the file
    // is then read again.
    if (auto bytes = shared.bytes.lock(); bytes != nullptr && bytes->size() == static_cast<size_t>(size)) return bytes;
  }
  auto read = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(size));
  const bool whole = file->Seek(0, 0) && file->Read(read->data(), size) == size;
  file->Close();
  if (!whole) return nullptr;
  std::shared_ptr<const std::vector<uint8_t>> bytes = std::move(read);
  files.push_back({&fileSystem, gamePath, bytes});
  return bytes;
}

bool LoadFaceFromDataFile(FT_Library library, const std::string& path, std::shared_ptr<const std::vector<uint8_t>>& bytes,
                          FT_Face* face) {
  *face = nullptr;
  std::string gamePath = path;
  // ".\Data\a.ttf" becomes "Data\a.ttf", so both spellings find the same shared entry.
  if (gamePath.rfind(".\\", 0) == 0 || gamePath.rfind("./", 0) == 0) gamePath.erase(0, 2);
  bytes = ReadFontFileBytes(gamePath, kMaxFontBytes);
  if (bytes == nullptr) return false;
  // FreeType does not copy the memory: the caller must close the face before letting go of bytes.
  if (FT_New_Memory_Face(library, bytes->data(), static_cast<FT_Long>(bytes->size()), 0, face) != 0) {
    *face = nullptr;
    bytes.reset();
    return false;
  }
  return true;
}

}  // namespace qx::text
