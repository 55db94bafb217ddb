/*
 * Fills a player character's part slots (model type, level, options) and then derives the look
 * that depends on them. ChangeCharacterParts decodes packed 32-bit values, while
 * ApplyHeroEquipment reads the item records in CharacterAttr and lets the override items win. Both
 * finish with ResetAngelNpc and then UpdatePlayerLook, which must come after the body parts
 * because it reads the helm from BodyPart[1] to decide on the head in BodyPart[0]. CheckFullSet
 * leaves its result in shared globals, so they describe the last character checked.
 */
#include "world/character/CharacterEquipment.h"

#include <algorithm>

#include "assets/CharacterAttribute.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

int FullSetLevel = 0;
bool FullSetEffectAllowed = true;
bool HeroLookChanged = false;

namespace {

struct WingRemap {
  int from;
  int to;
};

// Both columns are model numbers, with MODEL_ITEM already added. No target is itself a source, so
// mapping a model twice gives the same result as mapping it once.
constexpr WingRemap kWingRemap[] = {
    {7870, 7452}, {7871, 7453}, {7872, 7451}, {7873, 7454}, {7874, 7990}, {7875, 7490}, {7876, 7497},
    {7878, 7485}, {7879, 7484}, {7880, 7486}, {7881, 7487}, {7882, 7488}, {7883, 7491}, {7884, 7498},
};

// Ordered like BodyPart[1] to BodyPart[5]; ResetDefaultBodyParts pairs entry i with BodyPart[i +
// 1].
constexpr int kBodyPartBases[5] = {MODEL_BODY_HELM, MODEL_BODY_ARMOR, MODEL_BODY_PANTS, MODEL_BODY_GLOVES,
                                   MODEL_BODY_BOOTS};
// 9564 + 60 × n is the default block of appearance slot n = 2..6.
constexpr int kDefaultBodyBlock = 9564;
// Each body block holds one model per class table entry.
constexpr int kBodyBlockSize = 60;

// The class table index of the character for its body models. A class code
// from a packet with base class 15 has no entry, and its index would reach
// into the next block's models: such a character wears the first class's.
int BodyClassIndex(const CHARACTER& c) {
  const int index = c.GetClassTableIndex();
  // Index 60 in slot 2 would give 9564 + 120 + 60 = 9744, which is the first model of slot 3.
  return index >= 0 && index < kBodyBlockSize ? index : 0;
}

// Compares addresses, so a copy of the hero's record does not count as the hero.
bool IsHeroRecord(const CHARACTER& c) { return &c == Hero; }

// Both ranges include their ends. Callers put a character back to standing only when its action
// lies outside them.
bool OutsideActionRanges(int a) { return !(a >= 38 && a <= 155) && !(a >= 233 && a <= 240); }

// Item type 0 is a real item; only negative types mean an empty slot.
bool IsEmpty(const assets::ITEM& item) { return item.Type < 0; }

// The level sits in bits 3 to 6 and the lower three bits are dropped: a Level of 77 gives 77 >> 3
// = 9. The result stays within 0..15.
int ItemLevel(const assets::ITEM& item) { return (item.Level >> 3) & 15; }

void ClearPart(_PART_t& part) {
  part.Type = -1;
  part.Level = 0;
  part.ExcellentOption = 0;
  part.AncientOption = 0;
}

// Writes the type alone, so the level and options keep their earlier values. An empty item must
// become exactly -1, because later code compares with that value.
void SetPartType(_PART_t& part, const assets::ITEM& item) {
  part.Type = static_cast<int16_t>(IsEmpty(item) ? -1 : item.Type + MODEL_ITEM);
}

void SetPartFromItem(_PART_t& part, const assets::ITEM& item) {
  SetPartType(part, item);
  part.Level = static_cast<uint8_t>(ItemLevel(item));
  part.ExcellentOption = item.ExcellentOption;
  part.AncientOption = item.AncientOption;
}

// Expects n from 2 to 6: slot 3 with class index 4 gives 9564 + 180 + 4 = 9748.
void SetDefaultBody(_PART_t& part, int n, int classIndex) {
  part.Type = static_cast<int16_t>(kDefaultBodyBlock + 60 * n + classIndex);
  part.Level = 0;
  part.ExcellentOption = 0;
  part.AncientOption = 0;
}

// Slots 2 to 6 land in BodyPart[1] to BodyPart[5]; BodyPart[0] is the head, which UpdatePlayerLook
// fills. The default branch does no range check, so n must be 0..12.
_PART_t& AppearancePart(CHARACTER& c, int n) {
  switch (n) {
    case 0: return c.Weapon[0];
    case 1: return c.Weapon[1];
    case 7: return c.Wing;
    case 8: return c.Helper;
    case 9: return c.ExtraPart[0];
    case 10: return c.ExtraPart[1];
    case 11: return c.ExtraPart11;
    case 12: return c.ExtraPart12;
    default: return c.BodyPart[n - 1];
  }
}

}  // namespace

// A model that is not in the table, including -1 for no wing, comes back unchanged.
int MapWingDisplayModel(int model) {
  for (const WingRemap& r : kWingRemap)
    if (r.from == model) return r.to;
  return model;
}

bool IsAngelPlayerNpc(const CHARACTER& c) { return c.MonsterIndex == 32513 && c.Object.Type == MODEL_PLAYER; }

bool IsAngelNpcContext(const CHARACTER& c) {
  const int world = CurrentWorld();
  return IsChaosCastleWorld(world) || world == 190 || IsAngelPlayerNpc(c);
}

// Layout of the value: item in bits 19 to 31, level in 15 to 18, excellent option in 9 to 14,
// ancient option in 7 and 8; the low seven bits are not read here. For example 52723712 is 100 <<
// 19 plus 9 << 15, which means item 100 at level 9.
void SetPartFromPacked(int n, _PART_t& part, uint32_t v, int classIndex) {
  int item = static_cast<int>(v >> 19);
  if (item >= 6593 && item <= 6608) item = kEmptyPackedItem;
  part.Level = static_cast<uint8_t>((v >> 15) & 15);
  part.ExcellentOption = static_cast<uint8_t>((v >> 9) & 63);
  part.AncientOption = static_cast<uint8_t>((v >> 7) & 3);
  // An empty body slot shows the class's default model, while other slots show nothing. The level
  // and options decoded above are cleared so that they cannot stick to an empty part.
  if (item == kEmptyPackedItem) {
    part.Type = static_cast<int16_t>(n >= 2 && n <= 6 ? kDefaultBodyBlock + 60 * n + classIndex : -1);
    part.Level = 0;
    part.ExcellentOption = 0;
    part.AncientOption = 0;
    return;
  }
  int model = item + MODEL_ITEM;
  // The remap table holds model numbers, so MODEL_ITEM has to be added first.
  if (n == 7) model = MapWingDisplayModel(model);
  part.Type = static_cast<int16_t>(model);
}

// A character that is missing or not on the player model is left untouched.
void ChangeCharacterParts(int slot, const uint32_t v[kAppearanceSlots], CHARACTER* c, OBJECT* obj) {
  if (c == nullptr) c = GetCharacter(slot);
  if (c == nullptr || c->Object.Type != MODEL_PLAYER) return;
  AssertCharacterThread();
  ICharacterNeighbours& n = CharacterNeighbours();
  const int classIndex = BodyClassIndex(*c);
  for (int i = 0; i < kAppearanceSlots; ++i) SetPartFromPacked(i, AppearancePart(*c, i), v[i], i == 12 ? 0 : classIndex);
  if (IsAngelPlayerNpc(*c)) n.ResetAngelNpc(*c);
  if (c->Weapon[1].Type == 7965) n.CreateDarkSpirit(*c);
  // With an object given, that object is just marked as not live, and the character's followers
  // and pets stay as they are. Without one, the old followers and pets are removed before new pets
  // are made from the helper and the two extra parts.
  if (obj != nullptr) {
    obj->Live = 0;
  } else {
    n.RemoveFollowers(c->Object);
    n.DeletePets(*c);
    _PART_t* pets[3] = {&c->Helper, &c->ExtraPart[0], &c->ExtraPart[1]};
    for (int position = 0; position < 3; ++position) {
      const _PART_t& part = *pets[position];
      if (part.Type != -1) n.CreateCharacterPet(part.Type - MODEL_ITEM, part.Type, part.ExcellentOption, *c, position);
    }
  }
  // Must follow the pet creation above, which still needs the parts' ExcellentOption. The types
  // are kept, so the models stay.
  for (_PART_t* part : {&c->Wing, &c->Helper, &c->ExtraPart[0], &c->ExtraPart[1]}) {
    part->Level = 0;
    part->ExcellentOption = 0;
    part->AncientOption = 0;
  }
  c->HelperEffectTimer[0] = 4000.0;
  c->HelperEffectTimer[1] = 0.0;
  // Read from the packed value again, because the loop above has just cleared
  // Helper.AncientOption.
  c->HelperAncientOption = static_cast<uint8_t>((v[8] >> 7) & 3);
  n.ResetAngelNpc(*c);
  UpdatePlayerLook(*c);
  if (IsHeroRecord(*c) && assets::CharacterAttr != nullptr) assets::CharacterAttr->Recalculate();
}

void ApplyHeroEquipment(CHARACTER& c) {
  if (c.Object.Type != MODEL_PLAYER || assets::CharacterAttr == nullptr) return;
  AssertCharacterThread();
  ICharacterNeighbours& n = CharacterNeighbours();
  const assets::ITEM* e = assets::CharacterAttr->equipment;
  // Overrides lie in the same array at a fixed offset and use the same slot numbers, so o[7]
  // replaces e[7].
  const assets::ITEM* o = e + assets::kAppearanceOverrideOffset;
  const int classIndex = BodyClassIndex(c);

  SetPartFromItem(c.Weapon[0], e[0]);
  SetPartFromItem(c.Weapon[1], e[1]);
  SetPartType(c.Wing, e[7]);
  if (c.Wing.Type != -1) c.Wing.Type = static_cast<int16_t>(MapWingDisplayModel(c.Wing.Type));
  c.Wing.Level = static_cast<uint8_t>(ItemLevel(e[7]));
  SetPartType(c.Helper, e[8]);
  c.Helper.Level = static_cast<uint8_t>(ItemLevel(e[8]));
  SetPartType(c.ExtraPart[0], e[13]);
  SetPartType(c.ExtraPart[1], e[14]);

  const bool special = IsAngelNpcContext(c);
  // In the special-world look the worn helper and second weapon stay as set above, and the current
  // action is not changed.
  if (!special) {
    if (const assets::ITEM* riding = n.GetRidingItem()) {
      SetPartType(c.Helper, *riding);
      c.Helper.Level = static_cast<uint8_t>(ItemLevel(*riding));
      c.Helper.ExcellentOption = riding->ExcellentOption;
    }
    // The crow item takes the second hand only when nothing is worn there.
    if (IsEmpty(e[1])) {
      if (const assets::ITEM* crow = n.GetCrowItemInUse()) SetPartFromItem(c.Weapon[1], *crow);
    }
    if (OutsideActionRanges(c.Object.CurrentAction)) SetCharacterStandAction(c);
  }

  // Overrides are applied after the worn, riding and crow items, so they replace whatever those
  // steps stored.
  if (!IsEmpty(o[7])) {
    SetPartFromItem(c.Wing, o[7]);
    c.Wing.Type = static_cast<int16_t>(MapWingDisplayModel(c.Wing.Type));
  }
  if (!IsEmpty(o[0])) SetPartFromItem(c.Weapon[0], o[0]);
  if (!IsEmpty(o[1])) SetPartFromItem(c.Weapon[1], o[1]);
  // A two-handed override without a second override hides the worn second weapon or crow item.
  // Kinds 8 and 9 are exempt and keep it.
  if (!IsEmpty(o[0]) && IsEmpty(o[1]) && o[0].TwoHand != 0 && o[0].Kind != 8 && o[0].Kind != 9)
    ClearPart(c.Weapon[1]);

  // The override comes first, then the worn item, then the default body of the class.
  for (int slot = 2; slot <= 6; ++slot) {
    _PART_t& part = c.BodyPart[slot - 1];
    if (!IsEmpty(o[slot]))
      SetPartFromItem(part, o[slot]);
    else if (!IsEmpty(e[slot]))
      SetPartFromItem(part, e[slot]);
    else
      SetDefaultBody(part, slot, classIndex);
  }
  SetPartFromItem(c.ExtraPart11, e[17]);
  SetPartFromItem(c.ExtraPart12, e[18]);

  n.ResetAngelNpc(c);
  UpdatePlayerLook(c);
  // CheckFullSet overwrites the shared full-set globals, so it runs here just for the hero.
  if (IsHeroRecord(c)) {
    CheckFullSet(c);
    HeroLookChanged = true;
  }
  assets::CharacterAttr->Recalculate();
}

void UpdatePlayerLook(CHARACTER& c) {
  if (c.Transformed) return;
  static constexpr int kHeadHelms[] = {4888, 4890, 4898, 4899, 4900, 4901, 4951, 4953, 4956, 4958};
  // The list holds helm models that need a separate head. Default helm models (9684 and up) are
  // not in it, so a character without a helm gets no head part.
  const int helm = c.BodyPart[1].Type;
  const bool showsHead = std::find(std::begin(kHeadHelms), std::end(kHeadHelms), helm) != std::end(kHeadHelms);
  c.BodyPart[0].Type = static_cast<int16_t>(showsHead ? MODEL_BODY_HELM + BodyClassIndex(c) : -1);

  const int b = c.GetBaseClass();
  // The scale tables have seven entries; a higher base class keeps its present scale.
  if (b > 6) return;
  const int setting = CharacterNeighbours().SelectionScaleSetting();
  // In scene 4, settings 0 and 4 use enlarged scales: setting 4 gives 1.2 × 1.55 = 1.86, or about
  // 2.09 for class 6. Other settings fall through to the tables.
  if (CharacterNeighbours().SceneId() == 4 && (setting == 0 || setting == 4)) {
    float scale = b == 6 ? 1.35f : 1.2f;
    if (setting == 4) scale *= 1.55f;
    c.Object.Scale = scale;
    return;
  }
  static constexpr float kPlain[7] = {0.9f, 0.9f, 0.88f, 0.95f, 0.92f, 0.9f, 1.03f};
  static constexpr float kSkinned[7] = {0.93f, 0.93f, 0.86f, 0.95f, 0.92f, 0.9f, 1.03f};
  c.Object.Scale = c.Skin == 0 ? kPlain[b] : kSkinned[b];
}

void ResetDefaultBodyParts(CHARACTER& c) {
  if (c.Object.Type != MODEL_PLAYER) return;
  if (OutsideActionRanges(c.Object.CurrentAction)) SetCharacterStandAction(c);
  const int classIndex = BodyClassIndex(c);
  for (int i = 0; i < 5; ++i) {
    _PART_t& part = c.BodyPart[i + 1];
    // Types below the base number, including -1, are not default bodies and stay as they are; the
    // rest move to the current class.
    if (part.Type < kBodyPartBases[i]) continue;
    part.Type = static_cast<int16_t>(kBodyPartBases[i] + classIndex);
    part.Level = 0;
    part.ExcellentOption = 0;
  }
  UpdatePlayerLook(c);
  if (IsHeroRecord(c)) HeroLookChanged = true;
}

// Walks from the boots up to the helm and stops at the first part that breaks the set. Base class
// 3 stops at the armour, so its helm is not checked.
bool CheckFullSet(CHARACTER& c) {
  AssertCharacterThread();
  FullSetLevel = 0;
  const int b = c.GetBaseClass();
  const bool hero = IsHeroRecord(c) && assets::CharacterAttr != nullptr;
  const int lastPart = b == 3 ? 2 : 1;
  bool full = true;
  int lowest = 15;
  int index = -1;
  int armourType = -1;
  for (int part = 5; part >= lastPart; --part) {
    // For a hero of base class 6 the gloves do not count.
    if (hero && b == 6 && part == 4) continue;
    int type = -1;
    int level = 0;
    // The hero is judged by the worn items, so appearance overrides do not affect the result.
    // Others are judged by their visible parts, turned back from model to item numbers.
    if (hero) {
      const assets::ITEM& item = assets::CharacterAttr->equipment[part + 1];
      type = item.Type;
      level = ItemLevel(item);
    } else {
      const _PART_t& slot = c.BodyPart[part];
      type = slot.Type == -1 ? -1 : slot.Type - MODEL_ITEM;
      level = slot.Level;
    }
    if (type < 0 || level < 9) {
      full = false;
      break;
    }
    // The low nine bits identify the set: 4111 and 4623 both give 15, so they match. The first
    // part checked fixes the index for the rest.
    if (index < 0) index = type & 511;
    if ((type & 511) != index) {
      full = false;
      break;
    }
    lowest = std::min(lowest, level);
    if (part == 2) armourType = type;
  }
  FullSetLevel = full ? lowest : 0;
  FullSetEffectAllowed = true;
  // Base class 3 shows the glow only with a listed armour. The armour is always recorded by then,
  // since a full set has passed part 2.
  if (full && b == 3) {
    static constexpr int kAllowed[] = {4111, 4116, 4119, 4128, 4133, 4143, 4144};
    FullSetEffectAllowed = std::find(std::begin(kAllowed), std::end(kAllowed), armourType) != std::end(kAllowed);
  }
  if (IsAngelNpcContext(c)) CharacterNeighbours().ResetAngelNpc(c);
  return full;
}

}  // namespace qx::world
