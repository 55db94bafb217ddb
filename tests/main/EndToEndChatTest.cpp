// Chat, end to end: the road of EndToEndRun into the world, then Enter opens
// the chat input line, a line is typed through the X server's test extension
// and Enter sends it; the demo server answers with the same line, and the
// chat log draws it in its newest row, the lowest of its line area. The
// rectangle comes from the wide layout's geometry at the window's UI scale.
// A "/" command opens an item's level table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/ClientWindowContext.h"
#include "tests/main/EndToEndRun.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/TopBar.h"

namespace end_to_end_chat_test {

using namespace std::chrono_literals;

// A pixel of drawn text: bright in every channel (the wide log's names and
// texts are light grey to white; the frame behind them is dark).
int BrightPixels(const qx::test::ScreenPicture& picture) {
  int count = 0;
  for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4)
    if (picture.rgba[i] > 170 && picture.rgba[i + 1] > 170 && picture.rgba[i + 2] > 170) ++count;
  return count;
}

// A pixel of a caption: the level table's headings are light blue.
bool CaptionBlue(const qx::test::ScreenPicture& p, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4;
  return p.rgba[i + 2] > 150 && p.rgba[i + 2] > p.rgba[i] + 60;
}
// The rows (top, bottom) of the picture that hold some caption pixel, joined
// into bands of text.
std::vector<std::pair<int, int>> CaptionBands(const qx::test::ScreenPicture& p) {
  std::vector<std::pair<int, int>> bands;
  for (int y = 0; y < p.height; ++y) {
    bool any = false;
    for (int x = 0; x < p.width && !any; ++x) any = CaptionBlue(p, x, y);
    if (!any) continue;
    if (!bands.empty() && y - bands.back().second <= 2) bands.back().second = y;
    else bands.push_back({y, y});
  }
  return bands;
}
// The runs of caption pixels along a band, a gap of more than a few pixels
// parting two captions (letters of one word stand closer).
std::vector<std::pair<int, int>> CaptionRuns(const qx::test::ScreenPicture& p, std::pair<int, int> band, int gap) {
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < p.width; ++x) {
    bool any = false;
    for (int y = band.first; y <= band.second && !any; ++y) any = CaptionBlue(p, x, y);
    if (!any) continue;
    if (!runs.empty() && x - runs.back().second <= gap) runs.back().second = x;
    else runs.push_back({x, x});
  }
  return runs;
}

class EndToEndChat : public qx::test::EndToEndRun {
 protected:
  explicit EndToEndChat(const char* prefix = "chat-") : EndToEndRun(prefix) {}
  // Types "/" and "/v" and checks the command box's rows (below).
  void CommandBoxRoad();

  struct Rect {
    int x, y, w, h;
  };
  // The newest row of the log and the input strip, in screen pixels.
  void LogRows(Rect& newest, Rect& strip) const {
    const qx::client::UiScaleResult ui = HudLookSixScale();
    const qx::ui::hud::HudMetrics m =
        qx::ui::hud::ComputeHudMetrics(ui.panelWidthRatio, ui.virtualWidth, ui.virtualHeight);
    const float margin = (640.0f - 1224.0f * m.scale) * 0.5f + (ui.virtualWidth - 640.0f) * 0.5f;
    const int lift = margin >= 290.0f ? 0 : std::max(static_cast<int>(180.0f * m.scale + 4 + 8 + 16 - 50), 0);
    const int bottom = static_cast<int>(ui.virtualHeight) - 480 + 383 - lift;
    // Twelve rows of 15 units and 10 more: the newest row starts 18 units above the bottom edge.
    const auto px = [&](float ux, float uy, float uw, float uh) {
      return Rect{windowX_ + static_cast<int>(ux * ui.scaleX), windowY_ + static_cast<int>(uy * ui.scaleY),
                  std::max(1, static_cast<int>(uw * ui.scaleX)), std::max(1, static_cast<int>(uh * ui.scaleY))};
    };
    newest = px(4, static_cast<float>(bottom - 18), 270, 14);
    const int inputY = ChatInputTop();
    strip = px(0, static_cast<float>(inputY + 30), 281, 18);
  }
  // Closes the greeting box, opens the input line, types the line and sends it.
  void SendChatLine(const char* line, const std::function<void()>& whileOpen = {}) {
    // The demo server's notice box greets the hero; Escape closes it.
    driver_->PressKey(qx::test::XDisplayDriver::kEscape);
    // Enter opens the input line (made again while the client has not logged
    // it open: a slow frame may take the tap before the box has gone).
    ASSERT_TRUE(PressEnterUntilChatInput(true)) << "Enter never opened the input line\n" << Log();
    if (whileOpen) whileOpen();
    driver_->Type(line);
    if (whileOpen) {
      ASSERT_NO_FATAL_FAILURE(CaptureStep("8-typed"));
    }
    ASSERT_TRUE(PressEnterUntilChatInput(false)) << "Enter never sent the typed line\n" << Log();
  }
};

TEST_F(EndToEndChat, ATypedLineComesBackFromTheServerAndIsDrawnInTheLog) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  Rect newest{}, strip{};
  LogRows(newest, strip);
  const qx::test::ScreenPicture rowBefore = world.Region(newest.x, newest.y, newest.w, newest.h);
  const qx::test::ScreenPicture stripBefore = world.Region(strip.x, strip.y, strip.w, strip.h);

  // The open input line's strip is drawn over the world.
  ASSERT_NO_FATAL_FAILURE(SendChatLine("hello from the test", [&] {
    ASSERT_NO_FATAL_FAILURE(CaptureStep("7-input-open", [&](const qx::test::ScreenPicture& p) {
      return p.Region(strip.x, strip.y, strip.w, strip.h).ChangedShare(stripBefore) > 0.3;
    }));
  }));

  // The server's echo: the newest row shows text it did not show before.
  qx::test::ScreenPicture shown;
  const bool drawn = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        const qx::test::ScreenPicture row = p.Region(newest.x, newest.y, newest.w, newest.h);
        return row.ChangedShare(rowBefore) > 0.02 && BrightPixels(row) > BrightPixels(rowBefore) + 40;
      },
      kStepLimit, shown);
  shown.WritePng(kCaptureFolder + "/chat-9-echoed.png");
  shown.Region(newest.x, newest.y, newest.w, newest.h).WritePng(kCaptureFolder + "/chat-9-newest-row.png");
  EXPECT_TRUE(drawn) << "no new line in the log's newest row at " << newest.x << "," << newest.y << " " << newest.w
                     << "x" << newest.h << "\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// "/reloadlua" reaches the script window manager of window 95, which
// answers in the log; the line is the client's own, so no server echo.
TEST_F(EndToEndChat, ReloadLuaIsAnsweredByTheScriptWindowManager) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  Rect newest{}, strip{};
  LogRows(newest, strip);
  ASSERT_NO_FATAL_FAILURE(SendChatLine("/reloadlua"));
  // The answer is the client's own line: a new row of text in the log's
  // lower rows (which line it is, the chat command tests check).
  const auto logRows = [&](const qx::test::ScreenPicture& p) {
    return p.Region(newest.x, std::max(0, newest.y - 6 * newest.h), newest.w, 7 * newest.h);
  };
  const qx::test::ScreenPicture rowsBefore = logRows(world);
  qx::test::ScreenPicture shown;
  const bool drawn = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        const qx::test::ScreenPicture rows = logRows(p);
        return rows.ChangedShare(rowsBefore) > 0.05;
      },
      kStepLimit, shown);
  shown.WritePng(kCaptureFolder + "/chat-reloadlua.png");
  logRows(shown).WritePng(kCaptureFolder + "/chat-reloadlua-rows.png");
  EXPECT_TRUE(drawn) << "no new line in the log's lower rows\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// "/" and an item's name opens the item explanation at the top left: the
// sample sword's values at each level over the world; Escape closes it.
TEST_F(EndToEndChat, AnItemsNameOpensItsLevelTableAndEscapeClosesIt) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto table = [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + static_cast<int>(4 * ui.scaleX), windowY_ + static_cast<int>(40 * ui.scaleY),
                    static_cast<int>(80 * ui.scaleX), static_cast<int>(120 * ui.scaleY));
  };
  const qx::test::ScreenPicture before = table(world);
  const std::string column = "[NOTICE] the board's column stands ";
  ASSERT_NO_FATAL_FAILURE(SendChatLine("/Espada Curta"));
  qx::test::ScreenPicture shown;
  const bool drawn = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) { return table(p).ChangedShare(before) > 0.3; }, kStepLimit, shown);
  shown.WritePng(kCaptureFolder + "/chat-item-explanation.png");
  ASSERT_TRUE(drawn) << "no level table at the top left\n" << Log();
  int boxRight = 0;  // the table's box's right edge in the window, once it reports it
  {
    // The boss bar at the top of the screen and the world's name banner
    // reach over the table's right edge: they draw beside it, never over it.
    ASSERT_NO_FATAL_FAILURE(ExpectTopOverlaysBeside("INTERFACE_ITEM_EXPLANATION", "the level table"));
  }
  {
    // The entry's notices (the welcome and the guild line) stand over the
    // table's place: the board moves off the box the table is drawn in,
    // above or below it, as it does for any window.
    const std::string boxLine = "[UI] the item explanation's box stands at ";
    ASSERT_TRUE(WaitForLog(boxLine, kStepLimit)) << "the table reports no area for the notices to keep clear of\n"
                                                 << Log();
    int left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_EQ(std::sscanf(LastLineWith(boxLine).c_str() + boxLine.size(), "%d,%d to %d,%d", &left, &top, &right,
                          &bottom),
              4);
    boxRight = right;
    EXPECT_GE(right - left, static_cast<int>(200 * ui.scaleX)) << "the box reaches past the last caption";
    EXPECT_GE(bottom - top, static_cast<int>(250 * ui.scaleY)) << "the box holds the sixteen rows";
    // The guild master sets a notice while the table stands: a line of the
    // board over the table's place whatever the entry's own lines have done
    // meanwhile (on a slow machine they may have gone).
    ASSERT_TRUE(PressEnterUntilChatInput(true)) << "Enter never opened the input line\n" << Log();
    driver_->Type("@>Reuniao na fogueira ao anoitecer");
    ASSERT_TRUE(PressEnterUntilChatInput(false)) << "Enter never sent the typed line\n" << Log();
    ASSERT_TRUE(WaitForLog("[NOTICE] kind 2: Reuniao na fogueira ao anoitecer", kStepLimit)) << Log();
    // Each place the board took since the table's box first stood lies above
    // or below it, and the board took one beside it. (Before the table
    // opens the board stands above the hero, over the table's place.)
    const auto placesSinceTheTable = [&] {
      std::vector<std::pair<int, int>> places;
      const std::string log = Log();
      size_t at = log.find(boxLine);
      for (; at != std::string::npos && (at = log.find(column, at)) != std::string::npos; at += column.size()) {
        int columnTop = 0, columnHeight = 0;
        if (std::sscanf(log.c_str() + at + column.size(), "at %dpx, %dpx high", &columnTop, &columnHeight) == 2)
          places.push_back({columnTop, columnHeight});
      }
      return places;
    };
    ASSERT_TRUE(RepeatUntil([] {}, [&] { return !placesSinceTheTable().empty(); }))
        << "the notice board never moved for the table\n" << Log();
    for (const auto& [columnTop, columnHeight] : placesSinceTheTable())
      EXPECT_TRUE(columnTop >= bottom || columnTop + columnHeight <= top)
          << "the notices' column " << columnTop << "+" << columnHeight << " lies over the table's box " << top
          << ".." << bottom;
    // The board once its lines have slid into their places.
    driver_->WaitForNextFrames(12);
    driver_->Capture().WritePng(kCaptureFolder + "/chat-item-explanation-notices.png");
  }
  {
    // As the player reads it: the title "Valores por nível", then below it
    // the five captions ("Nv", "Req", "Dano", "Força", "Agilidade") each
    // apart from the next, and the last one ending inside the client window.
    // The table stands under the top bar, whose caption is no band of it.
    const int underBar = static_cast<int>(qx::ui::hud::kBelowTopBarY * ui.scaleY);
    // Only the box: a blue part of the world beside it is no caption.
    const int cornerWidth = boxRight > 0 ? std::min(static_cast<int>(320 * ui.scaleX), boxRight)
                                         : static_cast<int>(320 * ui.scaleX);
    const qx::test::ScreenPicture corner =
        shown.Region(windowX_, windowY_ + underBar, cornerWidth, static_cast<int>(100 * ui.scaleY));
    const auto bands = CaptionBands(corner);
    ASSERT_GE(bands.size(), 2u) << "the title and the captions";
    const auto runs = CaptionRuns(corner, bands[1], static_cast<int>(5 * ui.scaleX));
    EXPECT_EQ(runs.size(), 5u) << "captions run into each other";
    EXPECT_GT(bands[1].first - bands[0].second, static_cast<int>(12 * ui.scaleY))
        << "the item's name has its own line between the title and the captions";
    if (!runs.empty()) {
      EXPECT_LT(runs.back().second, corner.width - 1) << "a caption runs past the table";
    }
  }
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  // The table is gone when most of its cells show something else: the world
  // behind it is not the one of the entry (the valley's walkers and effects
  // may have moved into that corner meanwhile).
  const qx::test::ScreenPicture tableShown = table(shown);
  qx::test::ScreenPicture closed;
  const bool gone = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) { return table(p).ChangedShare(tableShown) > 0.5; }, kStepLimit, closed);
  closed.WritePng(kCaptureFolder + "/chat-item-explanation-closed.png");
  EXPECT_TRUE(gone) << "Escape left the level table\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The command box in a column of a capture, found as the rows that changed
// across most of the column since the capture before it opened: its top and
// bottom row, the bands of rows holding its grey letters, and the letter
// pixels just above the box.
struct RowsInBox {
  int boxTop = 0, boxBottom = -1;
  std::vector<std::pair<int, int>> bands;
  int outside = 0;
  // Rows of the box whose most common colour is not the box's own (its
  // border's light lines, a light band of the fill).
  std::vector<int> lineRows;
};
RowsInBox TextRowsInBox(const qx::test::ScreenPicture& p, const qx::test::ScreenPicture& before) {
  RowsInBox out;
  const auto at = [](const qx::test::ScreenPicture& q, int x, int y) {
    return &q.rgba[(static_cast<size_t>(y) * static_cast<size_t>(q.width) + static_cast<size_t>(x)) * 4];
  };
  const auto letter = [](const uint8_t* c) {
    return c[0] > 150 && c[1] > 150 && c[2] > 150 && std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}) < 40;
  };
  if (p.width != before.width || p.height != before.height || p.width <= 0) return out;
  std::vector<int> letters(static_cast<size_t>(p.height), 0);
  for (int y = 0; y < p.height; ++y) {
    int changed = 0;
    for (int x = 0; x < p.width; ++x) {
      const uint8_t* a = at(p, x, y);
      const uint8_t* b = at(before, x, y);
      if (std::abs(a[0] - b[0]) > 8 || std::abs(a[1] - b[1]) > 8 || std::abs(a[2] - b[2]) > 8) ++changed;
      if (letter(a) && !letter(b)) ++letters[static_cast<size_t>(y)];
    }
    if (changed * 10 > p.width * 8) {
      if (out.boxBottom < out.boxTop) out.boxTop = y;
      out.boxBottom = y;
    }
  }
  // The most common colour of each box row (5 bits a channel), and the most
  // common of those: the box's body.
  std::vector<uint32_t> rowColour(static_cast<size_t>(p.height), 0);
  std::map<uint32_t, int> bodyVotes;
  for (int y = std::max(out.boxTop, 0); y <= out.boxBottom; ++y) {
    std::map<uint32_t, int> votes;
    for (int x = 0; x < p.width; ++x) {
      const uint8_t* c = at(p, x, y);
      ++votes[static_cast<uint32_t>(c[0] >> 3) << 10 | static_cast<uint32_t>(c[1] >> 3) << 5 | (c[2] >> 3)];
    }
    const auto mode =
        std::max_element(votes.begin(), votes.end(), [](auto& a, auto& b) { return a.second < b.second; });
    // A row its letters fill more than half of says nothing of the box.
    if (mode->second * 2 <= p.width) continue;
    rowColour[static_cast<size_t>(y)] = mode->first | 0x80000000u;
    ++bodyVotes[rowColour[static_cast<size_t>(y)]];
  }
  if (!bodyVotes.empty()) {
    const uint32_t body =
        std::max_element(bodyVotes.begin(), bodyVotes.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    const auto channel = [](uint32_t c, int shift) { return static_cast<int>((c >> shift) & 31u); };
    for (int y = out.boxTop; y <= out.boxBottom; ++y) {
      const uint32_t c = rowColour[static_cast<size_t>(y)];
      if (c == 0) continue;
      // The border's lines and the fill's band are lighter than the body.
      const int lift = channel(c, 10) - channel(body, 10) + channel(c, 5) - channel(body, 5) + channel(c, 0) -
                       channel(body, 0);
      if (lift > 4) out.lineRows.push_back(y);
    }
  }
  for (int y = 0; y < p.height; ++y) {
    if (letters[static_cast<size_t>(y)] == 0) continue;
    if (y < out.boxTop) {
      // Only just above the box: further up the world moves between captures.
      if (y >= out.boxTop - 6) out.outside += letters[static_cast<size_t>(y)];
      continue;
    }
    if (!out.bands.empty() && out.bands.back().second >= y - 1)
      out.bands.back().second = y;
    else
      out.bands.emplace_back(y, y);
  }
  // A mark standing apart from its letters (a cedilla under them, an accent
  // over them) belongs to the row it lies against.
  constexpr int kMarkRows = 3, kMarkGap = 3;
  for (size_t i = 0; i < out.bands.size();) {
    auto& [top, bottom] = out.bands[i];
    const bool mark = bottom - top + 1 <= kMarkRows;
    if (mark && i > 0 && top - out.bands[i - 1].second <= kMarkGap) {
      out.bands[i - 1].second = bottom;
    } else if (mark && i + 1 < out.bands.size() && out.bands[i + 1].first - bottom <= kMarkGap) {
      out.bands[i + 1].first = top;
    } else {
      ++i;
      continue;
    }
    out.bands.erase(out.bands.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return out;
}

// Typing "/" shows the server's commands that begin with it above the input
// line: the sample command list's entries in the atlas box, which covers the
// log rows behind it.
void EndToEndChat::CommandBoxRoad() {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  Rect newest{}, strip{};
  LogRows(newest, strip);
  // The pop-up's six rows end 10 units above the input line, 30 units above its strip.
  const float unitY = static_cast<float>(newest.h) / 14.0f;
  const int bottom = strip.y - static_cast<int>(40.0f * unitY);
  const int height = static_cast<int>(60.0f * unitY);
  const Rect popup{strip.x + strip.w / 8, bottom - height, strip.w * 3 / 4, height};
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  ASSERT_TRUE(PressEnterUntilChatInput(true)) << "Enter never opened the input line\n" << Log();
  qx::test::ScreenPicture before;
  before = driver_->Capture();
  driver_->Type("/");
  qx::test::ScreenPicture shown;
  const bool drawn = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return p.Region(popup.x, popup.y, popup.w, popup.h)
                   .ChangedShare(before.Region(popup.x, popup.y, popup.w, popup.h)) > 0.5;
      },
      kStepLimit, shown);
  shown.WritePng(kCaptureFolder + "/" + capturePrefix_ + "suggestions.png");
  EXPECT_TRUE(drawn) << "no suggestion box above the input line at " << popup.x << "," << popup.y << " " << popup.w
                     << "x" << popup.h << "\n" << Log();
  // The information column of the box, from well above a full box down to
  // its bottom (30 units above the strip); the chat's own lines lie below.
  const float unitX = static_cast<float>(strip.w) / 268.0f;
  const int columnX = strip.x + static_cast<int>(8.0f * unitX), columnW = strip.w / 3;
  const int areaBottom = strip.y - static_cast<int>(30.0f * unitY) + 4;
  const int areaTop = areaBottom - static_cast<int>(160.0f * unitY);
  const auto checkRows = [&](const qx::test::ScreenPicture& p, const char* what, size_t rowsWanted) {
    const RowsInBox rows = TextRowsInBox(p.Region(columnX, areaTop, columnW, areaBottom - areaTop),
                                         before.Region(columnX, areaTop, columnW, areaBottom - areaTop));
    ASSERT_GT(rows.boxBottom, rows.boxTop) << what << ": no box in the column at " << columnX << "," << areaTop;
    EXPECT_EQ(rows.bands.size(), rowsWanted) << what << ": the box's rows of text";
    for (const auto& [top, rowBottom] : rows.bands) {
      EXPECT_GE(top, rows.boxTop + 2) << what << ": a row's letters reach the box's top edge or above it";
      EXPECT_LE(rowBottom, rows.boxBottom - 2) << what << ": a row's letters reach the box's bottom edge or below it";
      for (int line : rows.lineRows)
        EXPECT_FALSE(line >= top && line <= rowBottom)
            << what << ": the box's line or band at row " << line << " crosses the letters of rows " << top << ".."
            << rowBottom;
    }
    EXPECT_EQ(rows.outside, 0) << what << ": letters drawn just above the box";
  };
  checkRows(shown, "\"/\"", 6);
  driver_->Type("v");
  qx::test::ScreenPicture narrowed;
  const bool shrunk = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        // The full box's upper rows are gone (the world behind them moves).
        return p.Region(popup.x, popup.y, popup.w, popup.h / 2)
                   .ChangedShare(shown.Region(popup.x, popup.y, popup.w, popup.h / 2)) > 0.5;
      },
      kStepLimit, narrowed);
  narrowed.WritePng(kCaptureFolder + "/" + capturePrefix_ + "suggestions-v.png");
  EXPECT_TRUE(shrunk) << "\"/v\" left the full box\n" << Log();
  checkRows(narrowed, "\"/v\"", 1);
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

TEST_F(EndToEndChat, ASlashShowsTheMatchingCommandsAboveTheInputLine) { CommandBoxRoad(); }

// The same box in a client window of 1024 x 768, where the normal font's
// line outgrows a row of 14 units.
class EndToEndChatAt1024 : public EndToEndChat {
 protected:
  EndToEndChatAt1024() : EndToEndChat("chat-1024-") {
    // The sample's resolution 0 is 1024 x 768.
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      folder.WriteText("registry.ini", "[Config]\r\nResolution=dword:0\r\n");
    };
  }
};

TEST_F(EndToEndChatAt1024, ASlashShowsTheMatchingCommandsAboveTheInputLine) {
  CommandBoxRoad();
  EXPECT_EQ(windowWidth_, 1024);
}

}  // namespace end_to_end_chat_test
