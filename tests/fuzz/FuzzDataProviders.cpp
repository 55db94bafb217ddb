// The script windows' data providers over any bytes: the event list, the
// three ranking answers and the season pass never read past the frame, keep
// their lists bounded and sorted as promised, and the NPC conversation over
// any text never throws and never keeps a window id that is not plain.
//
// Input: byte 0 picks the reader (mod 7: 0 event list, 1 ranking tab count,
// 2 ranking rows, 3 ranking preview, 4 season pass, 5 NPC-talk JSON text,
// 6 the post-process settings file, whose values must come out finite);
// the rest is the whole frame (or the text), copied to a buffer of its size.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/IniFile.h"
#include "framework/providers/PostProcessConfig.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "framework/providers/SFDataEventInfo.h"
#include "framework/providers/SFDataNpcTalk.h"
#include "framework/providers/SFDataRanking.h"
#include "framework/providers/SFDataSeasonPass.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

void FuzzProviderCheck(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

QX_FUZZ_TARGET(FuzzDataProviders)(const uint8_t* data, size_t size) {
  using namespace qx::framework;
  if (size < 1) return 0;
  const std::vector<uint8_t> frame(data + 1, data + size);
  const int length = static_cast<int>(frame.size());
  const uint8_t* bytes = frame.empty() ? nullptr : frame.data();
  switch (data[0] % 7) {
    case 0: {
      SFDataEventInfo& events = SFDataEventInfo::Instance();
      events.ApplyEventList(bytes, length);
      FuzzProviderCheck(events.GetTotalRowCount() <= 255);
      for (int tab = 0; tab < events.GetTabCount(); ++tab) {
        for (const EventScheduleRow& row : events.GetTabRows(tab)) FuzzProviderCheck(row.name.size() <= 32);
      }
      break;
    }
    case 1:
      SFDataRanking::Instance().ApplyTabCount(bytes, length);
      break;
    case 2: {
      SFDataRanking& ranking = SFDataRanking::Instance();
      const bool read = ranking.ApplyTabRows(bytes, length);
      const std::vector<RankingRow>& rows = ranking.GetEntries();
      FuzzProviderCheck(!read || rows.size() * SFDataRanking::kRowSize <= frame.size());
      for (size_t i = 1; i < rows.size(); ++i) FuzzProviderCheck(rows[i - 1].score >= rows[i].score);
      break;
    }
    case 3: {
      SFDataRanking& ranking = SFDataRanking::Instance();
      ranking.ApplyPreview(bytes, length);
      FuzzProviderCheck(!ranking.GetPreview().valid ||
                        ranking.GetPreview().equipment.size() == SFDataRanking::kEquipmentCount);
      break;
    }
    case 4: {
      SFDataSeasonPass& pass = SFDataSeasonPass::Instance();
      pass.ApplySeasonPass(bytes, length);
      FuzzProviderCheck(pass.GetMissionCount() <= SFDataSeasonPass::kMaxMissions);
      FuzzProviderCheck(pass.GetLevel() >= 1 && pass.GetNextLevelExp() >= pass.GetCurrentLevelExp());
      for (const SeasonMissionRow& row : pass.GetMissions()) {
        FuzzProviderCheck(row.progress >= 0 && row.progress <= row.required);
      }
      const double ratio = pass.GetPassRatio();
      FuzzProviderCheck(ratio >= 0.0 && ratio <= 1.0);
      break;
    }
    case 6: {
      namespace gfx = qx::client::graphics;
      const std::string text(frame.begin(), frame.end());
      const PostProcessSettings settings = gfx::ReadPostProcessSettingsFromLines(qx::clientconfig::SplitIniLines(text));
      // Every key lands inside its range, and nothing read is left non-finite.
      int count = 0;
      const gfx::PostProcessField* fields = gfx::PostProcessFields(count);
      for (int i = 0; i < count; ++i) {
        const gfx::PostProcessField& field = fields[i];
        if (field.kind == gfx::PostProcessFieldKind::kFloat) {
          const float value = settings.*field.floatField;
          FuzzProviderCheck(std::isfinite(value) && value >= field.minimum && value <= field.maximum);
        } else if (field.kind == gfx::PostProcessFieldKind::kInt) {
          const int value = settings.*field.intField;
          FuzzProviderCheck(value >= static_cast<int>(field.minimum) && value <= static_cast<int>(field.maximum));
        }
      }
      FuzzProviderCheck(settings.EffectPreset >= -1 && settings.EffectPreset <= 4);
      // The file written from a record reads back as the same record once its reals are rounded.
      const PostProcessSettings once =
          gfx::ReadPostProcessSettingsFromLines(gfx::WritePostProcessSettingsToLines({}, settings));
      FuzzProviderCheck(gfx::ReadPostProcessSettingsFromLines(gfx::WritePostProcessSettingsToLines({}, once)) == once);
      break;
    }
    default: {
      SFDataNpcTalk& talk = SFDataNpcTalk::Instance();
      talk.HandleNpcTalkText(std::string(frame.begin(), frame.end()));
      FuzzProviderCheck(talk.GetWindowId() == SFDataNpcTalk::kDefaultWindowId ||
                        SFDataNpcTalk::IsPlainWindowId(talk.GetWindowId()));
      FuzzProviderCheck(talk.GetActions().size() <= SFDataNpcTalk::kMaxActions);
      break;
    }
  }
  return 0;
}
