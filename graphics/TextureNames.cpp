#include "graphics/TextureNames.h"

namespace qx::client::graphics {

namespace {
TextureNameReader g_reader = nullptr;
}  // namespace

uint32_t GLTextureNameOf(int32_t number) { return g_reader != nullptr ? g_reader(number) : 0; }

TextureNameReader SetTextureNameReader(TextureNameReader reader) {
  const TextureNameReader previous = g_reader;
  g_reader = reader;
  return previous;
}

bool TextureNameReaderRegistered() { return g_reader != nullptr; }

}  // namespace qx::client::graphics
