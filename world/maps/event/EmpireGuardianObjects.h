// The fort's static objects as the four fort maps handle them: set-up,
// per-frame animation, the effects drawn with them and their mesh passes.
// Classes 1..3 share one body (hall false); the hall of worlds 72..74 adds
// its own types and paces its effects (hall true).
#pragma once

namespace qx::assets {
struct BMD;
}

namespace qx::world {
class OBJECT;
}

namespace qx::world::fort {

bool SetupFortObject(OBJECT& object, bool hall);
// sharedFrame is the class's one animation frame of every type-20 object;
// slowFan picks the slower type-64 speed of world 71.
bool UpdateFortObject(OBJECT& object, bool hall, bool slowFan, float& sharedFrame);
bool FortObjectVisual(OBJECT& object, assets::BMD& model, bool hall);
// True when the type was drawn (or put off to the after pass).
bool FortObjectMesh(OBJECT& object, assets::BMD& model, bool hall);
void FortObjectAfter(OBJECT& object, assets::BMD& model);

}  // namespace qx::world::fort
