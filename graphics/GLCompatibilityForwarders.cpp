/*
 * Passes state, submission and query calls to whichever layer is current at the moment of the
 * call, so a layer change takes effect from the next call on. What a call does depends on that
 * layer: the direct one changes GL state at once and ignores submission. ResetShaderBindings is
 * the exception, as it talks to GL itself and bypasses the layer.
 */
#include "graphics/GLCompatibilityForwarders.h"

#include "graphics/GL.h"
#include "graphics/IGLCompatibility.h"

namespace qx::client::graphics {

void CompatFlushAndBindTexture(int textureIndex) { GetGLCompatibility().FlushAndBindTexture(textureIndex); }
void CompatSetBlendMode(int mode) { GetGLCompatibility().SetBlendMode(mode); }
// Not a reliable read-back: the direct layer answers 0 whatever mode was set before, and
// CompatGetSubmitOrder does the same.
int CompatGetBlendMode() { return GetGLCompatibility().GetBlendMode(); }
void CompatSetSubmitOrder(int order) { GetGLCompatibility().SetSubmitOrder(order); }
int CompatGetSubmitOrder() { return GetGLCompatibility().GetSubmitOrder(); }
void CompatBlendAdditive() { GetGLCompatibility().BlendAdditive(); }
void CompatOpaque() { GetGLCompatibility().Opaque(); }
void CompatAlphaTest(bool depthWrite) { GetGLCompatibility().AlphaTest(depthWrite); }
void CompatBlendSubtract() { GetGLCompatibility().BlendSubtract(); }
void CompatBlendInverseAdd() { GetGLCompatibility().BlendInverseAdd(); }
void CompatAlphaBlend() { GetGLCompatibility().AlphaBlend(); }
void CompatBlendScreen() { GetGLCompatibility().BlendScreen(); }
void CompatBlendMultiply() { GetGLCompatibility().BlendMultiply(); }
void CompatSetDepthTest(bool on) { GetGLCompatibility().SetDepthTest(on); }
void CompatSetDepthWrite(bool on) { GetGLCompatibility().SetDepthWrite(on); }
void CompatSetCull(bool on) { GetGLCompatibility().SetCull(on); }
void CompatSetTexture2D(bool on) { GetGLCompatibility().SetTexture2D(on); }
void CompatSetFog(bool on) { GetGLCompatibility().SetFog(on); }
void CompatFlush() { GetGLCompatibility().Flush(); }
void CompatReset() { GetGLCompatibility().Reset(); }
// True under the direct layer even right after drawing, since nothing is ever pending there.
// CompatInPrimitive is likewise false there, even between Begin and End.
bool CompatIsEmpty() { return GetGLCompatibility().IsEmpty(); }
void CompatSetColor(float r, float g, float b, float a) { GetGLCompatibility().SetColor(r, g, b, a); }
void CompatSubmit() { GetGLCompatibility().Submit(); }
void CompatFlushInOrder() { GetGLCompatibility().FlushInOrder(); }
void CompatSubmitInOrder() { GetGLCompatibility().SubmitInOrder(); }
void CompatFlushGrouped() { GetGLCompatibility().FlushGrouped(); }
void CompatSubmitGrouped() { GetGLCompatibility().SubmitGrouped(); }
void CompatDiscardPrimitive() { GetGLCompatibility().DiscardPrimitive(); }
void CompatClearBatches() { GetGLCompatibility().ClearBatches(); }
bool CompatInPrimitive() { return GetGLCompatibility().InPrimitive(); }

// A bound program replaces fixed-function processing. With a buffer bound to GL_ARRAY_BUFFER, the
// gl*Pointer calls take their address as an offset into that buffer, and a bound element buffer
// does the same to index pointers.
void ResetShaderBindings() {
  // Without a loaded context the entry points are null.
  if (glUseProgram) glUseProgram(0);
  // Tested apart from glUseProgram because each entry point is its own pointer and one may be null
  // without the other.
  if (glBindBuffer) {
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  }
}

}  // namespace qx::client::graphics
