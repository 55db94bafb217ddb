// The eighteen material maps of the custom map's hand-made surfaces, read
// once per run from "Data/Custom/ostrel_materials318.bin" into a mipmapped
// RGBA8 texture array that is bound on unit 8 during the scene. A file of
// another size is refused before it is read; a mismatching header, an
// incomplete upload or mip chain leave the maps unavailable.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx::client::graphics {

inline constexpr const char* kMaterialMapsPath = "Data/Custom/ostrel_materials318.bin";
inline constexpr int kMaterialMapEdge = 512;
inline constexpr int kMaterialMapLayers = 18;
inline constexpr size_t kMaterialMapHeaderBytes = 20;
inline constexpr size_t kMaterialMapFileBytes =
    kMaterialMapHeaderBytes + static_cast<size_t>(kMaterialMapEdge) * kMaterialMapEdge * 4 * kMaterialMapLayers;

// The header's 20 bytes: the magic "XEVMAT02", then 512, 512 and 18.
bool IsMaterialMapHeader(const uint8_t* bytes, size_t size);

// The first call loads the file; every call binds the array (or 0) to unit 8.
void LoadMaterialMaps();
// Puts back what unit 8 held before the maps were bound this frame.
void RestoreMaterialMapsBinding();
// The array exists.
bool MaterialMapsReady();
// Deletes the array and forgets the attempt (shutdown, tests).
void ReleaseMaterialMaps();

}  // namespace qx::client::graphics
