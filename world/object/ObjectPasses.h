// The object passes of the scene render: every object of the visible blocks
// (body, then per-map visuals) collecting the objects that need a second look,
// the after pass over them, the items lying on the ground, and the small
// drawing helpers other subsystems use (after effects, ghosts and the
// weapon afterimage).
#pragma once

#include <cstdint>
#include <vector>

namespace qx::world {

class OBJECT;
class CHARACTER;
class _PART_t;

// While set every block is drawn; while ShowHiddenObjects is set objects with
// HiddenMesh -2 still get their after effects.
extern uint8_t DrawAllObjects;
extern uint8_t ShowHiddenObjects;

// The shared table of 100 random integers the money piles scatter by; filled
// once from the game's generator.
const int* ObjectRandomTable();
void RefillObjectRandomTable();

void RenderObjects();
void RenderObjectsAfter();
void RenderDroppedItems();

// 0 after drawing, 1 when the object could not be posed, 2 without a model.
int RenderObjectAfter(OBJECT& object, int a, int b, int c);
void RenderObjectGhosts(OBJECT& object, int a, int b);
void RenderWeaponAfterimage(CHARACTER& character, _PART_t& part, bool translate, int glowMode, float c, float d);

// The after-list of the last RenderObjects and the object tick counter.
struct ObjectAfterList {
  std::vector<OBJECT*> objects;
  bool complete = false;
  int baseWorld = -1;
  bool skyStage = false;
};
const ObjectAfterList& GetObjectAfterList();
int ObjectTickCounter();

}  // namespace qx::world
