/*
 * Looks up what a frame needs by its text or path and does the costly work, parsing or decoding
 * and uploading, on a miss. FindImage asks the application's loader first, then reads, decodes,
 * premultiplies and uploads the file itself. Failures are remembered too, up to a limit, as an
 * empty list or an entry among the failed paths, so a broken source costs little on later frames.
 * The cache owns the textures it hands out.
 */
#include "html/rml/RmlPaintCache.h"

#include "graphics/StbImage.h"
#include "graphics/GL.h"
#include "platform/ClientLogWrite.h"

namespace qx::rml {
namespace {

constexpr size_t kMaxImages = 256;
constexpr int kMaxImageSide = 4096;
constexpr size_t kMaxTexts = 1024;

template <typename List, typename Parse>
const List& Cached(std::unordered_map<std::string, List>& cache, const std::string& text, const char* what,
                   Parse parse) {
  auto it = cache.find(text);
  if (it != cache.end()) return it->second;
  // A full cache is emptied whole, which ends the life of the lists it returned before; callers
  // must not hold a reference across a lookup of another text.
  if (cache.size() >= kMaxTexts) cache.clear();
  List list;
  if (!parse(text, list)) {
    ClientLogWrite("[RML] %s not drawn: %.80s\r\n", what, text.c_str());
    // A parser may have filled part of the list before failing; the empty list is kept, so the
    // text is logged once while it stays cached.
    list.clear();
  }
  return cache.emplace(text, std::move(list)).first->second;
}

ImageSourceLoader& SourceLoader() {
  static ImageSourceLoader loader;
  return loader;
}

}  // namespace

unsigned UploadRgbaTexture(const uint8_t* pixels, int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  gl::BindTexture(GL_TEXTURE_2D, texture);
  GLint alignment = 4;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  // With an alignment of 8 a 3 pixel row of 12 bytes would be read as 16, so it is 1 here and the
  // former value is put back after.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

void PremultiplyAlpha(uint8_t* pixels, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    uint8_t* p = pixels + i * 4;
    const unsigned a = p[3];
    // Adding 127 before the division rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    for (size_t c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * a + 127) / 255);
  }
}

void RmlPaintCache::SetImageSourceLoader(ImageSourceLoader loader) { SourceLoader() = std::move(loader); }

RmlPaintCache::~RmlPaintCache() {
  for (auto& [path, image] : images_) {
    if (image.texture != 0) glDeleteTextures(1, &image.texture);
  }
}

const RmlImage* RmlPaintCache::FindImage(const std::string& path, const FileReader& reader) {
  auto it = images_.find(path);
  if (it != images_.end()) return &it->second;
  if (failedImages_.count(path) != 0) return nullptr;
  auto fail = [&](const char* why) -> const RmlImage* {
    if (failedImages_.size() < kMaxTexts) failedImages_.insert(path);
    ClientLogWrite("[RML] image %.200s not drawn: %s\r\n", path.c_str(), why);
    return nullptr;
  };
  if (images_.size() >= kMaxImages) return fail("more than 256 images");
  if (const ImageSourceLoader& loader = SourceLoader()) {
    RmlImage made;
    const int result = loader(path, reader, made);
    // Images stay in the map until the cache dies, so returned pointers hold while others are
    // added.
    if (result > 0 && made.texture != 0) return &images_.emplace(path, made).first->second;
    // The loader claimed the source but gave no usable image: the path is marked failed and the
    // built-in decoding is not tried. Only a negative result goes on to it.
    if (result >= 0) {
      if (made.texture != 0) glDeleteTextures(1, &made.texture);
      if (failedImages_.size() < kMaxTexts) failedImages_.insert(path);
      return nullptr;
    }
  }
  std::string bytes;
  if (!reader || !reader(path, bytes)) return fail("cannot be read");
  client::graphics::DecodedImage decoded;
  const auto result = client::graphics::DecodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 4,
                                          kMaxImageSide, decoded);
  if (result == client::graphics::ImageDecodeResult::kTooLarge) return fail("larger than 4096 pixels a side");
  if (result != client::graphics::ImageDecodeResult::kOk || decoded.width <= 0 || decoded.height <= 0) {
    return fail("not an image");
  }
  // The batcher blends premultiplied colours.
  PremultiplyAlpha(decoded.pixels.data(), decoded.pixels.size() / 4);
  RmlImage image;
  image.width = decoded.width;
  image.height = decoded.height;
  image.texture = UploadRgbaTexture(decoded.pixels.data(), decoded.width, decoded.height);
  return &images_.emplace(path, image).first->second;
}

const std::vector<Decorator>& RmlPaintCache::Decorators(const std::string& text) {
  return Cached(decorators_, text, "decorator",
                [](const std::string& t, std::vector<Decorator>& out) { return ParseDecoratorList(t, out); });
}

const std::vector<BoxShadow>& RmlPaintCache::Shadows(const std::string& text) {
  return Cached(shadows_, text, "box-shadow", ParseBoxShadowList);
}

const std::vector<TransformFunction>& RmlPaintCache::Transforms(const std::string& text) {
  return Cached(transforms_, text, "transform", ParseTransformList);
}

}  // namespace qx::rml
