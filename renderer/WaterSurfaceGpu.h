// The GPU path of the water surface: a GLSL 3.30 program that places the
// patch's vertices from a 112x112 float height texture (no vertex buffer)
// and shades both passes. Its resources are made once; a failure is final.
#pragma once

#include "graphics/GLTypes.h"

namespace qx::client::graphics {

class WaterSurfaceGpuPath {
 public:
  WaterSurfaceGpuPath() = default;
  ~WaterSurfaceGpuPath();
  WaterSurfaceGpuPath(const WaterSurfaceGpuPath&) = delete;
  WaterSurfaceGpuPath& operator=(const WaterSurfaceGpuPath&) = delete;

  // Uploads the heights (row r column c at r * 112 + c) and draws the base
  // and the highlight pass with the current projection state and fog, then
  // restores the GL state. False when the resources cannot be made.
  bool Draw(const float* heights, int originX, int originY, const float lightVector[3]);
  bool Failed() const { return failed_; }

 private:
  bool Create();

  bool created_ = false;
  bool failed_ = false;
  GLuint program_ = 0;
  GLuint vertexArray_ = 0;
  GLuint elementBuffer_ = 0;
  GLuint heightTexture_ = 0;
  GLsizei indexCount_ = 0;
};

}  // namespace qx::client::graphics
