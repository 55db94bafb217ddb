// The selection outline of the post-processed frame: the object under the
// cursor is drawn once more into the outline mask, and the frame lays a halo
// in the given colour round its silhouette.
#pragma once

#include "assets/BMD.h"

namespace qx::world {

class OBJECT;

// Draws the posed model once into the outline mask with the outline colour;
// false when the frame takes no outline (no post-processed scene, OutlineEnable
// off or a failed pass), and the caller draws its classic outline then.
bool DrawObjectScreenOutlineMask(OBJECT& object, assets::BMD& model, const float colour[3]);

}  // namespace qx::world
