/*
 * Turns item bytes into records of items on the ground and moves them until they rest.
 * CreateDroppedItem fills the item, picks the model, places the object, then sets pose and name;
 * the order matters because pose and name both read the model stored in the object. The records
 * live in one shared table, where the Live flag of the object marks a used slot. MoveDroppedItems
 * runs once a frame over that table and puts the pose back on landing.
 */
#include "world/items/ItemTypeRanges.h"
#include "world/DroppedItems.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "assets/GameDataTables.h"
#include "assets/ModelIdsBases.h"
#include "audio/AudioService.h"
#include "text/GlobalText.h"
#include "world/DroppedItemPoses.h"
#include "world/EffectSpawner.h"
#include "world/JewelOfAction.h"
#include "world/TerrainHeight.h"
#include "world/character/ItemAttributes.h"
#include "world/items/ItemSystemServices.h"
#include "world/items/ItemValueConversion.h"

namespace qx::world {

namespace {

constexpr int kMoneyType = 7183;
constexpr int kMoneyModel = 8487;

// The table is allocated on first use and keeps its address, so record pointers stay valid while
// the program runs.
std::unique_ptr<DroppedItem[]>& DroppedItemTable() {
  static std::unique_ptr<DroppedItem[]> table = std::make_unique<DroppedItem[]>(kMaxDroppedItems);
  return table;
}

bool IsAnyOf(int v, std::initializer_list<int> values) {
  for (int x : values)
    if (x == v) return true;
  return false;
}

// An inclusive range of model numbers.
struct DroppedModelRange {
  int first, last;
};

bool InModelRanges(int m, std::initializer_list<DroppedModelRange> ranges) {
  for (const DroppedModelRange& r : ranges)
    if (m >= r.first && m <= r.last) return true;
  return false;
}

const char* DroppedItemTypeName(int itemType) { return CGMItemMng::GetInstance().GetItemAttribute(itemType).Name; }

bool IsGemBundleModel(int model) { return GetItemPartServices().GetGemBundleIndex(model, 2, 1) != -1; }

// The model chosen for an item type by its level value V (step 5's overrides).
int DroppedItemModel(int type, int V, assets::ITEM& item) {
  // A level without a case of its own keeps this model. For type 7179, level byte 8 gives V 1 and
  // model 9526, while 64 gives V 8 and model 9532.
  const int plain = assets::MODEL_ITEM + type;
  switch (type) {
    case 7179:
      if (V == 1) return 9526;
      if (V == 2 || V == 14 || V == 15) return 9527;
      if (V == 3 || V == 13) return 9528;
      if (V == 5) return 9530;
      if (V == 6) return 9531;
      if (InRange(V, 8, 12)) return 9532;
      return plain;
    // Gives 9543, 9544 and 9545 in type order, which the name code relies on when it counts texts
    // from 2012.
    case 7200: case 7201: case 7202: return V == 1 ? type + 2343 : plain;
    case 7189: return V == 1 || V == 2 ? 9533 : plain;
    case 6675:
      if (V > 2) return plain;
      // The level has served to pick the model and is cleared before the name is built: level byte
      // 8 gives model 1323 and a stored level of 0.
      item.Level = 0;
      return V == 0 ? 3874 : V == 1 ? 1323 : 3370;
    case 7191: return V == 1 ? 9534 : plain;
    case 7192: return V == 1 ? 9535 : plain;
    case 6676: return V == 0 ? 9537 : InRange(V, 1, 3) ? 9536 : plain;
    case 7177: return V == 1 ? 9529 : plain;
    case 6670: return V == 1 ? 9538 : plain;
    case 6667: return V == 1 ? 9540 : plain;
    case 7209: return 8513;
    case 7210: return 8514;
    case 7211: return 8515;
    case 7212: return 8516;
    default: return plain;
  }
}

// The first matching rule wins, so the order of the tests is part of the result. Model rules come
// before the option and level rules; a listed model therefore keeps its colour whatever options
// the item carries.
int DroppedItemNameColor(const DroppedItem& record, int M, int L) {
  const assets::ITEM& item = record.Item;
  if (IsAnyOf(M, {8487, 8485, 8486, 8488, 7463, 8494, 8503, 7974, 7478, 7479, 7975, 7991, 9538, 9527, 8536, 8057,
                8058, 8563, 8081, 8500, 8501, 7473}) ||
      InModelRanges(M, {{8513, 8516}, {8489, 8491}, {8527, 8529}, {6838, 6840}, {9533, 9537}, {8069, 8075},
                   {8572, 8581}, {8583, 8596}, {8598, 8604}, {8606, 8611}, {8629, 8631}}) ||
      (M == 8483 && L == 7) || (M == 9528 && L == 13) || (M == 8493 && L == 3) || IsGemBundleModel(M))
    return 3;
  if (IsAnyOf(M, {8027, 8028, 8036, 8040, 8066, 8076, 8082, 8083, 8525, 8526}) ||
      InModelRanges(M, {{6407, 6412}, {6843, 6850}, {7371, 7383}, {8003, 8008}, {8022, 8025}, {8043, 8053},
                   {8085, 8094}, {8517, 8522}, {8530, 8534}, {8555, 8562}, {8564, 8570}, {8613, 8622}}))
    return 13;
  const bool lowLevel = L == 0 || L == 1;
  if (M == 7480 || M == 9531 || (M == 8505 && lowLevel)) return 2;
  if (M == 7481) return 4;
  if (M == 7482 || M == 9532 || (M == 8506 && lowLevel)) return 1;
  if (M == 9543 || (M == 8504 && lowLevel)) return 11;
  // Subtracting the model base turns the model back into an item type for the item table.
  if (CGMItemMng::GetInstance().GetItemKind(M - assets::MODEL_ITEM) == 2 || M == 8026 ||
      InModelRanges(M, {{7508, 7513}, {7518, 7522}, {7548, 7577}}))
    return 12;
  if (IsAnyOf(M, {3874, 1323, 3370, 2341, 3900})) return 6;
  // Only the low six bits of ExcellentOption count here, so a value of 64 alone still leaves the
  // item plain. The listed models count as plain even with options.
  const bool plainItem = ((item.ExcellentOption & 63) == 0 && item.AncientOption == 0) ||
                         InModelRanges(M, {{7451, 7454}, {7484, 7488}}) || IsAnyOf(M, {7490, 7491, 7497, 7498, 7990});
  if (!plainItem) return 4;
  // Tested before the option bits, so an item of level 7 or more gets 3 with or without them.
  if (L > 6) return 3;
  // The mask skips the level bits 3 to 6 and tests the option bits around them: level byte 0x2C is
  // level 5 with bit 2 set and gives 1.
  if ((item.Level & 0x87) != 0) return 1;
  if (L == 0) return 0;
  // From here no option bit is set: levels 1 and 2 give 20, 3 and 4 give 13, 5 and 6 give 1.
  if (L <= 2) return 20;
  if (L <= 4) return 13;
  return 1;
}

bool DroppedItemNameBold(int M) {
  return IsAnyOf(M, {8485, 8486, 7463, 7478, 7479, 7974, 8494, 8503}) || InModelRanges(M, {{8488, 8491}, {8513, 8516}}) ||
         IsGemBundleModel(M);
}

// Writes the name; the texts are arguments, never formats.
class DroppedItemNameWriter {
 public:
  // Holds a reference to the record's own buffer, so each call writes straight into the record.
  // Text that is too long is cut and the result stays terminated.
  explicit DroppedItemNameWriter(char (&name)[kDroppedItemNameSize]) : name_(name) {}
  void Set(const std::string& text) { std::snprintf(name_, kDroppedItemNameSize, "%s", text.c_str()); }
  void Set(const std::string& a, const char* separator, const std::string& b) {
    std::snprintf(name_, kDroppedItemNameSize, "%s%s%s", a.c_str(), separator, b.c_str());
  }
  void SetWithLevel(const std::string& text, int level) {
    std::snprintf(name_, kDroppedItemNameSize, "%s +%d", text.c_str(), level);
  }
  void Append(const std::string& text) {
    // The name must already be terminated, so Set comes first. At least one byte is then left, and
    // the added text is cut to fit.
    const size_t used = std::strlen(name_);
    std::snprintf(name_ + used, kDroppedItemNameSize - used, "%s", text.c_str());
  }

 private:
  char (&name_)[kDroppedItemNameSize];
};

std::string DroppedItemText(int number) { return text::GetGlobalText(number); }

std::string DroppedItemSkillName(int skill) {
  std::vector<assets::SKILL_ATTRIBUTE>& skills = assets::SkillAttributeTable();
  if (skill < 0 || skill >= static_cast<int>(skills.size())) return {};
  const assets::SKILL_ATTRIBUTE& s = skills[skill];
  // The length is bounded by the record size, so a name without a terminator does not run on
  // without limit.
  return std::string(s.Name(), strnlen(s.Name(), assets::kSkillRecordSize));
}

// The special names of step 4; false for the generic name.
bool SetSpecialDroppedItemName(DroppedItem& record, DroppedItemNameWriter& w, int M, int L) {
  const std::string own = DroppedItemTypeName(M - assets::MODEL_ITEM);
  switch (M) {
    case 7975: {
      static constexpr int kTexts[5] = {168, 169, 167, 166, 1900};
      if (L <= 4) w.Set(DroppedItemText(kTexts[L]), " ", DroppedItemTypeName(6671));
      return true;
    }
    case 7991:
      if (L == 0) w.Set(DroppedItemText(1187), " of ", own);
      if (L == 1) w.Set(DroppedItemText(1214), " of ", own);
      return true;
    case 8483:
      if (L != 7) return false;
      w.Set(DroppedItemText(111));
      return true;
    case 8484:
      if (L <= 2) w.Set(DroppedItemText(L == 0 ? 100 : L == 1 ? 101 : 104));
      return true;
    case kMoneyModel:
      // The amount is kept in a signed field; the cast back to unsigned shows 3000000000 correctly
      // although it is stored as a negative number.
      w.Set(own, " ", FormatGroupedInt64(static_cast<uint32_t>(record.Item.Level)));
      return true;
    case 8489: case 8490: case 8491:
      if (L != 0)
        w.SetWithLevel(own, L);
      else
        w.Set(own);
      return true;
    case 9526: w.Set(DroppedItemText(105)); return true;
    case 9527: w.Set(DroppedItemText(L == 14 ? 1650 : L == 15 ? 1651 : 106)); return true;
    case 9528: w.Set(DroppedItemText(L == 13 ? 117 : 107)); return true;
    case 9529: w.Set(DroppedItemText(108)); return true;
    case 9530: w.Set(DroppedItemText(109)); return true;
    case 9531: w.Set(DroppedItemText(110)); return true;
    // This model stands for levels 8 to 12, shown as +1 to +5.
    case 9532: w.SetWithLevel(DroppedItemText(115), L - 7); return true;
    case 9538: w.Set(DroppedItemText(1235)); return true;
    case 8504: case 8505: case 8506:
      if (L != 1) return false;
      // The texts follow the model order: 8505 gives 2013, the same text as 9544.
      w.Set(DroppedItemText(2012 + (M - 8504)));
      return true;
    case 9543: case 9544: case 9545: w.Set(DroppedItemText(2012 + (M - 9543))); return true;
    case 9533: w.Set(DroppedItemText(L == 2 ? 1098 : 810)); return true;
    case 9534: w.Set(DroppedItemText(906)); return true;
    case 9535: w.Set(DroppedItemText(907)); return true;
    case 9536: w.Set(DroppedItemText(L == 2 ? 928 : L == 3 ? 929 : 922)); return true;
    case 9537: w.Set(DroppedItemText(925)); return true;
    case 7459: w.Set(DroppedItemText(102), " ", DroppedItemSkillName(30 + L)); return true;
    case 7970: {
      static constexpr int kMonsters[6] = {2, 7, 14, 8, 9, 41};
      if (L > 5) return true;
      const char* monster = assets::GetMonsterName(kMonsters[L]);
      if (monster != nullptr) w.Set(monster, " ", DroppedItemText(103));
      return true;
    }
    case 8493:
      if (L != 3) return false;
      w.Set(DroppedItemText(1290));
      return true;
    case 8479:
      if (L <= 1) w.Set(DroppedItemText(L == 0 ? 1413 : 1414));
      return true;
    case 7967:
      if (L <= 1) w.Set(DroppedItemText(L == 0 ? 1460 : 1461));
      return true;
    case 7971:
      if (L <= 1) w.Set(DroppedItemText(L == 0 ? 1416 : 1462));
      return true;
    case 9540: w.Set(DroppedItemText(1462)); return true;
    default: break;
  }
  // Gem bundles are found by a look-up and not by a case, and show their name without a level.
  if (IsGemBundleModel(M)) {
    w.Set(own);
    return true;
  }
  return false;
}

}  // namespace

DroppedItem* GetDroppedItem(int index) {
  if (index < 0 || index >= kMaxDroppedItems) return nullptr;
  return &DroppedItemTable()[index];
}

// The bytes must reach at least b[6] for money, and for other items also cover the socket bytes
// read from b + 7. A null position keeps the x and y already in the object. With newDrop false the
// item appears on the ground with no sound, effect or throw.
void CreateDroppedItem(DroppedItem& record, const uint8_t* b, const float* position, bool newDrop) {
  assets::ITEM& item = record.Item;
  OBJECT& o = record.Object;
  const int T = GetItemTypeFromBytes(b);
  item.Type = static_cast<int16_t>(T);

  if (T == kMoneyType) {
    // The amount is spread over four separate bytes, the highest in b[6]: 0, 1, 134 and 160 in
    // b[6], b[1], b[2] and b[4] make 65536 + 34304 + 160 = 100000.
    const uint32_t amount = (static_cast<uint32_t>(b[6]) << 24) | (static_cast<uint32_t>(b[1]) << 16) |
                            (static_cast<uint32_t>(b[2]) << 8) | b[4];
    item.Level = static_cast<int32_t>(amount);
    item.Durability = 0;
    item.ExcellentOption = 0;
    if (newDrop) audio::PlaySoundEffect(31, &o);
    o.Live = 1;
    o.Type = kMoneyModel;
    o.SubType = 1;
  } else {
    item.Level = b[1];
    item.Durability = b[2];
    item.ExcellentOption = b[3];
    item.AncientOption = b[4];
    // Only bit 3 of the byte is kept, so 8 gives 1 and 7 gives 0.
    item.ExtraOptionFlag = (b[5] >> 3) & 1;
    GetItemTextHelpers().ReadItemSocketBytes(item, b + 7);
    if (newDrop) {
      int sound = 30;
      if (IsAnyOf(T, {7181, 7182, 7184, 6159, 7190, 7199}) || CGMJewelOfAction::GetInstance().IsJewelOfAction(T))
        sound = 69;
      else if (T == 7209)
        sound = 721;
      audio::PlaySoundEffect(sound, &o);
    }
    o.Live = 1;
    o.SubType = 1;
    // Runs after the level is stored, because the model choice may set that level to 0.
    o.Type = DroppedItemModel(T, b[1] >> 3, item);
  }

  GetObjectDefaults().SetupObjectDefaults(o);
  // Set after the defaults so that this box, 60 units on each side, is the one that holds.
  for (int i = 0; i < 3; ++i) {
    o.BoundingBoxMin[i] = -30.0f;
    o.BoundingBoxMax[i] = 30.0f;
  }
  if (position != nullptr)
    for (int i = 0; i < 3; ++i) o.Position[i] = position[i];
  // Needs the final x and y, so the position is copied first; the height in position[2] is
  // replaced below in every case.
  const float ground = GetTerrainHeight(o.Position[0], o.Position[1]);
  if (newDrop) {
    // These two models start just above the ground with a strong upward speed and two effects tied
    // to the object.
    if (o.Type == 9530 || o.Type == 9531) {
      const float at[3] = {o.Position[0], o.Position[1], ground + 3.0f};
      const float angle[3] = {0.0f, 0.0f, 0.0f};
      const float light[3] = {1.0f, 1.0f, 1.0f};
      GetEffectSpawner().SpawnEffect(425, at, angle, light, 0, &o);
      GetEffectSpawner().SpawnEffect(423, at, angle, light, 0, &o);
      o.Gravity = 50.0f;
      o.Position[2] = ground + 3.0f;
    } else {
      // Gravity holds the current upward speed. From 180 up at speed 20, whole ticks over level
      // ground give heights 200, 214, 222, 224, 220 and so on; the twelfth would reach 24 and is
      // held at a floor of 30.
      o.Gravity = 20.0f;
      o.Position[2] = ground + 180.0f;
    }
  } else {
    o.Position[2] = ground;
  }
  SetDroppedItemPose(o);
  SetDroppedItemName(record);
}

// Sets the default angles first and lets a table entry replace them. The answer is 1 when the
// model has an entry, else 0.
int SetDroppedItemPose(OBJECT& o) {
  o.Angle[0] = 0.0f;
  o.Angle[1] = 0.0f;
  o.Angle[2] = -45.0f;
  const DroppedItemPose* pose = FindDroppedItemPose(o.Type);
  if (pose == nullptr) return 0;
  for (int i = 0; i < 3; ++i) o.Angle[i] = pose->angle[i];
  // A negative scale in the entry changes only the angles and leaves the object's scale alone.
  if (pose->scale >= 0.0f) o.Scale = pose->scale;
  return 1;
}

void SetDroppedItemName(DroppedItem& record) {
  assets::ITEM& item = record.Item;
  const int M = record.Object.Type;
  // Runs before the level is taken and the colour is chosen, so both read the values it leaves in
  // the item.
  ConvertItemValues(item, item.Level, item.ExcellentOption, item.AncientOption);
  record.NameColor = 0;
  record.NameBold = 0;
  // The level is in bits 3 to 6. For 0xDC the shift gives 27, and the mask drops the option bit
  // above to leave 11.
  const int L = (item.Level >> 3) & 15;
  record.NameColor = DroppedItemNameColor(record, M, L);
  if (DroppedItemNameBold(M)) record.NameBold = 1;

  DroppedItemNameWriter w(record.Name);
  if (SetSpecialDroppedItemName(record, w, M, L)) return;

  char prefix[kDroppedItemNameSize] = {};
  if (GetItemSetOptions().GetSetItemName(prefix, sizeof(prefix), M - assets::MODEL_ITEM, item.AncientOption)) {
    // Ends the text inside the buffer whatever the call wrote, since a string is built from it
    // next.
    prefix[sizeof(prefix) - 1] = '\0';
    record.NameBold = 1;
  } else {
    prefix[0] = '\0';
  }
  const std::string name = std::string(prefix) + DroppedItemTypeName(M - assets::MODEL_ITEM);
  if (L == 0)
    w.Set(name);
  else
    w.SetWithLevel(name, L);
  // The option bits of the level byte add their texts after the level: 0x8C is level 1 with bits 7
  // and 2, so the name gets +1, then texts 176 and 178.
  if ((item.Level & 0x80) != 0) {
    if (M == 7830)
      w.Append(" +" + DroppedItemText(179));
    else
      w.Append(DroppedItemText(176));
  }
  // Two sources share one text, so it is added once even when both are set.
  if ((item.Level & 0x03) != 0 || (item.ExcellentOption & 0x40) != 0) w.Append(DroppedItemText(177));
  if ((item.Level & 0x04) != 0) w.Append(DroppedItemText(178));
}

void ClearDroppedItems() {
  // Only the flag is cleared; the other fields stay until CreateDroppedItem fills the slot again.
  for (int i = 0; i < kMaxDroppedItems; ++i) DroppedItemTable()[i].Object.Live = 0;
}

// The resting height is 30 above the terrain, or 70 for models 1304 to 4375: terrain at 100 gives
// 170 for those.
float DroppedItemFloor(const OBJECT& o) {
  float floor = GetTerrainHeight(o.Position[0], o.Position[1]) + 30.0f;
  if (o.Type >= 1304 && o.Type <= 4375) floor += 40.0f;
  return floor;
}

// Equality counts as landed, because MoveDroppedItems sets a landed item exactly to this floor.
bool DroppedItemLanded(const OBJECT& o) { return o.Position[2] <= DroppedItemFloor(o); }

void MoveDroppedItems(float frameFactor) {
  for (int i = 0; i < kMaxDroppedItems; ++i) {
    OBJECT& o = DroppedItemTable()[i].Object;
    if (o.Live == 0) continue;
    // Moves by the speed from before this frame and then lowers it by 6 per tick; swapping the two
    // would make each throw lower.
    o.Position[2] += o.Gravity * frameFactor;
    o.Gravity -= 6.0f * frameFactor;
    const float floor = DroppedItemFloor(o);
    if (o.Position[2] <= floor) {
      // A landed item stays live and is set to the floor again each frame. The pose call replaces
      // the tumbling angle with the resting one.
      o.Position[2] = floor;
      SetDroppedItemPose(o);
    } else if (o.Type >= 4376 && o.Type <= 4887) {
      // The tumble follows the speed: 14 after the first tick of an ordinary drop gives -140
      // degrees. These models turn about the second angle, the others about the first.
      o.Angle[1] = -o.Gravity * 10.0f;
    } else {
      o.Angle[0] = -o.Gravity * 10.0f;
    }
  }
}

}  // namespace qx::world
