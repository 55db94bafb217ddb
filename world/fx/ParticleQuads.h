// What one particle draws: by type and sub-type a table picks the quads
// (usually one), their texture and cell of a sprite sheet, size, colour,
// turn and a blend state of their own. No GL here; DrawParticles draws them.
#pragma once

#include "world/fx/ParticlePool.h"

namespace qx::world::fx {

// The blend a quad asks for; kTextureBlend keeps the texture's own (additive
// without an alpha channel, alpha-tested with one).
enum class QuadBlend { kTextureBlend, kAdditive, kSubtract, kAlphaBlend };

struct ParticleQuad {
  int Texture = 0;
  float Position[3] = {};
  float Width = 0.0f, Height = 0.0f;
  float Colour[3] = {};
  float Rotation = 0.0f;
  float U = 0.0f, V = 0.0f, CellWidth = 1.0f, CellHeight = 1.0f;
  QuadBlend Blend = QuadBlend::kTextureBlend;
};

// The longest list: a firecracker's trail of up to 30 quads.
inline constexpr int kMaxParticleQuads = 32;

struct ParticleQuadList {
  ParticleQuad Quads[kMaxParticleQuads];
  int Count = 0;
};

// The depth-test switch a particle makes for the quads drawn after it.
enum class DepthSwitch { kNone, kOn, kOff };

// The quads of the live particle in the slot; textureWidth and textureHeight
// are those of its TextureIndex's record. A few types write into the record
// (the turn of some clouds), as their drawing asks.
void BuildParticleQuads(ParticleRecord& p, int slot, float textureWidth, float textureHeight,
                        ParticleQuadList& out);
DepthSwitch ParticleDepthSwitch(const ParticleRecord& p);

}  // namespace qx::world::fx
