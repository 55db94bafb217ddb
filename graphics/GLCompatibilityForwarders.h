// Forwarders to the current GL compatibility layer (GetGLCompatibility): the
// calls the legacy drawing code makes instead of immediate-mode GL. The
// per-vertex ones are inline: when the current layer is a batching layer
// that forwards directly, each is a direct (inlined) call of its recording
// method, otherwise one virtual call on the current layer.
#pragma once

#include "graphics/GLCompatibilityBase.h"
#include "graphics/IGLCompatibility.h"

namespace qx::client::graphics {

namespace compat_detail {
using Batching = GLCompatibilityBaseT<VertexGPU>;
}  // namespace compat_detail

inline void CompatBegin(int primitiveType) {
  if (auto* b = compat_detail::g_currentBatching) return b->compat_detail::Batching::Begin(primitiveType);
  GetGLCompatibility().Begin(primitiveType);
}
inline void CompatEnd() {
  if (auto* b = compat_detail::g_currentBatching) return b->compat_detail::Batching::End();
  GetGLCompatibility().End();
}
inline void CompatSetTexture(int textureIndex) {
  if (auto* b = compat_detail::g_currentBatching) return b->compat_detail::Batching::SetTexture(textureIndex);
  GetGLCompatibility().SetTexture(textureIndex);
}
void CompatFlushAndBindTexture(int textureIndex);
void CompatSetBlendMode(int mode);
int CompatGetBlendMode();
void CompatSetSubmitOrder(int order);
int CompatGetSubmitOrder();
void CompatBlendAdditive();
void CompatOpaque();
void CompatAlphaTest(bool depthWrite);
void CompatBlendSubtract();
void CompatBlendInverseAdd();
void CompatAlphaBlend();
void CompatBlendScreen();
void CompatBlendMultiply();
void CompatSetDepthTest(bool on);
void CompatSetDepthWrite(bool on);
void CompatSetCull(bool on);
void CompatSetTexture2D(bool on);
void CompatSetFog(bool on);
inline void CompatColor3f(float r, float g, float b) {
  if (auto* layer = compat_detail::g_currentBatching) return layer->compat_detail::Batching::SetColor(r, g, b, 1.0f);
  GetGLCompatibility().Color3f(r, g, b);
}
inline void CompatColor4f(float r, float g, float b, float a) {
  if (auto* layer = compat_detail::g_currentBatching) return layer->compat_detail::Batching::SetColor(r, g, b, a);
  GetGLCompatibility().Color4f(r, g, b, a);
}
inline void CompatColor3fv(const float* rgb) {
  if (auto* layer = compat_detail::g_currentBatching)
    return layer->compat_detail::Batching::SetColor(rgb[0], rgb[1], rgb[2], 1.0f);
  GetGLCompatibility().Color3fv(rgb);
}
inline void CompatColor4fv(const float* rgba) {
  if (auto* layer = compat_detail::g_currentBatching)
    return layer->compat_detail::Batching::SetColor(rgba[0], rgba[1], rgba[2], rgba[3]);
  GetGLCompatibility().Color4fv(rgba);
}
inline void CompatTexCoord2f(float u, float v) {
  if (auto* layer = compat_detail::g_currentBatching) return layer->compat_detail::Batching::TexCoord2f(u, v);
  GetGLCompatibility().TexCoord2f(u, v);
}
inline void CompatNormal3f(float x, float y, float z) {
  if (auto* layer = compat_detail::g_currentBatching) return layer->compat_detail::Batching::Normal3f(x, y, z);
  GetGLCompatibility().Normal3f(x, y, z);
}
inline void CompatNormal3fv(const float* xyz) {
  if (auto* layer = compat_detail::g_currentBatching)
    return layer->compat_detail::Batching::Normal3f(xyz[0], xyz[1], xyz[2]);
  GetGLCompatibility().Normal3fv(xyz);
}
// The batching layer's 2D vertices have z = 1.
inline void CompatVertex2f(float x, float y) {
  if (auto* layer = compat_detail::g_currentBatching) return layer->compat_detail::Batching::RecordVertex(x, y, 1.0f);
  GetGLCompatibility().Vertex2f(x, y);
}
inline void CompatVertex2fv(const float* xy) {
  if (auto* layer = compat_detail::g_currentBatching) return layer->compat_detail::Batching::RecordVertex(xy[0], xy[1], 1.0f);
  GetGLCompatibility().Vertex2fv(xy);
}
inline void CompatVertex3f(float x, float y, float z) {
  if (auto* layer = compat_detail::g_currentBatching) return layer->compat_detail::Batching::RecordVertex(x, y, z);
  GetGLCompatibility().Vertex3f(x, y, z);
}
inline void CompatVertex3fv(const float* xyz) {
  if (auto* layer = compat_detail::g_currentBatching)
    return layer->compat_detail::Batching::RecordVertex(xyz[0], xyz[1], xyz[2]);
  GetGLCompatibility().Vertex3fv(xyz);
}
// A 2D quad in one call (IGLCompatibility::Quad2D).
inline void CompatQuad2D(const CompatQuadCorners2D& corners, const float* rgba) {
  if (auto* layer = compat_detail::g_currentBatching) return layer->compat_detail::Batching::RecordQuad2D(corners, rgba);
  GetGLCompatibility().Quad2D(corners, rgba);
}
// Draws what the current layer has recorded; the direct layer records nothing.
void CompatFlush();
void CompatReset();
bool CompatIsEmpty();
void CompatSetColor(float r, float g, float b, float a);
// Submission variants of the current layer (Submit* keep the batches).
void CompatSubmit();
void CompatFlushInOrder();
void CompatSubmitInOrder();
void CompatFlushGrouped();
void CompatSubmitGrouped();
void CompatDiscardPrimitive();
void CompatClearBatches();
bool CompatInPrimitive();
// No shader program and no vertex or index buffer bound, so that
// fixed-function drawing with client arrays works again.
void ResetShaderBindings();

}  // namespace qx::client::graphics
