// The named numbers of the model table, grouped by the loader or subsystem
// that owns them, each group a header of its own: assets/ModelIdsAssets.h
// (the asset loaders and game data tables), ModelIdsEffects.h (the effects)
// and ModelIdsWorld.h (the terrain, world objects and maps). A source that
// names the models of one group includes that group's header; this one
// gathers them all. A run of consecutive models is the named number and the
// ones after it: write the others as MODEL_SKILL_FURY_STRIKE + 3. Item models
// are MODEL_ITEM + the item type. The first numbers of the item kinds, the
// player's body and part slots and the faces are assets/ModelIdsBases.h.
#pragma once

#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelIdsEffects.h"
#include "assets/ModelIdsWorld.h"
