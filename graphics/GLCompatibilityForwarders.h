// Forwarders to the current GL compatibility layer (GetGLCompatibility): the
// calls the legacy drawing code makes instead of immediate-mode GL. The
// per-vertex ones are inline: each is one virtual call on the current layer.
#pragma once

#include "graphics/IGLCompatibility.h"

namespace qx::client::graphics {

inline void CompatBegin(int primitiveType) { GetGLCompatibility().Begin(primitiveType); }
inline void CompatEnd() { GetGLCompatibility().End(); }
inline void CompatSetTexture(int textureIndex) { GetGLCompatibility().SetTexture(textureIndex); }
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
inline void CompatColor3f(float r, float g, float b) { GetGLCompatibility().Color3f(r, g, b); }
inline void CompatColor4f(float r, float g, float b, float a) { GetGLCompatibility().Color4f(r, g, b, a); }
inline void CompatColor3fv(const float* rgb) { GetGLCompatibility().Color3fv(rgb); }
inline void CompatColor4fv(const float* rgba) { GetGLCompatibility().Color4fv(rgba); }
inline void CompatTexCoord2f(float u, float v) { GetGLCompatibility().TexCoord2f(u, v); }
inline void CompatNormal3f(float x, float y, float z) { GetGLCompatibility().Normal3f(x, y, z); }
inline void CompatNormal3fv(const float* xyz) { GetGLCompatibility().Normal3fv(xyz); }
inline void CompatVertex2f(float x, float y) { GetGLCompatibility().Vertex2f(x, y); }
inline void CompatVertex2fv(const float* xy) { GetGLCompatibility().Vertex2fv(xy); }
inline void CompatVertex3f(float x, float y, float z) { GetGLCompatibility().Vertex3f(x, y, z); }
inline void CompatVertex3fv(const float* xyz) { GetGLCompatibility().Vertex3fv(xyz); }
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
