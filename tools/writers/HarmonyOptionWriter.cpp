/*
 * Makes sample option rows and serialises rows into the fixed-size masked table. The position of a
 * row decides its record, so the sample fills kind by kind, ten options each. The writer lays out
 * all 30 records in plain form, masks them in one pass and cuts the result last.
 */
#include "tools/writers/HarmonyOptionWriter.h"

#include <algorithm>

#include "tools/writers/ByteWriter.h"
#include "tools/writers/DataFileScrambler.h"

namespace qx::test {

namespace {

// Literals are split after \xE7 where an "a" follows, since the compiler would read that letter as
// another hex digit. A "-" fills the option numbers a kind has no name for.
constexpr const char* kSampleHarmonyNames[3][10] = {
    {"Dano m\xEDnimo", "Dano m\xE1ximo", "For\xE7" "a necess\xE1ria", "Agilidade necess\xE1ria", "Dano m\xEDnimo e m\xE1ximo",
     "Dano cr\xEDtico", "Dano de habilidade", "Taxa de ataque", "Taxa de SD", "Ignora SD"},
    {"Dano m\xE1gico", "For\xE7" "a necess\xE1ria", "Agilidade necess\xE1ria", "Dano de habilidade", "Dano cr\xEDtico",
     "Taxa de SD", "Taxa de ataque", "Ignora SD", "-", "-"},
    {"Defesa", "Mana m\xE1xima", "Vida m\xE1xima", "Regenera\xE7\xE3o de vida", "Regenera\xE7\xE3o de mana",
     "Taxa de defesa", "Redu\xE7\xE3o de dano", "Taxa de SD", "-", "-"},
};

}  // namespace

std::vector<HarmonyOptionRow> SampleHarmonyOptions() {
  std::vector<HarmonyOptionRow> rows;
  for (int kind = 0; kind < 3; ++kind) {
    for (int option = 1; option <= 10; ++option) {
      HarmonyOptionRow row;
      row.number = option;
      row.name = kSampleHarmonyNames[kind][option - 1];
      for (int level = 0; level < 14; ++level) {
        // Option 3 at level index 4 gives 4 * 5 = 20 and a second value of 500,000, whatever the
        // kind.
        row.values[static_cast<size_t>(level)] = (option + 1) * (level + 1);
        row.secondValues[static_cast<size_t>(level)] = 100000 * (level + 1);
      }
      rows.push_back(row);
    }
  }
  return rows;
}

std::vector<uint8_t> WriteHarmonyOptionFile(const std::vector<HarmonyOptionRow>& rows,
                                            const std::array<uint8_t, 3>& mask, size_t length) {
  ByteWriter out;
  for (size_t i = 0; i < 30; ++i) {
    // Missing rows still take their 180 bytes, which keeps later offsets fixed; rows past the
    // thirtieth are ignored.
    if (i >= rows.size()) {
      out.Fill(0, 180);
      continue;
    }
    const HarmonyOptionRow& row = rows[i];
    out.U32(static_cast<uint32_t>(row.number));
    // Stopping at 59 leaves at least one zero in the 60-byte name field.
    const std::string name = row.name.substr(0, std::min<size_t>(row.name.size(), 59));
    out.Bytes(name).Fill(0, 60 - name.size());
    out.U32(0);
    for (int32_t value : row.values) out.U32(static_cast<uint32_t>(value));
    for (int32_t value : row.secondValues) out.U32(static_cast<uint32_t>(value));
  }
  std::vector<uint8_t> bytes = out.Bytes();
  ScrambleXor3(bytes, 0, bytes.size(), mask);
  // Cutting after the mask leaves the remaining bytes as in the full file, and the minimum keeps a
  // larger length from appending unmasked zeros.
  bytes.resize(std::min(length, bytes.size()));
  return bytes;
}

}  // namespace qx::test
