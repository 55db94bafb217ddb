// The HTML engine's renderer on the game's GL context: the engine's batcher
// with the game's texture loading in front of the engine's own: "gltex:"
// sources cut a region out of one of the game's GL textures, and the game's
// wrapped image files lose their header before decoding.
#pragma once

#include <string>
#include <string_view>

#include "html/rml/RmlBatcher.h"
#include "html/rml/RmlDocument.h"
#include "html/rml/RmlPaintCache.h"

namespace qxrml {

// The fields of "gltex:T:u:v:du:dv": a texture name and its region as
// fractions of the texture (left, top, width, height).
struct GlTextureSource {
  unsigned texture = 0;
  float u = 0, v = 0, du = 0, dv = 0;
};

// Reads a source text that begins with "gltex:". False, with the reason,
// when a field is missing, the texture is 0 or does not fit 32 bits, a
// number is not finite, u or v lies outside 0..1, or du or dv outside (0, 1].
bool ParseGlTextureSource(std::string_view text, GlTextureSource& out, std::string& why);

// The texel rectangle of a source on a W x H texture, clamped to its edges;
// false when it is empty.
struct TexelRegion {
  int x = 0, y = 0, width = 0, height = 0;
};
bool ComputeTexelRegion(const GlTextureSource& source, int textureWidth, int textureHeight, TexelRegion& out);

// Largest game texture a region is cut from, a side.
inline constexpr int kMaxGlTextureSide = 8192;

class RenderInterface {
 public:
  // Compiles the batcher's program; false when GL 3.3 is not there.
  bool Initialise() { return batcher_.Initialise(); }
  qx::rml::RmlBatcher& Batcher() { return batcher_; }

  // The image of a source: 1 made, 0 refused (logged), -1 not ours (the
  // engine's own loader takes it). Sources holding "gltex:" anywhere are
  // regions of game textures; ".ozt"/".ozj" files lose their 4 or 24-byte
  // header; other files are left to the engine.
  static int LoadTexture(const std::string& source, const qx::rml::FileReader& reader, qx::rml::RmlImage& out);
  // The region copy of a "gltex:" text as a texture of its own (premultiplied);
  // 0 on failure. Reads back only the rows of the region.
  static unsigned LoadGlTextureRegion(int& width, int& height, const std::string& text);

 private:
  qx::rml::RmlBatcher batcher_;
};

}  // namespace qxrml
