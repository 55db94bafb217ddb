/*
 * Turns each layer call into immediate-mode GL or a state helper, with no recording in between.
 * The order of calls is therefore the order GL sees: texture, blend and depth state must be set
 * before Begin, since GL accepts little more than vertex data between glBegin and glEnd. Colour,
 * normal and texture coordinates stay current in GL until changed.
 */
#include "graphics/GLCompatibilityPrimitive.h"

#include "graphics/BatchState.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"

namespace qx::client::graphics {

// The fan is the default that the two tests override, so an unknown type still opens a primitive:
// 1 gives GL_TRIANGLES, 3 gives GL_QUADS and 6 stays a fan. Each Begin needs its End before the
// next one.
void GLCompatibilityPrimitive::Begin(int primitiveType) {
  GLenum mode = GL_TRIANGLE_FAN;
  if (primitiveType == kCompatTriangles) mode = GL_TRIANGLES;
  if (primitiveType == kCompatQuads) mode = GL_QUADS;
  glBegin(mode);
}

void GLCompatibilityPrimitive::End() { glEnd(); }
void GLCompatibilityPrimitive::SetTexture(int textureIndex) { BindTexture(textureIndex); }
// Same as SetTexture, because this layer has no pending vertices to draw before the switch.
void GLCompatibilityPrimitive::FlushAndBindTexture(int textureIndex) { BindTexture(textureIndex); }
// To get the alpha test without depth writes, call AlphaTest(false) instead.
void GLCompatibilityPrimitive::SetBlendMode(int mode) { ApplyBlendMode(mode, true); }

void GLCompatibilityPrimitive::BlendAdditive() { EnableBlendAdditive(); }
void GLCompatibilityPrimitive::Opaque() { DisableAlphaBlend(); }
void GLCompatibilityPrimitive::AlphaTest(bool depthWrite) { EnableAlphaTest(depthWrite); }
void GLCompatibilityPrimitive::BlendSubtract() { EnableBlendSubtract(); }
void GLCompatibilityPrimitive::BlendInverseAdd() { EnableBlendInverseAdd(); }
void GLCompatibilityPrimitive::AlphaBlend() { EnableAlphaBlend(); }
void GLCompatibilityPrimitive::BlendScreen() { EnableBlendScreen(); }
void GLCompatibilityPrimitive::BlendMultiply() { EnableBlendMultiply(); }

void GLCompatibilityPrimitive::SetDepthTest(bool on) {
  if (on) {
    EnableDepthTest();
  } else {
    DisableDepthTest();
  }
}

void GLCompatibilityPrimitive::SetDepthWrite(bool on) {
  if (on) {
    EnableDepthMask();
  } else {
    DisableDepthMask();
  }
}

void GLCompatibilityPrimitive::SetCull(bool on) {
  if (on) {
    EnableCullFace();
  } else {
    DisableCullFace();
  }
}

void GLCompatibilityPrimitive::SetTexture2D(bool on) { SetCachedTexture2D(on); }
void GLCompatibilityPrimitive::SetFog(bool on) { SetFogUnderSwitch(on); }

void GLCompatibilityPrimitive::SetColor(float r, float g, float b, float a) { glColor4f(r, g, b, a); }
// GL sets alpha to 1 here, so an earlier translucent colour does not carry over.
void GLCompatibilityPrimitive::Color3f(float r, float g, float b) { glColor3f(r, g, b); }
void GLCompatibilityPrimitive::Color4f(float r, float g, float b, float a) { glColor4f(r, g, b, a); }
void GLCompatibilityPrimitive::Color3fv(const float* rgb) { glColor3fv(rgb); }
void GLCompatibilityPrimitive::Color4fv(const float* rgba) { glColor4fv(rgba); }
// GL attaches the current coordinate to a vertex when the vertex is issued, so this must come
// before the Vertex call it belongs to. The same holds for colour and normal.
void GLCompatibilityPrimitive::TexCoord2f(float u, float v) { glTexCoord2f(u, v); }
void GLCompatibilityPrimitive::Normal3f(float x, float y, float z) { glNormal3f(x, y, z); }
void GLCompatibilityPrimitive::Normal3fv(const float* xyz) { glNormal3fv(xyz); }
// Depth differs between layers: CompatVertex2f(5, 7) gives (5, 7, 0) here but (5, 7, 1) through
// the directly forwarding batching layer.
void GLCompatibilityPrimitive::Vertex2f(float x, float y) { glVertex2f(x, y); }
void GLCompatibilityPrimitive::Vertex2fv(const float* xy) { glVertex2fv(xy); }
void GLCompatibilityPrimitive::Vertex3f(float x, float y, float z) { glVertex3f(x, y, z); }
// Reads three floats during the call and keeps no pointer, so the caller may reuse the array at
// once.
void GLCompatibilityPrimitive::Vertex3fv(const float* xyz) { glVertex3fv(xyz); }

}  // namespace qx::client::graphics
