// The drawing of one prepared object: the objects switch, the fixed recipes of
// the sky and shell looks, body-light tints, render groups and the chrome body,
// the map modules' mesh hooks, the recipe table after them, the whole-body
// fallback, the glow pass and the trailing effects.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

// The objects switch of the options window: off hides the map objects (types
// below 270). On until the options window registers its reader.
void SetObjectsSwitchSource(std::function<bool()> source);
bool AreMapObjectsShown();

// A map module's drawing of its own models: true when it drew the object.
// extraMode is the renderer's extra mode; each hook reads what it needs.
using ObjectMeshHook = std::function<bool(OBJECT& object, assets::BMD& model, int extraMode)>;
void SetObjectMeshHooks(std::vector<ObjectMeshHook> hooks);

// The siege rule that keeps an enemy camp's shell hidden; false until the
// siege registers it.
void SetShellHiddenTest(std::function<bool(const OBJECT& object)> test);

// Event-map tests of the current world some recipes ask; false until those
// maps register theirs.
struct ObjectDrawWorldTests {
  std::function<bool()> IsVurirArozuzWorld;
  std::function<bool()> IsReravor3World;
};
void SetObjectDrawWorldTests(ObjectDrawWorldTests tests);

// The cloth simulation's step and drawing of a map prop's cape; until the
// simulation registers them every step succeeds and nothing is drawn.
struct ObjectClothHooks {
  std::function<bool(CPhysicsCloth& cloth, OBJECT& object)> step;
  std::function<void(CPhysicsCloth& cloth, OBJECT& object)> draw;
};
void SetObjectClothHooks(ObjectClothHooks hooks);
// The registered hooks (the part drawing's capes step and draw through them too).
const ObjectClothHooks& GetObjectClothHooks();

// The count of 25 Hz logic ticks an object's StartTick is measured against;
// the frame clock's count until a scene registers its own.
void SetObjectTickSource(std::function<uint32_t()> source);

void RenderObject(OBJECT& object, int flags, int outlineKind, int extraMode);
// AnimateObject and, when it prepared the model, RenderObject followed by the
// admin tool's mesh preview while that is on.
void AnimateAndRenderObject(OBJECT& object, int flags, int outlineKind, int extraMode);

}  // namespace qx::world
