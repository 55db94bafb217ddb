/*
 * Turns set, wing and socket data into tooltip lines, and draws the labels that open the lists of
 * active options. The Append and Build functions write into the shared line store from a given
 * line and return the next free one, so each result is the start of the next call, and a Build
 * call started at 0 returns the count to draw. An item's set is found from its type together with
 * AncientOption, and set options get their text from FormatOptionText. The lists under the labels
 * are built only when their deferred draw runs, so they show the state of that moment.
 */
#include "ui/tooltip/SetItemTooltipLines.h"

#include <algorithm>
#include <cstdlib>

#include "app/ClientCustomData.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "text/TranslationTable.h"
#include "ui/HelpWindow.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitText.h"
#include "ui/tooltip/NewUIItemTooltip.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "world/character/ItemAttributes.h"
#include "world/items/SetItemOptions.h"
#include "world/items/SocketItemMgr.h"

namespace qx::ui {

namespace {

using text::FormatTextArgs;

// One option's format string in three languages. The entry with null strings takes its text from
// elsewhere, and FormatOptionText tests english alone before it uses any of the three, so an entry
// must fill all or none.
struct OptionText {
  const char* english;
  const char* portuguese;
  const char* spanish;
};

// By resolved option id 0..42; 36 is a numbered text.
constexpr OptionText kOptionTexts[43] = {
    {"Increases strength +%d", "Aumenta a força +%d", "Aumenta la fuerza +%d"},
    {"Increases agility +%d", "Aumenta a agilidade +%d", "Aumenta la agilidad +%d"},
    {"Increases energy +%d", "Aumenta a energia +%d", "Aumenta la energía +%d"},
    {"Increases vitality +%d", "Aumenta a vitalidade +%d", "Aumenta la vitalidad +%d"},
    {"Increases command +%d", "Aumenta o comando +%d", "Aumenta el comando +%d"},
    {"Increases min. damage +%d", "Aumenta o dano mínimo +%d", "Aumenta el daño mínimo +%d"},
    {"Increases max. damage +%d", "Aumenta o dano máx. +%d", "Aumenta el daño máximo +%d"},
    {"Increases wizardry damage +%d%%", "Aumenta o dano de feitiçaria +%d%%", "Aumenta el daño de hechicería +%d%%"},
    {"Increases damage +%d", "Aumenta o dano +%d", "Aumenta el daño +%d"},
    {"Increases damage success rate +%d", "Aumenta a taxa de sucesso de dano +%d", "Aumenta la tasa de éxito de daño +%d"},
    {"Increases defense: %d", "Aumenta a defesa: %d", "Aumenta la defensa: %d"},
    {"Increases life +%d", "Aumenta a vida +%d", "Aumenta la vida +%d"},
    {"Increases mana +%d", "Aumenta a mana +%d", "Aumenta el mana +%d"},
    {"Increases AG +%d", "Aumenta o AG +%d", "Aumenta AG +%d"},
    {"Increases AG increases rate +%d", "Aumenta a taxa de aumento de AG +%d", "Aumenta la tasa de aumento de AG +%d"},
    {"Increases critical damage rate +%d%%", "Aumenta a taxa de dano crítico +%d%%", "Aumenta la tasa de daño crítico +%d%%"},
    {"Increases critical damage +%d", "Aumenta o dano crítico +%d", "Aumenta el daño crítico +%d"},
    {"Increases excellent damage rate +%d%%", "Aumenta a taxa de dano excelente +%d%%",
     "Aumenta la tasa de daño excelente +%d%%"},
    {"Increases excellent damage +%d", "Aumenta o dano excelente +%d", "Aumenta el daño excelente +%d"},
    {"Increases skill attacking rate +%d", "Aumenta a taxa de ataque de habilidade +%d",
     "Aumenta la tasa de ataque de habilidad +%d"},
    {"Increases double damage rate +%d%%", "Aumenta a taxa de dano duplo +%d%%", "Aumenta la tasa de doble daño +%d%%"},
    {"Enemy's defense ignore rate %d%%", "Taxa de ignorar defesa do inimigo %d%%",
     "Tasa de ignorar la defensa del enemigo %d%%"},
    {"Increases defense when using shield +%d%%", "Aumenta a defesa ao usar escudo +%d%%",
     "Aumenta la defensa al usar escudo +%d%%"},
    {"Increases damage when using two handed weapons +%d%%", "Aumenta o dano ao usar armas de duas mãos +%d%%",
     "Aumenta el daño al usar armas de dos manos +%d%%"},
    {"%d Increases damage strength/%d", "%d Aumenta a força do dano/%d", "%d Aumenta la fuerza del daño/%d"},
    {"%d Increases damage agility/%d", "%d Aumenta a agilidade do dano/%d", "%d Aumenta la agilidad del daño/%d"},
    {"%d Increases defensive skill agility/%d", "%d Aumenta a agilidade da habilidade defensiva/%d",
     "%d Aumenta la agilidad de la habilidad defensiva/%d"},
    {"%d Increases defensive skill vitality/%d", "%d Aumenta a vitalidade da habilidade defensiva/%d",
     "%d Aumenta la vitalidad de la habilidad defensiva/%d"},
    {"%d Increases wizardry energy/%d", "%d Aumenta a energia da magia/%d", "%d Aumenta la energía de hechicería/%d"},
    {"Ice attribute skill increases damage +%d", "Habilidade de atributo de gelo aumenta o dano +%d",
     "La habilidad de atributo de hielo aumenta el daño +%d"},
    {"Poison attribute skill increases damage +%d", "Habilidade de atributo de veneno aumenta o dano +%d",
     "La habilidad de atributo de veneno aumenta el daño +%d"},
    {"Lightning attribute skill increases damage +%d", "Habilidade de atributo de relâmpago aumenta o dano +%d",
     "La habilidad de atributo de relámpago aumenta el daño +%d"},
    {"Fire attribute skill increases damage +%d", "Habilidade de atributo de fogo aumenta o dano +%d",
     "La habilidad de atributo de fuego aumenta el daño +%d"},
    {"Earth attribute skill increases damage +%d", "Habilidade de atributo de terra aumenta o dano +%d",
     "La habilidad de atributo de tierra aumenta el daño +%d"},
    {"Wind attribute skill increases damage +%d", "Habilidade de atributo de vento aumenta o dano +%d",
     "La habilidad de atributo de viento aumenta el daño +%d"},
    {"Water attribute skill increases damage +%d", "Habilidade de atributo de água aumenta o dano +%d",
     "La habilidad de atributo de agua aumenta el daño +%d"},
    {nullptr, nullptr, nullptr},
    {"Increases wizardry damage: %d", "Aumenta o dano de feitiçaria: %d", "Aumenta el daño de hechicería: %d"},
    {"Wizardry and curse damage +%d", "Dano mágico e de maldição +%d", "Daño magico y de maldicion +%d"},
    {"Triple damage +%d%%", "Dano triplo +%d%%", "Daño triple +%d%%"},
    {"Increases min. wizardry damage: %d", "Aumenta o dano mínimo de feitiçaria: %d",
     "Aumenta el daño mínimo de magia: %d"},
    {"Increases max. wizardry damage: %d", "Aumenta o dano máximo de feitiçaria: %d",
     "Aumenta el daño máximo de magia: %d"},
    {"Increases physical damage +%d%%", "Aumenta o dano físico +%d%%", "Aumenta el daño físico +%d%%"},
};

// Damage increase and absorption of a range of wings. Both ends of the range are included and
// refer to the index within the item group, Type % 512. Each percentage is base plus step times
// level: {29, 29, 20, 2, 20, 2} at level 5 gives 20 + 2 * 5 = 30 for both.
struct WingBonus {
  int firstIndex, lastIndex;
  int increaseBase, increaseStep, absorbBase, absorbStep;
};
// The ranges do not overlap, so their order does not matter now. The lookup stops at the first
// match, so a new range that overlaps another would be decided by its position. An index in no
// range gets no wing lines.
constexpr WingBonus kWingBonuses[] = {
    {29, 29, 20, 2, 20, 2},     {180, 186, 55, 1, 43, 2},   {414, 420, 55, 1, 43, 2}, {262, 262, 21, 1, 30, 2},
    {284, 284, 21, 1, 30, 2},   {263, 263, 33, 1, 30, 2},   {285, 285, 33, 1, 30, 2}, {264, 265, 35, 1, 29, 2},
    {279, 282, 35, 1, 29, 2},   {286, 287, 35, 1, 29, 2},   {266, 266, 71, 0, 71, 0}, {267, 267, 60, 1, 60, 1},
    {283, 283, 60, 1, 60, 1},   {268, 268, 39, 2, 39, 2},   {430, 436, 39, 2, 39, 2}, {422, 425, 32, 1, 25, 2},
    {427, 427, 32, 1, 25, 2},   {426, 426, 20, 2, 25, 2},   {428, 428, 20, 2, 10, 2}, {480, 480, 65, 0, 65, 0},
};

// The position advances only when the store accepts the line, so a refused line leaves no gap and
// the next one takes its place. Callers must continue from the returned value, not from their own
// count.
int AddLine(int line, const std::string& text, int color, bool bold) {
  return TooltipLines().Set(line, text, color, bold) ? line + 1 : line;
}

constexpr int kSetMemberFeatureByte = 28;

// The level is held in bits 3 to 6 of Level: 77 >> 3 is 9, and the mask keeps 9. The lower three
// bits carry something else and are dropped.
int SetItemLevel(const assets::ITEM& item) { return (item.Level >> 3) & 15; }

}  // namespace

// Gives the text of an option with its amount filled in. The id is resolved first, because the
// table and the test for 36 work on resolved ids only. An id outside the table gives an empty
// string, which the option listings below take as a sign to write no line. Language index 1 is
// Portuguese, 2 Spanish, and any other value falls back to English.
std::string FormatOptionText(int id, int amount) {
  const int resolved = world::ResolveOptionAlias(id);
  if (resolved == 36) return FormatTextArgs(text::GetGlobalText(2697), {amount});
  if (resolved < 0 || resolved > 42 || kOptionTexts[resolved].english == nullptr) return {};
  const OptionText& t = kOptionTexts[resolved];
  const int language = GetTooltipLanguageIndex();
  return FormatTextArgs(language == 1 ? t.portuguese : language == 2 ? t.spanish : t.english, {amount});
}

// Writes two independent parts: the percentages of a wing, then the stat bonus of a set item.
// Either may be missing, and an item with neither returns line unchanged.
int AppendItemBonusLines(const world::CSItemOption& /*sets*/, const assets::ITEM& item, int line) {
  const int level = SetItemLevel(item);
  if (item.Type / 512 == 12) {
    const int index = item.Type % 512;
    for (const WingBonus& w : kWingBonuses) {
      if (index < w.firstIndex || index > w.lastIndex) continue;
      // The finished lines go through the translation table.
      line = AddLine(line,
                     text::TranslateText(
                         FormatTextArgs("Aumento de dano: %d%%", {w.increaseBase + w.increaseStep * level})),
                     1, false);
      // Computed as 100 minus the damage that still gets through, which is held at 0 or more, so
      // the result cannot exceed 100. Base 43 and step 2 at level 10 leave 100 - 20 - 43 = 37, so
      // 63 is shown.
      const int absorbed = 100 - std::max(0, 100 - level * w.absorbStep - w.absorbBase);
      line = AddLine(line, text::TranslateText(FormatTextArgs("Absorção de dano: %d%%", {absorbed})), 1, false);
      break;
    }
  }
  // The bonus level sits in bits 2 and 3 of AncientOption: 9 >> 2 is 2, so 9 means level 2. Zero
  // means no bonus and ends the function.
  const int bonusLevel = (item.AncientOption >> 2) & 3;
  if (bonusLevel == 0) return line;
  const world::ITEM_ATTRIBUTE& attr = world::CGMItemMng::GetInstance().GetItemAttribute(item.Type);
  const int kind = attr.AncientBonusStat;
  // Indexed by the bonus stat, 1 to 6. Entry 0 only fills the place, since the range check returns
  // before it could be used.
  static constexpr int kBonusTexts[7] = {0, 950, 951, 952, 953, 2697, 954};
  if (kind < 1 || kind > 6) return line;
  line = AddLine(line, "\n", 0, false);
  line = AddLine(line,
                 FormatTextArgs(text::GetGlobalText(kBonusTexts[kind]),
                                {world::GetAncientStatBonus(item.Type, kind, bonusLevel, attr.Level)}),
                 1, false);
  // Reached only after a stat bonus line was written; these types get one more note below it.
  if (item.Type == 6664 || item.Type == 6665 || item.Type == 6668 || item.Type == 6669 ||
      (item.Type >= 6677 && item.Type <= 6683))
    line = AddLine(line, text::GetGlobalText(1165), 1, false);
  return line;
}

// Switches the member list on, and with it the piece-count headings and the line count in
// AppendSetTooltipLines.
bool SetMemberListShown() { return client::GetClientCustomData().FeatureByte(kSetMemberFeatureByte) != 0; }

// Writes the set's name and one line for each member type, in colour 4 when the hero wears that
// piece as part of this set and 10 otherwise. An item outside any set writes nothing.
int AppendSetMemberLines(const world::CSItemOption& sets, const assets::ITEM& item, int line) {
  const int set = sets.SetOfItem(item.Type, item.AncientOption);
  if (set < 0) return line;
  const std::string& name = sets.Set(set).name;
  line = AddLine(line, "\n", 0, false);
  line = AddLine(line, text::GetGlobalText(878), 3, true);
  line = AddLine(line, "\n", 0, false);
  line = AddLine(line, FormatTextArgs("%s", {name}), 4, true);
  line = AddLine(line, "\n", 0, false);
  const std::vector<int>& members = sets.Members(set);
  if (members.empty()) return line;
  world::CGMItemMng& items = world::CGMItemMng::GetInstance();
  for (const int type : members) {
    const world::ITEM_ATTRIBUTE& attr = items.GetItemAttribute(type);
    const int slot = attr.Slot;
    // Only the 22 equipment slots can be looked up, so a member with another slot is left out of
    // the list.
    if (slot < 0 || slot >= 22) continue;
    // The two hands and the two rings: the second slot when the first does
    // not hold this very type.
    const assets::ITEM* worn = sets.EquippedItem(slot);
    if ((slot == 0 || slot == 10) && (worn == nullptr || worn->Type != type)) worn = sets.EquippedItem(slot + 1);
    // The same type is not enough: the worn piece's AncientOption must lead to the same set,
    // otherwise the member stays in colour 10. The null and negative type tests come first because
    // the set lookup reads both fields of the piece.
    const bool ofThisSet = worn != nullptr && worn->Type >= 0 && sets.SetOfItem(worn->Type, worn->AncientOption) == set;
    line = AddLine(line, FormatTextArgs("%s %s", {name, std::string(attr.Name)}), ofThisSet ? 4 : 10, false);
  }
  return AddLine(line, "\n", 0, false);
}

// Lists the set's options in record order: the rows, the extra options, then the full-set options.
// To colour the active ones it walks through the hero's active options in step with this list, so
// it depends on both having the same order. With suppress every option keeps colour 10.
// setLineCount, when given, receives the number of lines between the member list and the closing
// break; it stays 0 on an early return or when the member list is off.
int AppendSetTooltipLines(const world::CSItemOption& sets, const assets::ITEM& item, int line, bool suppress,
                          int* setLineCount) {
  if (setLineCount != nullptr) *setLineCount = 0;
  // Only an item in one of the 22 equipment slots goes on, because the slot selects the worn count
  // further down.
  if (item.SlotIndex >= 22) return line;
  const int set = sets.SetOfItem(item.Type, item.AncientOption);
  if (set < 0) return line;
  const world::SetRecord& record = sets.Set(set);
  // A record with a count of 255 is treated as holding no set; BuildSetExplanationLines makes the
  // same test.
  if (record.count == 255) return line;

  // Where the hero's active options of this set start, and whether they hold.
  const std::vector<world::ActiveSetOption>& active = sets.ActiveOptions();
  const int group = sets.FindSetGroup(record.name);
  // 255 means that no active option of this set was found. It fails the position < 128 test in the
  // lambda, so every option then keeps colour 10.
  int position = 255, reach = 0;
  if (group >= 0) {
    for (size_t i = 0; i < active.size(); ++i)
      if (active[i].group == group) {
        position = static_cast<int>(i);
        break;
      }
    // Used only as a switch: the options of the rows can light up unless it is 0 or 255. Counts of
    // 3 and 2 with a full counter of 1 give 4, which lets them.
    reach = std::abs(sets.GetActiveCountSlot1() + sets.GetActiveCountSlot2() - sets.FullOptionCounter());
  }
  const int worn = sets.GetPerSlotWornCount(item.SlotIndex);
  const bool everyMember = sets.WearsEveryMember(set);
  const bool members = SetMemberListShown();

  int membersEnd = 0;
  if (members) {
    line = AppendSetMemberLines(sets, item, line);
    membersEnd = line;
  } else {
    line = AddLine(line, "\n", 0, false);
  }
  line = AddLine(line, text::GetGlobalText(159), 3, true);
  line = AddLine(line, "\n", 0, false);
  int pieces = 2;
  // Writes one option and, when it is the next active one, lights it and moves position on. An
  // option that does not match leaves position where it is, so the same active entry is compared
  // with the following option.
  auto option = [&](int row, uint8_t id, int32_t value, int rowReach) {
    if (id == world::kNoSetOption) return;
    const std::string text = FormatOptionText(id, sets.GetEffectiveOptionValue(set, id, value, &item));
    if (text.empty()) return;
    int color = 10;
    // The bounds of position are checked before it is used as an index. The last test asks for row
    // + 2 worn pieces: with 3 worn, rows 0 and 1 can light up and row 2 cannot.
    if (!suppress && position < 128 && static_cast<size_t>(position) < active.size() &&
        active[static_cast<size_t>(position)].id == world::ResolveOptionAlias(id) && rowReach != 0 &&
        rowReach != 255 && row < worn - 1) {
      color = 1;
      ++position;
    }
    line = AddLine(line, text, color, false);
  };
  for (int row = 0; row < world::kSetRows; ++row) {
    // A row without options writes nothing and uses up no piece number.
    if (record.optionId[row][0] == world::kNoSetOption && record.optionId[row][1] == world::kNoSetOption) continue;
    if (members && record.optionId[row][0] != world::kNoSetOption)
      line = AddLine(line, FormatTextArgs(text::GetGlobalText(877), {pieces++}), 4, false);
    for (int k = 0; k < 2; ++k) option(row, record.optionId[row][k], record.optionValue[row][k], reach);
  }
  // The extra options count as the rows after the last one, so the first of them needs kSetRows +
  // 2 worn pieces to light up.
  for (int k = 0; k < 2; ++k) option(world::kSetRows + k, record.extOptionId[k], record.extOptionValue[k], reach);
  // The full-set options light up only while every member type is worn.
  for (int k = 0; k < world::kSetFullOptions; ++k)
    option(8 + k, record.fullOptionId[k], record.fullOptionValue[k], everyMember ? 18 : 255);
  if (members && setLineCount != nullptr) *setLineCount = line - membersEnd;
  return AddLine(line, "\n", 0, false);
}

// Lists the hero's active options under a heading for each set. A heading is written whenever the
// group differs from the previous entry, so the entries of a set must stand together or its
// heading would appear twice.
int BuildActiveOptionsLines(const world::CSItemOption& sets, int line) {
  const std::vector<world::ActiveSetOption>& active = sets.ActiveOptions();
  line = AddLine(line, "\n", 0, false);
  int previousGroup = -1;
  for (const world::ActiveSetOption& entry : active) {
    if (entry.group != previousGroup) {
      line = AddLine(line, "\n", 0, false);
      line = AddLine(line, FormatTextArgs("%s %s", {sets.GroupName(entry.group), text::GetGlobalText(1089)}), 3,
                     true);
      line = AddLine(line, "\n", 0, false);
      previousGroup = entry.group;
    }
    // Ids up to 192 are shown in colour 1 regardless of classFlag. Above that the flag decides: id
    // 200 with flag 0 gets colour 2.
    line = AddLine(line, FormatOptionText(entry.id, entry.amount),
                   entry.id <= 192 || entry.classFlag != 0 ? 1 : 2, false);
  }
  line = AddLine(line, "\n", 0, false);
  return AddLine(line, "\n", 0, false);
}

void RenderActiveOptionsTooltip(const world::CSItemOption& sets, int x, int y) {
  if (sets.GetActiveCountSlot1() == 0 && sets.GetActiveCountSlot2() == 0) return;
  const int count = BuildActiveOptionsLines(sets, 0);
  RenderTooltipText(x + 95, y + 40, TooltipLines().Lines(count), 0);
}

void RenderSetOptionLabel(const world::CSItemOption& sets, int x, int y) {
  constexpr int kSetLabelText = 989;
  constexpr uint32_t kSetLabelLit = 0xFF19CCFFu, kSetLabelDim = 0xFF646464u;
  const bool active = sets.GetActiveCountSlot1() != 0 || sets.GetActiveCountSlot2() != 0;
  const std::string label = FormatTextArgs("[%s]", {text::GetGlobalText(kSetLabelText)});
  RenderTextWithColors(label.c_str(), x + 12, y + 25, 80, 0, active ? kSetLabelLit : kSetLabelDim, 0, 1);
  if (!sets.IsOptionListHovered()) return;
  // The closure keeps only a pointer, so the object must live until the deferred draws have run.
  // Filling the store inside the draw also keeps another tooltip from overwriting the lines before
  // they are shown.
  const world::CSItemOption* shown = &sets;
  QueueDeferredDraw([shown, x, y] { RenderActiveOptionsTooltip(*shown, x, y); });
}

void RenderSocketOptionLabel(const world::CSocketItemMgr& sockets, int x, int y) {
  constexpr int kSocketLabelText = 2651;
  constexpr uint32_t kLabelLit = 0xFF19CCFFu, kLabelDim = 0xFF646464u;
  const std::string label = FormatTextArgs("[%s]", {text::GetGlobalText(kSocketLabelText)});
  RenderTextWithColors(label.c_str(), x + 94, y + 25, 84, 0, sockets.HasActiveSetOptions() ? kLabelLit : kLabelDim, 0,
                       1);
  // The label is drawn dimmed when no socket set option is active, and then hovering it opens
  // nothing.
  if (!sockets.HasActiveSetOptions() || !CheckMouseIn(static_cast<float>(x + 94), static_cast<float>(y + 20), 84, 15))
    return;
  const world::CSocketItemMgr* shown = &sockets;
  // Unlike the set list, these lines go into local vectors and leave the shared line store alone.
  // The manager is captured by pointer and has to outlive the deferred draw.
  QueueDeferredDraw([shown, x, y] {
    std::vector<world::SocketTooltipLine> built;
    shown->BuildSocketSetOptionLines(built);
    std::vector<TooltipLine> lines;
    for (const world::SocketTooltipLine& l : built) lines.emplace_back(l.text, l.colorCode, l.bold);
    TooltipTextRequest request;
    request.x = x + 95;
    request.y = y + 40;
    request.halfWidth = 70;
    RenderTooltipText(request, lines);
  });
}

// Explains the chosen set without regard to what the hero wears: no option is compared with the
// active ones, and all are written in colour 1. ChosenSet counts from 1, so 5 means set index 4,
// and 0 or less means no choice and writes nothing.
int BuildSetExplanationLines(world::CSItemOption& sets, int line) {
  const int chosen = sets.ChosenSet();
  if (chosen <= 0) return line;
  const int set = chosen - 1;
  const world::SetRecord& record = sets.Set(set);
  if (record.count == 255) {
    // Drops the choice, since its record holds no set; this is why sets is not const here.
    sets.ClearSetCommand();
    return line;
  }
  line = AddLine(line, "\n", 0, false);
  line = AddLine(line,
                 FormatTextArgs("%s %s %s", {record.name, text::GetGlobalText(1089), text::GetGlobalText(159)}), 3,
                 false);
  line = AddLine(line, "\n", 0, false);
  line = AddLine(line, "\n", 0, false);
  int pieces = 2;
  auto option = [&](uint8_t id, int32_t value) {
    if (id == world::kNoSetOption) return;
    // No item is passed, because the explanation belongs to the set and not to one worn piece.
    const std::string text = FormatOptionText(id, sets.GetEffectiveOptionValue(set, id, value, nullptr));
    if (!text.empty()) line = AddLine(line, text, 1, false);
  };
  for (int row = 0; row < world::kSetRows; ++row) {
    if (record.optionId[row][0] == world::kNoSetOption && record.optionId[row][1] == world::kNoSetOption) continue;
    // The number counts the headings written, starting at 2, and not the rows. Here the headings
    // do not depend on the member list switch.
    if (record.optionId[row][0] != world::kNoSetOption)
      line = AddLine(line, FormatTextArgs(text::GetGlobalText(877), {pieces++}), 4, false);
    for (int k = 0; k < 2; ++k) option(record.optionId[row][k], record.optionValue[row][k]);
  }
  for (int k = 0; k < 2; ++k) option(record.extOptionId[k], record.extOptionValue[k]);
  for (int k = 0; k < world::kSetFullOptions; ++k) option(record.fullOptionId[k], record.fullOptionValue[k]);
  line = AddLine(line, "\n", 0, false);
  return AddLine(line, "\n", 0, false);
}

void RenderSetExplanation(world::CSItemOption& sets) {
  const int count = BuildSetExplanationLines(sets, 0);
  // A count of 0 means that no set is chosen or that the choice was just cleared, so nothing is
  // drawn.
  if (count > 0) RenderTooltipText(0, 0, TooltipLines().Lines(count), 0);
}

}  // namespace qx::ui
