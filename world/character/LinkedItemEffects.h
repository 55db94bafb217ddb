// The light sprites, particles, joints and effects about forty item models
// add on the bones of the freshly posed linked item.
#pragma once

namespace qx::world {
class CHARACTER;
class OBJECT;
}

namespace qx::assets {
struct BMD;
}

namespace qx::world {

// One linked item just drawn: its owner, its drawing record, its posed model
// (the pose is in the shared bone buffer), its model number and the random
// factor of the call.
struct LinkedItemDraw {
  CHARACTER& character;
  OBJECT& owner;
  OBJECT& link;
  assets::BMD& model;
  int type = 0;
  float random = 0.0f;
};

// World point of the offset on bone n of the posed item; false (out
// untouched) when the item model or the shared pose has no bone n.
bool LinkedItemBonePoint(const assets::BMD& model, int bone, float x, float y, float z, float out[3]);

// The per-model effects of the item; nothing for models without any.
void RenderLinkedItemEffects(const LinkedItemDraw& draw);

// Model 1329's crawl: the kept offset and bone (shared by every wearer).
struct LinkedCrawlState {
  float Offset = 0.0f;
  int Bone = 2;
};
LinkedCrawlState& LinkedItemCrawl();

}  // namespace qx::world
