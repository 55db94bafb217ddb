// The last passes of the post-processed frame: the composite that grades the
// scene, FXAA, and the FSR1 upscale (EASU into the upscale target, RCAS into
// the window). Each draws the fullscreen triangle once.
#pragma once

#include <cstdint>

#include "graphics/postprocess/PostProcessSettings.h"

namespace qx::client::graphics {

// The composite program of the effective settings' switches, built on first
// use (one program per set of switches met, the switches compiled in); false
// (at once) after the frame's targets failed, and a failed build latches that
// failure.
bool EnsureCompositeProgram();
// The texture the composite reads as its scene (unit 0) and its bloom (unit 1).
void SetCompositeInputs(uint32_t sceneTexture, uint32_t bloomTexture);
// Draws the composite into the bound framebuffer and viewport.
void RunCompositePass(int width, int height);

// The FXAA program, built on first use; false once its build failed.
bool EnsureFxaaProgram();
// Reads the composite target and writes the target framebuffer over the
// rectangle (x, y, width, height).
void RunFxaaPass(int width, int height, const int rectangle[4], const PostProcessSettings& settings,
                 uint32_t targetFramebuffer);

// Both upscale programs exist or are built now; false (for the run) once
// either failed.
bool EnsureUpscalePrograms();
// Whether the driver can sharpen the quarter target by blocks (image stores
// and a framebuffer without attachments); then the upscale target is made
// beside the quarters for the blocks to store into.
bool UpscaleBlocksSupported();
// EASU of the input into the upscale target, then RCAS into the target
// framebuffer (0 for the window) over the rectangle.
void RunUpscalePass(uint32_t inputTexture, const int rectangle[4], const PostProcessSettings& settings,
                    uint32_t targetFramebuffer);

// Deletes the pass programs and forgets their failures.
void ShutdownCompositePasses();
// The composite's next build is given a source that does not compile.
void ForceCompositeSourceFailure();
// With generic on, the composite reads its switches as uniforms from one
// program (the picture the compiled-in switches must give).
void UseGenericCompositeForTest(bool generic);
// With blocks off, the quarter target is sharpened a pixel a fragment as on a
// driver without image stores (until the passes shut down).
void UseUpscaleBlocksForTest(bool blocks);

}  // namespace qx::client::graphics
