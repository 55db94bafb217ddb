// The item tooltip and the set tables: the first byte picks the input. The
// three tooltip tables decoded from random records with random items built
// through them; the two set files sealed with their keys; the optional
// ancient set file (raw, and with its hash made right); then random items
// worn and shown with their set section, member block, the active list and
// the explanation of a chosen set. No build may crash, write past the
// line store or make a line longer than it holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "assets/CharacterAttribute.h"
#include "tests/fuzz/FuzzTarget.h"
#include "ui/TextRowWrap.h"
#include "ui/tooltip/ItemTooltipTables.h"
#include "ui/tooltip/NewUIItemTooltip.h"
#include "ui/tooltip/SetItemTooltipLines.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "world/items/ItemBytes.h"
#include "world/items/SetItemOptions.h"

namespace {

using namespace qx;

constexpr uint16_t kOptionKey = 0x4E21, kTypeKey = 0x2B73;

void CheckLines(int count) {
  if (count < 0 || count > ui::kTooltipLineCount) std::abort();
  for (int i = 0; i < ui::kTooltipLineCount; ++i)
    if (ui::TooltipLines().Get(i).text.size() > ui::kTooltipLineTextBytes) std::abort();
}

std::vector<assets::ITEM> ItemsFrom(const uint8_t* data, size_t size) {
  std::vector<assets::ITEM> items;
  for (size_t at = 0; at + 12 <= size && items.size() < 22; at += 12) {
    assets::ITEM item;
    world::ParseItemBytes(data + at, 12, item);
    item.SlotIndex = static_cast<uint8_t>(items.size());
    items.push_back(item);
  }
  return items;
}

void TooltipTables(const uint8_t* data, size_t size) {
  ui::ItemTooltipTables tables;
  // The body is cut into item, text and level records in turn; what is left makes items.
  size_t at = 0;
  for (int round = 0; at < size && round < 64; ++round) {
    const size_t sizes[3] = {ui::kItemTooltipRecordSize, ui::kItemTooltipTextRecordSize,
                             ui::kItemLevelTooltipRecordSize};
    const size_t n = sizes[round % 3];
    if (at + n > size) break;
    if (round % 3 == 0) tables.items.push_back(ui::ReadItemTooltipEntry(data + at));
    else if (round % 3 == 1) tables.texts.push_back(ui::ReadItemTooltipTextEntry(data + at));
    else tables.levels.push_back(ui::ReadItemLevelTooltipEntry(data + at));
    at += n;
  }
  for (const ui::ItemTooltipEntry& e : tables.items)
    if (e.name.size() > 63) std::abort();
  for (const ui::ItemTooltipTextEntry& t : tables.texts)
    if (t.text.size() > 255) std::abort();
  ui::CNewUIItemTooltip tooltip;
  tooltip.SetTables(tables);
  for (assets::ITEM item : ItemsFrom(data + at, size - at)) {
    // Let the random items meet the random entries now and then.
    if (!tables.items.empty()) item.Type = static_cast<int16_t>(tables.items[item.Durability % tables.items.size()].Type() & 8191);
    CheckLines(tooltip.BuildItemTooltip(&item, (item.Level & 1) != 0, 0));
    if (tooltip.BuildItemDisplayName(item).size() > 300) std::abort();
  }
}

std::vector<uint8_t> Sealed(const uint8_t* data, size_t size, size_t body, uint16_t key) {
  std::vector<uint8_t> file(data, data + std::min(size, body));
  file.resize(body, 0);
  const uint32_t check = client::ComputeDataChecksum(file.data(), file.size(), key);
  for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(check >> (8 * i)));
  return file;
}

void WearAndShow(world::CSItemOption& sets, const uint8_t* data, size_t size) {
  std::vector<assets::ITEM> items = ItemsFrom(data, size);
  items.resize(22);
  sets.CalculateSetOptions(items.data(), static_cast<int>(items.size()));
  if (sets.ActiveOptions().size() > static_cast<size_t>(world::kActiveSetOptions)) std::abort();
  int32_t stats[5] = {};
  sets.AddStatBonuses(stats);
  uint32_t v = 0;
  for (int id = 0; id < 256; ++id) sets.AddOptionValue(v, id + world::kSetOptionKeyBase);
  for (const assets::ITEM& item : items) {
    ui::TooltipLines().Clear();
    int line = ui::AppendItemBonusLines(sets, item, 0);
    line = ui::AppendSetTooltipLines(sets, item, line, (item.Level & 1) != 0);
    CheckLines(line);
    CheckLines(ui::AppendSetMemberLines(sets, item, line));
  }
  ui::TooltipLines().Clear();
  CheckLines(ui::BuildActiveOptionsLines(sets, 0));
  (void)sets.HandleSetCommand(std::string(reinterpret_cast<const char*>(data), std::min<size_t>(size, 70)));
  // The explanation of a set the data names.
  if (size > 0) (void)sets.HandleSetCommand("/" + sets.Set(data[0]).name);
  ui::TooltipLines().Clear();
  CheckLines(ui::BuildSetExplanationLines(sets, 0));
}

void SetFiles(const uint8_t* data, size_t size, bool typeFile) {
  static world::CSItemOption sets;
  const std::vector<uint8_t> file = typeFile ? Sealed(data, size, 8192 * 4, kTypeKey) : Sealed(data, size, 256 * 118, kOptionKey);
  if (typeFile ? !sets.ParseSetTypeFile(file.data(), file.size(), "fuzz")
               : !sets.ParseSetOptionFile(file.data(), file.size(), "fuzz"))
    std::abort();
  // The raw bytes are refused unless they happen to be a whole sealed file.
  (void)(typeFile ? sets.ParseSetTypeFile(data, size, "fuzz") : sets.ParseSetOptionFile(data, size, "fuzz"));
  WearAndShow(sets, data, size);
}

void AncientFile(const uint8_t* data, size_t size) {
  static world::CSItemOption sets;
  (void)sets.ParseAncientSetFile(data, size);
  if (size >= 24) {
    std::vector<uint8_t> file(data, data + size);
    std::memcpy(file.data(), "PELMARQO", 8);
    uint32_t hash = 2166136261u;
    for (size_t i = 24; i < file.size(); ++i) {
      hash ^= file[i];
      hash *= 16777619u;
    }
    for (int i = 0; i < 4; ++i) file[20 + static_cast<size_t>(i)] = static_cast<uint8_t>(hash >> (8 * i));
    (void)sets.ParseAncientSetFile(file.data(), file.size());
  }
  sets.ApplyBuiltInSets();
  for (int s = 0; s < world::kSetRecords; ++s)
    if (sets.Set(s).name.size() > 63) std::abort();
  WearAndShow(sets, data, size);
  sets.Reset();
}

}  // namespace

QX_FUZZ_TARGET(FuzzItemTooltip)(const uint8_t* data, size_t size) {
  client::SetXorMask3({0x5E, 0xA3, 0x17});
  world::SetSetFileKeys(kOptionKey, kTypeKey);
  static assets::CharacterAttribute hero;
  assets::CharacterAttr = &hero;
  ui::SetTextRowCutter([](const char* text, char* rows, int, int maxRows, int rowSize) {
    if (maxRows < 1) return 0;
    std::snprintf(rows, static_cast<size_t>(rowSize), "%s", text);
    return 1;
  });
  if (size == 0) return 0;
  const uint8_t* body = data + 1;
  const size_t rest = size - 1;
  switch (data[0] % 4) {
    case 0: TooltipTables(body, rest); break;
    case 1: SetFiles(body, rest, false); break;
    case 2: SetFiles(body, rest, true); break;
    default: AncientFile(body, rest); break;
  }
  return 0;
}
