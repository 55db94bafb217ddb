/*
 * Draws a boss's life bar at the top of the screen and a ranked damage list at the right, both
 * from one board read at the start of the call. RenderBossBar lets through a living, visible boss
 * and hands the board to RenderBossBarFor, which does not repeat that test. Life is shown as up to
 * ten stacked layers, worked out by BossLayersOf. Each panel gives its rectangle and a drawing
 * routine to DrawClearOfWindows, and the parts that come back are noted as interface area. The
 * number formatters write into the caller's buffer and do nothing when it is null or has no size.
 */
#include "ui/map/BossBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/ClientWindowContext.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "platform/ClientLogWrite.h"
#include "ui/hud/InstantHuntingLog.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/ClearOfWindowsDrawing.h"
#include "ui/WorldOverlayClearance.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::map {

namespace {

constexpr int32_t kDamageStatTexture = 35487;

std::function<BossBoard()>& Source() {
  static std::function<BossBoard()> source;
  return source;
}

struct TextureSize {
  float w = 1024, h = 1024;
};

// A texture that is not found, or has no size, counts as 1024 x 1024, so the divisions in Piece
// never meet a zero.
TextureSize SizeOf(int32_t texture) {
  TextureSize size;
  const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(texture);
  if (entry != nullptr && entry->Width > 0 && entry->Height > 0) size = {entry->Width, entry->Height};
  return size;
}

// A texel rectangle of the texture (pixels) into a UI rectangle.
void Piece(int32_t texture, const TextureSize& t, float x, float y, float w, float h, float su, float sv, float sw,
           float sh) {
  KitDraw().Bitmap(texture, x, y, w, h, su / t.w, sv / t.h, sw / t.w, sh / t.h, true, true, 0);
}

// Red sits in the lowest byte: (255, 210, 120, 255) becomes 0xFF78D2FF.
uint32_t BossBarColour(int r, int g, int b, int a) {
  return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(b) << 16 | static_cast<uint32_t>(g) << 8 |
         static_cast<uint32_t>(r);
}

// Draws the text four times in black, one unit off in each direction, and the coloured copy last
// so that it lies on top. Fractions of a position are dropped.
void OutlinedText(const char* text, float x, float y, uint32_t color, int outlineAlpha) {
  const int offsets[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& o : offsets)
    RenderTextWithColors(text, static_cast<int>(x) + o[0], static_cast<int>(y) + o[1], 0, 0,
                         BossBarColour(0, 0, 0, outlineAlpha), 0, 9);
  RenderTextWithColors(text, static_cast<int>(x), static_cast<int>(y), 0, 0, color, 0, 9);
}

bool BossShown(const BossBoard& board) {
  // A zero maximum must be refused here, because the bar divides by it.
  if (board.key == 0xFFFF || board.maximum == 0) return false;
  const world::CHARACTER* c = world::GetCharacter(world::FindCharacterIndex(board.key));
  // The bar goes as soon as the death timer starts, even if the character is still visible.
  return c != nullptr && c->IsLive() && c->IsVisible() && c->DieTimer.current == 0;
}

// The box's rows as it shows them and the hero it shows them to, logged
// once each time either changes (the roads read whose damage it ranks).
void LogShownRanking(const BossBoard& board, const std::string& heroName) {
  static std::string logged;
  std::string shown;
  char amount[32];
  for (size_t i = 0; i < board.rows.size(); ++i) {
    FormatGroupedUnsigned(board.rows[i].damage, amount, sizeof amount);
    shown += (i == 0 ? "" : "; ") + std::to_string(i + 1) + ". " + board.rows[i].name + " " + amount;
  }
  shown += " (to " + heroName + ")";
  // The static string holds the last line written, so a list redrawn unchanged logs nothing. The
  // hero's name is part of the line, so a change of hero logs again.
  if (shown == logged) return;
  logged = shown;
  ::ClientLogWrite("> Top Dano shows %s.\r\n", shown.c_str());
}

void RenderDamageStatistics(const BossBoard& board) {
  if (board.rows.empty()) return;
  static bool loaded = false;
  // The load is tried once per run. If no texture comes of it, the lookup below gives null and the
  // plain box is drawn instead.
  if (!loaded) {
    assets::LoadBitmap("Interface\\DamageStatistic\\damagestat_ui.tga", kDamageStatTexture, kKitFilterLinear,
                       kKitWrapClampToEdge, false, false);
    loaded = true;
  }
  const float W = client::GetScreenWidth(), H = client::GetScreenHeight();
  const int n = static_cast<int>(board.rows.size());
  IKitTextRenderer& text = KitText();
  const assets::BitmapEntry* image = assets::CGlobalBitmap::GetInstance().FindTexture(kDamageStatTexture);
  char amount[32], line[96];
  // strnlen stops at 10, so a name that fills its field without a terminator is not read beyond
  // it. Without a hero the name is empty and no row is marked as his.
  const std::string heroName = world::Hero != nullptr ? std::string(world::Hero->Name, strnlen(world::Hero->Name, 10)) : "";
  LogShownRanking(board, heroName);
  if (image == nullptr) {
    // The bottom edge is fixed at H - 142 and the box grows upward: five rows give a height of 80
    // and a top of H - 222.
    const float h = 12.0f * static_cast<float>(n + 1) + 8, top = H - 142 - h;
    const text::LayoutRect place{static_cast<int>(W - 118), static_cast<int>(top), 110, static_cast<int>(h) + 1};
    const auto drawPanel = [&] {
      KitDraw().SetColor(17 / 255.0f, 14 / 255.0f, 11 / 255.0f, 180 / 255.0f);
      KitDraw().ColorRect(W - 118, top, 110, h, 0, 0, true);
      RenderTextWithColors("Top Dano", static_cast<int>(W - 63), static_cast<int>(top + 4), 0, 0, 0xFFFFFFFFu, 0, 8);
      for (int i = 0; i < n; ++i) {
        const BossDamageRow& row = board.rows[static_cast<size_t>(i)];
        // A zero total gives a share of 0 instead of a division by zero. The percentage is rounded
        // to the nearest whole, so two thirds shows as 67%.
        const double p = board.total != 0 ? static_cast<double>(row.damage) / board.total : 0.0;
        FormatGroupedUnsigned(row.damage, amount, sizeof amount);
        std::snprintf(line, sizeof line, "%d - %s - %s - %d%%", i + 1, row.name.c_str(), amount,
                      static_cast<int>(std::floor(100 * p + 0.5)));
        RenderTextWithColors(line, static_cast<int>(W - 112), static_cast<int>(top + 4 + 12 * (i + 1)), 100, 0,
                             0xFFFFFFFFu, 0, 1);
      }
    };
    for (const text::LayoutRect& part : DrawClearOfWindows("Top Dano", place, drawPanel)) NoteInterfaceArea("Top Dano", part);
    return;
  }
  const TextureSize t = SizeOf(kDamageStatTexture);
  const float X = W - 154, height = 18.0f + 17.0f * static_cast<float>(n);
  // Stands 6 units above the hunting log's panel and follows it. Five rows make a height of 103,
  // so the top is 109 above that panel's.
  const float Y = hud::CInstantHuntingLog::GetInstance().GetPanelY() - height - 6;
  // Starts 12 units left of the rows to take in the marker beside the hero's own row, and ends at
  // the screen's right edge: W - 154 - 12 + 166 = W.
  const text::LayoutRect place{static_cast<int>(X) - 12, static_cast<int>(Y), 166, static_cast<int>(height) + 1};
  // Captures the locals by reference, so it may be called only while this function is running.
  const auto drawPanel = [&] {
    KitDraw().SetColor(1, 1, 1, 1);
    Piece(kDamageStatTexture, t, X - 3, Y, 156, 18, 0, 0, 238, 28);
    text.SetFont(kKitFontNormal);
    RenderTextWithColors("Top Dano", static_cast<int>(X), static_cast<int>(Y + 4), 150, 0, BossBarColour(255, 210, 120, 255), 0, 3);
    for (int i = 0; i < n; ++i) {
      const BossDamageRow& row = board.rows[static_cast<size_t>(i)];
      const float y = Y + 18 + 17.0f * static_cast<float>(i);
      const float p = board.total != 0 ? static_cast<float>(row.damage) / static_cast<float>(board.total) : 0.0f;
      KitDraw().SetColor(1, 1, 1, 1);
      // The leader's row uses its own background and bar strips; the rest share the other pair.
      if (i == 0)
        Piece(kDamageStatTexture, t, X, y, 150, 15, 0, 78, 232, 24);
      else
        Piece(kDamageStatTexture, t, X, y, 150, 15, 0, 56, 232, 20);
      // The bar's width and its source width both scale with the share, so the picture is
      // uncovered, not squeezed: a quarter draws 36 units, from 30.5 texels for rows below the
      // first. Shares under about 0.7% come to no more than one unit and draw no bar.
      const float bar = 144 * std::min(p, 1.0f);
      if (bar > 1) {
        if (i == 0)
          Piece(kDamageStatTexture, t, X + 3, y + 3, bar, 9, 124, 104, 119 * p, 24);
        else
          Piece(kDamageStatTexture, t, X + 3, y + 3, bar, 9, 0, 104, 122 * p, 16);
      }
      // Compares at most ten bytes, the length the hero's name was cut to. The check for an empty
      // name keeps a nameless row from being marked when there is no hero.
      const bool own = !heroName.empty() && row.name.compare(0, 10, heroName) == 0;
      if (own) Piece(kDamageStatTexture, t, X - 11, y + 1, 12, 12, 240, 0, 20, 20);
      std::snprintf(line, sizeof line, "%d. %s", i + 1, row.name.c_str());
      RenderTextWithColors(line, static_cast<int>(X + 6), static_cast<int>(y + 2), 75, 0,
                           own ? BossBarColour(255, 220, 120, 255) : BossBarColour(240, 240, 240, 255), 0, 1);
      FormatGroupedUnsigned(row.damage, amount, sizeof amount);
      std::snprintf(line, sizeof line, "%s  %d%%", amount, static_cast<int>(std::floor(100 * p + 0.5f)));
      RenderTextWithColors(line, static_cast<int>(X + 4), static_cast<int>(y + 2), 140, 0, BossBarColour(230, 230, 230, 255), 0,
                           4);
    }
  };
  for (const text::LayoutRect& part : DrawClearOfWindows("Top Dano", place, drawPanel)) NoteInterfaceArea("Top Dano", part);
}

}  // namespace

void SetBossBoardSource(std::function<BossBoard()> source) { Source() = std::move(source); }

BossBoard CurrentBossBoard() { return Source() ? Source()() : BossBoard{}; }

// Splits the share into tenths: count is the number of layers left and fill is how much of the top
// one remains. A share of 0.73 gives 7.3, so 8 layers with the top one 0.3 full; exactly 0.5 gives
// 5 layers with a full top one.
BossLayers BossLayersOf(float share) {
  const float r = std::clamp(share, 0.0f, 1.0f);
  const float s = 10 * r;
  int count = static_cast<int>(std::ceil(s));
  if (r > 0) count = std::max(count, 1);
  count = std::min(count, 10);
  BossLayers layers;
  layers.count = count;
  layers.fill = std::clamp(s - static_cast<float>(count - 1), 0.0f, 1.0f);
  // For a count of 0 the formula above yields 1, which would show a full layer on an empty bar.
  if (count == 0) layers.fill = 0;
  return layers;
}

void RenderBossBar() {
  const BossBoard board = CurrentBossBoard();
  if (!BossShown(board)) return;
  RenderBossBarFor(board);
}

// board.maximum must not be 0; RenderBossBar has that checked by BossShown before it calls.
void RenderBossBarFor(const BossBoard& board) {
  const float r = std::clamp(static_cast<float>(board.current) / static_cast<float>(board.maximum), 0.0f, 1.0f);
  const float W = client::GetScreenWidth();
  // B is where the life strip starts, after the left cap, and N is the strip's middle, on which
  // the name and figures are centred. Cap, strip and right cap add up to the 440 units.
  const float L = (W - 440) / 2, B = L + 87.19512f, N = B + 155.60976f;
  const TextureSize t = SizeOf(assets::BITMAP_INVASION_BOSS_BACK);
  const BossLayers layers = BossLayersOf(r);
  // From the screen's top over the name to the frame's bottom; a window over it keeps its place.
  const text::LayoutRect place{static_cast<int>(L), 0, 442, 64};
  const auto drawBar = [&] {
    IKitDrawLayer& draw = KitDraw();
    // The next layer down is laid full width and dimmed, so it shows where the top layer has been
    // used up. Layer strips are 24 texels apart: with 8 layers, the dimmed one is read from row
    // 899 and the top one from row 923.
    if (layers.count >= 2) {
      draw.SetColor(0.38f, 0.38f, 0.38f, 1);
      Piece(assets::BITMAP_INVASION_BOSS_BACK, t, B, 30.756098f, 311.2195f, 16.768293f, 0, 755.0f + 24.0f * static_cast<float>(layers.count - 2),
            460, 24);
    }
    // Width and source shrink together, so the strip is cropped from the right: a fill of 0.3
    // takes 138 of the 460 texels.
    if (layers.fill > 0) {
      draw.SetColor(1, 1, 1, 1);
      Piece(assets::BITMAP_INVASION_BOSS_BACK, t, B, 30.756098f, 311.2195f * layers.fill, 16.768293f, 0,
            755.0f + 24.0f * static_cast<float>(layers.count - 1), 460 * layers.fill, 24);
    }
    draw.SetColor(1, 1, 1, 1);
    // The frame goes over the strip's surroundings. Its top piece ends at 30.76 and its bottom
    // piece starts at 47.52, exactly the band the life strip fills.
    Piece(assets::BITMAP_INVASION_BOSS_BACK, t, L, 16, 87.19512f, 46.95122f, 6, 162, 130, 70);
    Piece(assets::BITMAP_INVASION_BOSS_BACK, t, B + 311.2195f, 16, 41.585365f, 46.95122f, 600, 162, 62, 70);
    Piece(assets::BITMAP_INVASION_BOSS_BACK, t, B, 16, 311.2195f, 14.756098f, 136, 162, 464, 22);
    Piece(assets::BITMAP_INVASION_BOSS_BACK, t, B, 47.52439f, 311.2195f, 15.426829f, 136, 209, 464, 23);
    IKitTextRenderer& text = KitText();
    // The name is centred on its line 6 units from the top; a tall font (a
    // large window) would reach above the screen's edge there, so the line
    // comes down until its top and the outline's unit over it lie inside.
    const float nameY = std::max(6.0f, std::ceil(KitLineHeightUnits(kKitFontBold) / 2) + 1);
    text.SetFont(kKitFontBold);
    OutlinedText(board.name.c_str(), N, nameY, BossBarColour(255, 232, 160, 255), 210);
    char current[32], maximum[32], line[96];
    FormatCompactNumber(current, sizeof current, board.current);
    FormatCompactNumber(maximum, sizeof maximum, board.maximum);
    // Rounded to the nearest whole, so a share under half a percent reads 0% while the boss still
    // lives, and 99.6% reads 100%.
    std::snprintf(line, sizeof line, "%s / %s    %d%%", current, maximum, static_cast<int>(std::floor(100 * r + 0.5f)));
    OutlinedText(line, N, 39, 0xFFFFFFFFu, 220);
    std::snprintf(line, sizeof line, "x%d", layers.count);
    OutlinedText(line, L + 62.37805f, 39, BossBarColour(255, 245, 210, 255), 220);
    text.SetFont(kKitFontNormal);
  };
  for (const text::LayoutRect& part : DrawClearOfWindows("boss bar", place, drawBar)) NoteInterfaceArea("boss bar", part);
  RenderDamageStatistics(board);
}

// Shortens with k, kk or kkk and at most one decimal: 999 stays "999", 1234 becomes "1.2k".
void FormatCompactNumber(char* buffer, size_t size, uint64_t value) {
  if (buffer == nullptr || size == 0) return;
  if (value < 1000) {
    std::snprintf(buffer, size, "%llu", static_cast<unsigned long long>(value));
    return;
  }
  double scaled = 0;
  const char* suffix = "";
  // The bounds sit where rounding would reach 1000 of the smaller unit: 999949 is "999.9k", while
  // 999950 would round to "1000k" and so becomes "1kk".
  if (value >= 999950000ull) {
    scaled = static_cast<double>(value) / 1e9;
    suffix = "kkk";
  } else if (value >= 999950ull) {
    scaled = static_cast<double>(value) / 1e6;
    suffix = "kk";
  } else {
    scaled = static_cast<double>(value) / 1e3;
    suffix = "k";
  }
  // One decimal, rounded; the suffix bounds (999950...) keep it below 1000.
  const double tenths = std::round(scaled * 10);
  // A zero decimal is dropped, so 2049 rounds to 20 tenths and prints "2k".
  if (static_cast<uint64_t>(tenths) % 10 == 0)
    std::snprintf(buffer, size, "%.0f%s", tenths / 10, suffix);
  else
    std::snprintf(buffer, size, "%.1f%s", tenths / 10, suffix);
}

void FormatGroupedUnsigned(uint32_t value, char* buffer, size_t size) {
  if (buffer == nullptr || size == 0) return;
  char digits[16];
  std::snprintf(digits, sizeof digits, "%u", value);
  const size_t n = std::strlen(digits);
  std::string grouped;
  for (size_t i = 0; i < n; ++i) {
    // A dot goes in wherever the digits still to come are a multiple of three: 1234567 gets one
    // before the 2 and one before the 5, giving "1.234.567".
    if (i != 0 && (n - i) % 3 == 0) grouped.push_back('.');
    grouped.push_back(digits[i]);
  }
  // Grouping is given up when it would not leave room for the terminator: in 8 bytes, 1234567 is
  // written plain. The const reference keeps the temporary string alive until the copy, and
  // snprintf cuts digits that still do not fit.
  const std::string& out = grouped.size() < size ? grouped : std::string(digits);
  std::snprintf(buffer, size, "%s", out.c_str());
}

}  // namespace qx::ui::map
