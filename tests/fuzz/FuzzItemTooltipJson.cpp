// itemtooltip.json and the custom option record from arbitrary bytes. The
// first byte picks the input: even, the rest is the file's text, read as
// the client reads it and, when kept, merged into a tooltip of every rule's
// item; odd, the rest is a frame of the custom option record. No input may
// crash, keep a rule no item can have, write past the line store or count
// more than 16 option jewels.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/fuzz/FuzzTarget.h"
#include "ui/tooltip/ItemTooltipConfiguredLines.h"
#include "ui/tooltip/ItemTooltipJson.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "world/items/CustomOptionConfig.h"
#include "world/items/GearScore.h"

namespace {

using qx::fuzz::Fail;

void CheckFile(std::string_view text) {
  qx::ui::ItemTooltipJsonData data;
  std::string line;
  const bool kept = qx::ui::ParseItemTooltipJson(text, qx::ui::kItemTooltipJsonPath, data, line);
  if (line.rfind("[TOOLTIPJSON] ", 0) != 0) Fail("no log line");
  if (!kept) return;
  for (const auto& [type, tier] : data.tiers)
    if (type < 0 || type % 512 > 511) Fail("a tier for no item");
  qx::ui::TooltipLineStore& store = qx::ui::TooltipLines();
  for (const qx::ui::ItemTooltipRule& rule : data.rules) {
    if (rule.key < 0) Fail("a rule for no item");
    if (rule.background.borderSize < 0 || rule.background.borderSize > 6) Fail("border size out of range");
    store.Clear();
    qx::ui::BeginItemTooltipJson(rule.key, 0);
    for (int first : {0, 150, 158, 159}) {
      const int end = qx::ui::AppendTooltipLines(rule.end, first, 7, "Nome");
      if (end > 159 || end < first) Fail("lines past the store");
      const int after = qx::ui::AppendTooltipLines(rule.afterName, first, 7, nullptr);
      if (after > 159 || after < first) Fail("lines past the store");
    }
    for (int i = 0; i < qx::ui::kTooltipLineCount; ++i)
      if (store.Get(i).text.size() > qx::ui::kTooltipLineTextBytes) Fail("a line longer than the store holds");
    if (!store.Get(159).text.empty()) Fail("the last line was written");
    qx::ui::EndItemTooltipJson();
  }
}

void CheckFrame(const uint8_t* data, size_t size) {
  qx::world::CustomOptionConfig config;
  config.Receive(data, size);
  if (config.Received() != (size >= 245)) Fail("a short record was taken, or a whole one refused");
  if (config.Byte(175) > qx::world::kMaxOptionJewels) Fail("more than 16 option jewels");
}

void CheckGearScoreFrame(const uint8_t* data, size_t size) {
  qx::world::ReceiveGearScoreConfig(data, size);
  qx::world::ReceiveGearScoreList(data, size);
  qx::world::ReceiveHeroGearScore(data, size);
  if (qx::world::GearScoreOverrideCount() > qx::world::kGearScoreOverrideRows) Fail("too many override rows");
  if (qx::world::GetGearScoreConfig()[0] != 2) Fail("a record of another version was taken");
  qx::world::GearScoreInput input;
  input.type = size > 1 ? data[0] | data[1] << 8 : 0;
  input.kind = size > 2 ? data[2] % 20 - 2 : 0;
  for (size_t i = 0; i < input.numbers.size() && 3 + i < size; ++i) input.numbers[i] = data[3 + i] * 257;
  input.level = size > 13 ? data[13] : 0;
  input.grade = size > 14 ? data[14] - 100 : 0;
  input.tierSum = size > 15 ? data[15] * 1000 : 0;
  const int64_t total = qx::world::ComputeGearScore(qx::world::GetGearScoreConfig(), qx::world::GearScoreOverrides(),
                                                    qx::world::GearScoreOverrideCount(), input, nullptr);
  if (total < 0 || total > 2000000000) Fail("a score out of range");
}

}  // namespace

QX_FUZZ_TARGET(FuzzItemTooltipJson)(const uint8_t* data, size_t size) {
  if (data == nullptr || size == 0) return 0;
  if ((data[0] & 1) == 0) CheckFile(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  else if ((data[0] & 3) == 1) CheckFrame(data + 1, size - 1);
  else CheckGearScoreFrame(data + 1, size - 1);
  return 0;
}
