/*
 * Turns a "gltex:" source into a texture name with a fractional region, then that region into
 * whole texels once the texture's size is known. Both steps build their result in a local and
 * write the output only on success, so a failed call leaves it untouched.
 */
#include "html/RmlGlTextureSource.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace qxrml {

namespace {

// One ':'-ended (or final) field of the source.
bool NextField(std::string_view& rest, std::string& field) {
  // An empty field fails just like a missing one, so "gltex::0:0:1:1" stops at the texture name.
  if (rest.empty()) return false;
  const size_t colon = rest.find(':');
  field = std::string(rest.substr(0, colon));
  rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
  return !field.empty();
}

bool ReadFloat(const std::string& field, float& out) {
  char* end = nullptr;
  errno = 0;
  const float value = std::strtof(field.c_str(), &end);
  if (end == field.c_str()) return false;
  out = value;
  return true;
}

}  // namespace

bool ParseGlTextureSource(std::string_view text, GlTextureSource& out, std::string& why) {
  // substr clamps its length, so a text shorter than the prefix simply compares unequal.
  if (text.substr(0, kGlTexturePrefix.size()) != kGlTexturePrefix) {
    why = "no gltex: prefix";
    return false;
  }
  std::string_view rest = text.substr(kGlTexturePrefix.size());
  std::string field;
  if (!NextField(rest, field)) {
    why = "no texture";
    return false;
  }
  // The texture is an unsigned 32-bit name written in decimal.
  errno = 0;
  char* end = nullptr;
  const unsigned long long name = std::strtoull(field.c_str(), &end, 10);
  // strtoull accepts a minus sign and wraps the value instead of failing, hence the separate test
  // for '-'.
  if (end == field.c_str() || field[0] == '-' || errno == ERANGE || name > 0xFFFFFFFFull || name == 0) {
    why = "bad texture name";
    return false;
  }
  float values[4] = {};
  for (float& value : values) {
    if (!NextField(rest, field) || !ReadFloat(field, value)) {
      why = "missing field";
      return false;
    }
    // strtof also reads "nan" and "inf", which are turned away here before the range test.
    if (!std::isfinite(value)) {
      why = "number not finite";
      return false;
    }
  }
  GlTextureSource s{static_cast<unsigned>(name), values[0], values[1], values[2], values[3]};
  if (s.u < 0 || s.u > 1 || s.v < 0 || s.v > 1 || !(s.du > 0) || s.du > 1 || !(s.dv > 0) || s.dv > 1) {
    why = "region out of range";
    return false;
  }
  out = s;
  return true;
}

// On a texture 256 wide, u 0.75 and du 0.5 give x 192 and width 128, cut to 64 at the edge. A tiny
// du still yields one texel, but u 1 puts x at 256, leaving width 0 and a false result.
bool ComputeTexelRegion(const GlTextureSource& source, int textureWidth, int textureHeight, TexelRegion& out) {
  const float w = static_cast<float>(textureWidth), h = static_cast<float>(textureHeight);
  TexelRegion r;
  r.x = std::max(0, static_cast<int>(w * source.u + 0.5f));
  r.width = std::max(1, static_cast<int>(w * source.du + 0.5f));
  r.y = std::max(0, static_cast<int>(h * source.v + 0.5f));
  r.height = std::max(1, static_cast<int>(h * source.dv + 0.5f));
  if (r.x + r.width > textureWidth) r.width = textureWidth - r.x;
  if (r.y + r.height > textureHeight) r.height = textureHeight - r.y;
  if (r.width <= 0 || r.height <= 0) return false;
  out = r;
  return true;
}

}  // namespace qxrml
