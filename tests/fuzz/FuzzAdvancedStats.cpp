// The detailed-statistics answer (head 0xF3, sub-code 0xF3) through the
// dispatcher and the game floor's services into the character sheet, then
// the classic panel drawn and scrolled; and the expiry and collection texts
// the sheet's panel and the buff bar's tooltips read. Whatever the bytes, no
// read leaves the frame, the rows stay six sections of at most their listed
// rows, every value text is short and the scroll stays inside the rows.
//
// Input: byte 0 picks the step (mod 3): 0 a head 0xF3 frame whose body
// (the sub-code 0xF3 first) is the rest; 1 the rest as an expiry text;
// 2 the rest as the bonus text of a completed collection.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "assets/CharacterAttribute.h"
#include "game/HeroStateService.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/HeroStateServices.h"
#include "tests/fuzz/FuzzAnswerFrame.h"
#include "tests/fuzz/FuzzTarget.h"
#include "ui/NewUIManager.h"
#include "ui/character/AdvancedStats.h"
#include "ui/character/BuffTooltips.h"
#include "ui/character/CharacterInfoWindow.h"

namespace {

struct FuzzSheetWorld {
  FuzzSheetWorld() {
    qx::network::SetHeroStateServices(&heroState);
    qx::assets::CharacterAttr = &attr;
    sheet.Create(&manager, 100, 0);
    qx::ui::character::g_bAdvancedOpen = true;
  }
  qx::game::HeroStateService heroState;
  qx::assets::CharacterAttribute attr;
  qx::ui::CNewUIObjManager manager;
  qx::ui::character::CNewUICharacterInfoWindow sheet;
};

void CheckRows(qx::ui::character::CNewUICharacterInfoWindow& sheet) {
  const std::vector<qx::ui::character::AdvancedStatRow>& rows = sheet.AdvancedRows();
  if (rows.empty()) return;
  int heads = 0;
  for (const qx::ui::character::AdvancedStatRow& row : rows) {
    heads += row.bHead ? 1 : 0;
    if (qx::ui::character::FormatStatRowValue(row).size() > 20) std::abort();
  }
  // Six sections of at most 15 rows each (or their note).
  if (heads != 6 || rows.size() > 6 + 7 + 4 + 6 + 8 + 15 + 7) std::abort();
  const int scrollMax = sheet.GetStatRowsScrollMax();
  if (scrollMax < 0 || scrollMax > static_cast<int>(rows.size())) std::abort();
  const float position = sheet.ScrollBar().GetPercent();
  if (position < 0.0f || position > 1.0f) std::abort();
}

}  // namespace

QX_FUZZ_TARGET(FuzzAdvancedStats)(const uint8_t* data, size_t size) {
  static FuzzSheetWorld world;
  if (size < 1) return 0;
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 3) {
    case 0: {
      std::vector<uint8_t> body{0xF3};
      body.insert(body.end(), data + 1, data + size);
      const std::vector<uint8_t> frame = qx::fuzz::MakeFuzzAnswerFrame(0xF3, false, body.data(), body.size());
      qx::network::DispatchGamePacket(0xF3, frame.data(), static_cast<int>(frame.size()), false);
      qx::client::PointerX = 300 + static_cast<float>(size % 150);
      qx::client::PointerY = 100 + static_cast<float>(size % 300);
      qx::client::WheelSteps = (size & 1) != 0 ? -1 : 1;
      world.sheet.HandleAdvancedToggle();
      world.sheet.Render();
      qx::client::WheelSteps = 0;
      CheckRows(world.sheet);
      break;
    }
    case 1: {
      const int days = qx::ui::character::DaysUntil(rest.c_str(), 1'800'000'000);
      if (days < 0) std::abort();
      if (qx::ui::character::FormatRemainingTime(rest.c_str(), 1'800'000'000).size() > 64) std::abort();
      break;
    }
    default: {
      const std::vector<qx::ui::TooltipLine> lines =
          qx::ui::character::BuildCollectionTooltipLines({{true, rest}, {true, rest}});
      if (lines.size() > qx::ui::character::kBuffTooltipMaxLines) std::abort();
      for (const qx::ui::TooltipLine& line : lines)
        if (line.text.size() > 99) std::abort();
      break;
    }
  }
  return 0;
}
