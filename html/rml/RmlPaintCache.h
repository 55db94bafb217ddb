// What the painter keeps between frames: images uploaded once per path, and
// the decorator, shadow and transform lists parsed once per text. Bounded:
// at most 256 images of at most 4096 pixels a side, 1024 texts a list kind.
// Textures are deleted with the cache, so it must go while its context is current.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "html/rml/RmlBoxShadow.h"
#include "html/rml/RmlDecorators.h"
#include "html/rml/RmlDocument.h"
#include "html/rml/RmlTransform.h"

namespace qx::rml {

struct RmlImage {
  unsigned texture = 0;
  int width = 0, height = 0;
};

// Uploads premultiplied RGBA pixels (rows top first) as a linear, clamped
// texture; needs a current context.
unsigned UploadRgbaTexture(const uint8_t* pixels, int width, int height);
// Multiplies red, green and blue by alpha, rounded, as the batcher blends.
void PremultiplyAlpha(uint8_t* pixels, size_t count);

// A loader the application puts in front of the cache's own: 1 when it
// made the image (its texture then belongs to the cache), 0 when the source
// was its but failed (it logged why), -1 when the source is not its.
using ImageSourceLoader = std::function<int(const std::string& path, const FileReader& reader, RmlImage& out)>;

class RmlPaintCache {
 public:
  // The process-wide loader every cache asks first (empty: none).
  static void SetImageSourceLoader(ImageSourceLoader loader);

  RmlPaintCache() = default;
  ~RmlPaintCache();
  RmlPaintCache(const RmlPaintCache&) = delete;
  RmlPaintCache& operator=(const RmlPaintCache&) = delete;

  // The image at path read with the reader, decoded and uploaded once; null
  // (logged once per path) when it cannot be read, decoded or kept.
  const RmlImage* FindImage(const std::string& path, const FileReader& reader);

  // Parsed lists of a property's text; a text that does not parse gives an
  // empty list and one log line.
  const std::vector<Decorator>& Decorators(const std::string& text);
  const std::vector<BoxShadow>& Shadows(const std::string& text);
  const std::vector<TransformFunction>& Transforms(const std::string& text);

  size_t ImageCount() const { return images_.size(); }

 private:
  std::unordered_map<std::string, RmlImage> images_;
  std::unordered_set<std::string> failedImages_;
  std::unordered_map<std::string, std::vector<Decorator>> decorators_;
  std::unordered_map<std::string, std::vector<BoxShadow>> shadows_;
  std::unordered_map<std::string, std::vector<TransformFunction>> transforms_;
};

}  // namespace qx::rml
