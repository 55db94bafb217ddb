// The named numbers of the texture table (CGlobalBitmap), grouped by the
// loader or subsystem that owns them. A run of consecutive textures is the
// named number and the ones after it: write the others as BITMAP_MAGIC + 1.
// Numbers from 35576 up are handed out at run time and have no names.
#pragma once

#include <cstdint>

// Every family's header follows (assets/BitmapIds<Family>.h); a source
// includes the families of the names it uses, so a new number recompiles
// the sources of its family alone.
#include "assets/BitmapIdsCharacters.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsEventMaps.h"
#include "assets/BitmapIdsFeatureWindows.h"
#include "assets/BitmapIdsGraphics.h"
#include "assets/BitmapIdsItemTexts.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsParticles.h"
#include "assets/BitmapIdsTerrain.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/BitmapIdsWorldMaps.h"
