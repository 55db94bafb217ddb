// The HTML engine's renderer on the game's GL context: the engine's batcher
// with the game's texture loading in front of the engine's own: "gltex:"
// sources cut a region out of one of the game's GL textures, and the game's
// wrapped image files lose their header before decoding.
#pragma once

#include <string>
#include <string_view>

#include "html/RmlGlTextureSource.h"
#include "html/rml/RmlBatcher.h"
#include "html/rml/RmlDocument.h"
#include "html/rml/RmlPaintCache.h"

namespace qxrml {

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
