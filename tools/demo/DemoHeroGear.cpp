#include "tools/demo/DemoHeroGear.h"

#include <vector>

#include "tools/writers/DemoServerIni.h"
#include "tools/writers/ViewportFrameWriter.h"

namespace qx::demo {

namespace {

// The equipment positions that have an appearance slot of the same number.
constexpr uint16_t kLastDressedPosition = 8;
// The wire positions of what a hero wears: the two hands to the second ring.
constexpr uint16_t kLastWornPosition = 11;

}  // namespace

std::vector<test::InventoryRecord> DemoHeroInventory(const std::string& name, bool created) {
  if (created) {
    // The creation answer carries no gear, so the roster shows a created
    // character bare: he enters wearing nothing, whatever his class.
    std::vector<test::InventoryRecord> carried = test::SampleHeroInventory();
    std::erase_if(carried, [](const test::InventoryRecord& record) { return record.position <= kLastWornPosition; });
    return carried;
  }
  constexpr uint8_t kWizard = 0, kElf = 2;
  for (const test::DemoRosterHero& hero : test::kDemoRoster) {
    if (name != hero.name) continue;
    const uint8_t base = hero.packedClass >> 4 & 0x0F;
    if (base == kElf) return test::SampleBowHeroInventory();
    if (base == kWizard) return test::SampleSpellHeroInventory();
  }
  return test::SampleHeroInventory();
}

std::array<uint32_t, 13> DemoHeroAppearance(const std::vector<test::InventoryRecord>& records) {
  std::array<uint32_t, 13> words = test::MakeEmptyAppearance();
  for (const test::InventoryRecord& record : records) {
    if (record.position > kLastDressedPosition) continue;
    const int level = record.item[1] >> 3 & 15;
    const int excellent = record.item[3] & 0x3F;
    words[record.position] = test::AppearanceWord(test::ItemTypeOfBytes(record.item), level, excellent);
  }
  return words;
}

}  // namespace qx::demo
