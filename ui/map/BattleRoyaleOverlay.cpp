/*
 * Draws the battle-royale overlay from sources registered beforehand, reading them afresh on each
 * call. The panel has first refusal: if it is unset, declines to draw, or the state is stale or
 * for a different world, the classic countdown and kill board are tried, each with its own age
 * test. Sources and panel live in function-local statics, so a setter replaces the whole set, and
 * an unset source simply contributes nothing. Ages are unsigned differences of 32-bit ticks, which
 * stay right when the tick counter wraps.
 */
#include "ui/map/BattleRoyaleOverlay.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "ui/hud/HudMetrics.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/character/CharacterActions.h"

namespace qx::ui::map {

namespace {

constexpr size_t kDetailLimit = 399;

BattleRoyaleSources& Sources() {
  static BattleRoyaleSources sources;
  return sources;
}

BattleRoyalePanel& Panel() {
  static BattleRoyalePanel panel;
  return panel;
}

// The buffer bounds the result: snprintf cuts longer text at 511 bytes.
std::string Format(const char* format, auto... values) {
  char line[512];
  std::snprintf(line, sizeof line, format, values...);
  return line;
}

void RenderCountdown(uint32_t now, float W, float H) {
  if (!Sources().countdown) return;
  const BattleRoyaleCountdown c = Sources().countdown();
  // Shown for ages 0 to 1499 ms. An arrival at 4294967290 read at tick 10 gives an age of 16, so
  // the wrap does no harm; an arrival later than now gives a huge age and counts as stale.
  if (c.arrivalTick == 0 || now - c.arrivalTick >= kBattleRoyaleCountdownMs) return;
  const std::string text = c.value > 0 ? Format("%d", c.value) : std::string("ZERIDI ZOVIDU!");
  IKitTextRenderer& kit = KitText();
  kit.SetFont(kKitFontBig);
  RenderTextWithColors(text.c_str(), static_cast<int>(W / 2), static_cast<int>(H / 2 - 40), 0, 0,
                       hud::HudColor(221, 167, 60, 255), hud::HudColor(0, 0, 0, 200), 9);
  kit.SetFont(kKitFontNormal);
}

void RenderKillBoard(uint32_t now, float W) {
  if (!Sources().board) return;
  const BattleRoyaleKillBoard b = Sources().board();
  if (b.arrivalTick == 0 || now - b.arrivalTick > kBattleRoyaleLifeMs || b.phase != 3) return;
  const int n = static_cast<int>(b.rows.size() < 5 ? b.rows.size() : 5);
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(21 / 255.0f, 14 / 255.0f, 14 / 255.0f, 200 / 255.0f);
  // The box grows with the rows: five make it 86 high, from 6 to 92, with the last row's text at
  // 33 + 48 = 81.
  draw.ColorRect((W - 200) / 2, 6, 200, static_cast<float>(12 * n + 26), 0, 0, true);
  draw.SetColor(1, 1, 1, 1);
  IKitTextRenderer& kit = KitText();
  kit.SetFont(kKitFontBold);
  const int x = static_cast<int>(W / 2);
  RenderTextWithColors("ZERIDI ZOVIDU", x, 9, 0, 0, hud::HudColor(221, 167, 60, 255), 0, 8);
  RenderTextWithColors(Format("%d / %d ABATES", b.kills[0], b.kills[1]).c_str(), x, 21, 0, 0,
                       hud::HudColor(241, 237, 228, 255), 0, 8);
  for (int i = 0; i < n; ++i) {
    // The cut is in bytes and matches the 10-wide field of the format, so a long name cannot push
    // the number further right.
    const std::string name = b.rows[static_cast<size_t>(i)].first.substr(0, 10);
    RenderTextWithColors(Format("%d. %-10s %d", i + 1, name.c_str(), b.rows[static_cast<size_t>(i)].second).c_str(),
                         x, 33 + 12 * i, 0, 0, hud::HudColor(179, 170, 152, 255), 0, 8);
  }
  kit.SetFont(kKitFontNormal);
}

}  // namespace

// Reads up to byte 46, so the caller must supply at least 47 bytes. The arrival tick is not among
// them and stays 0 here; it has to be filled in before the age test means anything.
BattleRoyaleView ReadBattleRoyaleView(const uint8_t* b, uint16_t secondList) {
  // Low byte first: 0x34, 0x12 reads as 0x1234, whatever the alignment or the host's byte order.
  const auto u16 = [b](int at) { return static_cast<uint32_t>(b[at] | b[at + 1] << 8); };
  const auto u32 = [b](int at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
  };
  BattleRoyaleView view;
  view.present = true;
  view.phase = b[5];
  view.world = b[6];
  view.stage = b[7];
  for (int i = 0; i < 4; ++i) std::memcpy(&view.zone[i], b + 12 + 4 * i, sizeof(float));
  view.closingMs = u32(28);
  view.remaining = u16(32);
  view.total = u16(34);
  view.freePoints = u32(36);
  view.finalClosing = b[40] != 0;
  view.players = u16(41);
  view.bots = u16(43);
  // Anything above 2 counts as 2, the highest number the detail text tells apart.
  view.drops = b[45] <= 2 ? b[45] : 2;
  view.dropX = b[46];
  // Just the first drop's cell is kept: byte 46 for x and the low byte of the second list for y.
  view.dropY = secondList & 0xFF;
  return view;
}

void SetBattleRoyaleSources(BattleRoyaleSources sources) { Sources() = std::move(sources); }

BattleRoyaleView CurrentBattleRoyaleView() { return Sources().state ? Sources().state() : BattleRoyaleView{}; }

void SetBattleRoyalePanel(BattleRoyalePanel panel) { Panel() = std::move(panel); }

bool BattleRoyaleActive(const BattleRoyaleView& state, uint32_t now, int currentWorld) {
  return state.present && now - state.arrivalTick < kBattleRoyaleLifeMs && state.phase >= 1 && state.phase <= 3 &&
         currentWorld == kBattleRoyaleWorld;
}

bool IsHeroOutsideSafeZone(const BattleRoyaleView& state, uint32_t now, int currentWorld, bool heroPresent, int x,
                           int y) {
  // Without a hero, or before the battle phase, the answer is false, so no danger is shown during
  // preparation.
  if (!heroPresent || state.phase != 3 || !BattleRoyaleActive(state, now, currentWorld)) return false;
  // Half a cell is added to test the centre. For a zone from 10 to 20, cell 10 (10.5) and cell 19
  // (19.5) are inside, and cell 20 (20.5) is outside.
  const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
  const bool inside = cx >= state.zone[0] && cx < state.zone[2] && cy >= state.zone[1] && cy < state.zone[3];
  return !inside;
}

BattleRoyalePanelTexts MakeBattleRoyaleTexts(const BattleRoyaleView& state, uint32_t now, bool outside) {
  BattleRoyalePanelTexts texts;
  texts.danger = outside;
  if (state.phase < 3) {
    texts.main = Format("PREPARAÇÃO | %u pontos livres", state.freePoints);
    texts.detail = Format(
        "Distribua os pontos em C antes da partida.<br/>%u participantes | Equipamentos e Master originais "
        "preservados.",
        state.players);
    return texts;
  }
  texts.main = Format("PARTICIPANTES RESTANTES: %u / %u", state.remaining, state.total);
  // Being outside outranks the final closing, so the warning is not hidden by it.
  const char* zone = outside ? "FORA DA ZONA" : state.finalClosing ? "FECHAMENTO FINAL" : "SOBREVIVÊNCIA";
  const uint32_t since = now - state.arrivalTick;
  // closingMs counted from the arrival, so the state's age is taken off, stopping at 0 to avoid an
  // unsigned underflow. With 5000 ms and an age of 1200, 3800 remain, and rounding up shows 4 s; 0
  // s appears only once nothing remains.
  const uint32_t left = state.closingMs > since ? state.closingMs - since : 0;
  texts.detail = Format("%u jogadores + %u bots | %s<br/>Etapa %u | Próximo fechamento em %us", state.players,
                        state.bots, zone, static_cast<unsigned>(state.stage), (left + 999) / 1000);
  if (state.drops >= 1)
    texts.detail += Format("<br/>AIR DROP: (%u, %u)%s", static_cast<unsigned>(state.dropX),
                           static_cast<unsigned>(state.dropY), state.drops == 2 ? " + outro suprimento" : "");
  if (texts.detail.size() > kDetailLimit) texts.detail.resize(kDetailLimit);
  return texts;
}

void RenderBattleRoyaleOverlay() {
  const uint32_t now = client::GetClientTickCount();
  const float W = client::GetScreenWidth(), H = client::GetScreenHeight();
  const BattleRoyalePanel& panel = Panel();
  if (panel && Sources().state) {
    const BattleRoyaleView state = Sources().state();
    const int world = world::CurrentWorld();
    if (BattleRoyaleActive(state, now, world)) {
      int x = 0, y = 0;
      // If the hero's cell is not available, x and y are not used, because the zone test returns
      // on hero first.
      const bool hero = Sources().heroCell && Sources().heroCell(x, y);
      // True means the panel drew, so the classic pieces are skipped; false falls through to them.
      if (panel(MakeBattleRoyaleTexts(state, now, IsHeroOutsideSafeZone(state, now, world, hero, x, y)))) return;
    }
  }
  RenderCountdown(now, W, H);
  RenderKillBoard(now, W);
}

}  // namespace qx::ui::map
