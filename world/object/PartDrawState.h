// The draw state shared by the part drawing and the model renderer for the
// duration of one part draw (item level, excellent flag, effect category),
// the crowd hints the character draw pass sets around each character, the
// scene shimmer the scene tick refreshes, and the table of linked-item
// records the level passes recognise.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx::world {

class OBJECT;

// Read by the draw capture when it records a model draw.
extern int CurrentPartLevel;
extern uint8_t CurrentPartExcellent;
// 1 characters, 2 effects, anything else other draws.
extern int FxDrawCategory;
// sin(WorldTime * 0.004) * 0.15 + 0.6, refreshed every frame by UpdateSceneShimmer.
extern float SceneShimmer;
// The highest item level a crowd still shows (-1 no cap) and whether the
// glow of the character being drawn is hidden; at rest -1 and 0.
extern int32_t CrowdItemLevelCap;
extern uint8_t CrowdHideGlow;

void UpdateSceneShimmer(double worldTimeMs);

// The factor by which the transform scales each posed vertex's offset from
// its bone (1.0 normally); it also stays set after glow modes 2 and 3.
void SetBodyShellScale(float scale);
float GetBodyShellScale();

// The linked-item records (one per model number) the character drawing owns;
// unset until it registers them.
void SetLinkObjectTable(const OBJECT* first, size_t count);
bool IsLinkObject(const OBJECT* object);

// sin of a world-clock product rounded to a float first, as every pulse of
// the part drawing takes it.
float PartClockSine(double worldTimeMs, double k);

}  // namespace qx::world
