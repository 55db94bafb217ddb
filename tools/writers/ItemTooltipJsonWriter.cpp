/*
 * Builds the sample tooltip rules as text and the custom item feature frames as bytes. Each
 * frame's data begins with its sub-code, and the frame makers add the head around it.
 */
#include "tools/writers/ItemTooltipJsonWriter.h"

#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/PeerFrames.h"

namespace qx::test {

std::string SampleItemTooltipJson() {
  // The raw string is split to splice in the end line. It holds a comment and trailing commas,
  // which a strict JSON parser refuses.
  return std::string(R"({
  // The tooltip rules of the sample folder.
  "tiers": [
    {"tier": 1, "label": "Tier 1", "color": "skyblue", "bold": true, "items": ["0.1"]}
  ],
  "items": [
    {
      "type": 0, "index": 1,
      "name": "{name}", "name_color": "gold", "name_bold": true,
      "end": [{"text": ")") + kSampleSwordEndLine + R"(", "color": "orange", "bold": true}],
    },
  ]
}
)";
}

void WriteSampleItemTooltipJson(const std::filesystem::path& root) {
  const std::string json = SampleItemTooltipJson();
  WriteFileUnder(root, "Data/Engine/itemtooltip.json", std::vector<uint8_t>(json.begin(), json.end()));
}

Bytes MakeCustomOptionConfigFrame(uint8_t mode, uint8_t flags) {
  // The sub-code shifts the record by one: its 240 bytes lie at 1..240 and the flags at 241.
  Bytes data(242, 0);
  data[0] = 0xC7;
  data[1] = mode;
  data[241] = flags;
  return MakeC1Frame(0xF3, data);
}

namespace {
void PutS32(Bytes& out, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
}  // namespace

Bytes MakeHeroGearScoreFrame(int32_t equipmentScore, int32_t gearScore) {
  Bytes data{0xCF};
  PutS32(data, equipmentScore);
  PutS32(data, gearScore);
  return MakeC1Frame(0xF3, data);
}

Bytes MakeGearScoreConfigFrame(const std::vector<int32_t>& values) {
  Bytes data{0xF7, 0x00, 0x00, 0x00, 0x00};
  // The data is always 5 + 197 * 4 = 793 bytes: missing values become zero and extra ones are
  // ignored.
  for (size_t i = 0; i < 197; ++i) PutS32(data, i < values.size() ? values[i] : 0);
  return MakeC2Frame(0xF3, data);
}

}  // namespace qx::test
