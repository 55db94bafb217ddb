/*
 * Collects triangles in a vector on the CPU and sends them to GL in one draw whenever the texture
 * or scissor changes or the frame ends. Initialise must succeed once; then each frame runs Begin,
 * any number of adds and setters, and End, with Resume after foreign GL code. Vertices are
 * transformed as they are added, and the same pass widens two boxes of what shows: one for the
 * frame, one since the last BeginPiece.
 */
#include "html/rml/RmlBatcher.h"

#include <algorithm>
#include <string>

#include "graphics/BasicShader.h"
#include "graphics/GL.h"
#include "platform/ClientLogWrite.h"

namespace qx::rml {
namespace {

// Maps target pixels to clip space and flips y, as GL's y grows upwards. On an 800 by 600 target
// (0, 0) becomes (-1, 1) and (400, 150) becomes (0, 0.5).
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 colour;
uniform vec2 targetSize;
out vec2 uv;
out vec4 tint;
void main() {
  uv = texCoord;
  tint = colour;
  gl_Position = vec4(position.x / targetSize.x * 2.0 - 1.0, 1.0 - position.y / targetSize.y * 2.0, 0.0, 1.0);
}
)";

const char* const kFragmentShader = R"(#version 330 core
in vec2 uv;
in vec4 tint;
uniform sampler2D image;
out vec4 fragColour;
void main() { fragColour = texture(image, uv) * tint; }
)";

unsigned Compile(GLenum type, const char* source) {
  std::string log;
  const GLuint shader = client::graphics::CompileShaderStage(type, source, &log, false);
  if (shader == 0) ClientLogWrite("[RML] shader does not compile: %s\r\n", log.c_str());
  return shader;
}

}  // namespace

// The GL context must still be current here. A batcher that was never initialised holds only zeros
// and makes no GL call.
RmlBatcher::~RmlBatcher() {
  if (program_ != 0) glDeleteProgram(program_);
  if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
  if (white_ != 0) glDeleteTextures(1, &white_);
}

bool RmlBatcher::Initialise() {
  if (program_ != 0) return true;
  const unsigned vs = Compile(GL_VERTEX_SHADER, kVertexShader);
  const unsigned fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (vs == 0 || fs == 0) return false;
  program_ = client::graphics::LinkShaderStages(vs, fs);
  if (program_ == 0) {
    ClientLogWrite("[RML] shader program does not link\r\n");
    return false;
  }
  // Despite its name this is the location of the target size, not of a matrix.
  projectionLocation_ = glGetUniformLocation(program_, "targetSize");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  gl::BindVertexArray(vao_);
  // The buffer must be bound before the attribute pointers are set, since the vertex array records
  // it with them. Offsets 0, 8 and 16 follow RmlVertex: two floats, two floats, four bytes, the
  // bytes scaled so that 255 reads as 1.0.
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(RmlVertex), reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(RmlVertex), reinterpret_cast<void*>(8));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(RmlVertex), reinterpret_cast<void*>(16));
  gl::BindVertexArray(0);
  const uint32_t white = 0xFFFFFFFFu;
  glGenTextures(1, &white_);
  gl::BindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
  // The default minifying filter wants mipmaps, and without them this texture would be incomplete
  // and not sample as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return true;
}

void RmlBatcher::Begin(int width, int height) {
  width_ = width;
  height_ = height;
  vertices_.clear();
  texture_ = white_;
  // Both are reset to disabled, which matches the scissor test switched off below, so Flush knows
  // what GL holds.
  scissor_ = appliedScissor_ = {};
  drawCalls_ = 0;
  drawnAny_ = false;
  pieceAny_ = false;
  // The solid texel and the transform last for one frame only and have to be set after Begin; a
  // capture stays in place.
  solidTexture_ = 0;
  SetTransform({});
  gl::UseProgram(program_);
  glUniform2f(projectionLocation_, static_cast<float>(width), static_cast<float>(height));
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
}

void RmlBatcher::AddTriangles(const RmlVertex* vertices, size_t count, unsigned texture) {
  const bool solid = texture == 0;
  if (solid) texture = solidTexture_ != 0 ? solidTexture_ : white_;
  // Flush draws with texture_, so the queue has to go out before the new texture replaces it.
  if (texture != texture_ && !vertices_.empty()) Flush();
  texture_ = texture;
  const size_t first = vertices_.size();
  // A triangle whose corners are all of colour 0 (premultiplied: fully
  // transparent, a line faded out or waiting unseen) adds nothing to the
  // target, so it is left out, and it widens no drawn bounds: what the
  // world's overlays keep clear of is what shows.
  const auto blank = [](const RmlVertex& v) { return v.r == 0 && v.g == 0 && v.b == 0 && v.a == 0; };
  // Leftover vertices that make no full triangle are ignored: a count of 7 adds two triangles.
  for (size_t i = 0; i + 2 < count; i += 3)
    if (!blank(vertices[i]) || !blank(vertices[i + 1]) || !blank(vertices[i + 2]))
      vertices_.insert(vertices_.end(), vertices + i, vertices + i + 3);
  if (vertices_.size() == first) return;
  if (solid && solidTexture_ != 0) {
    // The caller's coordinates mean nothing in the atlas; each vertex is pinned to the one white
    // texel.
    for (size_t i = first; i < vertices_.size(); ++i) {
      vertices_[i].u = solidU_;
      vertices_[i].v = solidV_;
    }
  }
  // Transforming here rather than in the shader lets pieces with different transforms share a
  // draw. The bounds below are therefore in target pixels, like the scissor.
  if (transformed_) {
    for (size_t i = first; i < vertices_.size(); ++i) transform_.Apply(vertices_[i].x, vertices_[i].y);
  }
  // The bounds hold what the scissor lets through: a line sliding out of a
  // clipping column widens them no further than the column.
  for (size_t i = first; i + 2 < vertices_.size(); i += 3) {
    float left = vertices_[i].x, right = left, top = vertices_[i].y, bottom = top;
    for (size_t k = i + 1; k < i + 3; ++k) {
      left = std::min(left, vertices_[k].x);
      right = std::max(right, vertices_[k].x);
      top = std::min(top, vertices_[k].y);
      bottom = std::max(bottom, vertices_[k].y);
    }
    if (scissor_.enabled) {
      left = std::max(left, static_cast<float>(scissor_.x));
      top = std::max(top, static_cast<float>(scissor_.y));
      right = std::min(right, static_cast<float>(scissor_.x + scissor_.width));
      bottom = std::min(bottom, static_cast<float>(scissor_.y + scissor_.height));
      // Nothing of this triangle shows, so it widens no box, though it stays queued and GL clips
      // it. With a scissor from x 0 to 100, a triangle from 90 to 130 counts as 90 to 100.
      if (!(left < right) || !(top < bottom)) continue;
    }
    // The first box replaces the old values; merging with them would stretch the bounds to an
    // earlier frame or to the origin.
    if (!drawnAny_) {
      drawnLeft_ = left;
      drawnRight_ = right;
      drawnTop_ = top;
      drawnBottom_ = bottom;
      drawnAny_ = true;
    }
    drawnLeft_ = std::min(drawnLeft_, left);
    drawnRight_ = std::max(drawnRight_, right);
    drawnTop_ = std::min(drawnTop_, top);
    drawnBottom_ = std::max(drawnBottom_, bottom);
    if (!pieceAny_) {
      pieceLeft_ = left;
      pieceRight_ = right;
      pieceTop_ = top;
      pieceBottom_ = bottom;
      pieceAny_ = true;
    }
    pieceLeft_ = std::min(pieceLeft_, left);
    pieceRight_ = std::max(pieceRight_, right);
    pieceTop_ = std::min(pieceTop_, top);
    pieceBottom_ = std::max(pieceBottom_, bottom);
  }
}

void RmlBatcher::AddQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                         const uint8_t c[4], unsigned texture) {
  const RmlVertex quad[6] = {
      {x0, y0, u0, v0, c[0], c[1], c[2], c[3]}, {x1, y0, u1, v0, c[0], c[1], c[2], c[3]},
      {x1, y1, u1, v1, c[0], c[1], c[2], c[3]}, {x0, y0, u0, v0, c[0], c[1], c[2], c[3]},
      {x1, y1, u1, v1, c[0], c[1], c[2], c[3]}, {x0, y1, u0, v1, c[0], c[1], c[2], c[3]},
  };
  AddTriangles(quad, 6, texture);
}

void RmlBatcher::SetScissor(const ScissorRect& scissor) {
  if (scissor == scissor_) return;
  // What is queued was added under the old scissor and must be drawn with it.
  Flush();
  scissor_ = scissor;
}

void RmlBatcher::Flush() {
  if (vertices_.empty()) return;
  // The scissor reaches GL only when something is drawn, so one set and replaced in between costs
  // no GL call.
  if (!(scissor_ == appliedScissor_)) {
    if (scissor_.enabled) {
      glEnable(GL_SCISSOR_TEST);
      // GL counts from the bottom edge: on a target 600 high, y 100 with height 50 becomes 450.
      glScissor(scissor_.x, height_ - scissor_.y - scissor_.height, scissor_.width, scissor_.height);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    appliedScissor_ = scissor_;
  }
  if (capture_ != nullptr) capture_->push_back({texture_, vertices_});
  gl::BindTexture(GL_TEXTURE_2D, texture_);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(RmlVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
  gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  ++drawCalls_;
  vertices_.clear();
}

// The queue is left alone, so whatever should lie under the foreign drawing has to be flushed
// before that drawing starts.
void RmlBatcher::Resume() {
  gl::UseProgram(program_);
  glUniform2f(projectionLocation_, static_cast<float>(width_), static_cast<float>(height_));
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glViewport(0, 0, width_, height_);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // The next flush applies the scissor afresh.
  glDisable(GL_SCISSOR_TEST);
  appliedScissor_ = {};
}

void RmlBatcher::End() {
  // Has to come first, as it needs the program, vertex array and scissor released below.
  Flush();
  glDisable(GL_SCISSOR_TEST);
  gl::BindVertexArray(0);
  gl::UseProgram(0);
}

}  // namespace qx::rml
