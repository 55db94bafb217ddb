// The particles' draw stage: the camera-facing quads of every live particle
// the pass admits (world/fx/ParticleQuads), additive for textures without an
// alpha channel and alpha-tested otherwise unless the quad asks for its own
// blend. Drawn with an identity model-view.
#pragma once

#include <functional>
#include <vector>

namespace qx::world::fx {

// The glow queue of the world-object effects: they add entries during a
// frame; DrawParticles draws them after the particles (additive, depth
// tested, square quads of the whole texture) while the queue is active, and
// passes 0 and 2 empty it.
struct ObjectGlow {
  float Position[3] = {};
  float Colour[3] = {};
  float Size = 0.0f;
  float Rotation = 0.0f;  // degrees
  int Texture = 0;
};

struct GlowQueue {
  std::vector<ObjectGlow> Entries;
  bool Active = false;
};

GlowQueue& ObjectGlowQueue();

// Pass 0 draws all, 1 what lies at height 350 or below, 2 what lies above 300.
// With the effect option off nothing is drawn and the glow queue is kept.
void DrawParticles(int pass);

// Whether the player's effect option is on (on while nothing is registered).
void SetEffectOptionQuery(std::function<bool()> query);
bool EffectsOn();

}  // namespace qx::world::fx
