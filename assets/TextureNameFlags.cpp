/*
 * Turns a mesh's texture name into its render switches. The name is cut to its field, tested
 * against the always-glowing prefixes, and only then searched for letters between the first
 * underscore and the following period. Letters are gathered in a separate record, so a name with a
 * wrong letter sets none of the switches its other letters stand for.
 */
#include "assets/TextureNameFlags.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace qx::assets {

namespace {

bool FlagStartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) {
      return false;
    }
  }
  return true;
}

const TextureFlagLetter* FindLetter(char c) {
  for (const TextureFlagLetter& letter : kTextureFlagLetters) {
    if (letter.letter == c) return &letter;
  }
  return nullptr;
}

// The underscore and at most four letters after it are looked at.
constexpr size_t kSwitchTextLength = 5;

}  // namespace

bool ParseTextureFlags(std::string_view name, TextureFlags& flags) {
  flags = TextureFlags{};
  name = name.substr(0, std::min(name.size(), kTextureNameFieldLength));
  if (const size_t nul = name.find('\0'); nul != std::string_view::npos) name = name.substr(0, nul);

  for (std::string_view entry : kSelfBlendTextureNames) {
    if (FlagStartsWithIgnoringCase(name, entry)) {
      flags.SelfBlend = 1;
      return true;
    }
  }

  const size_t underscore = name.find('_');
  if (underscore == std::string_view::npos) return false;
  std::string_view text = name.substr(underscore);
  if (const size_t dot = text.find('.'); dot != std::string_view::npos) text = text.substr(0, dot);
  // At most four letters count: cape_HS.tga gives _HS and sets Hidden and SelfStream, while in
  // a_RHSNx.jpg the x is cut off and does not spoil the name.
  text = text.substr(0, std::min(text.size(), kSwitchTextLength));
  if (text.size() <= 1) return false;

  TextureFlags parsed;
  bool valid = false;
  for (char c : text.substr(1)) {
    const TextureFlagLetter* letter = FindLetter(c);
    if (letter == nullptr) {
      // qx_rgb_lights.jpg arrives here as _rgb_ and fails at the lower-case r; the whole name then
      // decides.
      if (name == kSelfBlendExceptionName) {
        flags = TextureFlags{};
        flags.SelfBlend = 1;
        return true;
      }
      return false;
    }
    parsed.*(letter->field) = 1;
    valid = true;
  }
  if (valid) flags = parsed;
  return valid;
}

bool ParseTextureFlags(const char* field, TextureFlags& flags) {
  if (field == nullptr) {
    flags = TextureFlags{};
    return false;
  }
  // strnlen stops at the field's end, so a 32-character name without a NUL is not read past.
  return ParseTextureFlags(std::string_view(field, strnlen(field, kTextureNameFieldLength)), flags);
}

}  // namespace qx::assets
