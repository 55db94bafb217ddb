/*
 * Serialises the three tooltip tables and supplies the sample rows that fill them. Each writer
 * lays its rows out as fixed-size records and hands the buffer to SealTooltipTable, which
 * scrambles it and appends the checksum. Item rows refer to description texts by id, so the sample
 * rows and the sample texts share one enum. The item table is placed by type, while the text and
 * level tables keep the order of their rows.
 */
#include "tools/writers/ItemTooltipTableWriter.h"

#include <algorithm>
#include <cstring>

#include "tools/writers/DataFileScrambler.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/SampleArmourSets.h"

namespace qx::test {

namespace {

void PutTooltip16(std::vector<uint8_t>& r, size_t at, uint16_t v) {
  r[at] = static_cast<uint8_t>(v);
  r[at + 1] = static_cast<uint8_t>(v >> 8);
}

// Size counts the terminator: at most size - 1 bytes are copied, and the last one stays zero only
// because callers pass a zeroed record.
void PutTooltipText(std::vector<uint8_t>& r, size_t at, const std::string& text, size_t size) {
  std::memcpy(r.data() + at, text.data(), std::min(text.size(), size - 1));
}

// Writes exactly count references of 4 bytes each: id, colour, bold. Slots past the end of refs
// get the default id -1, stored as FF FF, because zero would read as an id and not as an empty
// slot. References beyond count are dropped.
void PutTooltipRefs(std::vector<uint8_t>& r, size_t at, const std::vector<TooltipTextRefRow>& refs, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const TooltipTextRefRow ref = i < refs.size() ? refs[i] : TooltipTextRefRow{};
    PutTooltip16(r, at + 4 * i, static_cast<uint16_t>(ref.id));
    r[at + 4 * i + 2] = ref.color;
    r[at + 4 * i + 3] = ref.bold;
  }
}

// The file must be a whole number of records, since each call scrambles a full recordSize. The
// order is fixed: the checksum covers the scrambled bytes and is itself appended plain, low byte
// first. An empty table still gets its four checksum bytes.
std::vector<uint8_t> SealTooltipTable(std::vector<uint8_t> file, size_t recordSize, uint16_t key) {
  for (size_t at = 0; at < file.size(); at += recordSize) ScrambleXor3(file, at, recordSize, TestXorMask3());
  const uint32_t checksum = DataChecksum(file.data(), file.size(), key);
  for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(checksum >> (8 * i)));
  return file;
}

}  // namespace

std::vector<uint8_t> WriteItemTooltipTable(const std::vector<ItemTooltipRow>& rows, int count, uint16_t key) {
  constexpr size_t kSize = 124;
  std::vector<uint8_t> file(static_cast<size_t>(count) * kSize, 0);
  for (const ItemTooltipRow& row : rows) {
    // Rows outside the table are skipped, and of two rows with the same type the later one wins.
    if (row.type < 0 || row.type >= count) continue;
    std::vector<uint8_t> r(kSize, 0);
    // A type is group * 512 + index, split here again: 3076 gives group 6 (3076 >> 9) and index 4
    // (3076 & 511).
    PutTooltip16(r, 0, static_cast<uint16_t>(row.type >> 9));
    PutTooltip16(r, 2, static_cast<uint16_t>(row.type & 511));
    PutTooltipText(r, 4, row.name, 64);
    r[68] = row.nameColor;
    r[69] = row.nameBold;
    r[70] = row.noShopPrice;
    r[72] = row.showLevel;
    PutTooltip16(r, 74, static_cast<uint16_t>(row.levelBase));
    // Twelve references of 4 bytes from 76 end exactly at the record size of 124.
    PutTooltipRefs(r, 76, row.lines, 12);
    std::copy(r.begin(), r.end(), file.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row.type) * kSize));
  }
  return SealTooltipTable(std::move(file), kSize, key);
}

std::vector<uint8_t> WriteItemTooltipTextTable(const std::vector<ItemTooltipTextRow>& rows, uint16_t key) {
  constexpr size_t kSize = 260;
  std::vector<uint8_t> file;
  // Records are appended in row order with no gaps, so the id at byte 0 is what tells them apart,
  // not the position. Duplicate ids are all written.
  for (const ItemTooltipTextRow& row : rows) {
    std::vector<uint8_t> r(kSize, 0);
    PutTooltip16(r, 0, row.id);
    // The text takes bytes 2..257, up to 255 of them used, and the kind follows at 258.
    PutTooltipText(r, 2, row.text, 256);
    PutTooltip16(r, 258, row.kind);
    file.insert(file.end(), r.begin(), r.end());
  }
  return SealTooltipTable(std::move(file), kSize, key);
}

std::vector<uint8_t> WriteItemLevelTooltipTable(const std::vector<ItemLevelTooltipRow>& rows, uint16_t key) {
  constexpr size_t kSize = 102;
  std::vector<uint8_t> file;
  for (const ItemLevelTooltipRow& row : rows) {
    std::vector<uint8_t> r(kSize, 0);
    PutTooltip16(r, 0, row.id);
    PutTooltipText(r, 2, row.name, 64);
    r[66] = row.nameColor;
    r[67] = row.nameBold;
    // Eight references from 70 end at the record size of 102; bytes 68 and 69 stay zero.
    PutTooltipRefs(r, 70, row.lines, 8);
    file.insert(file.end(), r.begin(), r.end());
  }
  return SealTooltipTable(std::move(file), kSize, key);
}

// Text ids of the sample descriptions.
enum SampleTooltipText : int16_t {
  // The ids count up from 1, so kJewelText is 8. Inserting a name in the middle renumbers the
  // later ones in both tables alike.
  kDamageText = 1,
  kDefenseText,
  kDurabilityText,
  kLevelText,
  kStrengthText,
  kStrengthShortText,
  kPotionText,
  kJewelText,
};

// Every id the sample rows use needs an entry here. The % placeholders go into the file as they
// stand; nothing here fills them in.
std::vector<ItemTooltipTextRow> SampleItemTooltipTexts() {
  return {
      {kDamageText, "Dano: %d ~ %d", 0},
      {kDefenseText, "Defesa: %d", 2},
      {kDurabilityText, "Durabilidade: [%d/%d]", 4},
      {kLevelText, "Nível exigido: %d", 5},
      {kStrengthText, "Força exigida: %d", 6},
      {kStrengthShortText, "(faltam %d de força)", 202},
      {kPotionText, "Recupera a vida aos poucos", 65535},
      {kJewelText, "Aumenta o nível de um item até +6", 65535},
  };
}

std::vector<ItemTooltipRow> SampleItemTooltipRows() {
  // Shared by every row the weapon helper builds, in this order after the row's own first line.
  const std::vector<TooltipTextRefRow> requirements = {
      {kDurabilityText, 0, 0}, {kLevelText, 0, 0}, {kStrengthText, 0, 0}, {kStrengthShortText, 2, 0}};
  // Serves armour as well as weapons: only the first line differs, damage or defence. The row ends
  // up with five of its twelve lines used, a bold name and no level base.
  auto weapon = [&](int type, const char* name, int16_t first) {
    ItemTooltipRow row{type, name, 0, 1, 0, 1, -1, {{first, 0, 0}}};
    row.lines.insert(row.lines.end(), requirements.begin(), requirements.end());
    return row;
  };
  std::vector<ItemTooltipRow> rows = {
      weapon(0 * 512 + 1, "Espada Curta", kDamageText),
      weapon(6 * 512 + 4, "Escudo de Bronze", kDefenseText),
      weapon(8 * 512 + 2, "Armadura de Couro", kDefenseText),
      weapon(11 * 512 + 2, "Botas de Couro", kDefenseText),
      // What the demo's other heroes wear: the bow heroes' bow and arrows, the
      // wizard's staff, everybody's wings and the escort pet.
      weapon(4 * 512 + 0, "Arco Curto", kDamageText),
      {4 * 512 + 15, "Flechas", 0, 0, 0, 0, -1, {}},
      weapon(5 * 512 + 0, "Cajado de Aprendiz", kDamageText),
      {12 * 512 + 0, "Asas da Aurora", 0, 1, 0, 1, -1, {{kDurabilityText, 0, 0}, {kLevelText, 0, 0}}},
      {13 * 512 + 0, "Fada Companheira", 0, 1, 0, 0, -1, {{kDurabilityText, 0, 0}}},
      {12 * 512 + 15, "Orbe da Sorte", 3, 1, 0, 0, -1, {}},
      {14 * 512 + 0, "Poção de Cura", 0, 0, 0, 0, -1, {{kPotionText, 1, 0}}},
      {14 * 512 + 13, "Joia da Bênção", 3, 1, 0, 0, -1, {{kJewelText, 1, 0}}},
      {14 * 512 + 14, "Joia da Alma", 3, 1, 0, 0, -1, {}},
      {kSampleLifeJewelItemType, "Joia da Vida", 3, 1, 0, 0, -1, {}},
      {kSampleCastleTicketItemType, "Bilhete do Castelo Sangrento", 3, 1, 0, 0, -1, {}},
  };
  // The other pieces of the demo's collections, described as the bag's armour is.
  for (const SampleArmourSet& set : SampleArmourSets()) {
    for (const SampleArmourPiece& piece : set.pieces) {
      const int type = piece.Type(set.index);
      // The search runs over the growing list, so a piece already described above, or shared by
      // two sets, is added once. Without it a second row of the same type would replace the first
      // when the table is written.
      if (std::none_of(rows.begin(), rows.end(), [type](const ItemTooltipRow& r) { return r.type == type; }))
        rows.push_back(weapon(type, piece.name.c_str(), kDefenseText));
    }
  }
  return rows;
}

void WriteSampleItemTooltipTables(const std::filesystem::path& root, const std::string& language) {
  const std::string folder = "Data/Local/" + language + "/";
  WriteFileUnder(root, folder + "itemtooltip.bmd", WriteItemTooltipTable(SampleItemTooltipRows()));
  WriteFileUnder(root, folder + "ItemTooltipText.bmd", WriteItemTooltipTextTable(SampleItemTooltipTexts()));
  // A single record with id 0, an empty name and all eight references at -1 keeps the table
  // present without describing any level.
  WriteFileUnder(root, folder + "ItemLevelTooltip.bmd", WriteItemLevelTooltipTable({{0, "", 0, 0, {}}}));
}

}  // namespace qx::test
