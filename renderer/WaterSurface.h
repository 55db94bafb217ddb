// The rippling sea of the Ruzoru worlds: a two-buffer ripple simulation and
// two sine-wave height fields on a 256x256 grid of 50-unit cells, drawn as a
// 112x112 vertex patch around the hero by a GLSL program reading the
// heights from a float texture, or through the compatibility layer in two
// immediate-mode passes when that path is off or unavailable.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>


namespace qx::client::graphics {

class WaterSurfaceGpuPath;

// The cosine approximation of the ripples and waves (about 0.001 off).
float FastCos(float radians);
// FastCos(x − π/2).
float FastSin(float radians);

class WaterSurface {
 public:
  static constexpr int kGridSize = 256;
  static constexpr int kPatchSize = 112;
  static constexpr float kCellSize = 50.0f;
  static constexpr int kIndexCount = 111 * 111 * 6;
  static constexpr float kBaseHeight = 350.0f;
  // The two passes draw with BITMAP_MAPTILE and the tile after it.

  WaterSurface();
  ~WaterSurface();
  WaterSurface(const WaterSurface&) = delete;
  WaterSurface& operator=(const WaterSurface&) = delete;

  // Buffers and fields zeroed, light vector (1, −1, 1).
  void Init();
  // Per frame in the Ruzoru worlds: a drop every 2.6 s, the simulation step
  // and the wave fields around the hero.
  void Update();
  // Disturbs the current buffer around (column, row); a negative column or
  // row is picked at random (the radius on that axis must then be below 128).
  void AddRipple(int column, int row, int radiusX, int radiusY, int strength);
  // A quarter of the summed heights at the world point (0 <= x, y < 12800).
  float SampleHeight(float x, float y) const;
  // Draws the patch in the Ruzoru worlds: the GPU path when [GRAPHICS]
  // GpuTerrain is on and it works, otherwise the classic path.
  void Render();
  // A picture laid on the surface, following the first wave buffer.
  void RenderDecal(int32_t texture, float x, float y, float width, float height, const float color[3], float angle,
                   float alpha, float heightOffset);

  // ---- Pieces of Update and Render, for callers that know the hero --------

  // Flips the buffers and steps the ripples on the interior cells.
  void Step();
  // Recomputes both wave fields within 50 cells of the hero at time t (ms).
  void UpdateWaveFields(int heroX, int heroY, double timeMs);
  // H(row, column): 350 outside the grid.
  float SurfaceHeight(int row, int column) const;
  // The heights of the patch, row r column c at r * 112 + c.
  void PatchHeights(int heroX, int heroY, float* out) const;
  // Both paths for a hero position; the GPU path returns false when it is
  // unavailable (and from then on when its resources failed).
  bool RenderGpuPath(int heroX, int heroY);
  void RenderClassicPath(int heroX, int heroY);
  // Rebuilds positions, normals, texture coordinates and indices of the classic mesh.
  void BuildClassicMesh(int heroX, int heroY);

  int32_t& Wave(int buffer, int row, int column) { return waves_[buffer][Cell(row, column)]; }
  int32_t Wave(int buffer, int row, int column) const { return waves_[buffer][Cell(row, column)]; }
  int32_t& FieldA(int row, int column) { return fieldA_[Cell(row, column)]; }
  int32_t& FieldB(int row, int column) { return fieldB_[Cell(row, column)]; }
  int CurrentBuffer() const { return current_; }
  const float* LightVector() const { return light_; }
  const std::vector<float>& Positions() const { return positions_; }
  const std::vector<float>& Normals() const { return normals_; }
  const std::vector<float>& TexCoords() const { return texCoords_; }
  const std::vector<int32_t>& Indices() const { return indices_; }
  bool GpuPathFailed() const;

 private:
  static int Cell(int row, int column) { return row * kGridSize + column; }

  std::vector<int32_t> waves_[2];
  std::vector<int32_t> fieldA_;
  std::vector<int32_t> fieldB_;
  int current_ = 0;
  float light_[3] = {1.0f, -1.0f, 1.0f};
  std::vector<float> positions_;
  std::vector<float> normals_;
  std::vector<float> texCoords_;
  std::vector<int32_t> indices_;
  bool dropClockStarted_ = false;
  double lastDropMs_ = 0.0;
  std::unique_ptr<WaterSurfaceGpuPath> gpu_;
};

// The patch's triangle list (both paths): two triangles per cell, the split
// alternating with the parity of row + column.
void BuildWaterPatchIndices(std::vector<int32_t>& out);

}  // namespace qx::client::graphics
