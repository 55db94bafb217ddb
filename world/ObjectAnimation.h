// Preparing an object's model before it is drawn: body light, scale, origin
// and action on the model, the bone matrices, per-type placements, the
// character box rebuilt from the bones, the outline passes and the skinning.
#pragma once

#include <functional>

#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

// The bones an object's model is posed into: the object's own buffer when it
// is big enough for the model, otherwise the shared buffer, so a short buffer
// is never written past.
client::Matrix34* ObjectBoneBuffer(OBJECT& object, const assets::BMD& model);

// Poses the model's vertices with the bones (Transform) and keeps the box it
// fills in the object's WorldBox.
void TransformObjectModel(OBJECT& object, assets::BMD& model, const client::Matrix34* bones, bool translate);

// The box the boxes of the object's bones fill in its current pose (the
// bones it was last animated into), in the object's scale, relative to its
// position; false when its model has no bone boxes or it has no bones.
bool PoseBoneBox(const OBJECT& object, const assets::BMD& model, float lo[3], float hi[3]);

// Sets the outline scale of the transform (EdgeScale) and the model vertex
// scale the skinning reads; callers of outline kinds 2 and 3 put back 1.0.
void SetEdgeScale(float scale);

// One enlarged draw of the prepared model in its body light, through the
// renderer's edge pass; the part drawing's outline shell until another is
// registered.
using ObjectEdgePass = std::function<void(OBJECT& object, assets::BMD& model, int renderFlags)>;
void SetObjectEdgePass(ObjectEdgePass pass);

// The screen-space outline of post-processing: draws the model once into the
// outline target in the colour; false when that path is not available.
using ObjectScreenOutline = std::function<bool(OBJECT& object, assets::BMD& model, const float colour[3])>;
void SetObjectScreenOutline(ObjectScreenOutline outline);
bool ObjectScreenOutlineRegistered();

// Whether the hero's object fades the others (the match worlds' rule); false
// until the character code registers it.
void SetHeroFadesOthersSource(std::function<bool()> source);

// Prepares the model and builds its bone matrices; false when the object is
// faded out or its model is not loaded.
bool CalcObjectAnimation(OBJECT& object, int flags);

// CalcObjectAnimation plus the per-type placements, the character box, the
// outline passes of outlineKind 1 to 4 and the vertex transform.
bool AnimateObject(OBJECT& object, int flags, int outlineKind);

}  // namespace qx::world
