// The physics (cloth and cape) manager: the cape list of the custom data pack
// and of the cape text file, the cape textures, the cloth presets of a worn
// cape and the drawing of the cape item's remaining meshes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/BitmapIdsLoading.h"
#include "assets/CapeCloth.h"
#include "assets/CapeList.h"
#include "assets/MeshDrawTarget.h"
#include "platform/ByteReader.h"
#include "world/CharacterLookup.h"
#include "world/PhysicsCloth.h"

namespace qx::world {

inline constexpr uint32_t kCapeTextureBase = 33801;
// The fixed start-up and item-effect textures begin at the flame chrome's,
// so cape textures take numbers below it and then reuse the oldest.
inline constexpr uint32_t kCapeTextureEnd = assets::BITMAP_FLAME_CHROME1;

class CGMPhysicsManager {
 public:
  static constexpr size_t kCapeRecordSize = assets::kCapeEntrySize;
  // Loads "Item\Texture\" + name into the index (linear, repeat, failures reported).
  using TextureLoader = std::function<void(const std::string& path, uint32_t index)>;

  static CGMPhysicsManager& GetInstance();
  // Reads the cape block (count and masked records), then lets a complete,
  // valid cape text file replace or extend it. False, with the list and the
  // reader unchanged, when the block's count does not fit in the bytes left.
  bool LoadCapeList(qx::client::ByteReader& reader);
  // Reads the cape text file alone into the list (the second step of LoadCapeList).
  void LoadCapeFile();
  // Puts the kept cape entries into effect: loads the cape textures.
  void ApplyCapeSection();
  // Gives kind-0 entries their texture indices from their file names.
  void LoadCapeTextures();
  // A new index from the cape texture counter, loaded from the name; when the
  // range is used up the counter starts again at its base, with a log line.
  uint32_t LoadCapeTexture(const std::string& name);

  // True when an entry's Type is value - 1304 (isModel) or value.
  bool FindCape(int value, bool isModel) const;
  // The entry of the item type; null when none.
  const assets::CapeEntry* FindEntry(int32_t itemType) const;
  // The cloth plan for a character wearing the wing model; none without an
  // entry or for kinds without cloth.
  std::optional<assets::CapeClothPlan> PlanCapeCloth(int wingModelNumber, int baseClass) const;
  // The cloth objects of the cape a character of the base class wears with
  // the wing model, set up from the presets; count = their number. Null
  // (count untouched) without an entry or for kinds without cloth.
  std::unique_ptr<world::CPhysicsCloth[]> CreateCapeCloth(int wingModelNumber, int baseClass, const world::OBJECT* owner,
                                                          int& count) const;
  // True when the item is a cape and one of the set-up cloths wears its main texture.
  bool HasCapeCloth(int itemType, const world::CPhysicsCloth* cloths, int count) const;
  // Draws the item model's meshes that stay visible when worn as a cape.
  bool RenderCapeMeshes(int modelNumber, assets::BMD& model, const world::OBJECT& object,
                        assets::IMeshDrawTarget& sink = assets::GetMeshDrawTarget()) const;

  size_t CapeCount() const { return capes_.size(); }
  const std::vector<assets::CapeEntry>& Capes() const { return capes_; }
  bool Applied() const { return applied_; }
  uint32_t NextCapeTexture() const { return textureCounter_; }

  void SetTextureLoaderForTests(TextureLoader loader) { loader_ = std::move(loader); }
  // Empty list, counter back to its base, default loader.
  void ResetForTests();

 private:
  std::vector<assets::CapeEntry> capes_;
  uint32_t textureCounter_ = kCapeTextureBase;
  TextureLoader loader_;
  bool applied_ = false;
};

}  // namespace qx::world
