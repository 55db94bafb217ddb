/*
 * Builds static game tables as byte vectors or strings and lays a small sample of them under a
 * folder. The masked binary builders take one path: lay out fixed-size records, scramble them
 * record by record, then add any trailer or checksum unscrambled. That order matters, because a
 * checksum is taken over the scrambled bytes. The builders touch no disk;
 * WriteSampleGameDataTables fills them with sample rows and passes the results to WriteFileUnder.
 * Sample rows refer to each other by number (a gate's target, an item's skill, a dialogue's next
 * page), so a row that moves or is renumbered needs its references changed too.
 */
#include "tools/writers/GameDataTableWriter.h"

#include <algorithm>

#include "tools/writers/ByteWriter.h"
#include "tools/writers/DataFileScrambler.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/ItemTooltipTableWriter.h"
#include "tools/writers/MasterSkillTreeWriter.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/writers/SetItemTableWriter.h"
#include "tools/writers/MoveCommandFileWriter.h"
#include "tools/writers/QuestFileWriter.h"
#include "tools/writers/SampleArmourSets.h"
#include "tools/writers/SampleMonsterRecords.h"
#include "tools/writers/SamplePlaces.h"

namespace qx::test {

namespace {

// A zero-padded text field of size bytes.
void Text(ByteWriter& out, const std::string& text, size_t size) {
  // The limit counts bytes, not characters, so an accented letter stored in several bytes can be
  // cut in the middle. Text that fills the field exactly, or is cut to it, leaves no closing zero.
  const size_t n = std::min(text.size(), size);
  out.Bytes(std::string_view(text).substr(0, n)).Fill(0, size - n);
}

// Scrambles every record of recordSize bytes from begin.
void ScrambleRecords(std::vector<uint8_t>& bytes, size_t begin, size_t end, size_t recordSize, const Mask3& mask) {
  // Each record gets its own call so the mask starts afresh there. Run on without a break it would
  // drift: a 20-byte record leaves the 3-byte mask two bytes into its cycle. The span must be a
  // whole number of records, because the last call is given a full recordSize even when fewer
  // bytes remain.
  for (size_t offset = begin; offset < end; offset += recordSize) ScrambleXor3(bytes, offset, recordSize, mask);
}

// Makes the scrambled word list both filter files start with, one 20-byte slot per word. The size
// depends on capacity alone: 1000 slots give 20000 bytes and 500 give 10000. Words past capacity
// are dropped.
std::vector<uint8_t> WordBlock(const std::vector<std::string>& words, size_t capacity, const Mask3& mask) {
  ByteWriter block;
  // Unused slots become empty text and are scrambled like the others, so they are not zero in the
  // finished block.
  for (size_t i = 0; i < capacity; ++i) Text(block, i < words.size() ? words[i] : std::string(), 20);
  std::vector<uint8_t> bytes = block.Take();
  ScrambleRecords(bytes, 0, bytes.size(), 20, mask);
  return bytes;
}

// Adds the value low byte first, so 0x01020304 goes in as 04 03 02 01. Callers use it after
// scrambling, which keeps these four bytes out of the mask.
void AppendU32(std::vector<uint8_t>& bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

// A page's number is its position in pages; nothing in the record stores it. Pages past the record
// count are dropped, and a count of zero gives an empty result.
std::vector<uint8_t> WriteDialogTable(const std::vector<DialogPageRow>& pages, const Mask3& mask,
                                      std::optional<int> recordCount) {
  const int count = recordCount.value_or(200);
  ByteWriter out;
  for (int page = 0; page < count; ++page) {
    // Positions past the given pages take a default row, whose empty texts and zero numbers make a
    // blank record.
    const DialogPageRow row = page < static_cast<int>(pages.size()) ? pages[static_cast<size_t>(page)] : DialogPageRow{};
    Text(out, row.text, 300);
    // Written as given, not counted from the answers, so the caller has to keep it in step with
    // the texts filled in.
    out.U32(static_cast<uint32_t>(row.answerCount));
    for (int32_t next : row.nextPage) out.U32(static_cast<uint32_t>(next));
    for (int32_t action : row.action) out.U32(static_cast<uint32_t>(action));
    for (const std::string& answer : row.answers) Text(out, answer, 64);
  }
  std::vector<uint8_t> bytes = out.Take();
  // 1024 is the sum of the fields above: 300 for the text, 4 for the answer count, 40 each for
  // next pages and actions, and 10 x 64 for the answers. A change to a field's width must change
  // this number as well, or the mask would restart in the wrong places.
  ScrambleRecords(bytes, 0, bytes.size(), 1024, mask);
  return bytes;
}

// A gate's number is its position in rows, and a row's target uses that same numbering, so
// inserting a row shifts the gates after it. Rows past the record count are dropped.
std::vector<uint8_t> WriteGateTable(const std::vector<GateRow>& rows, const Mask3& mask,
                                    std::optional<int> recordCount) {
  const int count = recordCount.value_or(1024);
  ByteWriter out;
  for (int gate = 0; gate < count; ++gate) {
    const GateRow row = gate < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(gate)] : GateRow{};
    out.U8(row.kind).U8(row.world).U8(row.x1).U8(row.y1).U8(row.x2).U8(row.y2);
    out.U16(row.target).U16(row.carried1).U16(row.level).U16(row.carried2);
  }
  std::vector<uint8_t> bytes = out.Take();
  // Six single bytes and four 16-bit fields make the 14 bytes of a record.
  ScrambleRecords(bytes, 0, bytes.size(), 14, mask);
  return bytes;
}

// The trailer is stored as passed in; unlike the name filter's last four bytes, it is not computed
// from the block.
std::vector<uint8_t> WriteFilterTable(const std::vector<std::string>& words, const Mask3& mask, uint32_t trailer) {
  std::vector<uint8_t> bytes = WordBlock(words, 1000, mask);
  AppendU32(bytes, trailer);
  return bytes;
}

std::vector<uint8_t> WriteFilterNameTable(const std::vector<std::string>& words, const Mask3& mask, uint16_t key) {
  std::vector<uint8_t> bytes = WordBlock(words, 500, mask);
  // The checksum is worked out over the 10000 scrambled bytes before the vector grows, so it does
  // not cover itself.
  AppendU32(bytes, DataChecksum(bytes.data(), bytes.size(), key));
  return bytes;
}

// Places each row by its index rather than by its order in the list, so rows may come unsorted and
// gaps stay blank. Rows that share an index write into the same record, the later one last.
std::vector<uint8_t> WriteSkillTable(const std::vector<SkillRow>& rows, const Mask3& mask, uint16_t key) {
  // Starting from zeros gives every byte no field sets a fixed value before scrambling, so equal
  // rows make equal files.
  std::vector<uint8_t> bytes(650 * 88, 0);
  for (const SkillRow& row : rows) {
    // Indexes outside 0 to 649 are skipped silently; without this test the writes below would land
    // outside the buffer.
    if (row.index < 0 || row.index >= 650) continue;
    uint8_t* record = bytes.data() + static_cast<size_t>(row.index) * 88;
    // At most 32 bytes are copied. Bytes 32 and 33 are set by no field, so even a name of full
    // length is followed by zeros before the damage at byte 34.
    std::copy_n(row.name.begin(), std::min<size_t>(row.name.size(), 32), record);
    record[55] = row.masterMark;
    record[74] = row.useType;
    // Numbers wider than a byte are split by hand, low byte first: a cost of 300 becomes 44 in
    // byte 36 and 1 in byte 37.
    record[36] = static_cast<uint8_t>(row.manaCost & 0xFF);
    record[37] = static_cast<uint8_t>(row.manaCost >> 8);
    record[40] = row.range;
    for (int b = 0; b < 4; ++b) record[56 + b] = static_cast<uint8_t>(row.link >> (8 * b));
    record[61] = row.masterRank;
    record[62] = static_cast<uint8_t>(row.icon & 0xFF);
    record[63] = static_cast<uint8_t>(row.icon >> 8);
    record[64] = row.valueKind;
    record[34] = static_cast<uint8_t>(row.damage & 0xFF);
    record[35] = static_cast<uint8_t>(row.damage >> 8);
    record[38] = static_cast<uint8_t>(row.secondCost & 0xFF);
    record[39] = static_cast<uint8_t>(row.secondCost >> 8);
    // The sample's cool-down of 1500 is stored in bytes 44 to 47 as 220, 5, 0, 0.
    for (int b = 0; b < 4; ++b) record[44 + b] = static_cast<uint8_t>(row.cooldownMs >> (8 * b));
    record[54] = row.element;
  }
  ScrambleRecords(bytes, 0, bytes.size(), 88, mask);
  AppendU32(bytes, DataChecksum(bytes.data(), bytes.size(), key));
  return bytes;
}

// Unlike the dialogue and gate tables this one has no fixed length: it holds a count and then
// exactly the rows given. No rows give just the four count bytes.
std::vector<uint8_t> WriteMonsterSkillTable(const std::vector<MonsterSkillFileRow>& rows, const Mask3& mask,
                                            std::optional<uint32_t> countOverride) {
  ByteWriter out;
  // The override changes only the number written here, not how many records follow, so a file can
  // claim more or fewer records than it has.
  out.U32(countOverride.value_or(static_cast<uint32_t>(rows.size())));
  for (const MonsterSkillFileRow& row : rows) {
    out.U32(static_cast<uint32_t>(row.row));
    for (int32_t skill : row.skills) out.U32(static_cast<uint32_t>(skill));
    out.U32(static_cast<uint32_t>(row.extra));
  }
  std::vector<uint8_t> bytes = out.Take();
  // Scrambling starts at byte 4 and leaves the count readable. A record is 48 bytes: the row
  // number, ten skills and the extra field, four bytes each.
  ScrambleRecords(bytes, 4, bytes.size(), 48, mask);
  return bytes;
}

// The middle column is a fixed 0. Names go between the quotes unescaped, so a quote or line break
// inside one would reach the file as it is. With no rows the heading and the end line still
// remain.
std::string WriteNpcNameText(const std::vector<NpcNameRow>& rows) {
  std::string text = "// type\tkind\tname\n";
  for (const NpcNameRow& row : rows) text += std::to_string(row.type) + "\t0\t\"" + row.name + "\"\n";
  return text + "end\n";
}

std::string WriteMonsterLevelText(const std::vector<std::pair<int, int>>& levels) {
  std::string text = "// type\tlevel\n";
  for (const auto& [type, level] : levels) text += std::to_string(type) + "\t" + std::to_string(level) + "\n";
  return text + "end\n";
}

// Has neither the heading nor the end line of the other two texts: no lines give an empty string,
// and an empty line gives a bare line feed.
std::string WriteMacroText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::vector<SkillRow> SampleSkillRows() {
  // The spells of the sample's spell hero reach 6 cells.
  // The sample sword's skill (20) reaches 3 cells.
  // The first spell's tooltip shows its damage, costs, cool-down and range.
  SkillRow strike{1, "Golpe", 0, 0, 3, 6};
  // These are set by name because they come after the link, rank, icon and value kind in SkillRow,
  // which the short initialiser above leaves at zero.
  strike.damage = 18;
  strike.secondCost = 2;
  strike.cooldownMs = 1500;
  strike.element = 255;
  // The sample hero's weapon skills (19 to 21) each have a record, so each
  // of his hot keys shows its skill's icon and tooltip; the bow's skill (24)
  // shoots from as far as the spells reach.
  std::vector<SkillRow> skills = {strike,
                                  {2, "Bola de fogo", 1, 0, 5, 6},
                                  {3, "Escudo", 3, 1},
                                  {19, "Corte Descendente", 0, 0, 0, 3},
                                  {20, "Estocada", 0, 0, 0, 3},
                                  {21, "Golpe Giratório", 0, 0, 0, 3},
                                  {24, "Disparo Certeiro", 0, 0, 0, 6}};
  // Master rows come last, so one whose index repeats an entry above would be written over it by
  // WriteSkillTable.
  for (const SkillRow& master : SampleMasterSkillRows()) skills.push_back(master);
  return skills;
}

void WriteSampleGameDataTables(const std::filesystem::path& root, const std::string& languageCode) {
  const Mask3& mask = TestXorMask3();
  auto bytes = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
  // Only files under this path are separate for each language. Those written straight to Data or
  // Data/Local are shared, and a call for another language writes them again.
  const std::string local = "Data/Local/" + languageCode + "/";

  DialogPageRow greeting;
  greeting.text = "Bem-vindo, viajante.";
  greeting.answerCount = 2;
  // The 1 is the position of the second page in the list handed to WriteDialogTable below. Next
  // pages, actions and answers are parallel arrays: slot 0 of each belongs to the first answer.
  greeting.nextPage = {1, 0};
  greeting.action = {0, 1};
  greeting.answers = {"Quem é você?", "Até logo."};
  DialogPageRow second;
  second.text = "Sou o guardião desta vila.";
  WriteFileUnder(root, local + "Dialog.bmd", WriteDialogTable({greeting, second}, mask));
  std::vector<NpcNameRow> npcNames;
  std::vector<std::pair<int, int>> monsterLevels;
  for (const SampleMonsterRecord& monster : SampleMonsterRecords()) {
    npcNames.push_back({monster.type, monster.name});
    monsterLevels.push_back({monster.type, monster.level});
  }
  // These and the place monsters below get a name but no level line. The check below compares
  // types with everything listed so far, so a name from the sample records or from here wins over
  // a place's name.
  for (const SampleNpc& npc : kSampleNpcs) npcNames.push_back({npc.type, npc.name});
  // The sample places' monsters, each type once.
  for (const SamplePlace& place : SamplePlaces())
    for (const SamplePlaceMonster& monster : place.monsters)
      if (monster.name != nullptr &&
          std::none_of(npcNames.begin(), npcNames.end(), [&](const NpcNameRow& r) { return r.type == monster.type; }))
        npcNames.push_back({monster.type, monster.name});
  WriteFileUnder(root, local + "NpcName.txt", bytes(WriteNpcNameText(npcNames)));
  WriteFileUnder(root, local + "MonsterLevel.txt", bytes(WriteMonsterLevelText(monsterLevels)));
  std::vector<SkillRow> skills = SampleSkillRows();
  WriteFileUnder(root, local + "Skill.bmd", WriteSkillTable(skills, mask, kTestSkillKey));
  WriteSampleMasterSkillFiles(root, languageCode);
  // The order of these four rows must match the constants 0 to 3 in the header. Row 0 leads to row
  // 1 in world 0, and row 2 to row 3 in world 1. An exit is a single cell, so its two corners are
  // the same.
  WriteFileUnder(root, "Data/Gate.bmd",
                 WriteGateTable({{1, 0, kSampleGateX1, kSampleGateY1, kSampleGateX2, kSampleGateY2,
                                  static_cast<uint16_t>(kSampleAutumnGateExit), 0, 0, 0},
                                 {0, 0, kSampleGateExitX, kSampleGateExitY, kSampleGateExitX, kSampleGateExitY, 0,
                                  0, 0, 0},
                                 {1, 1, kSampleGateX1, kSampleGateY1, kSampleGateX2, kSampleGateY2,
                                  static_cast<uint16_t>(kSampleGateExit), 0, 0, 0},
                                 {0, 1, kSampleGateExitX, kSampleGateExitY, kSampleGateExitX, kSampleGateExitY, 0,
                                  0, 0, 0}},
                                mask));
  WriteFileUnder(root, "Data/Local/Filter.bmd", WriteFilterTable({"palavrao", "ofensa"}, mask));
  WriteFileUnder(root, "Data/Local/FilterName.bmd",
                 WriteFilterNameTable({"admin", "gm"}, mask, kTestFilterNameKey));
  MonsterSkillFileRow goblin;
  // The row number is a field of the record here, not its position, so this lone record can carry
  // number 1. The eight skill slots not listed below stay zero.
  goblin.row = 1;
  goblin.skills = {2, 3};
  WriteFileUnder(root, "Data/Local/MonsterSkill.bmd", WriteMonsterSkillTable({goblin}, mask));
  WriteFileUnder(root, local + "Item.bmd", WriteItemTableFile(SampleItemTableRows()));
  WriteSampleItemTooltipTables(root, languageCode);
  WriteSampleSetTables(root, languageCode);
  WriteFileUnder(root, local + "movereq.bmd", WriteMoveCommandFile(SampleMoveCommands(), mask));
  WriteFileUnder(root, local + "Quest.bmd", WriteQuestFile(SampleQuests(), mask));
  // A socket option of each element and one set option that two fire options start.
  std::vector<SocketOptionRow> sockets;
  const char* names[] = {"Dano de fogo", "Defesa da água", "Vida do gelo", "Mana do vento", "Raio", "Terra"};
  // The second field steps by ten (0, 10, up to 50) while the fourth runs from 1 to 6, both in the
  // order of names.
  for (int e = 0; e < 6; ++e) sockets.push_back({0, e * 10, 0, e + 1, names[e], 1, {10, 15, 20, 25, 30}, {}});
  sockets.push_back({1, 0, 0, 0, "Bônus de dano", 1, {12, 0, 0, 0, 0}, {}});
  sockets.push_back({2, 0, 1, 0, "Conjunto de fogo", 1, {5, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}});
  sockets.push_back({2, 1, 1, 0, "Conjunto de fogo", 1, {5, 0, 0, 0, 0}, {}});
  WriteFileUnder(root, local + "SocketItem.bmd", WriteSocketItemTable(sockets));
  // The healing potion heals for a while; the jewel carries two options.
  WriteFileUnder(root, "Data/Local/ItemAddOption.bmd",
                 WriteItemAddOptionTable({{14 * 512 + 0, 1, 40, 0, 0, 60}, {14 * 512 + 13, 2, 10, 7, 0, 3600}}));
  // The first built-in wing with a stronger defence step.
  CustomWingTextRow wing{12, 180, {}, "Asa do Vento"};
  // The list is positional, so the zeros are needed to keep the final 2 in its place.
  wing.values = {3, 160, 1, 60, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
  const std::string wings = WriteCustomWingText({wing});
  WriteFileUnder(root, "Data/Local/CustomWing.tv21.txt", std::vector<uint8_t>(wings.begin(), wings.end()));
}

// Sets up the single items by hand first, then adds the armour pieces whose types are still
// absent. A new hand-made item must also be put in the rows list below, or it stays out of the
// table.
std::vector<ItemTableRow> SampleItemTableRows() {
  // A type is a multiple of 512 plus a number below 512: 8 * 512 + 2 is 4098. Fields this helper
  // does not take keep the defaults of ItemTableRow until they are set on the result.
  auto row = [](int type, const char* name, uint8_t width, uint8_t height, uint8_t slot, uint16_t level,
                uint16_t requireLevel, uint16_t requireStrength) {
    ItemTableRow r;
    r.type = type;
    r.name = name;
    r.cellWidth = width;
    r.cellHeight = height;
    r.slot = slot;
    r.level = level;
    r.requireLevel = requireLevel;
    r.requireStrength = requireStrength;
    // A starting value that many items replace afterwards; the sword, the leather armour and the
    // boots are among those that keep 30.
    r.durability = 30;
    return r;
  };
  // The items of the sample hero's inventory (ItemAnswerWriter's SampleHeroInventory).
  ItemTableRow sword = row(0 * 512 + 1, "Espada Curta", 1, 3, 0, 6, 1, 60);
  sword.damageMin = 3;
  sword.damageMax = 11;
  sword.kind = 1;
  // This number is also the index of a row in SampleSkillRows, the one with a range of 3, so the
  // two have to change together.
  sword.skill = 20;  // granted while the item's skill bit is set
  ItemTableRow shield = row(6 * 512 + 4, "Escudo de Bronze", 2, 2, 1, 8, 1, 70);
  shield.defense = 6;
  shield.durability = 50;  // the demo inventory's shield is whole
  shield.kind = 12;
  ItemTableRow armour = row(8 * 512 + 2, "Armadura de Couro", 2, 3, 3, 10, 1, 80);
  armour.defense = 12;
  armour.kind = 17;
  ItemTableRow boots = row(11 * 512 + 2, "Botas de Couro", 2, 2, 6, 7, 1, 40);
  boots.defense = 4;
  boots.kind = 20;
  ItemTableRow wings = row(12 * 512 + 0, "Asas da Aurora", 3, 2, 7, 15, 1, 0);
  wings.durability = 255;
  ItemTableRow orb = row(12 * 512 + 15, "Orbe da Sorte", 1, 1, 255, 0, 0, 0);
  ItemTableRow earring = row(kSampleEarringItemType, "Brinco Rosado", 1, 1, 255, 20, 1, 0);
  earring.durability = 255;
  ItemTableRow toggle = row(kSampleToggleItemType, "Talismã do Vento", 1, 1, 255, 30, 1, 0);
  toggle.durability = 255;
  ItemTableRow potion = row(14 * 512 + 0, "Poção de Cura", 1, 1, 255, 0, 0, 0);
  potion.durability = 1;
  potion.value = 10;  // a potion's price byte: 80 zen each, a pile the sum of its potions
  ItemTableRow jewel = row(14 * 512 + 13, "Joia da Bênção", 1, 1, 255, 0, 0, 0);
  jewel.durability = 1;
  ItemTableRow soulJewel = row(kSampleSoulJewelItemType, "Joia da Alma", 1, 1, 255, 0, 0, 0);
  soulJewel.durability = 1;
  // Dropped money: its label is this name and the amount.
  ItemTableRow money = row(14 * 512 + 15, "Zen", 1, 1, 255, 0, 0, 0);
  ItemTableRow manaPotion = row(14 * 512 + 4, "Poção de Mana", 1, 1, 255, 0, 0, 0);
  manaPotion.durability = 1;
  ItemTableRow pet = row(13 * 512 + 0, "Fada Companheira", 1, 1, 8, 1, 1, 0);
  pet.durability = 255;
  // The mount the demo server puts in the bag and in use (CustomFeatureWriter).
  ItemTableRow mount = row(13 * 512 + 2, "Chifre de Unicórnio", 1, 1, 255, 1, 1, 0);
  mount.durability = 255;
  // The sample bow hero's bow and arrows (SampleBowHeroInventory).
  ItemTableRow bow = row(4 * 512 + 0, "Arco Curto", 2, 3, 0, 2, 1, 20);
  bow.damageMin = 3;
  bow.damageMax = 5;
  bow.kind = 8;
  bow.skill = 24;  // granted while the item's skill bit is set, as the sword's
  bow.durability = 40;
  ItemTableRow arrows = row(4 * 512 + 15, "Flechas", 1, 1, 1, 0, 0, 0);
  arrows.kind = 10;
  arrows.durability = 255;
  // The sample spell hero's staff (SampleSpellHeroInventory).
  ItemTableRow staff = row(5 * 512 + 0, "Cajado de Aprendiz", 1, 3, 0, 6, 1, 0);
  staff.damageMin = 2;
  staff.damageMax = 4;
  staff.kind = 1;
  ItemTableRow lifeJewel = row(kSampleLifeJewelItemType, "Joia da Vida", 1, 1, 255, 0, 0, 0);
  lifeJewel.durability = 1;
  // The ticket the demo's event gatekeeper hands over: the chat line and the bag name it.
  ItemTableRow ticket = row(kSampleCastleTicketItemType, "Bilhete do Castelo Sangrento", 1, 1, 255, 0, 0, 0);
  ticket.durability = 1;
  std::vector<ItemTableRow> rows = {sword, shield, armour, boots, wings, orb, potion, jewel, soulJewel, manaPotion,
                                    pet, mount, bow, arrows, staff, earring, toggle, money, lifeJewel, ticket};
  // The pieces of the demo's collections that the bag does not hold already.
  for (const SampleArmourSet& set : SampleArmourSets()) {
    for (const SampleArmourPiece& piece : set.pieces) {
      const int type = piece.Type(set.index);
      // The search also covers pieces added by earlier passes, so the first row for a type stays
      // and hand-made values are not replaced.
      if (std::any_of(rows.begin(), rows.end(), [type](const ItemTableRow& r) { return r.type == type; })) continue;
      // A piece of kind 1 in set 3 becomes 2 x 3 cells, slot 3, level 12 and strength 45. Slot and
      // kind follow the hand-made rows: kind 1 gives slot 3 and kind byte 17 like the leather
      // armour, and kind 4 gives 6 and 20 like the boots.
      ItemTableRow r = row(type, piece.name.c_str(), 2, piece.kind == 1 ? 3 : 2, static_cast<uint8_t>(2 + piece.kind),
                           static_cast<uint16_t>(6 + 2 * set.index), 1, static_cast<uint16_t>(30 + 5 * set.index));
      r.defense = static_cast<uint16_t>(piece.defense);
      r.kind = static_cast<uint8_t>(16 + piece.kind);
      rows.push_back(r);
    }
  }
  return rows;
}

}  // namespace qx::test
