// The lane run under ThreadSanitizer steps cloths and draws none: the grid
// drawing (GL) stays out of that build.
#include "world/PhysicsCloth.h"

namespace qx::world {

void CPhysicsCloth::Render(const float*, int) {}

}  // namespace qx::world
