/*
 * Keeps reference-counted textures by number. A load picks a decoder by file extension, pads the
 * pixels to power-of-two sides, uploads them through the backend and stores a record that the
 * number map owns; a second map leads from file name to number. Lookups try the layered cache
 * before the number map, and both name and cache entries must go when their record does. The
 * constructing thread changes the maps, while other threads read under the mutex. The process-wide
 * table also answers the device's questions about a number's GL name, file name and channel count.
 */
#include "assets/GlobalBitmap.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

#include "app/ClientClock.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/HdTextureList.h"
#include "graphics/StbImage.h"
#include "assets/WrappedImageFormat.h"
#include "graphics/TextureNames.h"
#include "graphics/WrappedImageFile.h"
#include "platform/ClientLogWrite.h"

namespace qx::assets {

using client::graphics::DecodedImage;
using client::graphics::DecodeImage;
using client::graphics::ImageDecodeResult;
using client::graphics::kMaxTextureDimension;

namespace {

constexpr const char* kErrorRecordName = "CGlobalBitmap::GetTexture Error!!!";

// Users of these textures work on their pixels on the CPU.
constexpr int32_t kRetainedPixelNumbers[] = {30002, 31196, 31768};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // std::tolower is undefined for negative values, so a plain char above 127 has to pass through
    // unsigned char first.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

bool SamePathCharacter(char a, char b) {
  if ((a == '\\' || a == '/') && (b == '\\' || b == '/')) return true;
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// True when the last path components of name are text ("Data\Item\arm.jpg"
// ends with "arm.jpg" and "item/ARM.jpg", not with "rm.jpg"), letter case and
// separator kind ignored.
bool EndsWithWholeName(std::string_view name, std::string_view text) {
  if (text.empty() || text.size() > name.size()) return false;
  const size_t start = name.size() - text.size();
  for (size_t i = 0; i < text.size(); ++i) {
    if (!SamePathCharacter(name[start + i], text[i])) return false;
  }
  // The match must begin at a component boundary. In "Data\Item\arm.jpg" (17 characters) "arm.jpg"
  // starts at 10 and the character at 9 is a separator, so it matches; "rm.jpg" starts at 11,
  // after 'a', and does not. Testing start == 0 first keeps the index from going below zero.
  return start == 0 || name[start - 1] == '\\' || name[start - 1] == '/';
}

// The lower-cased text after the last '.' of the file part; empty when none.
std::string FileExtension(const std::string& name) {
  const size_t slash = name.find_last_of("\\/");
  const size_t fileStart = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = name.rfind('.');
  // A dot in a directory name is not an extension: in "Data.v2\arm" the dot is at 4 but the file
  // part starts at 8, so the result is empty.
  if (dot == std::string::npos || dot < fileStart) return {};
  return client::graphics::ToLowerAscii(std::string_view(name).substr(dot + 1));
}

// Rounds up to a power of two: 300 gives 512, 256 stays 256, and anything up to 1 gives 1. The
// doubling needs d to be at most 2^30, or the shift would overflow an int.
int PaddedDimension(int d) {
  if (d <= 1) return 1;
  int padded = 1;
  while (padded < d) padded <<= 1;
  return padded;
}

// The image in the top-left corner of a zeroed power-of-two buffer.
std::vector<uint8_t> PadImage(const uint8_t* pixels, int width, int height, int components, int paddedWidth,
                              int paddedHeight) {
  std::vector<uint8_t> padded(static_cast<size_t>(paddedWidth) * static_cast<size_t>(paddedHeight) *
                                  static_cast<size_t>(components),
                              0);
  // Source rows are tightly packed and the padded ones are longer, so the copy goes row by row. A
  // 3x2 RGB image padded to 4x2 copies 9 bytes per row to offsets 0 and 12, and bytes 9 to 11 of
  // each row stay zero.
  const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(components);
  const size_t paddedRowBytes = static_cast<size_t>(paddedWidth) * static_cast<size_t>(components);
  for (int y = 0; y < height; ++y) {
    std::memcpy(&padded[static_cast<size_t>(y) * paddedRowBytes], pixels + static_cast<size_t>(y) * rowBytes,
                rowBytes);
  }
  return padded;
}

void AddHolder(BitmapEntry& entry) {
  // The count stops at its maximum instead of wrapping to 0, which would let the next release free
  // a texture still in use. UnloadImage treats that maximum as "holders unknown".
  if (entry.RefCount != std::numeric_limits<uint32_t>::max()) ++entry.RefCount;
}

BitmapEntry& OtherThreadErrorRecord() {
  // One record per thread, so a failed lookup on one thread never rewrites the record another
  // thread is reading.
  thread_local BitmapEntry record;
  return record;
}

void WriteErrorRecord(BitmapEntry& record) {
  record = BitmapEntry{};
  record.SetName(kErrorRecordName);
}

// What the device binds for a texture number: the GL name of its record in
// the process-wide table (0, the error record's, when it is not loaded).
uint32_t ReadTextureName(int32_t number) { return CGlobalBitmap::GetInstance().GetTexture(number)->GlTexture; }

// The file name the materials classify a texture number by.
const char* ReadTextureFileName(int32_t number) {
  const BitmapEntry* entry = CGlobalBitmap::GetInstance().FindTexture(number);
  // The pointer borrows the record's own string and is valid only while that record stays loaded
  // and keeps its name. Going through FindTexture makes a missing number null instead of the error
  // record's name.
  return entry != nullptr ? entry->FullName.c_str() : nullptr;
}

// The channel count the materials test surfaces and wing alpha by.
int ReadTextureChannels(int32_t number) {
  const BitmapEntry* entry = CGlobalBitmap::GetInstance().FindTexture(number);
  return entry != nullptr ? static_cast<int>(entry->Components) : 0;
}

}  // namespace

void BitmapEntry::SetName(const std::string& name) {
  // FullName keeps the whole name and is the key used in names_; Name is a fixed buffer that takes
  // as much as fits, with its last byte reserved for the terminator.
  FullName = name;
  const size_t length = std::min(name.size(), sizeof(Name) - 1);
  std::memcpy(Name, name.data(), length);
  Name[length] = '\0';
}

CGlobalBitmap::CGlobalBitmap(ITextureBackend* backend)
    : backend_(backend != nullptr ? backend : &GetGraphicsServicesTextureBackend()),
      mainThread_(std::this_thread::get_id()) {
  ResetErrorRecord();
}

CGlobalBitmap::~CGlobalBitmap() { UnloadAllImages(); }

CGlobalBitmap& CGlobalBitmap::GetInstance() {
  // The thread that makes the first call constructs the table and so becomes its main thread. The
  // readers are registered once, after the table exists, because they call back into it.
  static CGlobalBitmap bitmaps;
  // The device binds texture numbers through this table from its creation on.
  static const bool textureNamesRead = (client::graphics::SetTextureNameReader(&ReadTextureName),
                                        client::graphics::SetTextureFileNameReader(&ReadTextureFileName),
                                        client::graphics::SetTextureChannelsReader(&ReadTextureChannels), true);
  (void)textureNamesRead;
  return bitmaps;
}

void CGlobalBitmap::SetTextureBackend(ITextureBackend* backend) {
  backend_ = backend != nullptr ? backend : &GetGraphicsServicesTextureBackend();
}

void CGlobalBitmap::ResetErrorRecord() { WriteErrorRecord(errorRecord_); }

// ---- Lookup ----

BitmapEntry* CGlobalBitmap::FindTexture(int32_t number) {
  if (std::this_thread::get_id() != mainThread_) return FindOnOtherThread(number);
  // No lock is needed for these reads, since only this thread changes the map and the shared cache
  // layers. Filling the cache below does take it, because other threads may be probing those
  // layers.
  if (BitmapEntry* record = cache_.Lookup(number)) return record;
  const auto it = bitmaps_.find(number);
  if (it == bitmaps_.end()) return nullptr;
  BitmapEntry* record = it->second.get();
  std::lock_guard<std::mutex> lock(mutex_);
  cache_.Insert(record);
  return record;
}

// Other threads never fill the shared layers (the main thread reads them
// without the lock); they read under the lock and fill only their own cache.
BitmapEntry* CGlobalBitmap::FindOnOtherThread(int32_t number) {
  if (BitmapEntry* record = cache_.ProbeThreadCache(number)) return record;
  std::lock_guard<std::mutex> lock(mutex_);
  if (BitmapEntry* record = cache_.ProbeShared(number)) return record;
  const auto it = bitmaps_.find(number);
  if (it == bitmaps_.end()) return nullptr;
  cache_.FillThreadCache(number, it->second.get(), false);
  return it->second.get();
}

BitmapEntry* CGlobalBitmap::GetTexture(int32_t number) {
  if (BitmapEntry* record = FindTexture(number)) return record;
  if (std::this_thread::get_id() != mainThread_) {
    WriteErrorRecord(OtherThreadErrorRecord());
    return &OtherThreadErrorRecord();
  }
  // The error record is rewritten on every miss, so anything a caller wrote into it is gone by the
  // next one. Callers on this thread all get the same record and should not keep the pointer.
  ResetErrorRecord();
  return &errorRecord_;
}

BitmapEntry* CGlobalBitmap::FindTextureByName(const std::string& text) {
  // Whole names only: a missing "arm.jpg" must not take a loaded "farm.jpg".
  for (const auto& [name, number] : names_) {
    if (!EndsWithWholeName(name, text)) continue;
    const auto it = bitmaps_.find(number);
    return it == bitmaps_.end() ? nullptr : it->second.get();
  }
  return nullptr;
}

// ---- Loading ----

bool CGlobalBitmap::LoadImage(int32_t number, const std::string& name, int filter, int wrap) {
  const auto existing = bitmaps_.find(number);
  if (existing != bitmaps_.end()) {
    BitmapEntry& entry = *existing->second;
    // A repeated load only counts one more holder; the filter and wrap passed this time are
    // ignored and the file is not read again.
    if (entry.RefCount != 0 && EqualsIgnoringCase(entry.FullName, name)) {
      AddHolder(entry);
      return true;
    }
    ClientLogWrite("File not found %s (%d)->%s\r\n", entry.FullName.c_str(), number, name.c_str());
    // Forced, so the old texture goes however many holders it has. This happens before the new
    // file is read: if that load fails, the number is left empty.
    UnloadImage(number, true);
  }

  // The extension comes back in lower case, so "ARM.JPG" takes the jpg path. An extension not
  // listed here fails without touching the disk.
  const std::string extension = FileExtension(name);
  if (extension == "jpg") return LoadJpeg(number, name, filter, wrap);
  if (extension == "tga") return LoadTga(number, name, false, filter, wrap);
  if (extension == "craftpix") return LoadTga(number, name, true, filter, wrap);
  if (extension == "dds") return LoadContainer(number, name);
  return false;
}

bool CGlobalBitmap::LoadJpeg(int32_t number, const std::string& name, int filter, int wrap) {
  std::vector<uint8_t> bytes;
  if (!client::graphics::ReadImageFile(name, bytes)) return false;
  DecodedImage image;
  if (DecodeImage(bytes.data(), bytes.size(), 3, kMaxTextureDimension, image) != ImageDecodeResult::kOk) return false;
  return InsertDecoded(number, name, 3, image.width, image.height, image.pixels.data(), filter, wrap, true);
}

bool CGlobalBitmap::LoadTga(int32_t number, const std::string& name, bool craftpix, int filter, int wrap) {
  std::vector<uint8_t> bytes;
  if (!client::graphics::ReadImageFile(name, bytes)) return false;
  DecodedImage image;
  ImageDecodeResult result = DecodeImage(bytes.data(), bytes.size(), 4, kMaxTextureDimension, image);
  // The craftpix form may carry a 4-byte prefix.
  if (result == ImageDecodeResult::kUndecodable && craftpix && bytes.size() > 4) {
    // Only an undecodable result is retried; any other failure is final. The size test above
    // guarantees at least one byte after the skipped four.
    result = DecodeImage(bytes.data() + 4, bytes.size() - 4, 4, kMaxTextureDimension, image);
  }
  if (result != ImageDecodeResult::kOk) return false;
  return InsertDecoded(number, name, 4, image.width, image.height, image.pixels.data(), filter, wrap, true);
}

bool CGlobalBitmap::LoadContainer(int32_t number, const std::string& name) {
  // The file opened has the extension ddx5, but the record keeps the requested name, so a later
  // load of the same dds name finds it and shares it.
  const std::string path = client::graphics::ReplaceFileExtension(name, "ddx5");
  uint32_t texture = 0;
  int width = 0;
  int height = 0;
  if (!backend_->LoadTextureContainer(path, texture, width, height)) return false;
  auto entry = std::make_unique<BitmapEntry>();
  entry->Index = number;
  entry->SetName(name);
  entry->GlTexture = texture;
  entry->Width = static_cast<float>(width);
  entry->Height = static_cast<float>(height);
  entry->ImageWidth = width;
  entry->ImageHeight = height;
  entry->Components = 4;
  entry->RefCount = 1;
  Insert(std::move(entry));
  return true;
}

bool CGlobalBitmap::InsertDecoded(int32_t number, const std::string& name, int components, int width, int height,
                                  const uint8_t* pixels, int filter, int wrap, bool fromFile) {
  const int paddedWidth = PaddedDimension(width);
  const int paddedHeight = PaddedDimension(height);
  std::vector<uint8_t> padded = PadImage(pixels, width, height, components, paddedWidth, paddedHeight);

  auto entry = std::make_unique<BitmapEntry>();
  entry->Index = number;
  entry->SetName(name);
  entry->Width = static_cast<float>(paddedWidth);
  entry->Height = static_cast<float>(paddedHeight);
  entry->ImageWidth = width;
  entry->ImageHeight = height;
  entry->Filter = filter;
  entry->Wrap = wrap;
  entry->Components = static_cast<uint8_t>(components);
  entry->RefCount = 1;

  if (fromFile) {
    // The key works on the padded pixels and turns a three-channel image into a four-channel one.
    // It has to run before the upload, which reads the channel count from the record.
    if (components == 3 && IsAlphaKeyedWingTexture(name) && ApplyWingAlphaKey(padded)) entry->Components = 4;
    if (std::find(std::begin(kRetainedPixelNumbers), std::end(kRetainedPixelNumbers), number) !=
        std::end(kRetainedPixelNumbers)) {
      // Copied after the alpha key, so the CPU pixels equal the uploaded ones, at the padded size
      // and with the record's channel count.
      entry->RetainedPixels = padded;
    }
  }

  entry->GlTexture =
      backend_->CreateTexture(entry->Components, paddedWidth, paddedHeight, padded.data(), filter, wrap);

  if (fromFile) {
    const int scale = GetHdTextureScale(name);
    // The GL texture keeps its full size and only the recorded sizes shrink: a 1000-pixel image
    // padded to 1024 with scale 4 is recorded as 256 wide with an image width of 250. A scale that
    // does not divide both padded sides is ignored.
    if (scale > 1 && paddedWidth % scale == 0 && paddedHeight % scale == 0) {
      entry->Width = static_cast<float>(paddedWidth / scale);
      entry->Height = static_cast<float>(paddedHeight / scale);
      entry->ImageWidth = width / scale;
      entry->ImageHeight = height / scale;
    }
  }
  Insert(std::move(entry));
  return true;
}

void CGlobalBitmap::Insert(std::unique_ptr<BitmapEntry> entry) {
  std::lock_guard<std::mutex> lock(mutex_);
  const int32_t number = entry->Index;
  // The name is read before the record is moved into the map. If the same name is already stored
  // under another number, it now leads to this one.
  names_[entry->FullName] = number;
  bitmaps_[number] = std::move(entry);
}

int32_t CGlobalBitmap::LoadImageAutoIndex(const std::string& name, int filter, int wrap) {
  if (const auto known = names_.find(name); known != names_.end()) {
    const auto it = bitmaps_.find(known->second);
    if (it != bitmaps_.end()) {
      BitmapEntry& entry = *it->second;
      // names_ also holds files loaded under fixed numbers, so the shared number returned here may
      // be a fixed one.
      if (entry.RefCount == 0 || !EqualsIgnoringCase(entry.FullName, name)) return BITMAP_UNKNOWN;
      AddHolder(entry);
      return entry.Index;
    }
  }

  int32_t candidate = lastAutoIndex_ < std::numeric_limits<int32_t>::max() ? lastAutoIndex_ + 1 : lastAutoIndex_;
  for (;;) {
    // Until the first wrap the numbers only rise, so the search for taken ones is skipped. From
    // 35576 the next is 35577. The largest int32 is never handed out: reaching it counts a wrap
    // and restarts at 35577, from where numbers still in use are stepped over.
    if (wrapCount_ != 0) {
      while (candidate < std::numeric_limits<int32_t>::max() &&
             std::find(autoIndices_.begin(), autoIndices_.end(), candidate) != autoIndices_.end()) {
        ++candidate;
      }
    }
    if (candidate < std::numeric_limits<int32_t>::max()) break;
    ++wrapCount_;
    candidate = kLastFixedBitmapIndex + 1;
  }
  // Stored before the load, so a failed file uses up its number and the next call tries the one
  // after it.
  lastAutoIndex_ = candidate;

  if (!LoadImage(candidate, name, filter, wrap)) return BITMAP_UNKNOWN;
  autoIndices_.push_back(candidate);
  return candidate;
}

bool CGlobalBitmap::LoadImageFromMemory(int32_t number, const uint8_t* data, size_t length, const std::string& name,
                                        int filter, int wrap) {
  if (data == nullptr || length == 0 || name.empty()) return false;
  // Unlike LoadImage, this neither compares names nor adds a holder, so such a call must not be
  // paired with a release of its own.
  if (bitmaps_.count(number) != 0) return true;
  DecodedImage image;
  if (DecodeImage(data, length, 4, kMaxTextureDimension, image) != ImageDecodeResult::kOk) return false;
  return InsertDecoded(number, name, 4, image.width, image.height, image.pixels.data(), filter, wrap, false);
}

// ---- Release ----

void CGlobalBitmap::UnloadImage(int32_t number, bool force) {
  const auto it = bitmaps_.find(number);
  if (it == bitmaps_.end()) return;
  BitmapEntry& entry = *it->second;
  const uint32_t before = entry.RefCount;
  // A saturated count no longer knows how many holders there are: the
  // texture stays until it is released by force.
  if (before == std::numeric_limits<uint32_t>::max() && !force) return;
  // With two holders the count drops to 1 and the texture stays; with one it drops to 0 and is
  // freed below. A count already at 0 is not lowered further, and the record is freed.
  if (before > 0) --entry.RefCount;
  if (before > 1 && !force) return;

  backend_->DeleteTexture(entry.GlTexture);
  entry.GlTexture = 0;
  std::lock_guard<std::mutex> lock(mutex_);
  // Only when the name still means this number: the same file may have been
  // loaded again under another number since.
  if (const auto named = names_.find(entry.FullName); named != names_.end() && named->second == number) {
    names_.erase(named);
  }
  if (number >= kLastFixedBitmapIndex) {
    autoIndices_.erase(std::remove(autoIndices_.begin(), autoIndices_.end(), number), autoIndices_.end());
  }
  // The cache hands out plain pointers to records, so its entry goes before the map destroys the
  // record. The reference entry is dead after the erase.
  cache_.Erase(number);
  bitmaps_.erase(it);
}

void CGlobalBitmap::UnloadAllImages() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Cleared first, while the records its pointers lead to still exist.
  cache_.Clear();
  bitmaps_.clear();
  names_.clear();
  autoIndices_.clear();
  wrapCount_ = 0;
  lastAutoIndex_ = kLastFixedBitmapIndex;
}

void CGlobalBitmap::SweepCache() {
  const uint32_t now = client::GetClientTickCount();
  // The sweep changes shared layers that other threads probe under this same lock.
  std::lock_guard<std::mutex> lock(mutex_);
  cache_.SweepIfDue(now);
}

}  // namespace qx::assets
