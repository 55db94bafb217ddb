/*
 * Looks texture records up in the one global bitmap table and writes the region string for a
 * record that has a GL name.
 */
#include "assets/BitmapEntry.h"

#include <cstdio>

#include "assets/GlobalBitmap.h"

namespace qx::assets {

const BitmapEntry* GetTextureRecord(int number) { return CGlobalBitmap::GetInstance().GetTexture(number); }

std::string GlTextureRegionSource(const BitmapEntry& texture, float u, float v, float width, float height) {
  if (texture.GlTexture == 0) return "";
  char text[128];
  // GL name 7 with the full region gives "gltex:7:0.000000:0.000000:1.000000:1.000000".
  std::snprintf(text, sizeof text, "gltex:%u:%.6f:%.6f:%.6f:%.6f", texture.GlTexture, static_cast<double>(u),
                static_cast<double>(v), static_cast<double>(width), static_cast<double>(height));
  return text;
}

}  // namespace qx::assets
