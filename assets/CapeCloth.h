// The cloth presets of a worn cape: which cloth objects a cape entry asks for,
// in which slots of the character's cloth array, with what geometry, texture,
// collision spheres and glow.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "assets/CapeList.h"

namespace qx::assets {

inline constexpr int kCapeClothBone = 19;

struct ClothSphere {
  float Offset[3] = {};
  float Radius = 0.0f;
  int Bone = 0;
};

struct CapeClothSetup {
  int Slot = 0;
  float Offset[3] = {};
  int Columns = 0;
  int Rows = 0;
  float Width = 0.0f;
  float Height = 0.0f;
  int Texture = 0;  // also the second texture
  uint32_t Flags = 0;
  std::vector<ClothSphere> Spheres;
  bool Glow = false;
  int GlowTexture = 0;
  float PulseSpeed = 0.0f;
  float MinBrightness = 0.0f;
  float MaxBrightness = 0.0f;
};

struct CapeClothPlan {
  int Count = 0;  // cloth objects in the character's array
  std::vector<CapeClothSetup> Cloths;  // the slots that are set up
};

// The plan for a character of the base class wearing the entry; none for
// kinds without cloth.
std::optional<CapeClothPlan> PlanCapeCloth(const CapeEntry& entry, int baseClass);

}  // namespace qx::assets
