/*
 * Builds the text of a skill tooltip from the hero's record, the skill table and the master skill
 * tree, and shows it. BuildSkillTooltipLines collects lines in a draft, lends them to the shared
 * line store so that the requirement block can be appended, reads them back, adds the notes and
 * stores the final set. RenderSkillTooltip then offers that store to the HTML document or draws
 * it, so building has to come first. Facts from other systems come through the replaceable
 * functions of SkillTooltipSources, each tested before it is called.
 */
#include "game/skills/SkillTooltip.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "game/SkillManager.h"
#include "html/SkillDetailView.h"
#include "html/SkillTooltipDocument.h"
#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "text/TextArgFormat.h"
#include "text/TranslationTable.h"
#include "ui/HelpWindow.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/hud/MasterSkillTree.h"
#include "ui/siege/SiegeWarBase.h"
#include "ui/tooltip/DarkSpiritCommandTooltip.h"
#include "ui/tooltip/ItemTooltipJson.h"
#include "ui/tooltip/TooltipLayout.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "ui/tooltip/TooltipTextDrawer.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterClasses.h"
#include "world/character/ItemAttributes.h"
#include "world/items/HeroCombatHelpers.h"
#include "world/items/JewelHarmonyInfo.h"
#include "world/session/ClassicQuests.h"

namespace qx::game {

namespace {

// The hero's skill list the siege HUD looks its skill up in.
constexpr int kSiegeSkillListSearch = 150;
constexpr const char* kSkillHintText = "Segure Shift para ver todos os detalhes";

bool TooltipSkillIn(int skill, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), skill) != ids.end(); }
bool TooltipSkillInRange(int skill, int first, int last) { return skill >= first && skill <= last; }

std::string TooltipSkillText(int number, std::initializer_list<text::TextArg> args) {
  return text::FormatTextArgs(text::GetGlobalText(number), args);
}

// The lines of one tooltip with the rows the store marks.
struct SkillTooltipDraft {
  std::vector<ui::TooltipLine> lines;
  int highlightLine = -1;
  // tailLine is an index into lines, with -1 for no tail; tailLength counts the characters at that
  // line's end.
  int tailLine = -1, tailLength = 0;
  void Add(std::string text, int colour = 0, bool bold = false) { lines.push_back({std::move(text), colour, bold}); }
  void Blank() { Add("\n"); }
};

const assets::SKILL_ATTRIBUTE* TooltipSkillRecord(int skill) {
  const std::vector<assets::SKILL_ATTRIBUTE>& table = assets::SkillAttributeTable();
  // Skill 0 and ids past the table have no record. The sign is tested before the cast, as a
  // negative id would turn into a huge index.
  if (skill <= 0 || static_cast<size_t>(skill) >= table.size()) return nullptr;
  return &table[static_cast<size_t>(skill)];
}

int TooltipSkillDamageField(int skill) {
  const assets::SKILL_ATTRIBUTE* r = TooltipSkillRecord(skill);
  // Two bytes, low one first: 0x2C and 0x01 give 300. A skill without a record gives 0.
  return r != nullptr ? r->Bytes[34] | r->Bytes[35] << 8 : 0;
}

std::string TooltipSkillName(int skill) {
  const assets::SKILL_ATTRIBUTE* r = TooltipSkillRecord(skill);
  // strnlen stops at 32 bytes, so a name that fills its field without a terminator is not read
  // beyond it.
  return r != nullptr ? std::string(r->Name(), strnlen(r->Name(), 32)) : std::string();
}

// The right-hand weapon lists skill 60 among its (at most 8) special skills.
bool WeaponListsSkill60(const assets::CharacterAttribute& hero) {
  const assets::ITEM& weapon = hero.equipment[0];
  // A negative type marks an empty hand.
  if (weapon.Type < 0) return false;
  // The count comes from the item, so it is capped at the size of the array it indexes.
  const int count = std::min<int>(weapon.SpecialNum, assets::kItemSpecialOptions);
  for (int i = 0; i < count; ++i)
    if (weapon.Special[i] == 60) return true;
  return false;
}

int TooltipStatTotal(uint32_t base, uint32_t added) { return static_cast<int>(base + added); }

}  // namespace

SkillTooltipSources& GetSkillTooltipSources() {
  // The default functions are set once, on the first call. The reference returned is to the shared
  // object, so a function replaced through it holds for later tooltips.
  static SkillTooltipSources sources = [] {
    SkillTooltipSources s;
    s.shiftHeld = [] { return qxrml::IsShiftHeld(); };
    s.showDetail = [](int skill) { qxrml::ShowSkillDetail(skill); };
    s.offerDocument = [](int x, int y, int slot, int skill, int lineCount, int mana, int stamina) {
      return qxrml::UpdateSkillTooltipDocument({x, y, slot, skill, lineCount, mana, stamina});
    };
    s.harmonyBonus = [] {
      // The skill damage of the hand items' harmony options: the main
      // weapon's magic and skill damage, the second weapon's skill damage.
      const assets::CharacterAttribute* hero = assets::CharacterAttr;
      if (hero == nullptr) return 0;
      const world::HarmonyOptionEffect main = world::CountedHarmonyEffect(hero->equipment[0], world::kHarmonyAttack);
      const world::HarmonyOptionEffect second = world::CountedHarmonyEffect(hero->equipment[1], world::kHarmonyAttack);
      return main.attack[2] + main.attack[4] + second.attack[4];
    };
    s.heroInParty = [] {
      const ui::hud::HudNeighbourHooks& hooks = ui::hud::GetHudNeighbourHooks();
      return hooks.inParty && hooks.inParty();
    };
    // The classic quests' first state byte says the first quest line is done.
    s.firstQuestDone = [] { return world::CSQuest::Instance().Quest3Complete(); };
    s.languageCode = [] {
      const text::CLanguageService* language = text::CLanguageService::Global();
      return language != nullptr ? language->LanguageCode() : std::string();
    };
    return s;
  }();
  return sources;
}

int BuildSkillTooltipLines(int slot, int& mana, int& stamina) {
  // Cleared before the checks, so a caller that gets 0 lines also gets zero costs.
  mana = stamina = 0;
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  if (hero == nullptr || slot < 0 || slot >= assets::kHeroSkillSlots) return 0;
  const int skill = hero->skills[slot];
  const assets::SKILL_ATTRIBUTE* record = TooltipSkillRecord(skill);
  // An empty slot or a nameless record ends here, before anything is written to the store.
  if (record == nullptr || record->Name()[0] == '\0') return 0;
  const SkillTooltipSources& sources = GetSkillTooltipSources();
  const int base = world::CCharacterManager::GetBaseClass(hero->class_code);
  const int strength = TooltipStatTotal(hero->strength, hero->add_strength);
  const int dexterity = TooltipStatTotal(hero->dexterity, hero->add_dexterity);
  const int vitality = TooltipStatTotal(hero->vitality, hero->add_vitality);
  const int energy = TooltipStatTotal(hero->energy, hero->add_energy);
  const int command = TooltipStatTotal(hero->charisma, hero->add_charisma);

  int skillMin = 0, skillMax = 0;
  world::CCharacterManager::GetSkillBaseDamage(skill, skillMin, skillMax);
  int magicMin = 0, magicMax = 0;
  world::CCharacterManager::GetSkillWizardryDamage(skill, magicMin, magicMax);
  int weaponMin = 0, weaponMax = 0;
  world::GetHeroDamageRange(hero, weaponMin, weaponMax);
  // The magic range shown is the skill's wizardry damage plus the hero's weapon damage range.
  magicMin += weaponMin;
  magicMax += weaponMax;
  int range = 0;
  CSkillManager::GetSkillInfo(skill, nullptr, 0, &mana, &range, &stamina);
  const int harmony = sources.harmonyBonus ? sources.harmonyBonus() : 0;
  const ui::hud::MasterSkillTree& tree = ui::hud::GetMasterSkillTree();
  const std::string name = TooltipSkillName(skill);

  SkillTooltipDraft d;
  d.Blank();
  d.Add(skill == 60 && WeaponListsSkill60(*hero) ? text::GetGlobalText(1200) : name, 1, true);
  d.Blank();
  // The damage block.
  if (base == 0 || base == 5) {
    if (TooltipSkillIn(skill, {16, 403, 404, 406})) {
      // Each division drops its own remainder: energy 3400 and dexterity 1200 give 3 + 1 + 5 = 9.
      // A tree value of 4 makes it 13, and the sum is capped at 25 again after the tree's part.
      const int first = std::min(25, static_cast<int>(std::min(25, energy / 1000 + dexterity / 1000 + 5) +
                                                      tree.GetSkillValue(403)));
      d.Add(TooltipSkillText(578, {first}));
      d.Add(TooltipSkillText(880, {static_cast<int>(tree.GetSkillLevel(403) * 0.001) +
                            static_cast<int>(hero->mana_max * 0.02)}));
      d.Add(TooltipSkillText(881, {static_cast<int>(energy / 4000 + 60 + tree.GetSkillValue(404))}));
    } else if (TooltipSkillIn(skill, {6, 15, 67, 68, 69, 233, 380, 383}) || TooltipSkillInRange(skill, 217, 222)) {
    } else if (TooltipSkillInRange(skill, 223, 225)) {
      d.Add(TooltipSkillText(1692, {hero->curse_damage_min, hero->curse_damage_max}));
    } else {
      d.Add(TooltipSkillText(170, {skillMin + harmony, skillMax + harmony}));
    }
  } else if (!TooltipSkillIn(skill, {6, 15, 16, 18, 48, 53, 63, 64, 75, 76, 234}) && !TooltipSkillInRange(skill, 26, 28) &&
             !TooltipSkillInRange(skill, 30, 36) && !TooltipSkillInRange(skill, 67, 72)) {
    // Kind 2 shows the skill's own range with the harmony bonus on both ends; other kinds show the
    // magic range with the bonus on the upper end.
    if (record->Bytes[kSkillRecordDamageKind] == 2)
      d.Add(TooltipSkillText(170, {skillMin + harmony, skillMax + harmony}));
    else
      d.Add(TooltipSkillText(879, {magicMin, magicMax + harmony}));
  }
  // Skill 76 takes its damage from the statistics, weighted by base class. For class 1 with
  // vitality 100, strength 300, energy 70 and dexterity 50 that is 20 + 100 + 10 + 10 = 140; a
  // record damage of 40 makes 180, shown as 180 to 210 plus harmony. A class outside 0 to 6 keeps
  // the magic minimum without the record's damage.
  if (skill == 76) {
    int value = magicMin;
    switch (base) {
      case 0: case 5: value = vitality / 7 + strength / 5 + energy / 3 + dexterity / 5; break;
      case 1: case 3: value = vitality / 5 + strength / 3 + energy / 7 + dexterity / 5; break;
      case 2: value = vitality / 7 + strength / 5 + energy / 5 + dexterity / 3; break;
      case 4: value = command / 3 + vitality / 7 + strength / 5 + energy / 3 + dexterity / 5; break;
      case 6: value = vitality / 3 + strength / 5 + energy / 7 + dexterity / 5; break;
      default: break;
    }
    if (base >= 0 && base <= 6) value += TooltipSkillDamageField(76);
    d.Add(TooltipSkillText(879, {value, value + 30 + harmony}));
  }
  if (base == 2) {
    const float chain = tree.GetChainValueSum(static_cast<unsigned>(skill), 4);
    // The chain sum counts in thousandths of the value. Energy 600 gives skill 26 a base of 105,
    // and a sum of 250 raises it by 26.25 to 131 after the fraction is cut.
    const auto scaled = [chain](int k) { return static_cast<int>(k + k * chain * 0.001); };
    if (TooltipSkillIn(skill, {26, 413})) d.Add(TooltipSkillText(171, {scaled(energy / 6 + 5)}));
    if (TooltipSkillIn(skill, {27, 417, 423})) d.Add(TooltipSkillText(172, {scaled(energy / 8 + 2)}));
    if (TooltipSkillIn(skill, {28, 420, 422})) d.Add(TooltipSkillText(173, {scaled(energy / 12 + 3)}));
    if (skill == 234) d.Add(TooltipSkillText(1782, {energy / 5 + 2}));
  }
  // Range, with what the range-extending mount adds as a green tail.
  if (!TooltipSkillIn(skill, {233, 380, 383}) && range != 0) {
    std::string line = TooltipSkillText(174, {range});
    // The distance is asked for the hero as he is now, so it can exceed the table's range: 8
    // against 6 appends " +2", a tail of three characters.
    const int current = static_cast<int>(CSkillManager::GetSkillDistance(skill, world::Hero));
    if (const int extra = current - range; extra > 0) {
      const std::string tail = " +" + std::to_string(extra);
      line += tail;
      // Taken before the line is added, when the size is still the index the line will get.
      d.tailLine = static_cast<int>(d.lines.size());
      d.tailLength = static_cast<int>(tail.size());
    }
    d.Add(line);
  }
  d.Add(TooltipSkillText(175, {mana}));
  if (stamina >= 1) d.Add(TooltipSkillText(360, {stamina}));
  if (TooltipSkillIn(skill, {26, 413})) d.Add("CD: 1.5 s");
  if (skill == 234) d.Add("CD: 3.0 s");
  if (TooltipSkillIn(skill, {48, 356, 360, 363})) {
    // Vitality 1000 and energy 3000 give 4000 / 200 + 25 = 45, and a tree value of 10 makes 55.
    // The cap of 100 applies before and after the tree's part.
    const int h = std::min(100, std::min(100, (vitality + energy) / 200 + 25) + static_cast<int>(tree.GetSkillValue(356)));
    d.Add("+" + std::to_string(h) + "% HP");
    d.Add(TooltipSkillText(881, {energy / 300 + 300}));
  }
  if (TooltipSkillIn(skill, {221, 459})) {
    const std::string code = sources.languageCode ? sources.languageCode() : std::string();
    // These lines are literals instead of numbered global texts, so the language is chosen here.
    // Any other code, and a missing language service, gets the Portuguese pair.
    if (code == "Eng") {
      d.Add("Receives 60% of HP / SD healing");
      d.Add("Potions, Heal, Drain Life and regeneration");
    } else if (code == "Spn") {
      d.Add("Recibe 60% de las curas de HP / SD");
      d.Add("Pociones, Heal, Drain Life y regeneraci\xF3n");
    } else {
      d.Add("Recebe 60% das curas de HP / SD");
      // The accented letters are single bytes. The literal is split after \xF5 because the
      // following "e" is a hex digit and would be read as part of the escape.
      d.Add("Po\xE7\xF5" "es, Heal, Drain Life e regenera\xE7\xE3o");
    }
  }
  // The requirement block is the skill manager's: it writes into the store.
  ui::TooltipLineStore& store = ui::TooltipLines();
  // The draft must be in the store before the block is appended, since the block starts at the
  // index right after it.
  store.Clear();
  for (size_t i = 0; i < d.lines.size(); ++i)
    store.Set(static_cast<int>(i), d.lines[i].text, d.lines[i].colorCode, d.lines[i].bold);
  int next = CSkillManager::AppendRequirementLines(skill, static_cast<int>(d.lines.size()), false);
  // next is the index after the block: 9 draft lines and 4 requirement lines give 13. The maximum
  // keeps the draft from shrinking if nothing was added. The tail's index stays valid because the
  // block comes after it.
  d.lines.resize(static_cast<size_t>(std::max(next, static_cast<int>(d.lines.size()))));
  for (int i = 0; i < next; ++i) d.lines[static_cast<size_t>(i)] = store.Get(i);

  if (base == 1) {
    if (skill == 47) d.Add(text::GetGlobalText(96), 5);
    const bool questDone = sources.firstQuestDone && sources.firstQuestDone();
    // These notes need both the finished quest and level 220; the note for skill 47 above needs
    // neither.
    if (questDone && hero->level >= 220) {
      if (TooltipSkillInRange(skill, 19, 23) || TooltipSkillInRange(skill, 41, 43) ||
          TooltipSkillIn(skill, {330, 331, 332, 333, 336, 339, 342, 481}))
        d.Add(text::GetGlobalText(99), 5);
      if (TooltipSkillIn(skill, {232, 340, 343})) d.Add(text::GetGlobalText(2115), 5);
    }
  }
  // 255 means that the skill has no element. Otherwise the element is an offset into the texts, so
  // element 3 shows text 1083.
  if (const uint8_t element = CSkillManager::GetSkillElement(skill); element != 255)
    d.Add(text::GetGlobalText(1080 + element), 1);
  const uint8_t linkKind = record->Bytes[kSkillRecordLinkKind];
  // A link of up to 649 that has no record still adds both lines, with an empty name and damage 0.
  if (linkKind == 2 && record->Link() <= 649) {
    const int linked = static_cast<int>(record->Link());
    d.Add(TooltipSkillText(1480, {TooltipSkillName(linked)}), 5);
    d.Add(TooltipSkillText(1481, {TooltipSkillDamageField(linked)}), 5);
  } else if (linkKind == 1) {
    d.Add(TooltipSkillText(1482, {int{record->Bytes[kSkillRecordLinkValue]}}), 5);
    d.Add(TooltipSkillText(1483, {int{record->Bytes[kSkillRecordLinkValue]}}), 5);
  }
  if (base == 4 && skill == 63) {
    // If no party source is set, the hero counts as being without a party and the note is shown.
    if (!(sources.heroInParty && sources.heroInParty())) d.Add(text::GetGlobalText(1185), 5);
  } else if (skill == 76) {
    d.Add(text::GetGlobalText(1926), 5);
    d.Add(text::GetGlobalText(1927), 5);
  } else if (TooltipSkillIn(skill, {77, 441})) {
    // These skills replace everything gathered so far with a short text. The fresh draft also
    // drops the tail mark, whose index belonged to the old lines.
    d = SkillTooltipDraft{};
    d.Blank();
    d.Add(name, 1, true);
    d.Blank();
    d.Add(text::GetGlobalText(2040), 5);
    d.Add(TooltipSkillText(175, {mana}));
    d.Add(TooltipSkillText(360, {stamina}));
  }
  d.Blank();
  if (!client::GetClientCustomData().SkillNoteOff() && TooltipSkillIn(skill, {44, 45, 46, 57, 73, 74, 269}))
    d.Add(text::GetGlobalText(2047), 5);
  if (TooltipSkillIn(skill, {67, 68, 70, 71, 72})) d.Add(text::GetGlobalText(2048), 5);
  if (skill == 47) d.Add(text::GetGlobalText(2049), 5);
  if (TooltipSkillIn(skill, {233, 380, 383})) d.Add(text::GetGlobalText(2054), 1);
  // The index of the hint, which is the next line added; nothing may be inserted between the two.
  d.highlightLine = static_cast<int>(d.lines.size());
  // The hint's colour is one of the item tooltip's custom colours, found or
  // added again on each build so that a reloaded colour file keeps it.
  d.Add("  " + text::TranslateText(kSkillHintText) + "  ", ui::RegisterTooltipColor(228, 210, 255, 255));
  d.Blank();

  // The store still holds the draft from the requirement step, so it is emptied and filled again
  // from the complete list.
  store.Clear();
  // Lines beyond the store's capacity are dropped. The count returned is the number stored, so
  // callers can read that many lines.
  const int count = std::min<int>(static_cast<int>(d.lines.size()), ui::kTooltipLineCount);
  for (int i = 0; i < count; ++i) {
    const ui::TooltipLine& line = d.lines[static_cast<size_t>(i)];
    store.Set(i, line.text, line.colorCode, line.bold);
  }
  store.SetHighlightLine(d.highlightLine);
  if (d.tailLine >= 0) store.SetTail(d.tailLine, d.tailLength);
  return count;
}

// True means that this request was dealt with by one of the displays or by the held Shift key;
// false means that there was nothing to show.
bool RenderSkillTooltip(int x, int y, int slot, int placement) {
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  if (hero == nullptr || slot < 0 || slot >= assets::kHeroSkillSlots) return false;
  // For base class 4 these four slots are commands, so they are handled before the slot's value is
  // taken as a skill number.
  if (slot >= 120 && slot <= 123 && world::CCharacterManager::GetBaseClass(hero->class_code) == 4)
    return ui::RenderDarkSpiritCommandTooltip(x, y, slot);
  const int skill = hero->skills[slot];
  const SkillTooltipSources& sources = GetSkillTooltipSources();
  if (sources.shiftHeld && sources.shiftHeld()) {
    if (skill > 0 && sources.showDetail) sources.showDetail(skill);
    // Held Shift ends the request even for an empty slot, so the normal tooltip is not built or
    // drawn.
    return true;
  }
  int mana = 0, stamina = 0;
  const int count = BuildSkillTooltipLines(slot, mana, stamina);
  if (count == 0) return false;
  // Only the line count and costs are passed; the text itself is in the line store, which the
  // build above has just filled.
  if (placement == 0 && sources.offerDocument && sources.offerDocument(x, y, slot, skill, count, mana, stamina))
    return true;
  const int textHeight = ui::TooltipFontHeightPixels("W");
  // A scale of zero or less is replaced by 1, as it is the divisor below.
  const float scale = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
  // Raises the box by count - 2 text heights, turned from pixels into interface units. With height
  // 14 and 12 lines that is 14 * 8 + 28 = 140, or 112 at a scale of 1.25.
  const int raise = static_cast<int>(static_cast<float>(textHeight * (count - 4) + 2 * textHeight) / scale);
  ui::TooltipTextRequest request;
  request.x = x;
  request.y = y - raise;
  request.alignment = 3;
  request.background = 1;
  request.placement = placement;
  ui::RenderTooltipText(request, ui::TooltipLines().Lines(count));
  return true;
}

void RegisterSkillTooltip() {
  ui::hud::GetHudNeighbourHooks().skillTooltip = [](int x, int y, int slot) {
    // Placement 0 is what allows the HTML document to take the tooltip.
    return RenderSkillTooltip(x, y, slot, 0);
  };
  // The siege HUD's battle skill: the tooltip of its place in the hero's list, above the icon.
  ui::SetSiegeSkillTooltipHook([](int x, int y, int skill) {
    // The siege HUD passes a skill number while RenderSkillTooltip takes a slot, so the first slot
    // holding that number is looked up.
    int slot = 0;
    if (const assets::CharacterAttribute* hero = assets::CharacterAttr) {
      for (int i = 0; i < kSiegeSkillListSearch; ++i) {
        if (hero->skills[i] == skill) {
          slot = i;
          break;
        }
      }
    }
    RenderSkillTooltip(x, y, slot, ui::kTooltipPlaceAbove);
  });
}

}  // namespace qx::game
