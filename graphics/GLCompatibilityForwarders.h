// Forwarders to the current GL compatibility layer (GetGLCompatibility): the
// calls the legacy drawing code makes instead of immediate-mode GL.
#pragma once

namespace qx::client::graphics {

void CompatBegin(int primitiveType);
void CompatEnd();
void CompatSetTexture(int textureIndex);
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
void CompatColor3f(float r, float g, float b);
void CompatColor4f(float r, float g, float b, float a);
void CompatColor3fv(const float* rgb);
void CompatColor4fv(const float* rgba);
void CompatTexCoord2f(float u, float v);
void CompatNormal3f(float x, float y, float z);
void CompatNormal3fv(const float* xyz);
void CompatVertex2f(float x, float y);
void CompatVertex2fv(const float* xy);
void CompatVertex3f(float x, float y, float z);
void CompatVertex3fv(const float* xyz);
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
