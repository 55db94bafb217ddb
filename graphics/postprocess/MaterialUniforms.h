// The material, lighting and environment uniforms of the scene programs
// that carry injected code: their locations are cached once per program
// after linking, and before each draw only what changed for that program is
// sent (per-draw values on change, per-frame values once per frame).
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace qx::client::graphics {

// Where the uniform values go (the GL program that is current; tests record).
class IMaterialUniformSink {
 public:
  virtual ~IMaterialUniformSink() = default;
  virtual void SetInt(int32_t location, int value) = 0;
  virtual void SetFloat(int32_t location, float value) = 0;
  virtual void SetVec3(int32_t location, const float* value) = 0;
  virtual void SetVec4Array(int32_t location, int count, const float* values) = 0;
  virtual void SetIntArray(int32_t /*location*/, int /*count*/, const int* /*values*/) {}
  // Reads GL errors until none is left; the last one, or 0.
  virtual int DrainErrors() { return 0; }
};

// Sends to the program that is current.
class GLMaterialUniformSink final : public IMaterialUniformSink {
 public:
  void SetInt(int32_t location, int value) override;
  void SetFloat(int32_t location, float value) override;
  void SetVec3(int32_t location, const float* value) override;
  void SetVec4Array(int32_t location, int count, const float* values) override;
  void SetIntArray(int32_t location, int count, const int* values) override;
  int DrainErrors() override;
};

// The location of a uniform in a program, -1 when it has none.
using UniformLocationLookup = std::function<int32_t(uint32_t program, const char* name)>;

// Caches the program's locations (a program linked again under the same id
// replaces its set) and points its material-map and depth samplers at their
// own texture units.
void CachePbrUniformSet(uint32_t program);
void CachePbrUniformSet(uint32_t program, const UniformLocationLookup& lookup);
// Sends what the draw needs and the program has not received: surface code,
// the frame's camera, time and sun, the lights for a lit draw, the category
// and, once per table load, the category arrays. A GL error raised by the
// arrays switches the shade by category off for the run (errors left by
// earlier GL work are drained first and do not count).
void UploadMaterialTable(uint32_t program, int surfaceCode, bool lit, int category);
void UploadMaterialTable(uint32_t program, int surfaceCode, bool lit, int category, IMaterialUniformSink& sink);

// One draw's upload: the category counts only while categoryActive; the
// character vector (part, flags, wing phase, glow) goes to character
// programs, (0, 0, 0, 0) when none is given.
struct MaterialUpload {
  int surfaceCode = 0;
  bool lit = false;
  int category = 0;
  bool categoryActive = false;
  const std::array<float, 4>* characterDraw = nullptr;
};
void UploadMaterialTable(uint32_t program, const MaterialUpload& upload);
void UploadMaterialTable(uint32_t program, const MaterialUpload& upload, IMaterialUniformSink& sink);
// The 64 packed tile codes of the ground; false when the program has no
// "sTerrainMaterials".
bool UploadTerrainMaterials(uint32_t program, const std::array<int, 64>& packs);
bool UploadTerrainMaterials(uint32_t program, const std::array<int, 64>& packs, IMaterialUniformSink& sink);
// Drops every cached set (shutdown, tests).
void ReleasePbrUniformSets();

inline constexpr int kMaterialMapsUnit = 8;
inline constexpr int kEffectDepthUnit = 11;

}  // namespace qx::client::graphics
