// The mix recipe file and what is read from it: random files through the
// reader (plain, and with a header that names the records that follow), then
// every recipe matched, scored and described against a box made from the
// input's own bytes, so random formulas and conditions run too. Nothing may
// crash, read past its input or keep more than its input holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "assets/InventoryItem.h"
#include "tests/fuzz/FuzzTarget.h"
#include "world/items/MixRecipeMgr.h"

namespace {

using namespace qx::world;

void BoxFromBytes(const uint8_t* data, size_t size) {
  CMixRecipeMgr& mgr = GetMixRecipeMgr();
  mgr.ClearItems();
  for (size_t at = 0; at + 4 <= size && at < 40 * 4; at += 4) {
    qx::assets::ITEM item;
    item.Type = static_cast<int16_t>((data[at] | data[at + 1] << 8) & 0x1FFF);
    item.Level = data[at + 2];
    item.Durability = data[at + 3];
    item.ExcellentOption = data[at + 2] & 0x3F;
    if ((data[at + 3] & 1) != 0) item.AddSpecial(85);
    mgr.AddItem(item);
  }
  if (mgr.Box().Count() > kMixBoxSlots) std::abort();
}

void RunEverySet(const uint8_t* data, size_t size) {
  CMixRecipeMgr& mgr = GetMixRecipeMgr();
  for (int type = 0; type < kMixTypes; ++type) {
    mgr.SetMixType(type);
    BoxFromBytes(data, size);
    mgr.CheckRecipe();
    CMixRecipes& set = mgr.Current();
    if (set.rate > 100) std::abort();
    std::string text;
    for (int line = 0; line <= 3; ++line) {
      set.GetRecipeName(text, line);
      set.GetMostLikelyRecipeName(text, line);
      set.GetRecipeDescription(text, line);
      set.GetRecipeAdvice(text, line);
    }
    for (int c = 0; c <= kMixConditions; ++c) {
      const int colour = set.GetConditionText(c, text, mgr.Box().Count());
      if (colour < 0 || colour > 3 || text.size() > 255) std::abort();
    }
    qx::assets::ITEM probe;
    probe.Type = static_cast<int16_t>(size & 0x1FFF);
    mgr.IsMixSource(probe);
    for (int n = 0; n < 6; ++n) {
      if (mgr.GetTargetSocketSeed(n) > 255 || mgr.GetSeedSphereOption(n) > 255) std::abort();
    }
  }
  mgr.SetMixType(0);
}

}  // namespace

QX_FUZZ_TARGET(FuzzMixRecipes)(const uint8_t* data, size_t size) {
  static const bool masked = [] {
    qx::client::SetXorMask3({0x5E, 0xA3, 0x17});
    return true;
  }();
  (void)masked;
  CMixRecipeMgr& mgr = GetMixRecipeMgr();
  mgr.LoadRecipeBytes(data, size);
  size_t kept = 0;
  for (int t = 0; t < kMixTypes; ++t) kept += mgr.Set(t).recipes.size();
  if (kept * kMixRecipeSize + kMixHeaderSize > size + kMixHeaderSize) std::abort();
  RunEverySet(data, size);

  // The same bytes as records under a header that names them all in one set,
  // so random records reach the matcher however the header read.
  if (size >= kMixRecipeSize) {
    const size_t records = size / kMixRecipeSize < 40 ? size / kMixRecipeSize : 40;
    std::vector<uint8_t> file(kMixHeaderSize, 0);
    const uint32_t count = static_cast<uint32_t>(records);
    for (int i = 0; i < 4; ++i) file[static_cast<size_t>(i) + 4 * (data[0] % kMixTypes)] = static_cast<uint8_t>(count >> (8 * i));
    qx::client::ApplyXorMask3(file.data(), kMixHeaderSize);  // the reader undoes it
    file.insert(file.end(), data, data + records * kMixRecipeSize);
    if (!mgr.LoadRecipeBytes(file.data(), file.size())) std::abort();
    RunEverySet(data, size);
  }
  for (int t = 0; t < kMixTypes; ++t) mgr.Set(t).Clear();
  return 0;
}
