#include "game/NoticeClearance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "script/ScriptWindowManager.h"
#include "text/LayoutCheck.h"
#include "ui/InterfaceNames.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/UIMapName.h"

namespace qx::game {

namespace {

int Rounded(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

bool FindWindowOverNotice(float x, float y, float width, float height, NoticeObstacle& over) {
  if (width <= 0.0f || height <= 0.0f) return false;
  if (ui::CNewUISystem* system = ui::CNewUISystem::GetInstance()) {
    ui::CNewUIObjManager::PanelOver panel;
    if (system->GetWindowManager()->ShownPanelOver(x, y, width, height, panel)) {
      over = {panel.left, panel.top, panel.right, panel.bottom, ui::GetLayoutPanelName(panel.id)};
      return true;
    }
  }
  // The script windows draw in one window of the system: each is looked at itself.
  const script::CNewUIScriptWindowManager* scripts = script::GetScriptWindowManager();
  float top = 0, bottom = 0;
  if (scripts != nullptr && scripts->ShownWindowOver(x, y, width, height, top, bottom)) {
    over = {x, top, x + width, bottom, "script window"};
    return true;
  }
  return false;
}

bool FindWindowBlockOverNotice(float left, float width, float top, float height, float lineHeight, float gap,
                               float& blockTop, float& blockBottom, float& lowest, float& highest) {
  if (width <= 0.0f || height <= 0.0f) return false;
  struct Span {
    float top, bottom;
  };
  std::vector<Span> spans;
  if (ui::CNewUISystem* system = ui::CNewUISystem::GetInstance()) {
    const float roomTop = std::min(highest, top), roomBottom = std::max(lowest, top + height);
    for (const ui::CNewUIObjManager::PanelOver& panel :
         system->GetWindowManager()->ShownPanelsOver(left, roomTop, width, roomBottom - roomTop))
      spans.push_back({panel.top, panel.bottom});
  }
  const script::CNewUIScriptWindowManager* scripts = script::GetScriptWindowManager();
  float scriptTop = 0, scriptBottom = 0;
  if (scripts != nullptr && scripts->ShownWindowOver(left, top, width, height, scriptTop, scriptBottom))
    spans.push_back({scriptTop, scriptBottom});
  // The world's name banner, drawn before the board, stands over its place
  // as a window does while it shows: its letters stay readable, and so do
  // the board's lines beside it.
  text::LayoutRect banner;
  if (ui::ShownMapNameBand(banner) && static_cast<float>(banner.x) < left + width &&
      left < static_cast<float>(banner.x + banner.width))
    spans.push_back({static_cast<float>(banner.y), static_cast<float>(banner.y + banner.height)});
  bool covered = false;
  for (const Span& span : spans) {
    if (!(span.top < top + height && top < span.bottom)) continue;
    blockTop = covered ? std::min(blockTop, span.top) : span.top;
    blockBottom = covered ? std::max(blockBottom, span.bottom) : span.bottom;
    covered = true;
  }
  if (!covered) return false;
  // A window that meets the block, or leaves no line's room beside it, joins it.
  const float reach = gap + lineHeight + gap;
  for (bool grew = true; grew;) {
    grew = false;
    for (const Span& span : spans) {
      if (span.bottom > blockBottom && span.top < blockBottom + reach) {
        blockBottom = span.bottom;
        grew = true;
      }
      if (span.top < blockTop && span.bottom > blockTop - reach) {
        blockTop = span.top;
        grew = true;
      }
    }
  }
  for (const Span& span : spans) {
    if (span.top >= blockBottom) lowest = std::min(lowest, span.top - gap);
    if (span.bottom <= blockTop) highest = std::max(highest, span.bottom + gap);
  }
  return true;
}

bool FindNoticeCentreBesideWindows(float centre, float width, float top, float end, float heroX, float lineHeight,
                                   float gap, float screenWidth, float& placed) {
  ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  if (system == nullptr || !(width > 0.0f) || !(top < end) || !(heroX > 0.0f && heroX < screenWidth)) return false;
  const float boardLeft = centre - width * 0.5f - gap, boardRight = centre + width * 0.5f + gap;
  const float lowestEnd = end - gap - lineHeight - gap;
  bool met = false;
  // The free run about the hero: from the nearest such window's end left
  // of him to the nearest one's start right of him.
  float runLeft = 0.0f, runRight = screenWidth;
  for (const ui::CNewUIObjManager::PanelOver& panel :
       system->GetWindowManager()->ShownPanelsOver(0.0f, top, screenWidth, end - top)) {
    // A window that leaves a line above that end: the board stands under it, above the hero.
    if (panel.bottom <= lowestEnd) continue;
    if (panel.left < boardRight && boardLeft < panel.right) met = true;
    if (panel.left <= heroX && heroX < panel.right) return false;
    if (panel.right <= heroX) runLeft = std::max(runLeft, panel.right);
    if (panel.left > heroX) runRight = std::min(runRight, panel.left);
  }
  // The HUD's fixed parts over the band (the quest tracker, the hunting log,
  // the HTML badges) end the run on their side of the hero too: the board
  // moved off a window must not land on them. One across the hero (the boss
  // bar) leaves the board where the band's other rules put it.
  for (const auto& [left, partTop, right, bottom] : system->GetWindowManager()->HudFixedAreas()) {
    if (!(partTop < end && top < bottom)) continue;
    if (right <= heroX) runLeft = std::max(runLeft, right);
    if (left > heroX) runRight = std::min(runRight, left);
  }
  if (!met || runRight - runLeft < width + 2.0f * gap) return false;
  placed = std::clamp(centre, runLeft + gap + width * 0.5f, runRight - gap - width * 0.5f);
  return true;
}

std::array<float, 4> BoardBandOverHero(float centre, float width, float top, float end, float gap, float screenWidth) {
  if (!(end > top) || !(width > 0.0f) || !(screenWidth > 0.0f)) return {0, 0, 0, 0};
  const float bandWidth = std::min(width + 2.0f * gap, screenWidth);
  const float left = std::clamp(centre - bandWidth * 0.5f, 0.0f, screenWidth - bandWidth);
  return {left, top, left + bandWidth, end};
}

void CheckNoticeLineClear(const std::string& text, float x, float y, float width, float height) {
  if (!text::LayoutCheckOn()) return;
  NoticeObstacle over;
  // A line touching a window's edge by a unit lies beside it.
  constexpr float kTouch = 1.0f;
  if (!FindWindowOverNotice(x + kTouch, y + kTouch, width - 2 * kTouch, height - 2 * kTouch, over)) return;
  text::ReportTextOverWindow(text, {Rounded(x), Rounded(y), Rounded(width), Rounded(height)}, over.name,
                             {Rounded(over.left), Rounded(over.top), Rounded(over.right - over.left),
                              Rounded(over.bottom - over.top)});
}

}  // namespace qx::game
