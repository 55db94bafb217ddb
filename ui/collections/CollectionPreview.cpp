/*
 * Turns a collection set into the models, levels and excellent bits a preview character wears,
 * then into the photo viewer's item list. Armour parts the set lacks keep the class default and
 * item type -1, which the list passes on as an empty slot.
 */
#include "ui/collections/CollectionPreview.h"

#include "assets/ModelIdsBases.h"


namespace qx::ui::collections {

namespace {

// The class defaults of the head and parts 1..5, before the class index.
constexpr int kDefaultPartModels[kCollectionPreviewParts] = {9684, 9684, 9744, 9804, 9864, 9924};

constexpr int kPhotoAppearanceSlots = 13;
constexpr int kFirstArmourSlot = 2;

}  // namespace

CollectionPreviewLook MakeCollectionPreviewLook(const CollectionSet& set, int heroClass) {
  CollectionPreviewLook look;
  look.heroClass = heroClass;
  for (int part = 0; part < kCollectionPreviewParts; ++part) {
    CollectionPreviewPart& p = look.parts[static_cast<size_t>(part)];
    p.model = kDefaultPartModels[part] + heroClass;
    // Part 0, the head, has no slot kind and keeps its class default; part 1 looks up kind 0, part
    // 5 kind 4.
    const CollectionSlot* piece = part >= 1 ? set.FirstOfKind(part - 1) : nullptr;
    if (piece == nullptr) continue;
    p.model = piece->itemType + assets::MODEL_ITEM;
    p.itemType = piece->itemType;
    p.level = piece->level & 0x0F;
    p.excellent = piece->excellent & 0x3F;
  }
  return look;
}

std::vector<int> CollectionPreviewItems(const CollectionPreviewLook& look) {
  std::vector<int> items(kPhotoAppearanceSlots, -1);
  for (int part = 1; part < kCollectionPreviewParts; ++part)
    items[static_cast<size_t>(kFirstArmourSlot + part - 1)] = look.parts[static_cast<size_t>(part)].itemType;
  return items;
}

}  // namespace qx::ui::collections
