// The selection outline and the focus glow: the selected object is drawn a
// second time into the red channel of a mask and gets a coloured halo round
// (never over) its silhouette; monsters that target the hero are drawn into
// the green channel and get a soft red glow. One half-size separable blur and
// one composite serve both, inside the post-processed frame or, for the
// focus glow alone, right after the characters are drawn.
#pragma once

#include <cstdint>

#include "graphics/postprocess/PostProcessSettings.h"

namespace qx::client::graphics {

// The blur scale of the focus glow for a render height: 1.2 up to 498 lines,
// growing with the height to 3.8.
float FocusGlowBlurScale(int height);

// A post-processed scene is active, OutlineEnable is on and nothing failed.
bool IsOutlineActive();
// Starts drawing a selected object into the mask with that outline colour;
// false when the outline cannot take it (the classic outline is drawn then).
bool BeginObjectOutlineMask(float red, float green, float blue);
// Starts drawing focus marks into the mask, keeping the colour.
bool BeginCharacterOutlineMask();
// Ends either bracket.
void EndOutlineMask();
void ClearOutlineMask();
// Called by the character pass as it starts: prepares the stand-alone focus
// glow when it is wanted outside a post-processed scene.
void PrepareFocusGlow(bool wanted);
// The outline is active or the stand-alone focus glow was prepared.
bool IsCharacterOutlineWanted();
// Lays the stand-alone focus glow over the picture after the focus marks.
void RunStandaloneFocusGlow();
// A mark was drawn this frame and the pass has not failed: RunOutlinePass
// will composite.
bool IsOutlinePending();
// Blurs the mask and composites halo and glow into output at (x, y); given
// an occlusion texture (the ambient occlusion's factors, read through a linear
// filter), the same draw multiplies the output by it under the halo. Given
// occlusionAcross as well, occlusion holds the factors unblurred: when it has
// the blur targets' size the mask's blurs blur them, across and down, into
// the targets' alpha, from which they are multiplied in (otherwise the
// occlusion's own draws blur them through occlusionAcross first). False when it composited nothing (no mark, no halo at no
// intensity, or a program or target missing); the occlusion is then neither
// blurred nor applied.
bool RunOutlinePass(int width, int height, const PostProcessSettings& settings, uint32_t outputFramebuffer, int x,
                    int y, uint32_t occlusion = 0, uint32_t occlusionAcross = 0);
// The frame began: marks left from an earlier frame are cleared before the
// next mark.
void NoteOutlineFrameBegun();
// Deletes the targets and programs and forgets the latch.
void ShutdownOutlinePass();

}  // namespace qx::client::graphics
