// The one GL 3.3 pipeline every RML draw goes through: textured, coloured
// triangles in document pixels, batched until the texture or the scissor
// changes. Solid shapes sample a white texel, so one program draws all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "html/rml/RmlTransform.h"

namespace qx::rml {

struct RmlVertex {
  float x, y, u, v;
  uint8_t r, g, b, a;  // premultiplied
};

struct ScissorRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool enabled = false;
  bool operator==(const ScissorRect&) const = default;
};

// One flushed draw, as a benchmark or test records it.
struct CapturedBatch {
  unsigned texture = 0;
  std::vector<RmlVertex> vertices;
};

class RmlBatcher {
 public:
  RmlBatcher() = default;
  ~RmlBatcher();
  RmlBatcher(const RmlBatcher&) = delete;
  RmlBatcher& operator=(const RmlBatcher&) = delete;

  // Compiles the program and makes the white texture; needs a current context.
  bool Initialise();
  // Starts a frame over a target of the size (y grows down from the top).
  void Begin(int width, int height);
  // Appends triangles (three vertices each) drawn with the texture (0: white).
  void AddTriangles(const RmlVertex* vertices, size_t count, unsigned texture);
  // Appends one axis-aligned quad.
  void AddQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const uint8_t rgba[4],
               unsigned texture);
  void SetScissor(const ScissorRect& scissor);
  // Every later vertex is moved by the transform (identity: as given).
  void SetTransform(const Affine& transform) {
    transform_ = transform;
    transformed_ = !transform.IsIdentity();
  }
  // Draws everything appended since the last flush.
  void Flush();
  // Flushes and restores the state it changed.
  void End();
  // Sets again every GL state the frame relies on (program, buffers, blend,
  // viewport, scissor) after other code drew in the middle of the frame.
  void Resume();

  unsigned WhiteTexture() const { return white_; }
  // Solid shapes sample this texel instead of the white texture, so they
  // batch with the glyphs of an atlas that holds a white texel.
  void SetSolidTexel(unsigned texture, float u, float v) {
    solidTexture_ = texture;
    solidU_ = u;
    solidV_ = v;
  }
  // Copies every later draw into out as well (null stops).
  void SetCapture(std::vector<CapturedBatch>* out) { capture_ = out; }
  uint32_t DrawCalls() const { return drawCalls_; }
  // The box around every triangle added since Begin, in target pixels;
  // false when none was.
  bool DrawnBounds(float& left, float& top, float& right, float& bottom) const {
    if (!drawnAny_) return false;
    left = drawnLeft_;
    top = drawnTop_;
    right = drawnRight_;
    bottom = drawnBottom_;
    return true;
  }
  // Starts a piece: PieceBounds gives the box around what is added after it.
  void BeginPiece() { pieceAny_ = false; }
  bool PieceBounds(float& left, float& top, float& right, float& bottom) const {
    if (!pieceAny_) return false;
    left = pieceLeft_;
    top = pieceTop_;
    right = pieceRight_;
    bottom = pieceBottom_;
    return true;
  }

 private:
  std::vector<RmlVertex> vertices_;
  unsigned texture_ = 0;
  ScissorRect scissor_;
  ScissorRect appliedScissor_;
  unsigned program_ = 0, vao_ = 0, vbo_ = 0, white_ = 0;
  int projectionLocation_ = -1;
  int width_ = 0, height_ = 0;
  uint32_t drawCalls_ = 0;
  bool drawnAny_ = false;
  float drawnLeft_ = 0, drawnTop_ = 0, drawnRight_ = 0, drawnBottom_ = 0;
  bool pieceAny_ = false;
  float pieceLeft_ = 0, pieceTop_ = 0, pieceRight_ = 0, pieceBottom_ = 0;
  std::vector<CapturedBatch>* capture_ = nullptr;
  Affine transform_;
  bool transformed_ = false;
  unsigned solidTexture_ = 0;
  float solidU_ = 0, solidV_ = 0;
};

}  // namespace qx::rml
