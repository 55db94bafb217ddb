// Per-mesh render switches carried by a texture name as capital letters after
// its first underscore (hair_R.jpg, cape_HS.tga), read once when a model is read.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace qx::assets {

// The switches of one mesh, five bytes in this order.
struct TextureFlags {
  uint8_t SelfBlend = 0;   // R: the mesh draws as its own additive glow
  uint8_t Hidden = 0;      // H: never drawn
  uint8_t SelfStream = 0;  // S: scrolls its texture coordinates
  uint8_t NoChrome = 0;    // N: left out of generated-coordinate draws
  uint8_t DropShadow = 0;  // 0 none, 1 flat, 2 textured ground shadow (no letter sets it)
};

// A switch letter and the field it sets.
struct TextureFlagLetter {
  char letter;
  uint8_t TextureFlags::*field;
};

inline constexpr std::array<TextureFlagLetter, 4> kTextureFlagLetters = {{
    {'R', &TextureFlags::SelfBlend},
    {'H', &TextureFlags::Hidden},
    {'S', &TextureFlags::SelfStream},
    {'N', &TextureFlags::NoChrome},
}};

// Names that always glow, compared case-insensitively as prefixes over the
// whole entry (its period included).
inline constexpr std::array<std::string_view, 4> kSelfBlendTextureNames = {
    "CraftZone__bg.", "EventZone__bg.", "QuestZone___Bg.", "Norwen_Lg."};

// The one name whose lower-case letters still give a glow; compared exactly.
inline constexpr std::string_view kSelfBlendExceptionName = "qx_rgb_lights.jpg";

// Length of a mesh's texture name field.
inline constexpr size_t kTextureNameFieldLength = 32;

// Reads the switches of a texture name (the name field, cut at its first NUL
// and at 32 characters) into flags, which starts zeroed. True when the mesh
// gets the record; false leaves flags zeroed.
bool ParseTextureFlags(std::string_view name, TextureFlags& flags);
// The same over a name field that need not end in a NUL (at most 32 characters are read).
bool ParseTextureFlags(const char* field, TextureFlags& flags);

}  // namespace qx::assets
