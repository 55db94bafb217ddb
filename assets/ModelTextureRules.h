// How the mesh texture names of a model become texture numbers: skin, hair
// and hidden placeholders, clothing skin kinds, real skin files of the player
// folder, nearest filtering for TGA, linear mipmapped coins and sharing of a
// texture already loaded from another folder.
#pragma once

#include <cstdint>
#include <string>

#include "assets/TextureNumbers.h"

namespace qx::assets {

enum SkinKindValue : int32_t {
  kSkinNone = 0,
  kSkinNude = 1,  // also a resolved skin
  kSkinCotton = 2,
  kSkinCotton2 = 3,
  kSkinKNude = 4,
};

// The placeholder a texture name stands for; BITMAP_UNKNOWN when none.
int32_t PlaceholderForTextureName(const std::string& name);
// The skin kind a texture name marks.
int32_t SkinKindForTextureName(const std::string& name);
// Whether the model loads this texture name with linear mipmapped filtering.
bool IsCoinTexture(int model, const std::string& name);

// Finds and loads the real skin file of a placeholder name in the player
// folder; BITMAP_UNKNOWN when there is none.
int32_t ResolveSkinTexture(const std::string& name);
// Whether the player folder holds the wrapped file of a texture name.
bool SkinTextureExists(const std::string& name);

}  // namespace qx::assets
