// The one texture table of the client: numbered texture records loaded from
// image files by extension, automatic numbers shared by file name, release
// one by one or all at once, and a layered lookup cache in front of the map.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "assets/BitmapEntry.h"
#include "assets/BitmapIndexCache.h"
#include "assets/TextureBackend.h"

namespace qx::assets {

// BITMAP_UNKNOWN (no texture) is what a failed automatic load and meshes
// without a texture carry. Automatic numbers start after this one.
inline constexpr int32_t kLastFixedBitmapIndex = 35576;

// Loads, releases and sweeps run on the main thread, which owns the GL
// context. Lookups may come from other threads: those read the shared layers
// and the map under a lock and fill only their own per-thread cache.
class CGlobalBitmap {
 public:
  // A table uploading through backend (not owned); null uploads through the
  // graphics backend services. The constructing thread is the table's main thread.
  explicit CGlobalBitmap(ITextureBackend* backend = nullptr);
  // Frees every record like UnloadAllImages.
  ~CGlobalBitmap();
  CGlobalBitmap(const CGlobalBitmap&) = delete;
  CGlobalBitmap& operator=(const CGlobalBitmap&) = delete;

  // The process-wide table, created on first use; from then on the device
  // binds texture numbers through it (graphics/TextureNames).
  static CGlobalBitmap& GetInstance();
  // Uploads through backend from now on (not owned; tests give the
  // process-wide table a recording one); null restores the graphics backend
  // services. Textures already loaded keep their names.
  void SetTextureBackend(ITextureBackend* backend);

  // The record of a number, never null: an unknown number gives the error
  // record (Index 0, Name "CGlobalBitmap::GetTexture Error!!!", GL texture 0).
  BitmapEntry* GetTexture(int32_t number);
  // The record of a number; null when it is not loaded.
  BitmapEntry* FindTexture(int32_t number);
  // The first loaded texture (name map order) whose name ends with text as
  // whole path components, ignoring letter case and '\\' against '/'; null when none.
  BitmapEntry* FindTextureByName(const std::string& text);

  // Loads a file into a fixed number by its extension (jpg, tga, craftpix,
  // dds); the same name (any case) already there only gains a holder.
  bool LoadImage(int32_t number, const std::string& name, int filter, int wrap);
  // Loads or shares a file under an automatic number; BITMAP_UNKNOWN on failure.
  int32_t LoadImageAutoIndex(const std::string& name, int filter, int wrap);
  // Decodes an encoded image held in memory into a fixed number; true without
  // change when the number is loaded already.
  bool LoadImageFromMemory(int32_t number, const uint8_t* data, size_t length, const std::string& name, int filter,
                           int wrap);
  // Releases one holder; the last one, or force, frees the texture.
  void UnloadImage(int32_t number, bool force = false);
  // Frees every record without deleting GL textures (the context ends with
  // the process) and resets the automatic numbering.
  void UnloadAllImages();
  // The same as UnloadAllImages; the client shutdown calls it.
  void UnloadAll() { UnloadAllImages(); }
  // Drops range-map entries unused since the last sweep; once per frame.
  void SweepCache();

  // Loaded records.
  int Count() const { return static_cast<int>(bitmaps_.size()); }
  // The numbers handed out automatically that are still loaded, in hand-out order.
  const std::vector<int32_t>& AutoIndices() const { return autoIndices_; }
  // The last automatic number chosen (35576 before the first), and how often the numbering wrapped.
  int32_t LastAutoIndex() const { return lastAutoIndex_; }
  int WrapCount() const { return wrapCount_; }
  // Makes the next automatic number start after last (tests and tools).
  void RestartAutoIndexAt(int32_t last) { lastAutoIndex_ = last; }
  // The lookup cache in front of the table (tests look into its layers).
  BitmapIndexCache& IndexCache() { return cache_; }

 private:
  bool LoadJpeg(int32_t number, const std::string& name, int filter, int wrap);
  bool LoadTga(int32_t number, const std::string& name, bool craftpix, int filter, int wrap);
  bool LoadContainer(int32_t number, const std::string& name);
  // Pads, uploads and inserts a decoded image (components 3 or 4); for a
  // file load the wing alpha key, retained pixels and the HD factor apply.
  bool InsertDecoded(int32_t number, const std::string& name, int components, int width, int height,
                     const uint8_t* pixels, int filter, int wrap, bool fromFile);
  void Insert(std::unique_ptr<BitmapEntry> entry);
  BitmapEntry* FindOnOtherThread(int32_t number);
  void ResetErrorRecord();

  ITextureBackend* backend_;
  std::thread::id mainThread_;
  // Held by every change of the maps and by lookups of other threads.
  std::mutex mutex_;
  std::map<int32_t, std::unique_ptr<BitmapEntry>> bitmaps_;
  std::map<std::string, int32_t> names_;
  std::vector<int32_t> autoIndices_;
  int32_t lastAutoIndex_ = kLastFixedBitmapIndex;
  int wrapCount_ = 0;
  BitmapIndexCache cache_;
  BitmapEntry errorRecord_;
};

}  // namespace qx::assets
