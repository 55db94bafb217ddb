// A cloth object of a character (cape, side cloths): until the cloth
// simulation exists it keeps what it was set up with, which is what callers
// of the cape presets rely on.
#pragma once

#include <cstdint>
#include <vector>

namespace qx::world {

class CPhysicsCloth {
 public:
  struct Sphere {
    float offset[3];
    float radius;
    int bone;
  };

  // Sets the cloth up hanging from the owner's bone; a grid of columns x rows vertices.
  void Create(const void* owner, int bone, float x, float y, float z, int columns, int rows, float width,
              float height, int texture, int secondTexture, uint32_t flags) {
    owner_ = owner;
    bone_ = bone;
    offset_[0] = x;
    offset_[1] = y;
    offset_[2] = z;
    columns_ = columns;
    rows_ = rows;
    width_ = width;
    height_ = height;
    texture_ = texture;
    secondTexture_ = secondTexture;
    flags_ = flags;
  }
  // Adds a sphere the cloth does not pass through, in the bone's space.
  void AddCollisionSphere(float x, float y, float z, float radius, int bone) {
    spheres_.push_back({{x, y, z}, radius, bone});
  }
  // A glow texture drawn over the cloth, pulsing between the two brightnesses.
  void SetGlow(int texture, float pulseSpeed, float minBrightness, float maxBrightness) {
    glowTexture_ = texture;
    pulseSpeed_ = pulseSpeed;
    minBrightness_ = minBrightness;
    maxBrightness_ = maxBrightness;
  }

  // Frees the simulation's particles and springs before the cloth is deleted.
  void Release() {
    spheres_.clear();
    columns_ = 0;
    rows_ = 0;
    released_ = true;
  }
  bool Released() const { return released_; }

  // 0 until the cloth is set up.
  int VertexCount() const { return columns_ * rows_; }
  int Texture() const { return texture_; }
  int SecondTexture() const { return secondTexture_; }
  int Bone() const { return bone_; }
  const float* Offset() const { return offset_; }
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  uint32_t Flags() const { return flags_; }
  const void* Owner() const { return owner_; }
  const std::vector<Sphere>& Spheres() const { return spheres_; }
  int GlowTexture() const { return glowTexture_; }
  float PulseSpeed() const { return pulseSpeed_; }
  float MinBrightness() const { return minBrightness_; }
  float MaxBrightness() const { return maxBrightness_; }

 private:
  const void* owner_ = nullptr;
  int bone_ = 0;
  float offset_[3] = {};
  int columns_ = 0;
  int rows_ = 0;
  float width_ = 0.0f;
  float height_ = 0.0f;
  int texture_ = -1;
  int secondTexture_ = -1;
  uint32_t flags_ = 0;
  std::vector<Sphere> spheres_;
  int glowTexture_ = -1;
  float pulseSpeed_ = 0.0f;
  float minBrightness_ = 0.0f;
  float maxBrightness_ = 0.0f;
  bool released_ = false;
};

}  // namespace qx::world
