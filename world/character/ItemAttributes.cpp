/*
 * Turns fixed-size binary item records into attribute entries and back, and keeps the table of
 * them by item number. Load reads the file, fills the table, registers certain weapons with the
 * monk system, fills in unnamed earrings and finally loads the model catalogue. Reader and writer
 * use the same byte offsets, so a change to one must be made in the other.
 */
#include "world/character/ItemAttributes.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "assets/ModelManager.h"
#include "world/items/MonkSystem.h"
#include "world/items/RecordTableReader.h"

namespace qx::world {

namespace {

constexpr int kFirstEarring = 6593;
constexpr int kLastEarring = 6608;
constexpr int kLastLeftEarring = 6600;
// Bytes carried through without a meaning here, so that reading and then writing a record keeps
// them. The order ties each offset to its index in Unnamed.
constexpr size_t kUnnamedOffsets[] = {71, 81, 89, 105, 106, 107, 128, 129, 130, 131, 132, 133, 134, 135, 138, 139};

// The low byte comes first, and it is put together byte by byte, so neither alignment nor the byte
// order of the machine matters.
uint16_t U16(const uint8_t* r, size_t at) { return static_cast<uint16_t>(r[at] | (r[at + 1] << 8)); }
void Put16(uint8_t* r, size_t at, uint16_t v) {
  r[at] = static_cast<uint8_t>(v);
  r[at + 1] = static_cast<uint8_t>(v >> 8);
}

void NameEarring(ITEM_ATTRIBUTE& a, int type) {
  // Numbers 6593 to 6600 are the left ones and 6601 to 6608 the right, in the same order of names.
  // 6603 gives 10 % 8 = 2, so "Honor", right, slot 15 and level 2 * 10 + 67 = 87.
  const int variant = (type - kFirstEarring) % 8;
  const bool left = type <= kLastLeftEarring;
  std::snprintf(a.Name, sizeof(a.Name), "Earring of %s (%s)", EarringName(variant), left ? "Left" : "Right");
  a.Slot = left ? 16 : 15;
  a.CellWidth = 1;
  a.CellHeight = 1;
  a.Durability = 50;
  a.Level = static_cast<uint16_t>(variant * 10 + 67);
  a.RequireLevel = a.Level;
  for (uint8_t& flag : a.RequireClass) flag = 1;
}

}  // namespace

const char* EarringName(int variant) {
  static constexpr const char* kNames[] = {"Wrath", "Ancestral", "Honor", "Blood",
                                           "Deception", "Unity", "Foliage", "Extreme Cold"};
  // An index outside 0 to 7 gives an empty string and never null, so the result can go straight to
  // formatting.
  return variant >= 0 && variant < 8 ? kNames[variant] : "";
}

bool ITEM_ATTRIBUTE::IsWing() const {
  return (Kind >= 22 && Kind <= 28) || Kind == 60 || Kind == 62 || Kind == 76 || Kind == 80;
}

void ReadItemAttributeRecord(const uint8_t* r, ITEM_ATTRIBUTE& out) {
  // Starts from a fresh entry, so fields the record does not hold keep no value from an earlier
  // load.
  out = ITEM_ATTRIBUTE{};
  std::memcpy(out.Name, r, sizeof(out.Name));
  out.Name[sizeof(out.Name) - 1] = '\0';  // no reader runs past the field
  out.Kind1 = r[64];
  out.Kind = r[65];
  out.Kind3 = r[66];
  out.TwoHand = r[67];
  out.Level = U16(r, 68);
  out.Slot = r[70];
  out.Skill = U16(r, 72);
  out.CellWidth = r[74];
  out.CellHeight = r[75];
  out.DamageMin = U16(r, 76);
  out.DamageMax = U16(r, 78);
  out.SuccessfulBlocking = r[80];
  out.Defense = U16(r, 82);
  out.MagicDefense = U16(r, 84);
  out.AuxByte1 = r[86];
  out.AuxByte2 = r[87];
  out.Durability = r[88];
  out.MagicPower = U16(r, 90);
  out.RequireStrength = U16(r, 92);
  out.RequireDexterity = U16(r, 94);
  out.RequireEnergy = U16(r, 96);
  out.RequireVitality = U16(r, 98);
  out.RequireCharisma = U16(r, 100);
  out.RequireLevel = U16(r, 102);
  out.Value = r[104];
  // Two 16-bit halves, low one first: 100000 is 0x186A0, stored as 0x86A0 at 108 and 1 at 110.
  out.Zen = static_cast<uint32_t>(U16(r, 108)) | (static_cast<uint32_t>(U16(r, 110)) << 16);
  out.AncientBonusStat = r[112];
  std::memcpy(out.RequireClass, r + 113, sizeof(out.RequireClass));
  out.AuxValue = U16(r, 136);
  for (size_t i = 0; i < std::size(kUnnamedOffsets); ++i) out.Unnamed[i] = r[kUnnamedOffsets[i]];
}

void WriteItemAttributeRecord(const ITEM_ATTRIBUTE& a, uint8_t* r) {
  // Clears the whole record first, so a byte that no field covers is written as zero.
  std::memset(r, 0, kItemAttributeRecordSize);
  std::memcpy(r, a.Name, sizeof(a.Name));
  r[64] = a.Kind1;
  r[65] = a.Kind;
  r[66] = a.Kind3;
  r[67] = a.TwoHand;
  Put16(r, 68, a.Level);
  r[70] = a.Slot;
  Put16(r, 72, a.Skill);
  r[74] = a.CellWidth;
  r[75] = a.CellHeight;
  Put16(r, 76, a.DamageMin);
  Put16(r, 78, a.DamageMax);
  r[80] = a.SuccessfulBlocking;
  Put16(r, 82, a.Defense);
  Put16(r, 84, a.MagicDefense);
  r[86] = a.AuxByte1;
  r[87] = a.AuxByte2;
  r[88] = a.Durability;
  Put16(r, 90, a.MagicPower);
  Put16(r, 92, a.RequireStrength);
  Put16(r, 94, a.RequireDexterity);
  Put16(r, 96, a.RequireEnergy);
  Put16(r, 98, a.RequireVitality);
  Put16(r, 100, a.RequireCharisma);
  Put16(r, 102, a.RequireLevel);
  r[104] = a.Value;
  Put16(r, 108, static_cast<uint16_t>(a.Zen));
  Put16(r, 110, static_cast<uint16_t>(a.Zen >> 16));
  r[112] = a.AncientBonusStat;
  std::memcpy(r + 113, a.RequireClass, sizeof(a.RequireClass));
  Put16(r, 136, a.AuxValue);
  for (size_t i = 0; i < std::size(kUnnamedOffsets); ++i) r[kUnnamedOffsets[i]] = a.Unnamed[i];
}

CGMItemMng::CGMItemMng() : table_(new ITEM_ATTRIBUTE[kItemTypes]) {}
CGMItemMng::~CGMItemMng() = default;

CGMItemMng& CGMItemMng::GetInstance() {
  static CGMItemMng manager;
  return manager;
}

// A number out of range gets one shared spare entry, reset on each such call. Writes to it are
// lost, and a reference kept from an earlier such call sees the reset.
ITEM_ATTRIBUTE& CGMItemMng::GetItemAttribute(int type) {
  if (type < 0 || type >= kItemTypes) {
    static ITEM_ATTRIBUTE empty;
    empty = ITEM_ATTRIBUTE{};  // whatever a caller wrote into it last time
    return empty;
  }
  return table_[type];
}

void CGMItemMng::Clear() {
  for (int i = 0; i < kItemTypes; ++i) table_[i] = ITEM_ATTRIBUTE{};
}

void CGMItemMng::Load(const std::string& path) {
  std::vector<uint8_t> records;
  const int count = ReadRecordTable(path, records, kItemTypes, kItemAttributeRecordSize, true);
  // With no records the table keeps its contents and the model catalogue is not loaded.
  if (count == 0) return;
  CMonkSystem& monk = GetMonkSystem();
  bool registered = false;
  for (int i = 0; i < count; ++i) {
    if (i >= kItemTypes) break;  // extra records are read and ignored
    ReadItemAttributeRecord(records.data() + static_cast<size_t>(i) * kItemAttributeRecordSize, table_[i]);
    // Only kind 3 items numbered 36 to 511 are registered; the list is rebuilt once after the loop
    // and not for each weapon.
    if (i >= 36 && i <= 511 && table_[i].Kind == 3) {
      monk.RegisterWeapon(i);
      registered = true;
    }
  }
  if (registered) monk.RebuildWeaponList();
  // Only a full table names the earrings: a short one leaves their records as read.
  if (count == kItemTypes) {
    // A name read from the file wins. Only a blank entry is filled in, and then its slot, size,
    // durability, level and class flags are overwritten too.
    for (int type = kFirstEarring; type <= kLastEarring; ++type)
      if (table_[type].Name[0] == '\0') NameEarring(table_[type], type);
  }
  // Runs last, when the item table is complete.
  assets::CGMModelManager::GetInstance().LoadModelCatalog();
}

}  // namespace qx::world
