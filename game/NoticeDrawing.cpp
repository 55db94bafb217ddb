#include "game/NoticeDrawing.h"

#include <cmath>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/FrameClock.h"
#include "game/NoticeDocument.h"
#include "game/Notices.h"
#include "game/SiegeStoneGaugeDrawing.h"
#include "answers/SiegeBattleAnswers.h"
#include "ui/NewUISystem.h"
#include "ui/UIMapName.h"
#include "ui/events/MatchFactory.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/CharacterLookup.h"

namespace qx::game {

namespace {

constexpr unsigned kShopWindow = 65;
constexpr float kSlideMs = 300.0f;
constexpr uint32_t kHiddenAfterMs = 9999, kFadeFromMs = 9200;

uint32_t Rgba(int r, int g, int b, float a) {
  const int alpha = static_cast<int>(std::lround(std::fmax(0.0f, std::fmin(1.0f, a)) * 255.0f));
  return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16) |
         (static_cast<uint32_t>(alpha) << 24);
}

int g_frames = 0;

}  // namespace

void RenderNotices() {
  DrawSiegeStoneGauges();
  if (ui::CUIMapName* banner = ui::GetUIMapName()) banner->Render();
  if (world::Hero != nullptr) network::ReleaseCrownSwitchUsersAway(world::Hero->PositionX, world::Hero->PositionY);
  const ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  if (system != nullptr && system->IsVisible(kShopWindow)) return;
  PumpNoticeQueue();
  if (ui::events::CSBaseMatch* match = ui::events::CurrentMatch()) match->RenderEventNotice(client::GetClientTickCount());
  ++g_frames;
  // The HTML face first; the classic styles draw when it is off or its document does not open.
  const uint32_t now = static_cast<uint32_t>(client::GetClockSource().NowMs());
  if (ClientNoticeDocument().Render(now)) return;
  const std::vector<Notice>& lines = PendingNotices();
  if (lines.empty()) return;
  ui::IKitDrawLayer& draw = ui::KitDraw();
  ui::KitText().SetFont(ui::kKitFontBold);
  const NoticeSettings& settings = GetNoticeSettings();
  const float centreX = (client::GetScreenWidth() - 640.0f) * 0.5f + 320.0f;
  const float top = (client::GetScreenHeight() - 480.0f) + 300.0f + static_cast<float>(settings.offsetY);
  const float sinceAdd = static_cast<float>(now - LastNoticeAddTime());
  const float t = sinceAdd < kSlideMs ? sinceAdd / kSlideMs : 1.0f;
  const float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
  const int step = settings.style == 0 ? 13 : (settings.style == 1 ? 15 : 16);
  for (size_t i = 0; i < lines.size(); ++i) {
    const Notice& line = lines[i];
    if (line.text.empty()) continue;
    float alpha = 1.0f, rise = 0.0f, slide = 0.0f;
    if (settings.style != 0) {
      const uint32_t age = now - line.addTime;
      if (age > kHiddenAfterMs) continue;
      if (static_cast<int>(i) >= NoticeVisibleStart()) {
        alpha = eased;
        slide = (1.0f - eased) * 15.0f;
      }
      if (age > kFadeFromMs) {
        const float d = static_cast<float>(age - kFadeFromMs) / 800.0f;
        alpha *= 1.0f - d;
        rise = 12.0f * d;
      }
    }
    const int y = static_cast<int>(top + static_cast<float>(step) * static_cast<float>(i) + slide - rise) + 1;
    uint32_t colour;
    if (settings.style == 0) {
      const bool dim = g_frames % std::max<int64_t>(client::TicksToFrames(10), 1) < 5;
      colour = line.style != 0 ? Rgba(100, 255, 200, 1.0f) : Rgba(255, 200, 80, dim ? 0.5f : 1.0f);
    } else {
      colour = line.style != 0 ? Rgba(140, 230, 170, alpha) : Rgba(255, 218, 106, alpha);
    }
    const int width = ui::KitText().GetTextExtentPoint(line.text.c_str()).cx;
    const float scale = ui::KitScaleX() > 0 ? ui::KitScaleX() : 1.0f;
    const float textWidth = static_cast<float>(width) / scale;
    // A dark bar behind the line keeps it readable over any ground.
    draw.SetColor(0.0f, 0.0f, 0.0f, (settings.style == 0 ? 0.5f : 0.25f) * alpha);
    draw.ColorRect(centreX - textWidth * 0.5f - 5.0f, static_cast<float>(y) - 1.0f, textWidth + 10.0f, 13.0f, 0.0f, 2,
                   true);
    draw.EnableAlphaTestWhite();
    ui::RenderTextWithColors(line.text.c_str(), static_cast<int>(centreX) - 320, y, 640, 0, colour, 0, 3);
  }
  draw.EnableAlphaTestWhite();
}

}  // namespace qx::game
