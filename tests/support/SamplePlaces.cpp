#include "tests/support/SamplePlaces.h"

namespace qx::test {

namespace {

// The gate stands on the first of the hub's gate spots (cells 165..167,
// 25..27); the arrival lies four cells before it, where the camera shows the
// gate beyond the hero, with a guard on either side.
constexpr SamplePlaceMonster kFortMonsters[] = {
    {3001, kSampleFortGateType, 166, 26, 1},
    {3002, kSampleFortGuardType, 165, 22, 3},
    {3003, kSampleFortGuardType, 171, 22, 7},
};

constexpr SamplePlace kPlaces[] = {
    {4, "Fortaleza Imperial", 1, kSampleFortWorld, 70, 168, 22, 2806, "Fortaleza Imperial", kFortMonsters},
};

}  // namespace

std::span<const SamplePlace> SamplePlaces() { return kPlaces; }

const SamplePlace* FindSamplePlace(int32_t destination) {
  for (const SamplePlace& place : kPlaces)
    if (place.destination == destination) return &place;
  return nullptr;
}

}  // namespace qx::test
