// Wrapped image files and the texture table's loaders from arbitrary bytes:
// the bytes as they are (behind each wrapped extension and as a craftpix
// file), and valid generated images of every format damaged and cut where
// the input says. A load may fail but never crash, and every texture it makes
// is padded to powers of two no larger than 4096 with the pixels uploaded; no
// single decoder allocation exceeds a 4096 x 4096 RGBA image (plus its own
// bookkeeping), however large the header says the image is.
// The same bytes also go through the HD list parser and the texture-name
// flag parser as text.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "assets/GlobalBitmap.h"
#include "assets/HdTextureList.h"
#include "graphics/StbImage.h"
#include "assets/TextureNameFlags.h"
#include "graphics/WrappedImageFile.h"
#include "platform/DataFileSystem.h"
#include "tests/assets/RecordingTextureBackend.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/MemoryDataFileSystem.h"
#include "tools/writers/WrappedImageWriter.h"

namespace {

namespace data = qx::client::data;

using qx::fuzz::Fail;

bool IsPowerOfTwo(float value) {
  const int v = static_cast<int>(value);
  return v >= 1 && static_cast<float>(v) == value && (v & (v - 1)) == 0;
}

void CheckRecord(const qx::assets::BitmapEntry& entry, const qx::test::RecordingTextureBackend& backend) {
  if (!IsPowerOfTwo(entry.Width) || !IsPowerOfTwo(entry.Height)) Fail("a texture is not padded to powers of two");
  if (entry.Width > 4096 || entry.Height > 4096) Fail("a texture is larger than 4096");
  if (entry.ImageWidth < 1 || entry.ImageHeight < 1) Fail("an empty image was loaded");
  if (static_cast<float>(entry.ImageWidth) > entry.Width || static_cast<float>(entry.ImageHeight) > entry.Height) {
    Fail("the image is larger than its texture");
  }
  if (entry.Components != 3 && entry.Components != 4) Fail("components other than 3 or 4");
  if (backend.uploads.empty() || backend.uploads.back().name != entry.GlTexture) Fail("the texture was not uploaded");
  if (entry.RefCount != 1) Fail("a fresh texture has more than one holder");
}

using qx::fuzz::ByteAt;

// A small valid image of the format chosen by kind, damaged and cut by the input.
std::vector<uint8_t> DamagedImage(int kind, const uint8_t* bytes, size_t size) {
  const int width = 1 + ByteAt(bytes, size, 1) % 16;
  const int height = 1 + ByteAt(bytes, size, 2) % 16;
  const int components = 3 + ByteAt(bytes, size, 3) % 2;
  const std::vector<uint8_t> pixels = qx::test::PatternPixels(width, height, components);
  std::vector<uint8_t> image;
  switch (kind) {
    case 0:
      image = qx::test::EncodeJpeg(width, height, components, pixels);
      break;
    case 1:
      image = qx::test::EncodePng(width, height, components, pixels);
      break;
    case 2:
      image = qx::test::EncodeTga(width, height, components, pixels, (ByteAt(bytes, size, 3) & 2) != 0);
      break;
    default:
      image = qx::test::EncodeBmp(width, height, components, pixels);
      break;
  }
  for (size_t i = 4; i + 1 < size && i < 24; i += 2) image[bytes[i] % image.size()] = bytes[i + 1];
  if ((ByteAt(bytes, size, 0) & 0x10) != 0) image.resize(ByteAt(bytes, size, 24) % (image.size() + 1));
  return image;
}

void CheckText(std::string_view text) {
  for (const auto& [name, factor] : qx::assets::ParseHdTextureList(text)) {
    if (factor < 2 || factor > 8) Fail("an HD factor outside 2..8");
    if (name.empty() || name.size() > 199) Fail("an HD name of a bad length");
    for (char c : name) {
      if (std::isspace(static_cast<unsigned char>(c)) != 0 || c == '\0') Fail("an HD name holds white space");
      if (c >= 'A' && c <= 'Z') Fail("an HD name is not lower-cased");
    }
  }
  qx::assets::TextureFlags flags;
  if (!qx::assets::ParseTextureFlags(text, flags)) {
    if (flags.SelfBlend != 0 || flags.Hidden != 0 || flags.SelfStream != 0 || flags.NoChrome != 0) {
      Fail("a refused texture name left flags behind");
    }
  }
  const std::string mapped = qx::client::graphics::GetWrappedImageName(text);
  if (mapped.size() > text.size() + 3) Fail("a mapped name grew by more than its extension");
}

}  // namespace

QX_FUZZ_TARGET(FuzzWrappedImage)(const uint8_t* bytes, size_t size) {
  if (bytes == nullptr) size = 0;
  const std::vector<uint8_t> input(bytes, bytes + size);
  qx::test::MemoryDataFileSystem files;
  data::SetDataFileSystem(&files);
  qx::test::RecordingTextureBackend backend;
  qx::client::graphics::ResetLargestDecodeAllocation();
  {
    qx::assets::CGlobalBitmap bitmaps(&backend);
    files.files["raw.OZJ"] = input;
    files.files["raw.OZT"] = input;
    files.files["raw.craftpix"] = input;
    const int kind = ByteAt(bytes, size, 0) % 4;
    const std::vector<uint8_t> image = DamagedImage(kind, bytes, size);
    files.files["made.OZJ"] = qx::test::WrapImage(image, qx::test::kOzjPrefix);
    files.files["made.OZT"] = qx::test::WrapImage(image, qx::test::kOztPrefix);
    files.files["made.craftpix"] = qx::test::WrapImage(image, (ByteAt(bytes, size, 0) & 0x20) != 0 ? 4 : 0);

    int32_t number = 31001;
    for (const char* name : {"raw.jpg", "raw.tga", "raw.craftpix", "made.jpg", "made.tga", "made.craftpix"}) {
      if (bitmaps.LoadImage(number, name, 9729, 10497)) CheckRecord(*bitmaps.GetTexture(number), backend);
      ++number;
    }
    for (const std::vector<uint8_t>* memory : {&input, &image}) {
      if (bitmaps.LoadImageFromMemory(number, memory->data(), memory->size(), "memory", 9729, 10497)) {
        CheckRecord(*bitmaps.GetTexture(number), backend);
      }
      ++number;
    }
    for (int32_t n = 31001; n < number; ++n) bitmaps.UnloadImage(n);
    if (bitmaps.Count() != 0) Fail("a released texture is still loaded");
    if (backend.deleted.size() != backend.uploads.size()) Fail("a release did not delete its texture");
  }
  data::SetDataFileSystem(nullptr);
  constexpr size_t kLargestImageBytes = size_t{4096} * 4096 * 4 + 64 * 1024;
  if (qx::client::graphics::LargestDecodeAllocation() > kLargestImageBytes) Fail("the decoder allocated beyond the image limit");
  CheckText(std::string_view(reinterpret_cast<const char*>(input.data()), input.size()));
  return 0;
}
