/*
 * Forwards texture-number lookups to registered function pointers, so this code does not depend on
 * the table itself. A lookup returns a fixed fallback while its pointer is null. Each setter hands
 * back the previous reader, which lets a caller restore it afterwards.
 */
#include "graphics/TextureNames.h"

namespace qx::client::graphics {

namespace {
// The three readers are independent: registering one leaves the others as they were, so one lookup
// may work while another still falls back.
TextureNameReader g_textureNameReader = nullptr;
TextureFileNameReader g_fileNameReader = nullptr;
TextureChannelsReader g_channelsReader = nullptr;
}  // namespace

int TextureChannelsOf(int32_t number) { return g_channelsReader != nullptr ? g_channelsReader(number) : 0; }

TextureChannelsReader SetTextureChannelsReader(TextureChannelsReader reader) {
  const TextureChannelsReader previous = g_channelsReader;
  g_channelsReader = reader;
  return previous;
}

const char* TextureFileNameOf(int32_t number) {
  return g_fileNameReader != nullptr ? g_fileNameReader(number) : nullptr;
}

TextureFileNameReader SetTextureFileNameReader(TextureFileNameReader reader) {
  const TextureFileNameReader previous = g_fileNameReader;
  g_fileNameReader = reader;
  return previous;
}

uint32_t GLTextureNameOf(int32_t number) { return g_textureNameReader != nullptr ? g_textureNameReader(number) : 0; }

TextureNameReader SetTextureNameReader(TextureNameReader reader) {
  const TextureNameReader previous = g_textureNameReader;
  g_textureNameReader = reader;
  return previous;
}

bool TextureNameReaderRegistered() { return g_textureNameReader != nullptr; }

}  // namespace qx::client::graphics
