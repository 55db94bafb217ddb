/*
 * Simulates and draws a moving water surface on a square grid with two cells per hero tile. Update
 * drops a ripple at intervals, lets Step spread it between two wave buffers and recomputes two
 * sine fields near the hero; SurfaceHeight blends the three into one height. Render tries
 * RenderGpuPath when its conditions hold and otherwise, or when that returns false, draws with
 * RenderClassicPath. Both paths share the patch origin (column heroX * 2 - 60, row heroY * 2 -
 * 50), the index pattern and the light vector, so a change to one path has to be matched in the
 * other.
 */
#include "renderer/WaterSurface.h"

#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "app/ConfigCache.h"
#include "app/FrameClock.h"
#include "app/FrameRateTarget.h"
#include "app/Math3D.h"
#include "assets/BitmapIdsGraphics.h"
#include "assets/GlobalBitmap.h"
#include "graphics/CompatPipelines.h"
#include "graphics/GL.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "graphics/IGLCompatibility.h"
#include "renderer/WaterSurfaceGpu.h"
#include "graphics/WorldReadServices.h"
#include "platform/Random.h"

namespace qx::client::graphics {

namespace {

constexpr int kCells = WaterSurface::kGridSize * WaterSurface::kGridSize;
constexpr int kPatch = WaterSurface::kPatchSize;
constexpr double kDropPeriodMs = 2599.9999;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

// Turns the angle into a fraction of a full turn, wraps it to -0.5..0.5 and fits a parabola, which
// the last line bends closer to the cosine. For 0 the wrapped value is -0.25, the parabola gives
// 16 * -0.25 * -0.25 = 1, and the correction adds nothing there.
float FastCos(float radians) {
  const float t = radians * 0.15915494f;
  float y = t - (std::floor(t + 0.25f) + 0.25f);
  y = 16.0f * y * (std::fabs(y) - 0.5f);
  return y + 0.225f * y * (std::fabs(y) - 1.0f);
}

float FastSin(float radians) { return FastCos(radians - 1.5707964f); }

// The diagonal runs tl-br in even cells and tr-bl in odd ones, while the winding stays the same.
// Cell (0, 0) gives 0, 1, 113 and 0, 113, 112; cell (0, 1) gives 1, 2, 113 and 2, 114, 113.
void BuildWaterPatchIndices(std::vector<int32_t>& out) {
  out.clear();
  out.reserve(WaterSurface::kIndexCount);
  for (int r = 0; r < kPatch - 1; ++r) {
    for (int c = 0; c < kPatch - 1; ++c) {
      const int32_t tl = r * kPatch + c;
      const int32_t tr = tl + 1;
      const int32_t bl = tl + kPatch;
      const int32_t br = bl + 1;
      if ((r + c) % 2 == 0) {
        out.insert(out.end(), {tl, tr, br, tl, br, bl});
      } else {
        out.insert(out.end(), {tl, tr, bl, tr, br, bl});
      }
    }
  }
}

// The buffers get their size here and nowhere else; Init only fills what is already allocated.
WaterSurface::WaterSurface() {
  waves_[0].assign(kCells, 0);
  waves_[1].assign(kCells, 0);
  fieldA_.assign(kCells, 0);
  fieldB_.assign(kCells, 0);
}

// Defined here, where WaterSurfaceGpuPath is a complete type, because the unique_ptr member cannot
// delete a type that is only forward declared in the header.
WaterSurface::~WaterSurface() = default;

void WaterSurface::Init() {
  std::fill(waves_[0].begin(), waves_[0].end(), 0);
  std::fill(waves_[1].begin(), waves_[1].end(), 0);
  std::fill(fieldA_.begin(), fieldA_.end(), 0);
  std::fill(fieldB_.begin(), fieldB_.end(), 0);
  light_[0] = 1.0f;
  light_[1] = -1.0f;
  light_[2] = 1.0f;
}

void WaterSurface::Update() {
  IWorldReadServices& reader = WorldReadServices();
  if (!reader.InRuzoruWorld()) return;
  int heroX = 0;
  int heroY = 0;
  float heroPosition[3] = {};
  reader.HeroPlace(heroX, heroY, heroPosition);

  const double now = runtime::GetClockService().ElapsedMs();
  // The first call only starts the clock, so no drop falls on it. Later the clock restarts from
  // now rather than advancing by one period, so a long pause yields a single drop and not a burst.
  if (!dropClockStarted_) {
    dropClockStarted_ = true;
    lastDropMs_ = now;
  } else if (now - lastDropMs_ >= kDropPeriodMs) {
    lastDropMs_ = now;
    AddRipple(Rand() % 30 + heroX * 2 - 15, heroY * 2 + 25, 20, 2, 2000);
  }
  // The drop goes into the current buffer before Step flips the two, so the same frame's step
  // already reads it as its source.
  Step();
  UpdateWaveFields(heroX, heroY, WorldTimeMs);
}

void WaterSurface::AddRipple(int column, int row, int radiusX, int radiusY, int strength) {
  if (radiusX <= 0 || radiusY <= 0) return;
  const double target = GetTargetFrameRate();
  // The strength is scaled by the measured share of the target frame rate: 2000 at 30 of 60 frames
  // becomes 1000. A target of zero or less gives 0, which leaves the surface unchanged.
  const int k = target > 0.0 ? static_cast<int>(static_cast<double>(strength) * FramesLastSecond / target) : 0;
  const float m = (1024.0f / static_cast<float>(radiusX)) * (1024.0f / static_cast<float>(radiusX));
  if (column < 0) {
    // The random choice below takes Rand() modulo 255 - 2 * radiusX, which stays positive only up
    // to a radius of 127, where it is 1.
    if (radiusX >= 128) return;
    column = radiusX + Rand() % (255 - 2 * radiusX) + 1;
  }
  if (row < 0) {
    if (radiusY >= 128) return;
    row = radiusY + Rand() % (255 - 2 * radiusY) + 1;
  }
  std::vector<int32_t>& surface = waves_[current_];
  // A cell is hit when its squared distance is below the product of the radii, inside the box they
  // span. For 20 by 2 the limit is 40, so the drop reaches 6 columns either way but only rows -2
  // to 1.
  const int limit = radiusX * radiusY;
  // The bounds keep every touched row and column within 1..254, so the border cells, which Step
  // does not write either, stay as they are. A centre far off the grid simply leaves the loops
  // empty.
  for (int y = std::max(-radiusY, 1 - row); y < std::min(radiusY, 255 - row); ++y) {
    for (int x = std::max(-radiusX, 1 - column); x < std::min(radiusX, 255 - column); ++x) {
      const int d2 = x * x + y * y;
      if (d2 >= limit) continue;
      // The cosine moves the factor only between about 65534 and 65536, so k sets nearly the whole
      // bump: with k = 2000 the centre gets 65536 * 2000 >> 19 = 250. From k = 32768 on, the
      // product no longer fits the int32_t it is cast to.
      const float bump = (FastCos(std::sqrt(static_cast<float>(d2) * m)) + 65535.0f) * static_cast<float>(k);
      surface[Cell(row + y, column + x)] += static_cast<int32_t>(bump) >> 19;
    }
  }
}

// After the flip, s holds the latest heights and d the ones before them. Each new height is half
// the sum of the four neighbours minus the cell's own older height, less a sixteenth as damping.
// Beside a lone 250 on still water this gives 125 - 7 = 118. Writing into d is possible because a
// cell needs only its own old value from it.
void WaterSurface::Step() {
  current_ = 1 - current_;
  const std::vector<int32_t>& s = waves_[1 - current_];
  std::vector<int32_t>& d = waves_[current_];
  for (int j = 1; j < kGridSize - 1; ++j) {
    for (int i = 1; i < kGridSize - 1; ++i) {
      const int at = Cell(j, i);
      int32_t value = ((s[at - kGridSize] + s[at - 1] + s[at + 1] + s[at + kGridSize]) >> 1) - d[at];
      value -= value >> 4;
      d[at] = value;
    }
  }
}

// Only a window of up to 100 by 100 cells is computed, cut off at the grid's edges; cells outside
// it keep what an earlier call or Init left there. Field A stays within about 100 of zero and
// field B within about 50.
void WaterSurface::UpdateWaveFields(int heroX, int heroY, double timeMs) {
  const int rowBegin = std::max(heroY * 2 - 50, 0);
  const int rowEnd = std::min(heroY * 2 + 50, kGridSize);
  const int columnBegin = std::max(heroX * 2 - 50, 0);
  const int columnEnd = std::min(heroX * 2 + 50, kGridSize);
  for (int j = rowBegin; j < rowEnd; ++j) {
    for (int i = columnBegin; i < columnEnd; ++i) {
      const double fj = j;
      const double fi = i;
      const float a1 = FastSin(static_cast<float>(0.005 * timeMs + 0.1 * fj + 0.1 * fi));
      const float a2 = FastSin(static_cast<float>(0.003 * timeMs + 0.1 * fi + 0.5 * fj));
      const float b1 = FastSin(static_cast<float>(0.001 * timeMs + 0.5 * fj + 0.5 * fi));
      const float b2 = FastSin(static_cast<float>(0.002 * timeMs + fi + 0.3 * fj));
      fieldA_[Cell(j, i)] = static_cast<int32_t>(static_cast<float>(static_cast<int32_t>(a1 * 50.0f)) - a2 * 50.0f);
      fieldB_[Cell(j, i)] = static_cast<int32_t>(static_cast<float>(static_cast<int32_t>(b1 * 25.0f)) - b2 * 25.0f);
    }
  }
}

// Each part carries the base height and the result is a weighted mean, so still water lies at
// exactly 350. The fields count a quarter each and the ripple half: A = 40, B = -20 and a wave of
// 100 give 350 + 5 + 50 = 405.
float WaterSurface::SurfaceHeight(int row, int column) const {
  if (row < 0 || row >= kGridSize || column < 0 || column >= kGridSize) return kBaseHeight;
  const int at = Cell(row, column);
  const float a = static_cast<float>(fieldA_[at]) + kBaseHeight;
  const float b = static_cast<float>(fieldB_[at]) + kBaseHeight;
  const float w = static_cast<float>(waves_[current_][at]) + kBaseHeight;
  return ((a + b) * 0.5f + w) * 0.5f;
}

// Returns half of what SurfaceHeight gives for the same cell, so still water reads 175 here; the
// two results must not be mixed. Points off the grid take the nearest edge cell instead of the
// base height.
float WaterSurface::SampleHeight(float x, float y) const {
  const int row = std::clamp(static_cast<int>(y / 100.0f * 2.0f), 0, kGridSize - 1);
  const int column = std::clamp(static_cast<int>(x / 100.0f * 2.0f), 0, kGridSize - 1);
  const int at = Cell(row, column);
  const float a = static_cast<float>(fieldA_[at]) + kBaseHeight;
  const float b = static_cast<float>(fieldB_[at]) + kBaseHeight;
  const float w = static_cast<float>(waves_[current_][at]) + kBaseHeight;
  return ((a + b) * 0.5f + w) * 0.25f;
}

// The caller provides room for 112 * 112 = 12544 floats. Patch cells that fall off the grid come
// back as 350, so the patch keeps its full size near the edges.
void WaterSurface::PatchHeights(int heroX, int heroY, float* out) const {
  for (int r = 0; r < kPatch; ++r) {
    for (int c = 0; c < kPatch; ++c) out[r * kPatch + c] = SurfaceHeight(heroY * 2 - 50 + r, heroX * 2 - 60 + c);
  }
}

void WaterSurface::BuildClassicMesh(int heroX, int heroY) {
  const size_t vertices = static_cast<size_t>(kPatch) * kPatch;
  // The normals have to start at zero on each call, because the triangles below add their own
  // normals to them.
  positions_.assign(vertices * 3, 0.0f);
  normals_.assign(vertices * 3, 0.0f);
  texCoords_.assign(vertices * 2, 0.0f);
  for (int r = 0; r < kPatch; ++r) {
    for (int c = 0; c < kPatch; ++c) {
      const int j = heroY * 2 - 50 + r;
      const int i = heroX * 2 - 60 + c;
      float* p = &positions_[static_cast<size_t>(r * kPatch + c) * 3];
      p[0] = static_cast<float>(i) * kCellSize;
      p[1] = static_cast<float>(j) * kCellSize;
      p[2] = SurfaceHeight(j, i);
    }
  }
  if (indices_.size() != static_cast<size_t>(kIndexCount)) BuildWaterPatchIndices(indices_);
  for (size_t t = 0; t < indices_.size(); t += 3) {
    const float* a = &positions_[static_cast<size_t>(indices_[t]) * 3];
    const float* b = &positions_[static_cast<size_t>(indices_[t + 1]) * 3];
    const float* c = &positions_[static_cast<size_t>(indices_[t + 2]) * 3];
    float n[3] = {0.0f, 0.0f, 0.0f};
    ComputeTriangleNormal(a, b, c, n);
    for (size_t k = 0; k < 3; ++k) {
      float* target = &normals_[static_cast<size_t>(indices_[t + k]) * 3];
      for (int e = 0; e < 3; ++e) target[e] += n[e];
    }
  }
  for (size_t v = 0; v < vertices; ++v) {
    float* n = &normals_[v * 3];
    NormalizeVector(n);
    // The texture coordinates follow the surface normal and not the position, so the picture
    // shifts with the slope. A normal of (0, 0, 1) maps to (0.5, 0.6).
    texCoords_[v * 2] = n[1] * 0.5f + 0.5f;
    texCoords_[v * 2 + 1] = n[2] * 0.5f + 0.1f;
  }
}

// Also false before the first GPU draw, when the path object does not exist yet.
bool WaterSurface::GpuPathFailed() const { return gpu_ != nullptr && gpu_->Failed(); }

bool WaterSurface::RenderGpuPath(int heroX, int heroY) {
  if (gpu_ == nullptr) gpu_ = std::make_unique<WaterSurfaceGpuPath>();
  if (gpu_->Failed()) return false;
  std::vector<float> heights(static_cast<size_t>(kPatch) * kPatch);
  PatchHeights(heroX, heroY, heights.data());
  return gpu_->Draw(heights.data(), heroX * 2 - 60, heroY * 2 - 50, light_);
}

void WaterSurface::RenderClassicPath(int heroX, int heroY) {
  BuildClassicMesh(heroX, heroY);
  SetGLCompatibility(&GetCompatPipeline(CompatPass::kWaterTerrain));
  CompatSetSubmitOrder(0);
  GLint alphaFunc = GL_ALWAYS;
  GLfloat alphaRef = 0.0f;
  glGetIntegerv(GL_ALPHA_TEST_FUNC, &alphaFunc);
  glGetFloatv(GL_ALPHA_TEST_REF, &alphaRef);
  // The reference is scaled by the same 0.45 as the vertex alpha below: a reference of 0.2 becomes
  // 0.09, which is what a texel alpha of 0.2 times 0.45 yields.
  glAlphaFunc(GL_GREATER, alphaRef * 0.45f);

  CompatAlphaTest(false);
  CompatSetDepthWrite(false);
  CompatSetTexture(assets::BITMAP_MAPTILE);
  CompatBegin(kCompatTriangles);
  CompatColor4f(0.2f, 0.5f, 0.65f, 0.45f);
  for (const int32_t index : indices_) {
    const size_t v = static_cast<size_t>(index);
    CompatTexCoord2f(texCoords_[v * 2], texCoords_[v * 2 + 1]);
    CompatVertex3fv(&positions_[v * 3]);
  }
  CompatEnd();

  CompatBlendAdditive();
  CompatSetTexture(assets::BITMAP_MAPTILE + 1);
  CompatBegin(kCompatTriangles);
  for (const int32_t index : indices_) {
    const size_t v = static_cast<size_t>(index);
    const float* n = &normals_[v * 3];
    // The light vector is not of unit length. A normal of (0, 0, 1) gives d = 0 and adds no light;
    // (0, 0.6, 0.8) gives d = 0.8 and the colour (0.8, 1, 1), since green and blue are clamped.
    const float d = 1.0f - (n[0] * light_[0] + n[1] * light_[1] + n[2] * light_[2]);
    CompatColor3f(Clamp01(d), Clamp01(2.5f * d), Clamp01(3.0f * d));
    CompatTexCoord2f(texCoords_[v * 2], texCoords_[v * 2 + 1]);
    CompatVertex3fv(&positions_[v * 3]);
  }
  CompatEnd();

  CompatFlush();
  CompatReset();
  glAlphaFunc(static_cast<GLenum>(alphaFunc), alphaRef);
  SetGLCompatibility(nullptr);
}

void WaterSurface::Render() {
  IWorldReadServices& reader = WorldReadServices();
  if (!reader.InRuzoruWorld()) return;
  int heroX = 0;
  int heroY = 0;
  float heroPosition[3] = {};
  const bool hero = reader.HeroPlace(heroX, heroY, heroPosition);
  assets::CGlobalBitmap& textures = assets::CGlobalBitmap::GetInstance();
  const assets::BitmapEntry* base = textures.FindTexture(assets::BITMAP_MAPTILE);
  const assets::BitmapEntry* highlight = textures.FindTexture(assets::BITMAP_MAPTILE + 1);
  // The GPU path reads both tile entries without testing them, so it may only be tried once both
  // exist and hold a GL texture.
  const bool tilesReady = base != nullptr && base->GlTexture != 0 && highlight != nullptr && highlight->GlTexture != 0;
  if (clientconfig::ReadConfigIntCached("GRAPHICS", "GpuTerrain", 0) != 0 && hero && tilesReady &&
      RenderGpuPath(heroX, heroY)) {
    return;
  }
  RenderClassicPath(heroX, heroY);
}

void WaterSurface::RenderDecal(int32_t texture, float x, float y, float width, float height, const float color[3],
                               float angle, float alpha, float heightOffset) {
  if (alpha != 1.0f) {
    CompatColor4f(color[0], color[1], color[2], alpha);
  } else {
    CompatColor3fv(color);
  }
  const float angles[3] = {0.0f, 0.0f, angle};
  Matrix34 rotation = {};
  EulerDegreesToMatrix(angles, rotation);
  CompatSetTexture(texture);

  const float gx = x / 100.0f * 2.0f;
  const float gy = y / 100.0f * 2.0f;
  const int cx = static_cast<int>(gx);
  const int cy = static_cast<int>(gy);
  const float size = std::max(width, height);
  // Both values are divisors further down; this also turns away a decal whose width and height are
  // both negative.
  if (!(size > 0.0f) || height == 0.0f) return;
  const int reach = static_cast<int>(size) + 1;
  const float aspect = width / height;
  const std::vector<int32_t>& first = waves_[0];

  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const int column = cx + dx;
      const int row = cy + dy;
      // The last grid line is left out as a starting cell because the corners reach one further,
      // up to index 255.
      if (column < 0 || column > 254 || row < 0 || row > 254) continue;
      const int offsets[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      CompatBegin(kCompatTriangleFan);
      for (const auto& o : offsets) {
        // Measures the corner's distance from the decal's centre in units of its size, which is
        // counted in grid cells. With width and height 4 and no rotation, a corner two cells right
        // of the centre gets 0.5 and so u = 1, the picture's edge; corners further out fall
        // outside 0..1.
        float tex[3] = {(static_cast<float>(dx + o[0] + cx) - gx + size / 2.0f) / size - 0.5f,
                        (static_cast<float>(dy + o[1] + cy) - gy + size / 2.0f) / size - 0.5f, 0.0f};
        float turned[3] = {};
        RotateVector(tex, rotation, turned);
        CompatTexCoord2f(aspect * turned[0] + 0.5f, turned[1] + 0.5f);
        const int vx = column + o[0];
        const int vy = row + o[1];
        // Reads buffer 0 whichever one is current and ignores the sine fields. Where that buffer
        // is zero the decal lies at 400 plus the offset, 50 above still water before the offset.
        const float w = static_cast<float>(first[Cell(vy, vx)]);
        const float vertex[3] = {static_cast<float>(vx) * kCellSize, static_cast<float>(vy) * kCellSize,
                                 w + 400.0f + heightOffset};
        CompatVertex3fv(vertex);
      }
      CompatEnd();
    }
  }
}

}  // namespace qx::client::graphics
