/*
 * Builds the master skill tree's data files, their sample content and two server answers about
 * master skills. Both data files take the same path: rows are laid out as fixed-size records, then
 * one shared step pads, scrambles and checksums the table. The sample nodes, skill rows and
 * tooltips are tied together by skill number, so a change to one list has to be carried into the
 * others. The frame makers are independent of the files and return bytes ready to send.
 */
#include "tools/writers/MasterSkillTreeWriter.h"

#include <algorithm>

#include "tools/writers/ByteWriter.h"
#include "tools/writers/DataFileScrambler.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/KitPictureWriter.h"
#include "tools/writers/PeerFrames.h"

namespace qx::test {

namespace {

// Writes a text field of exactly size bytes: at most size - 1 bytes of text, then zeroes, so a
// terminating zero is there even when the text is cut. With size 32, a text of 40 bytes keeps its
// first 31. The size must be at least 1, or the subtraction wraps.
void Text(ByteWriter& out, const std::string& text, size_t size) {
  const size_t n = std::min(text.size(), size - 1);
  out.Bytes(std::string_view(text).substr(0, n)).Fill(0, size - n);
}

// Turns the rows written so far into a whole file. The order matters: padding comes before the
// scramble, so unused records are scrambled as well, and the checksum is taken over the scrambled
// bytes and appended unscrambled, lowest byte first. With 24-byte records the file has 512 * 24 +
// 4 = 12292 bytes. Each row must have filled exactly recordSize bytes, since a shorter or longer
// one would shift the records after it.
std::vector<uint8_t> Finish(ByteWriter& out, size_t recordSize, const Mask3& mask, uint16_t key) {
  std::vector<uint8_t> bytes = out.Take();
  bytes.resize(512 * recordSize, 0);
  for (size_t at = 0; at < bytes.size(); at += recordSize) ScrambleXor3(bytes, at, recordSize, mask);
  const uint32_t sum = DataChecksum(bytes.data(), bytes.size(), key);
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(sum >> (8 * i)));
  return bytes;
}

}  // namespace

std::vector<uint8_t> WriteMasterSkillTreeFile(const std::vector<MasterNodeRow>& rows, const Mask3& mask, uint16_t key) {
  ByteWriter out;
  // Rows past the 512th are dropped, which keeps the resize in Finish from cutting a record.
  for (size_t i = 0; i < rows.size() && i < 512; ++i) {
    const MasterNodeRow& r = rows[i];
    out.U16(r.nodeId).U16(r.classMask).U8(r.tree).U8(r.cost).U8(r.maxLevel).U8(r.arrowKind);
    out.U32(r.required1).U32(r.required2).U32(r.skill).F32(r.baseValue);
  }
  return Finish(out, 24, mask, key);
}

std::vector<uint8_t> WriteMasterSkillTooltipFile(const std::vector<MasterTooltipRow>& rows, const Mask3& mask,
                                                 uint16_t key) {
  ByteWriter out;
  for (size_t i = 0; i < rows.size() && i < 512; ++i) {
    const MasterTooltipRow& r = rows[i];
    out.U32(r.skill).U16(r.classMask);
    Text(out, r.levelLine, 64);
    Text(out, r.description, 256);
    Text(out, r.pointsLine, 32);
    Text(out, r.linkLine, 64);
    Text(out, r.previousRankLine, 64);
    Text(out, r.required1Line, 64);
    Text(out, r.required2Line, 64);
    // The fields above take 4 + 2 + 64 + 256 + 32 + 4 * 64 = 614 bytes; these two bring the record
    // to its 616.
    out.Fill(0, 2);
  }
  return Finish(out, 616, mask, key);
}

// Requirements name a skill number, not a node id: node 5 asks for 301, which is the skill of node
// 1. The base value -1 of skill 310 marks a node without a value, and the tooltip writer below
// tests for exactly that number.
std::vector<MasterNodeRow> SampleMasterNodes() {
  constexpr uint16_t m = kSampleMasterClassMask;
  // Tree 0: two rank-1 nodes and a rank-2 node under the first (kind 3 arrow).
  // Tree 1 and tree 2: two rank-1 nodes each.
  return {
      {1, m, 0, 1, 20, 3, 0, 0, 301, 5.0f},    {2, m, 0, 1, 20, 0, 0, 0, 302, 2.0f},
      {5, m, 0, 2, 20, 0, 301, 0, 305, 10.0f}, {9, m, 1, 1, 20, 0, 0, 0, 309, 3.0f},
      {10, m, 1, 1, 10, 0, 0, 0, 310, -1.0f},  {17, m, 2, 1, 20, 0, 0, 0, 317, 1.5f},
      {18, m, 2, 1, 20, 0, 0, 0, 318, 4.0f},
  };
}

// The indexes repeat the skill numbers of SampleMasterNodes. The last argument, the value kind,
// decides the wording of the tooltip: kind 1 gets the defence line.
std::vector<SkillRow> SampleMasterSkillRows() {
  auto row = [](int index, const char* name, uint8_t rank, uint16_t icon, uint8_t valueKind) {
    SkillRow r;
    r.index = index;
    r.name = name;
    r.masterMark = 1;
    r.masterRank = rank;
    r.icon = icon;
    r.valueKind = valueKind;
    return r;
  };
  return {row(301, "Lâmina Firme", 1, 0, 2), row(302, "Pele de Ferro", 1, 1, 1), row(305, "Corte Profundo", 2, 2, 2),
          row(309, "Vigor", 1, 3, 3),         row(310, "Passo Leve", 1, 4, 4),    row(317, "Fúria", 1, 5, 2),
          row(318, "Golpe Duplo", 1, 6, 2)};
}

std::vector<TextTableRecord> SampleMasterSkillTexts() {
  return {
      // The name of the elf's second evolution (class step 28), the demo's master's class.
      {1670, "Alta Elfa", {}},
      {1759, "Defesa: %d", {}},
      {1760, "Vigor: %d", {}},
      {1761, "Fúria: %d", {}},
      {1771, "Aprender esta skill?", {}},
      {1772, "Custo: %d ponto(s)", {}},
      {3325, "Faltam %d ponto(s).", {}},
      {3326, "A skill já está no nível máximo.", {}},
      {3327, "Os requisitos não foram cumpridos.", {}},
      {3328, "Próximo nível:", {}},
      {3329, "Requisitos:", {}},
      {3336, "Skill indisponível com o equipamento atual.", {}},
  };
}

void WriteSampleMasterSkillFiles(const std::filesystem::path& root, const std::string& languageCode) {
  // The window's pictures: the tree background, the icon sheet (25 icons of
  // 40 x 56 texels a row), the node box and the arrows.
  std::vector<KitPictureFile> pictures = {
      {"Data/Interface/new_Master_back01.OZJ", 200, 400, true},
      {"Data/Interface/new_Master_back02.OZJ", 200, 400, true},
      {"Data/Interface/new_Master_Icon.OZJ", 1024, 1024, true},
      {"Data/Interface/new_Master_Non_Icon.OZJ", 1024, 1024, true},
      {"Data/Interface/new_Master_box.OZT", 50, 38, false},
      {"Data/Interface/new_Master_exit.OZJ", 16, 16, true},
  };
  // One pair of sizes per arrow file, numbered from 1: the pair at index 2, {7, 12}, goes to
  // new_Master_arrow03.OZT.
  const int arrows[8][2] = {{28, 7}, {28, 7}, {7, 12}, {7, 52}, {42, 31}, {42, 31}, {40, 28}, {40, 28}};
  for (int k = 0; k < 8; ++k)
    pictures.push_back({"Data/Interface/new_Master_arrow0" + std::to_string(k + 1) + ".OZT", arrows[k][0], arrows[k][1], false});
  WriteKitPictureList(root, pictures);
  const Mask3& mask = TestXorMask3();
  WriteFileUnder(root, "Data/Local/MasterSkillTreeData.bmd",
                 WriteMasterSkillTreeFile(SampleMasterNodes(), mask, kTestMasterSkillTreeKey));
  std::vector<MasterTooltipRow> tips;
  const std::vector<MasterNodeRow> nodes = SampleMasterNodes();
  // One tooltip per skill. Skill 302 has a value and kind 1, so it reads "Defesa +%d"; 301 has
  // kind 2 and gets the "Dano" line; 310 has no value and gets plain words. The second requirement
  // line stays empty and is written as 64 zeroes.
  for (const SkillRow& skill : SampleMasterSkillRows()) {
    MasterTooltipRow tip;
    tip.skill = static_cast<uint32_t>(skill.index);
    tip.classMask = kSampleMasterClassMask;
    tip.levelLine = "Rank %d  Nível %d/%d";
    // A node without a value shows its description as written, so it names no number.
    const bool valued = std::any_of(nodes.begin(), nodes.end(), [&](const MasterNodeRow& node) {
      return node.skill == static_cast<uint32_t>(skill.index) && node.baseValue != -1.0f;
    });
    tip.description = !valued ? "Passos mais leves a cada nível."
                      : skill.valueKind == 1 ? "Defesa +%d"
                                             : "Dano +%.1f%%";
    tip.pointsLine = "Custo: %d ponto(s)";
    tip.linkLine = "Melhora a skill base.";
    tip.previousRankLine = "Rank anterior com 10 pontos.";
    tip.required1Line = "Lâmina Firme nível 10.";
    tips.push_back(tip);
  }
  WriteFileUnder(root, "Data/Local/" + languageCode + "/MasterSkillTooltip.bmd",
                 WriteMasterSkillTooltipFile(tips, mask, kTestMasterSkillTooltipKey));
}

// A negative declaredCount stands for the real number of entries; any other value is written as
// given, even 0 with entries behind it, so a test can make the count disagree with the content.
// Entries start at byte 12 of the frame and take 12 bytes each, their two fill bytes putting the
// floats on multiples of four.
Bytes MakeMasterSkillListFrame(const std::vector<MasterListEntry>& entries, int declaredCount) {
  ByteWriter out;
  out.U8(0x53).Fill(0, 4);
  out.U32(static_cast<uint32_t>(declaredCount >= 0 ? declaredCount : static_cast<int>(entries.size())));
  for (const MasterListEntry& e : entries)
    out.U8(e.nodeId).U8(e.level).Fill(0, 2).F32(e.value).F32(e.nextValue);
  return MakeC1Frame(0xF3, out.Take());
}

// Counted from the start of the frame, the points are at byte 6, the number at 8, the level at 12
// and the floats at 16 and 20; the fill bytes keep these places.
Bytes MakeMasterLearnResultFrame(uint8_t result, uint16_t freePoints, uint32_t number, uint8_t level, float value,
                                 float nextValue) {
  ByteWriter out;
  out.U8(0x52).U8(result).Fill(0, 1).U16(freePoints).U32(number).U8(level).Fill(0, 3);
  out.F32(value).F32(nextValue);
  return MakeC1Frame(0xF3, out.Take());
}

}  // namespace qx::test
