/*
 * Owns the globals that the part drawing shares, computes the clock pulses and recognises
 * linked-item records by address. Passes only read the shimmer, so UpdateSceneShimmer must run
 * before them in a frame.
 */
#include "world/object/PartDrawState.h"

#include <cmath>

#include "world/ObjectAnimation.h"
#include "assets/BoneAnimation.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

int CurrentPartLevel = 0;
uint8_t CurrentPartExcellent = 0;
int FxDrawCategory = 0;
float SceneShimmer = 0.6f;
int32_t CrowdItemLevelCap = -1;
uint8_t CrowdHideGlow = 0;

namespace {

const OBJECT* g_linkFirst = nullptr;
size_t g_linkCount = 0;

}  // namespace

float PartClockSine(double worldTimeMs, double k) {
  const float product = static_cast<float>(worldTimeMs * k);
  return std::sin(product);
}

// Swings between 0.45 and 0.75, one cycle in about 1571 ms.
void UpdateSceneShimmer(double worldTimeMs) { SceneShimmer = PartClockSine(worldTimeMs, 0.004) * 0.15f + 0.6f; }

void SetBodyShellScale(float scale) { SetEdgeScale(scale); }
float GetBodyShellScale() { return assets::ModelVertexScale; }

void SetLinkObjectTable(const OBJECT* first, size_t count) {
  g_linkFirst = first;
  g_linkCount = first != nullptr ? count : 0;
}

bool IsLinkObject(const OBJECT* object) {
  if (object == nullptr || g_linkFirst == nullptr) return false;
  const auto address = reinterpret_cast<uintptr_t>(object);
  const auto first = reinterpret_cast<uintptr_t>(g_linkFirst);
  const auto end = reinterpret_cast<uintptr_t>(g_linkFirst + g_linkCount);
  // The remainder test accepts only the start of a record, not an address inside one. Integers are
  // compared because ordering unrelated pointers has no dependable result.
  return address >= first && address < end && (address - first) % sizeof(OBJECT) == 0;
}

}  // namespace qx::world
