// The ambient particles of the highest environment level: drifting flakes,
// leaves or motes round the hero, their kind, number, colour and motion from
// the world's environment group, all placed on the GPU from the instance
// number and the time in one instanced draw.
#pragma once

namespace qx::client::graphics {

// The box (width, depth, height) the particles of a kind wrap inside.
struct AmbientParticleBox {
  float width;
  float depth;
  float height;
  float sway;
};
AmbientParticleBox AmbientParticleBoxForKind(int particleKind);

// Draws the particles of the current world (once per frame, after the
// effects); nothing below environment level 3, without a hero or a world,
// or once a failure latched the particles off.
void RenderAmbientParticles();
// Deletes the program and vertex array and forgets the latch.
void ShutdownAmbientParticles();
// Makes the next draw meet a GL error, as a driver fault would.
void ForceAmbientParticleGlErrorForTest();

}  // namespace qx::client::graphics
