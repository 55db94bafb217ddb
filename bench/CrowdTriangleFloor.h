// The least a crowd frame's rasterising can cost: the frame's triangles with
// their final positions, texture coordinates and light, computed before any
// timing and kept in GL buffers per animation frame (each polygon's corners
// once, the triangles as indices into them, since the software rasteriser
// shades an indexed draw's shared corners once and takes it faster than the
// same triangles' six corners a square), drawn on the crowd's view with the
// plainest shading (the fixed pipeline's texture times colour) in one draw
// per texture, to the end of rasterising. No crowd path can rasterise the
// same triangles for less: whatever it draws first (bones, instance tables)
// it must still shade and test every fragment of them.
#pragma once

#include <GL/glew.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/BMD.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "tests/renderer/CrowdSceneSupport.h"

namespace qx::bench {

class CrowdTriangleFloor {
 public:
  // The buffers of each frame of crowds, the model's triangles placed as
  // each character's bones and origin place them, grouped by texture.
  CrowdTriangleFloor(const assets::BMD& model, const std::vector<std::vector<test::CrowdInstance>>& crowds) {
    std::vector<int32_t> textures;
    for (const assets::ModelMesh& mesh : model.Meshs) {
      const int32_t texture = model.TextureIds[static_cast<size_t>(mesh.Texture)];
      bool known = false;
      for (int32_t t : textures) known = known || t == texture;
      if (!known) textures.push_back(texture);
    }
    for (const std::vector<test::CrowdInstance>& crowd : crowds) {
      std::vector<float> data;
      std::vector<uint32_t> indices;
      Frame frame;
      for (int32_t texture : textures) {
        const size_t first = indices.size();
        for (const test::CrowdInstance& c : crowd) {
          for (size_t m = 0; m < model.Meshs.size(); ++m) {
            const assets::ModelMesh& mesh = model.Meshs[m];
            if (model.TextureIds[static_cast<size_t>(mesh.Texture)] != texture) continue;
            for (const assets::ModelTriangle& triangle : mesh.Triangles) {
              // Polygons of four corners are two triangles, as the meshes draw them.
              const uint32_t corners[6] = {0, 1, 2, 0, 2, 3};
              const int count = triangle.CornerCount == 4 ? 6 : 3;
              const uint32_t base = static_cast<uint32_t>(data.size() / kFloats);
              for (int k = 0; k < count; ++k) indices.push_back(base + corners[k]);
              for (int corner = 0; corner < (triangle.CornerCount == 4 ? 4 : 3); ++corner) {
                const assets::ModelVertex& v = mesh.Vertices[static_cast<size_t>(triangle.VertexIndex[corner])];
                const assets::ModelTexCoord& uv = mesh.TexCoords[static_cast<size_t>(triangle.TexCoordIndex[corner])];
                const float* bone = c.bones.data() + 12 * static_cast<size_t>(v.BoneIndex);
                for (int r = 0; r < 3; ++r)
                  data.push_back(bone[r * 4] * v.Position[0] + bone[r * 4 + 1] * v.Position[1] +
                                 bone[r * 4 + 2] * v.Position[2] + bone[r * 4 + 3] + c.origin[r]);
                data.insert(data.end(), {uv.U, uv.V, c.light[0], c.light[1], c.light[2], 1.0f});
              }
            }
          }
        }
        frame.draws.push_back({assets::CGlobalBitmap::GetInstance().GetTexture(texture)->GlTexture,
                               first, static_cast<GLsizei>(indices.size() - first)});
      }
      glGenBuffers(1, &frame.buffer);
      glBindBuffer(GL_ARRAY_BUFFER, frame.buffer);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
      // Through the copy target: the element binding belongs to whatever
      // vertex array is bound.
      glGenBuffers(1, &frame.indexBuffer);
      glBindBuffer(GL_COPY_WRITE_BUFFER, frame.indexBuffer);
      glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                   GL_STATIC_DRAW);
      frames_.push_back(frame);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
  }
  ~CrowdTriangleFloor() {
    for (Frame& frame : frames_) {
      glDeleteBuffers(1, &frame.buffer);
      glDeleteBuffers(1, &frame.indexBuffer);
    }
  }
  CrowdTriangleFloor(const CrowdTriangleFloor&) = delete;
  CrowdTriangleFloor& operator=(const CrowdTriangleFloor&) = delete;

  // Clears the view, draws frame f's triangles and waits for the driver to
  // finish them; the seconds that took. The GL state the client's drawing
  // keeps in its caches (program, vertex array, buffer, texture) is as it
  // was afterwards.
  double Draw(size_t f) {
    GLint program = 0, vertexArray = 0, arrayBuffer = 0, texture = 0, activeTexture = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    const Frame& frame = frames_[f];
    const auto start = std::chrono::steady_clock::now();
    glUseProgram(0);
    glBindVertexArray(0);
    glViewport(0, 0, test::kCrowdViewSize, test::kCrowdViewSize);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_FOG);
    glDisable(GL_LIGHTING);
    glDisable(GL_ALPHA_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindBuffer(GL_ARRAY_BUFFER, frame.buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, frame.indexBuffer);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    const GLsizei stride = static_cast<GLsizei>(kFloats * sizeof(float));
    glVertexPointer(3, GL_FLOAT, stride, nullptr);
    glTexCoordPointer(2, GL_FLOAT, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glColorPointer(4, GL_FLOAT, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    for (const TextureRun& draw : frame.draws) {
      glBindTexture(GL_TEXTURE_2D, draw.texture);
      gl::DrawElements(GL_TRIANGLES, draw.count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(draw.first) * sizeof(uint32_t)));
    }
    glFinish();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    glActiveTexture(static_cast<GLenum>(activeTexture));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
    glBindVertexArray(static_cast<GLuint>(vertexArray));
    glUseProgram(static_cast<GLuint>(program));
    return seconds;
  }

 private:
  // Position (3), texture coordinates (2), colour (4).
  static constexpr size_t kFloats = 9;
  struct TextureRun {
    GLuint texture;
    size_t first;  // in the indices
    GLsizei count;
  };
  struct Frame {
    GLuint buffer = 0;
    GLuint indexBuffer = 0;
    std::vector<TextureRun> draws;
  };
  std::vector<Frame> frames_;
};

}  // namespace qx::bench
