// What the halves of the worlds 33/54 module share: the model a later
// variant draws as, and the mesh passes of its monsters and objects.
#pragma once

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class OBJECT;

// Models 970..973 draw as 880, 879, 878 and 877; any other model as itself.
int Worlds33BaseModel(int model);

// The mesh passes of models 878, 879 and 882 (and the variants drawn as
// them), in any world; false for the other models.
bool RenderWorld33MonsterMesh(OBJECT& object, assets::BMD& model);
// The scrolling and glowing meshes of the objects 41, 65, 66, 77 and 78;
// false for the other types.
bool RenderWorld33ObjectMesh(OBJECT& object, assets::BMD& model);

}  // namespace qx::world
