#include "game/NoticeDrawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/FrameClock.h"
#include "game/NoticeClearance.h"
#include "game/NoticeDocument.h"
#include "game/NoticeLineForm.h"
#include "game/Notices.h"
#include "answers/SiegeBattleAnswers.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/NoticeBandPlace.h"
#include "ui/WorldOverlayPlaces.h"
#include "ui/events/CursedTempleSystem.h"
#include "ui/events/MatchFactory.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {

namespace {

constexpr unsigned kShopWindow = 65;
constexpr float kSlideMs = 300.0f;
constexpr uint32_t kHiddenAfterMs = 9999, kFadeFromMs = 9200;
// A line's dark bar is 13 units high; a board beside a window keeps 2 units off it.
constexpr float kLineHeight = 13.0f, kWindowGap = 2.0f;
// A line of the notices' document with its padding and margin, in UI units.
constexpr float kDocumentLineHeight = 20.0f;

uint32_t Rgba(int r, int g, int b, float a) {
  const int alpha = static_cast<int>(std::lround(std::fmax(0.0f, std::fmin(1.0f, a)) * 255.0f));
  return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16) |
         (static_cast<uint32_t>(alpha) << 24);
}

int g_frames = 0;
// Where the HTML board's column stood the frame before.
std::string g_checkedTop, g_checkedHeight;
int g_checkedShift = 0;

// The top and bottom of the hero (his figure from his feet to the top of his
// head, his life bar, name plate and speech; UI units) as this frame's
// overlays placed him, when he stands under the board's width from `left`;
// false when none was placed there.
bool HeroPlateUnder(float left, float width, float& plateTop, float& plateBottom) {
  float l = 0, t = 0, r = 0, b = 0;
  if (width <= 0.0f || !ui::HeroArea(l, t, r, b)) return false;
  const float sx = client::UiScaleX > 0 ? client::UiScaleX : 1.0f;
  const float sy = client::UiScaleY > 0 ? client::UiScaleY : 1.0f;
  if (!(l / sx < left + width) || !(left < r / sx)) return false;
  plateTop = t / sy;
  plateBottom = b / sy;
  return true;
}

// The board's column ends above the hero: the end that keeps a gap above
// him, held while he only bobs under it (a walking hero's head moves a unit
// or two a frame), so the column does not move each frame.
float ColumnEndAbove(float plateTop) {
  static float held = -1.0f;
  constexpr float kBob = 6.0f;
  const float end = std::floor(plateTop - kWindowGap);
  if (held < 0.0f || held > end || held < end - kBob) held = end;
  return held;
}

int LinesIn(float band, int step) {
  if (band < kLineHeight) return 0;
  return 1 + static_cast<int>(std::floor((band - kLineHeight) / static_cast<float>(step)));
}

// The top of the HUD: the look-6 art, or the classic looks' 51-unit frame.
float HudTop() {
  if (ui::hud::CurrentHudLook() == 6) return ui::hud::CurrentHudMetrics().top;
  return client::GetScreenHeight() - 51.0f;
}

// The top of the chat log's lines while the log shows them (its wide frame
// starts two units above them); 0 when it is hidden.
float ChatLogTop(const ui::CNewUISystem& system) {
  const ui::CNewUIChatLogWindow* log = ui::GetChatLogWindow();
  if (log == nullptr || !system.IsVisible(ui::kChatLogWindowId) || !log->IsLogShown()) return 0.0f;
  return static_cast<float>(log->Y() - log->Height() - (log->IsWideLayout() ? 2 : 0));
}

// The text width in UI units.
float TextWidth(const std::string& text) {
  const float scale = ui::KitScaleX() > 0 ? ui::KitScaleX() : 1.0f;
  return static_cast<float>(ui::KitText().GetTextExtentPoint(text.c_str()).cx) / scale;
}

// Draws the framed and tagged lines' parts: a text at the pen, which then
// moves past it.
struct NoticePen {
  float x;
  int y;
  float alpha;
  void Text(const std::string& text, int r, int g, int b, float gap = 0.0f) {
    ui::KitDraw().EnableAlphaTestWhite();
    if (!text.empty())
      ui::RenderTextWithColors(text.c_str(), static_cast<int>(std::lround(x)), y, 0, 0, Rgba(r, g, b, alpha), 0, 1);
    x += TextWidth(text) + gap;
  }
  void Text(const std::string& text, NoticeRgb c, float gap = 0.0f) { Text(text, c.r, c.g, c.b, gap); }
};

// A bar w x h centred at x with six slices on each side fading out.
void FeatheredBar(float centreX, float top, float w, float h, float r, float g, float b, float a) {
  constexpr float kSlice = 4.3333f;
  ui::IKitDrawLayer& draw = ui::KitDraw();
  draw.SetColor(r, g, b, a);
  draw.ColorRect(centreX - w * 0.5f, top, w, h, 0.0f, 2, true);
  for (int k = 1; k <= 6; ++k) {
    draw.SetColor(r, g, b, a * (1.0f - static_cast<float>(k) / 7.0f));
    draw.ColorRect(centreX - w * 0.5f - kSlice * static_cast<float>(k), top, kSlice, h, 0.0f, 2, true);
    draw.ColorRect(centreX + w * 0.5f + kSlice * static_cast<float>(k - 1), top, kSlice, h, 0.0f, 2, true);
  }
}

// The framed style: a feathered bar behind the line, gold lines about a
// tagged one, a blue box under a tip's tag.
void DrawFramedLine(const Notice& line, float centreX, int base, float alpha) {
  const NoticeLineParts parts = line.style != 0 ? NoticeLineParts{NoticeForm::kPlain, {}, {}, {}, line.text}
                                                : ParseNoticeLine(line.text);
  const int textY = base + 1;
  const float baseY = static_cast<float>(base);
  switch (parts.form) {
    case NoticeForm::kPlain: {
      const float width = TextWidth(parts.message);
      FeatheredBar(centreX, baseY, width + 10.0f, 13.0f, 0.0f, 0.0f, 0.0f, 0.25f * alpha);
      NoticePen pen{centreX - width * 0.5f, textY, alpha};
      if (line.style != 0)
        pen.Text(parts.message, 100, 255, 200);
      else
        pen.Text(parts.message, 255, 200, 80);
      break;
    }
    case NoticeForm::kTagged: {
      const std::string tag = "[" + parts.tag + "]";
      const float content = TextWidth(tag) + 5.0f + TextWidth(parts.message);
      FeatheredBar(centreX, baseY - 1.0f, content + 16.0f, 15.0f, 0.05f, 0.03f, 0.01f, 0.32f * alpha);
      FeatheredBar(centreX, baseY - 1.0f, content + 16.0f, 1.0f, 0.85f, 0.62f, 0.22f, 0.85f * alpha);
      FeatheredBar(centreX, baseY + 13.0f, content + 16.0f, 1.0f, 0.85f, 0.62f, 0.22f, 0.85f * alpha);
      NoticePen pen{centreX - content * 0.5f, textY, alpha};
      pen.Text(tag, 255, 200, 70, 5.0f);
      pen.Text(parts.message, 255, 236, 200);
      break;
    }
    case NoticeForm::kTip: {
      const float tagWidth = TextWidth(parts.tag);
      const float content = tagWidth + 8.0f + TextWidth(parts.message);
      FeatheredBar(centreX, baseY, content + 10.0f, 13.0f, 0.02f, 0.05f, 0.1f, 0.22f * alpha);
      NoticePen pen{centreX - content * 0.5f, textY, alpha};
      ui::KitDraw().SetColor(0.16f, 0.42f, 0.78f, 0.85f * alpha);
      ui::KitDraw().ColorRect(pen.x - 3.0f, static_cast<float>(textY), tagWidth + 6.0f, 11.0f, 0.0f, 2, true);
      ui::KitDraw().EnableAlphaTestWhite();
      pen.Text(parts.tag, 235, 245, 255, 8.0f);
      pen.Text(parts.message, 170, 215, 255);
      break;
    }
    case NoticeForm::kSender: {
      const float content = TextWidth(parts.sender) + 4.0f + TextWidth(parts.middle) + TextWidth(parts.message);
      NoticePen pen{centreX - content * 0.5f, textY, alpha};
      pen.Text(parts.sender, 160, 160, 170, 4.0f);
      pen.Text(parts.middle, 255, 165, 60);
      pen.Text(parts.message, 240, 240, 240);
      break;
    }
  }
}

// The tagged style: a tag or sender in square brackets that pulses in its
// colour, then the message.
void DrawTaggedLine(const Notice& line, float centreX, int base, float alpha, double seconds) {
  const NoticeLineParts parts = line.style != 0 ? NoticeLineParts{NoticeForm::kPlain, {}, {}, {}, line.text}
                                                : ParseNoticeLine(line.text);
  const int textY = base + 1;
  if (parts.form == NoticeForm::kPlain) {
    NoticePen pen{centreX - (TextWidth(parts.message) + 14.0f) * 0.5f + 7.0f, textY, alpha};
    if (line.style != 0)
      pen.Text(parts.message, 140, 230, 170);
    else
      pen.Text(parts.message, 255, 218, 106);
    return;
  }
  if (parts.form == NoticeForm::kSender) {
    // The sender without its parentheses.
    const std::string name = "[" + parts.sender.substr(1, parts.sender.size() - 2) + "]";
    const float content = TextWidth(name) + 5.0f + TextWidth(parts.middle) + TextWidth(parts.message);
    NoticePen pen{centreX - (content + 19.0f) * 0.5f + 7.0f, textY, alpha};
    pen.Text(name, PulseNoticeColour({60, 74, 110}, seconds), 5.0f);
    pen.Text(parts.middle, 255, 193, 7);
    pen.Text(parts.message, 248, 249, 250);
    return;
  }
  const std::string tag = "[" + parts.tag + "]";
  const float content = TextWidth(tag) + 5.0f + TextWidth(parts.message);
  NoticePen pen{centreX - (content + 19.0f) * 0.5f + 7.0f, textY, alpha};
  pen.Text(tag, PulseNoticeColour(GetNoticeKeywordColour(parts.tag), seconds), 5.0f);
  if (parts.form == NoticeForm::kTip)
    pen.Text(parts.message, 110, 223, 246);
  else
    pen.Text(parts.message, 248, 249, 250);
}

}  // namespace

NoticePlace PlaceNoticeBoard(float top, int lineCount, int step, bool covered, float windowTop, float windowBottom,
                             float lowest, float highest) {
  if (!covered) return {top, 0};
  const float belowTop = windowBottom + kWindowGap, aboveBottom = windowTop - kWindowGap;
  const int below = std::min(LinesIn(lowest - belowTop, step), lineCount);
  const int above = std::min(LinesIn(aboveBottom - highest, step), lineCount);
  const int shown = std::max(below, above);
  const int firstLine = lineCount - shown;
  if (below >= above) return {belowTop - static_cast<float>(step * firstLine), firstLine};
  // Over the window, the newest line ending on its gap.
  const float boardTop = aboveBottom - kLineHeight - static_cast<float>(step * (shown - 1));
  return {boardTop - static_cast<float>(step * firstLine), firstLine};
}

void RenderNotices() {
  ui::ForgetNoticeBand();
  if (world::Hero != nullptr) network::ReleaseCrownSwitchUsersAway(world::Hero->PositionX, world::Hero->PositionY);
  ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  if (system != nullptr && system->IsVisible(kShopWindow)) return;
  PumpNoticeQueue();
  if (ui::events::CSBaseMatch* match = ui::events::CurrentMatch()) match->RenderEventNotice(client::GetClientTickCount());
  ++g_frames;
  const uint32_t now = static_cast<uint32_t>(client::GetClockSource().NowMs());
  // No line to show and the HTML face's board standing empty: nothing of
  // the board could change this frame (the idle login picture's case).
  if (ClientNoticeDocument().KeepEmptyBoard(now)) return;
  // The HTML face first; the classic styles draw when it is off or its document does not open.
  const std::vector<Notice>& lines = PendingNotices();
  float centreX = (client::GetScreenWidth() - 640.0f) * 0.5f + 320.0f;
  ui::KitText().SetFont(ui::kKitFontBold);
  // The widest line's bar: the board's place is that wide about the centre.
  const float textScale = ui::KitScaleX() > 0 ? ui::KitScaleX() : 1.0f;
  float boardWidth = 0.0f;
  for (const Notice& line : lines)
    if (!line.text.empty())
      boardWidth = std::max(boardWidth,
                            static_cast<float>(ui::KitText().GetTextExtentPoint(line.text.c_str()).cx) / textScale + 10.0f);
  // The HTML face's lines as its last layout drew them are wider than the
  // classic font measures them: the board is as wide as the wider.
  const float pixelScaleX = client::UiScaleX > 0 ? client::UiScaleX : 1.0f;
  for (const NoticeDocument::ShownLine& line : ClientNoticeDocument().ShownLines())
    boardWidth = std::max(boardWidth, line.width / pixelScaleX);
  // A window reaching down over the hero's head about the board's place
  // (the character sheet, the side windows) leaves him the part of the view
  // beside it: the board stands there, as near the centre as its widest line
  // lets it, so it keeps above the hero instead of dropping under the window
  // and him. Its lines keep their width: a board wider than that part
  // stays where it stood and moves beside the window as ever.
  int boardShift = 0;
  {
    float heroLeft = 0, heroTop = 0, heroRight = 0, heroBottom = 0, placed = 0;
    const float sy = client::UiScaleY > 0 ? client::UiScaleY : 1.0f;
    // The column ends above his head, or at 41 % of the height where he stands lower.
    const bool heroShown = boardWidth > 0.0f && ui::HeroArea(heroLeft, heroTop, heroRight, heroBottom);
    const float columnEnd = std::min(heroTop / sy, client::GetScreenHeight() * 0.41f);
    const float heroX = (heroLeft + heroRight) * 0.5f / pixelScaleX;
    if (heroShown && FindNoticeCentreBesideWindows(centreX, boardWidth, kNoticeTopBarBottom, columnEnd, heroX,
                                                   kDocumentLineHeight, kWindowGap, client::GetScreenWidth(), placed)) {
      boardShift = static_cast<int>(std::lround((centreX - placed) * pixelScaleX));
      centreX -= static_cast<float>(boardShift) / pixelScaleX;
    }
    // The windows the client places by itself (the friend window the entry's
    // question opens) keep clear of the board's band over him, where it
    // stands now.
    if (heroShown)
      ui::NoteNoticeBand(BoardBandOverHero(centreX, boardWidth, kNoticeTopBarBottom, columnEnd, kWindowGap,
                                           client::GetScreenWidth()),
                         {heroLeft / pixelScaleX, heroTop / sy, heroRight / pixelScaleX, heroBottom / sy});
  }
  // The window shown over a place of the board, and where it stands: a
  // window of any layer (NoticeClearance), the temple's guide lines, and how
  // far down the board may reach under it: the HUD, the first window further
  // down, the chat log's lines and the hero (under the board's width, he
  // keeps the board above him, his head and his plate).
  float plateTop = 0, plateBottom = 0;
  const bool plateUnder = HeroPlateUnder(centreX - boardWidth * 0.5f, boardWidth, plateTop, plateBottom);
  // Where the column ends above him, held while his head only bobs: the
  // band under a window ends there as well as the column over him does, or
  // it would be laid out again every frame he breathes.
  const float plateEnd = plateUnder ? ColumnEndAbove(plateTop) : 0.0f;
  const auto windowOver = [&](float top, float height, float& windowTop, float& windowBottom, float& lowest,
                              float& highest) {
    lowest = HudTop();
    highest = kNoticeTopBarBottom;
    if (boardWidth <= 0.0f) return false;
    const float left = centreX - boardWidth * 0.5f;
    if (FindWindowBlockOverNotice(left, boardWidth, top, height, kLineHeight, kWindowGap, windowTop, windowBottom,
                                  lowest, highest)) {
      const float bandTop = windowBottom + kWindowGap;
      // The band under the window ends on the HUD's fixed parts under the
      // board's width as on the HUD's top (a piece of the bottom bar rising
      // over its top edge, a badge): a line there would be drawn under them.
      if (system != nullptr)
        for (const auto& [partLeft, partTop, partRight, partBottom] : system->GetWindowManager()->HudFixedAreas())
          if (partLeft < left + boardWidth && left < partRight && partTop >= bandTop && partTop < lowest)
            lowest = partTop;
      // The band under the window ends above the hero too, while a line fits there.
      if (plateUnder && plateEnd - bandTop >= kLineHeight) lowest = std::min(lowest, plateEnd);
      const ui::CNewUIChatLogWindow* log = ui::GetChatLogWindow();
      const float logTop = system != nullptr ? ChatLogTop(*system) : 0.0f;
      if (log != nullptr && logTop > bandTop && static_cast<float>(log->X()) < left + boardWidth &&
          left < static_cast<float>(log->X() + log->Width()))
        lowest = std::min(lowest, logTop - kWindowGap);
      return true;
    }
    if (system == nullptr) return false;
    const ui::CNewUIObjManager& windows = *system->GetWindowManager();
    float areaLeft = 0, areaRight = 0;
    constexpr unsigned kTemple = ui::events::kCursedTempleSystemWindowId;
    const auto* temple = dynamic_cast<const ui::events::CNewUICursedTempleSystem*>(system->GetWindow(kTemple));
    float guideTop = 0, guideBottom = 0;
    if (temple == nullptr || !system->IsVisible(kTemple) ||
        !temple->GuideBox(areaLeft, guideTop, areaRight, guideBottom) || !(areaLeft < left + boardWidth) ||
        !(left < areaRight) || !(guideTop < top + height) || !(top < guideBottom))
      return false;
    windowTop = guideTop;
    windowBottom = guideBottom;
    // Under the guide the board keeps above the first window further down and above the
    // chat log's lines (a window of its own place, not one the manager places), showing
    // what fits there; the window is looked for across the whole width, as the
    // document's lines are wider than the classic font measures them.
    const float bandTop = guideBottom + kWindowGap;
    float belowLeft = 0, belowTop = 0, belowRight = 0, belowBottom = 0;
    ui::INewUIBase* below = windows.ShownWindowOver(0.0f, bandTop, client::GetScreenWidth(), lowest - bandTop);
    if (below != nullptr && windows.AreaOf(below, belowLeft, belowTop, belowRight, belowBottom) && belowTop > bandTop)
      lowest = std::min(lowest, belowTop - kWindowGap);
    const float logTop = ChatLogTop(*system);
    if (logTop > bandTop) lowest = std::min(lowest, logTop - kWindowGap);
    return true;
  };
  {
    // The document's column ends at 41 % of the height, or above the hero where he stands
    // higher (under his feet when no line fits above him); beside a window over it, it takes
    // the free band and shows the lines that band holds whole, the newest first.
    const float sheetEnd = client::GetScreenHeight() * 0.41f;
    float height = sheetEnd, columnEnd = sheetEnd;
    float windowTop = 0, windowBottom = 0, lowest = 0, highest = 0;
    std::string top, columnHeight;
    int room = -1;
    if (plateUnder && plateTop - kWindowGap < sheetEnd && plateBottom > kNoticeTopBarBottom) {
      columnEnd = plateEnd;
      if (columnEnd - kNoticeTopBarBottom >= kLineHeight) height = columnEnd;
    }
    if (windowOver(0.0f, height, windowTop, windowBottom, lowest, highest)) {
      // The band that holds more of the document's lines, the one under the
      // window when they hold as many; none when neither holds a line.
      const float belowTop = windowBottom + kWindowGap;
      const float below = lowest - belowTop, above = windowTop - kWindowGap - highest;
      const auto linesIn = [](float units) {
        return units < kDocumentLineHeight ? 0 : static_cast<int>(units / kDocumentLineHeight);
      };
      const float sy = client::UiScaleY > 0 ? client::UiScaleY : 1.0f;
      const auto px = [sy](float units) { return std::to_string(static_cast<int>(std::lround(units * sy))) + "px"; };
      float band = 0.0f;
      if (linesIn(below) == 0 && linesIn(above) == 0) {
        top = px(0.0f);
        columnHeight = "0px";
      } else if (linesIn(below) >= linesIn(above)) {
        top = px(belowTop);
        band = below;
        columnHeight = px(band);
      } else {
        top = px(highest);
        band = above;
        columnHeight = px(band);
      }
      room = std::max(0, static_cast<int>(std::floor(band / kDocumentLineHeight)));
    } else if (columnEnd < sheetEnd) {
      const float sy = client::UiScaleY > 0 ? client::UiScaleY : 1.0f;
      const auto px = [sy](float units) { return std::to_string(static_cast<int>(std::lround(units * sy))) + "px"; };
      // Above the hero from under the top bar; under him, down to the HUD, when no line fits above.
      const bool above = height == columnEnd;
      const float bandTop = above ? kNoticeTopBarBottom : plateBottom + kWindowGap;
      const float band = (above ? columnEnd : lowest) - bandTop;
      top = px(bandTop);
      columnHeight = band >= kLineHeight ? px(band) : "0px";
      room = std::max(0, static_cast<int>(std::floor(band / kDocumentLineHeight)));
    }
    ClientNoticeDocument().SetRoom(room);
    if (ClientNoticeDocument().Render(now)) {
      ClientNoticeDocument().PlaceBoard(top, columnHeight, boardShift);
      // The layout check looks at the lines as the last layout placed them,
      // once the board stood where it stands now (it moves a frame after the
      // window it keeps clear of first drew).
      if (top == g_checkedTop && columnHeight == g_checkedHeight && boardShift == g_checkedShift) {
        const float sy = client::UiScaleY > 0 ? client::UiScaleY : 1.0f;
        for (const NoticeDocument::ShownLine& line : ClientNoticeDocument().ShownLines())
          CheckNoticeLineClear(line.text, line.x / pixelScaleX, line.y / sy, line.width / pixelScaleX,
                               line.height / sy);
      }
      g_checkedTop = top;
      g_checkedHeight = columnHeight;
      g_checkedShift = boardShift;
      return;
    }
  }
  if (lines.empty()) return;
  ui::IKitDrawLayer& draw = ui::KitDraw();
  const NoticeSettings& settings = GetNoticeSettings();
  float top = (client::GetScreenHeight() - 480.0f) + 300.0f + static_cast<float>(settings.offsetY);
  const int step = settings.style == 0 ? 13 : (settings.style == 1 ? 15 : 16);
  // The board never covers a window shown over its place (the season pass):
  // it draws beside it, what fits.
  int firstLine = 0;
  {
    const int count = static_cast<int>(lines.size());
    const float height = static_cast<float>(step * (count - 1)) + kLineHeight;
    float windowTop = 0, windowBottom = 0, lowest = 0, highest = 0;
    const bool covered = windowOver(top, height, windowTop, windowBottom, lowest, highest);
    const NoticePlace place = PlaceNoticeBoard(top, count, step, covered, windowTop, windowBottom, lowest, highest);
    top = place.top;
    firstLine = place.firstLine;
  }
  const float sinceAdd = static_cast<float>(now - LastNoticeAddTime());
  const float t = sinceAdd < kSlideMs ? sinceAdd / kSlideMs : 1.0f;
  const float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
  for (size_t i = 0; i < lines.size(); ++i) {
    const Notice& line = lines[i];
    if (line.text.empty() || static_cast<int>(i) < firstLine) continue;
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
    const int base = static_cast<int>(top + static_cast<float>(step) * static_cast<float>(i) + slide - rise);
    const float lineWidth = TextWidth(line.text) + 10.0f;
    CheckNoticeLineClear(line.text, centreX - lineWidth * 0.5f, static_cast<float>(base), lineWidth, kLineHeight);
    if (settings.style == 1) {
      DrawFramedLine(line, centreX, base, alpha);
      continue;
    }
    if (settings.style != 0) {
      DrawTaggedLine(line, centreX, base, alpha, client::GetClockSource().NowMs() / 1000.0);
      continue;
    }
    const int y = base + 1;
    const bool dim = g_frames % std::max<int64_t>(client::TicksToFrames(10), 1) < 5;
    const uint32_t colour = line.style != 0 ? Rgba(100, 255, 200, 1.0f) : Rgba(255, 200, 80, dim ? 0.5f : 1.0f);
    const float textWidth = TextWidth(line.text);
    // A dark bar behind the line keeps it readable over any ground.
    draw.SetColor(0.0f, 0.0f, 0.0f, 0.5f);
    draw.ColorRect(centreX - textWidth * 0.5f - 5.0f, static_cast<float>(y) - 1.0f, textWidth + 10.0f, 13.0f, 0.0f, 2,
                   true);
    draw.EnableAlphaTestWhite();
    ui::RenderTextWithColors(line.text.c_str(), static_cast<int>(centreX) - 320, y, 640, 0, colour, 0, 3);
  }
  draw.EnableAlphaTestWhite();
}

}  // namespace qx::game
