/*
 * Turns one tooltip format text and a kind number into a finished description line.
 * FormatTooltipText switches on the kind, gathers values from the item, its attribute row and the
 * hero, and passes them to the shared formatter. An empty result means that the line is dropped,
 * while the colour travels separately through an in/out argument that a kind may change even when
 * it returns no text. The red kinds also reach back into the tooltip line store and recolour the
 * line already written, so the lines have to be built in order. Hero values are read afresh on
 * each call, and a missing hero counts as zeros.
 */
#include "ui/tooltip/TooltipTextKinds.h"

#include <algorithm>
#include <cmath>

#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "text/TextArgFormat.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "world/items/ItemAddOptionInfo.h"
#include "world/items/ItemSystemServices.h"
#include "world/items/JewelHarmonyInfo.h"
#include "world/items/SocketItemMgr.h"
#include "world/pets/PetStatus.h"

namespace qx::ui {

namespace {

constexpr int kRed = 2;
// Codes matched against the entries of item.SocketOption; a socket holding any other code leaves
// both requirements unchanged.
constexpr int kSocketStrengthOption = 38;
constexpr int kSocketDexterityOption = 39;

using text::FormatTextArgs;

// The sums are 64-bit so that adding base and bonus points, and later subtracting them from a
// requirement, cannot overflow or wrap below zero.
struct HeroTotals {
  int64_t level = 0, strength = 0, dexterity = 0, vitality = 0, energy = 0, command = 0;
};

// The hero's record of the pet in its pet slot (8) or hand slot (1) when the
// item is that slot's; no record (PetKind -1, zeros) for any other item.
world::PetStatus EquippedPetStatus(const assets::ITEM& item) {
  // The match is by address, not by content: a copy of the equipped item gets the empty record.
  // Note the crossed numbers, equipment slot 8 being pet record 1 and equipment slot 1 being pet
  // record 0.
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  if (hero == nullptr) return {};
  if (&item == &hero->equipment[8]) return world::HeroPetStatus(1);
  if (&item == &hero->equipment[1]) return world::HeroPetStatus(0);
  return {};
}

// Base points plus added points for each stat. Without a hero all totals stay zero, so a shortfall
// kind then reports the whole requirement as missing.
HeroTotals Hero() {
  HeroTotals t;
  if (const assets::CharacterAttribute* h = assets::CharacterAttr) {
    t.level = h->level;
    t.strength = int64_t{h->strength} + h->add_strength;
    t.dexterity = int64_t{h->dexterity} + h->add_dexterity;
    t.vitality = int64_t{h->vitality} + h->add_vitality;
    t.energy = int64_t{h->energy} + h->add_energy;
    t.command = int64_t{h->charisma} + h->add_charisma;
  }
  return t;
}

// Colours two lines: the one being built, through the reference, and the one before it, which is
// already in the store and can only be changed there.
void MakeRed(int line, int& color) {
  color = kRed;
  TooltipLines().SetColor(line - 1, kRed);
}

// A shortfall: shown in red when positive, else no text.
std::string Shortfall(const std::string& format, int64_t value, int line, int& color) {
  // The colour stays untouched here, which lets kinds 202 and 203 apply their own colour after an
  // empty result.
  if (value <= 0) return {};
  MakeRed(line, color);
  return FormatTextArgs(format, {value});
}

// Reads a 16-bit value stored low byte first at offsets 34 and 35 of the skill record: bytes 44
// and 1 give 44 + 256 = 300. A skill number outside the table gives 0.
int SkillDamage(int skill) {
  const std::vector<assets::SKILL_ATTRIBUTE>& table = assets::SkillAttributeTable();
  if (skill < 0 || static_cast<size_t>(skill) >= table.size()) return 0;
  const uint8_t* b = table[static_cast<size_t>(skill)].Bytes;
  return b[34] | b[35] << 8;
}

}  // namespace

// The mask 63 keeps bits 0 to 5, so an option value of 64 alone does not count.
bool HasExcellentFlag(const assets::ITEM& item) { return (item.ExcellentOption & 63) != 0; }

void GetRequirementReductions(int& strength, int& dexterity, int level, const assets::ITEM& item) {
  strength = 0;
  dexterity = 0;
  // The harmony option counts only once the item's level has reached HarmonyLevel: with
  // HarmonyLevel 9, an item at level 8 gets nothing from it.
  if (item.HarmonyOption != 0 && item.HarmonyLevel <= level) {
    const world::HarmonyOption option = world::GetJewelHarmonyInfo().GetItemOption(item);
    if (option.valid) {
      strength = option.values[0];
      dexterity = option.values[1];
    }
  }
  // The count is capped at the array size, so an oversized SocketCount cannot read past
  // SocketOption. Socket values add to the harmony values and to each other.
  const int sockets = std::min<int>(item.SocketCount, assets::kItemSockets);
  for (int i = 0; i < sockets; ++i) {
    if (item.SocketOption[i] == kSocketStrengthOption)
      strength += world::GetSocketItemMgr().GetSocketOptionValue(item, i);
    else if (item.SocketOption[i] == kSocketDexterityOption)
      dexterity += world::GetSocketItemMgr().GetSocketOptionValue(item, i);
  }
}

// The type gives a position 1 to 6 and the position gives a starting offset for the level. Type
// 6251 gives (6251 - 6244) % 6 + 1 = 2, so at level 3 the index is 13. Types 6210 to 6243 have no
// position and return 0, which is also what position 1 returns at level 0.
int GetSeedSphereValueIndex(int type, int level) {
  int p = 0;
  // Types below the sphere range give no position (a plain remainder would
  // make every sixth of them look like one).
  if (type >= 6204 && type <= 6209) p = type - 6203;
  else if (type >= 6244) p = (type - 6244) % 6 + 1;
  switch (p) {
    case 1: return level;
    case 2: return level + 10;
    case 3: return level + 16;
    case 4: return level + 21;
    case 5: return level + 29;
    case 6: return level + 34;
    default: return 0;
  }
}

std::string FormatTooltipText(const std::string& format, int kind, const TooltipTextInput& in, int& color) {
  if (in.item == nullptr || in.attribute == nullptr) return {};
  const assets::ITEM& item = *in.item;
  const world::ITEM_ATTRIBUTE& attr = *in.attribute;
  const int level = in.level;
  const int L = in.line;
  const HeroTotals hero = Hero();
  int strengthCut = 0, dexterityCut = 0;
  // Only the kinds that print or compare strength and dexterity need the reductions; for the rest
  // both stay 0 and the lookups are skipped.
  if (kind == 6 || kind == 7 || kind == 202 || kind == 203) GetRequirementReductions(strengthCut, dexterityCut, level, item);
  const auto f = [&](std::initializer_list<text::TextArg> args) { return FormatTextArgs(format, args); };
  switch (kind) {
    case 0: {
      // The harmony option's minimum and maximum damage bonuses.
      const world::HarmonyOptionEffect harmony = world::CountedHarmonyEffect(item, world::kHarmonyAttack);
      const int b1 = harmony.attack[0], b2 = harmony.attack[1];
      // Without a minimum damage the incoming colour is kept. Otherwise a harmony bonus takes
      // precedence over the excellent colour.
      if (item.DamageMin != 0) {
        if (b1 != 0 || b2 != 0) color = 3;
        else if (HasExcellentFlag(item)) color = 1;
      }
      // The minimum is capped at the raised maximum: damage 50 to 55 with bonuses 10 and 0 prints
      // 55 and 55, not 60 and 55.
      return f({std::min(item.DamageMin + b1, item.DamageMax + b2), item.DamageMax + b2});
    }
    case 1: return f({item.Durability});
    case 2: {
      const int bonus = world::CountedHarmonyEffect(item, world::kHarmonyDefence).defence[0];
      // Harmony wins over excellent here too, and the excellent colour is limited to types 3584 to
      // 6143, which are groups 7 to 11 at 512 types each.
      if (bonus != 0) color = 3;
      else if (item.Type >= 3584 && item.Type <= 6143 && HasExcellentFlag(item)) color = 1;
      return f({item.Defense + bonus});
    }
    case 3: return f({item.MagicDefense});
    case 4: return f({item.Durability, world::GetItemTextHelpers().GetItemMaxDurability(item)});
    case 5: {
      // A second-evolution hero's master level would count too; the master
      // tree does not report it yet.
      if (item.RequireLevel > hero.level) MakeRed(L, color);
      return f({item.RequireLevel});
    }
    case 6: return f({item.RequireStrength - strengthCut});
    case 7: return f({item.RequireDexterity - dexterityCut});
    case 8: return f({item.RequireVitality});
    case 9: return f({item.RequireEnergy});
    case 10: return f({item.RequireCharisma});
    case 11: return f({item.MagicPower});
    case 12: {
      int first = 0, second = 0;
      // Group 15, types 7680 to 8191, carries its own damage range. Other items take the damage of
      // the attribute's skill and one and a half times that, rounded down: 25 gives 25 and 37.
      if (item.Type / 512 == 15) {
        first = item.DamageMin;
        second = item.DamageMax;
      } else {
        first = SkillDamage(attr.Skill);
        second = static_cast<int>(first * 1.5);
      }
      if (first != 0 && HasExcellentFlag(item)) color = 1;
      return f({first, second});
    }
    case 13: return in.levelEntrySelected || level > 4 ? format : std::string();
    case 14: return f({level + 1});
    case 15:
      if (HasExcellentFlag(item)) color = 1;
      return f({item.SuccessfulBlocking});
    case 16: return f({item.Durability * 10});
    case 17:
      // For this type a plain item at level 0 counts as 1, while an excellent one gets level + 2.
      // Other types at level 3 give 9 when excellent and 4 when plain.
      if (item.Type == 6830) return f({HasExcellentFlag(item) ? level + 2 : (level == 0 ? 1 : level)});
      return f({HasExcellentFlag(item) ? 2 * level + 3 : level + 1});
    // The hero's pet information: for its pet-slot or hand-slot item only.
    case 20: {
      const world::PetStatus pet = EquippedPetStatus(item);
      return f({int64_t{pet.Exp}, int64_t{pet.NextExp}});
    }
    case 21: return f({EquippedPetStatus(item).Level});
    case 22: {
      const world::PetStatus pet = EquippedPetStatus(item);
      // The check is needed because the formula starts from 5 and would show a value even without
      // a pet. With dexterity 400 and pet level 10 it gives 20 + 5 + 20 = 45; the result is cut to
      // one byte.
      if (pet.PetKind == -1) return f({0});
      const uint32_t dexterity = assets::CharacterAttr != nullptr ? assets::CharacterAttr->dexterity : 0;
      return f({static_cast<uint8_t>(dexterity / 20 + 5 + 2u * pet.Level)});
    }
    case 23: {
      const world::PetStatus pet = EquippedPetStatus(item);
      return f({pet.PetKind == -1 ? 0 : static_cast<uint8_t>((pet.Level + 30) / 2)});
    }
    case 101: color = 4; return f({attr.AuxByte1});
    case 102: return f({attr.AuxByte2});
    case 103: {
      if (attr.Kind1 != 12 || item.SocketBonus == 255) return {};
      std::string marks = f({"O"});
      // One mark per point of the bonus, never past the line's end.
      const size_t room = marks.size() < kTooltipLineTextBytes ? kTooltipLineTextBytes - marks.size() : 0;
      marks.append(std::min<size_t>(item.SocketBonus, room), 'O');
      return marks;
    }
    case 104:
      if (attr.Kind1 != 12 || item.SocketBonus == 255) return {};
      return f({level, item.SocketBonus + 1});
    case 105: case 106: case 107: case 215: return {};
    case 201: return Shortfall(format, int64_t{item.RequireLevel} - hero.level, L, color);
    case 202: {
      // Requirement 200 with a cut of 30 and 150 strength leaves 20 missing, in red. With 180
      // strength the text is empty, yet the colour still becomes 3 because a cut applied.
      std::string s = Shortfall(format, int64_t{item.RequireStrength} - strengthCut - hero.strength, L, color);
      if (s.empty() && strengthCut != 0) color = 3;
      return s;
    }
    case 203: {
      std::string s = Shortfall(format, int64_t{item.RequireDexterity} - dexterityCut - hero.dexterity, L, color);
      if (s.empty() && dexterityCut != 0) color = 3;
      return s;
    }
    case 204: return Shortfall(format, int64_t{item.RequireVitality} - hero.vitality, L, color);
    case 205: return Shortfall(format, int64_t{item.RequireEnergy} - hero.energy, L, color);
    case 206: return Shortfall(format, int64_t{item.RequireCharisma} - hero.command, L, color);
    case 207: return f({level + 32});
    case 208: return f({2 * level + 39});
    case 209: return f({2 * level + 20});
    case 210: return f({2 * level + 12});
    case 211: return f({2 * level + 25});
    case 212: return f({2 * level + 24});
    case 213: return f({2 * level + 10});
    case 214: return f({level + 10});
    case 216: case 217: return {};  // the seed sphere texts come with the socket texts
    case 218: return f({hero.level});
    case 219: return f({world::GetItemAddOptionInfo().Entry(item.Type).optionValue1});
    case 220: return f({world::GetItemAddOptionInfo().Entry(item.Type).optionValue2});
    case 221: return f({std::to_string(world::GetItemAddOptionInfo().Entry(item.Type).duration)});
    case 222: return item.Durability == 254 ? format : std::string();
    case 223: return f({5 - item.Durability});
    case 224: return {};  // no death position is kept yet
    case 225: return f({hero.level / 2, hero.level / 2});
    case 226: return f({hero.level / 12, hero.level / 25});
    case 227: return f({item.SocketCount});
    case 228: return f({level + 21});
    case 229: return f({level + 33});
    case 230: return f({level + 35});
    case 231: return f({2 * level + 13});
    case 232: return f({2 * level + 30});
    case 233: return f({2 * level + 29});
    case 234: return f({71});
    case 235: return f({level + 60});
    case 236: return f({level + 80});
    case 237: return f({level + 75});
    case 238: return f({level + 100});
    case 239: return f({level + 55});
    case 240: return f({2 * level + 43});
    case 241: return f({2 * level + 37});
    case 242: case 243: case 244: case 245:
      // The result is rounded down: level 0 gives 100 and level 1 gives 111.
      return f({static_cast<int64_t>(std::pow(static_cast<double>(level), 1.2) * 11.8 + 100.0)});
    case 246: {
      const double v = std::trunc(std::pow(static_cast<double>(level), 1.5) * 15.0 + 140.0);
      // Below level 10 the second term must be skipped, since a negative base with a fractional
      // exponent gives NaN. At level 10 that term is 0, so the curve has no jump; at level 11 it
      // adds about 13 to 687, giving 700.
      if (level < 10) return f({static_cast<int64_t>(v)});
      return f({static_cast<int64_t>(std::pow(std::pow(level - 10.0, 1.3) * 5.0, 1.6) + v)});
    }
    case 247: case 249: return f({item.DamageMin, item.DamageMax});
    case 251: case 252:
      // These kinds only choose a colour from the socket bonus and write no text; a bonus outside
      // 1 to 5 keeps the incoming colour.
      switch (item.SocketBonus) {
        case 1: color = 14; break;
        case 2: color = 2; break;
        case 3: color = 1; break;
        case 4: color = 3; break;
        case 5: color = 9; break;
        default: break;
      }
      return {};
    // An unlisted kind returns its format unfilled, so placeholders in it would stay visible.
    default: return format;
  }
}

}  // namespace qx::ui
