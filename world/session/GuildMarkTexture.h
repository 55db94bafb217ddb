// The guild-mark texture writer: a guild's 8 x 8 mark from the guild cache,
// through the 16-colour mark palette, into the guild-mark texture that the
// character drawing binds for the mark on a player's back.
#pragma once

#include <cstdint>
#include <vector>


namespace qx::world {

inline constexpr int kGuildMarkSide = 8;

// The RGBA of a palette index (its low four bits): index 0 is clear, or
// black at half alpha when halfBlackBlank is set; 1..15 are opaque.
void GuildMarkColour(int index, bool halfBlackBlank, uint8_t rgba[4]);
// The mark's 64 cells laid over a width x height RGBA picture, each cell a
// block of (width / 8) x (height / 8) texels (nearest cell for other sizes).
std::vector<uint8_t> GuildMarkPixels(const uint8_t* mark, bool halfBlackBlank, int width, int height);
// Writes the mark of the guild cache entry into the guild-mark texture (its
// kept pixels and, once created, the GL texture, now RGBA). Nothing for an
// index outside the table or while the texture is not loaded.
void BuildGuildMarkTexture(int guildIndex, bool halfBlackBlank);
// The castle flag's picture of width x height RGBA texels: the mark enlarged
// to 32 x 32 (4 x 4 texels a cell) in the centre, grey levels around it and
// the flag's painted border; index 0 of the mark is clear with transparent set.
std::vector<uint8_t> FlagMarkPixels(const uint8_t* mark, bool transparent, int width, int height);
// Paints the framed, enlarged mark into the texture (its kept pixels and,
// once created, the GL texture, uploaded as RGB). Nothing for a texture not loaded.
void BuildFlagMarkTexture(int32_t textureIndex, const uint8_t* mark, bool transparent);
// The mark editor's swatch of a colour index over the 8 x 8 guild-mark
// texture: index 0 is opaque black with a grey diagonal cross, any other
// index its palette colour in every texel.
std::vector<uint8_t> GuildMarkSwatchPixels(int colourIndex);
void BuildGuildMarkSwatchTexture(int colourIndex);
// The entry is in use and holds a guild key.
bool IsGuildMarkRegistered(int guildIndex);

}  // namespace qx::world
