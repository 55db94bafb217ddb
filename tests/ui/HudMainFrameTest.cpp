// The main frame: the HUD metrics over a table of widths, the look table,
// the orbs' easing on a fake clock (a new hero snaps), the fixed drawing
// order of the look-6 HUD, nothing drawn with the HUD option off, the
// low-life sound that starts again only after its play, the experience gain,
// the textures Release frees and the icons a window over them keeps quiet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/FrameProfiler.h"
#include "tests/support/FakeClockSource.h"
#include "tests/ui/HudTestSupport.h"
#include "tests/ui/WindowTestSupport.h"
#include "text/GlobalText.h"
#include "ui/NewUIManager.h"
#include "ui/OptionWindow.h"
#include "ui/UIWindowPlacement.h"
#include "ui/guild/GuildManagerState.h"
#include "ui/guild/GuildManagerWindow.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/hud/SkillList.h"
#include "ui/kit/UI3DRenderMng.h"

namespace qx::ui::hud {
namespace main_frame_test {

TEST(HudMetricsTest, FollowTheHudScaleOverATableOfWidths) {
  struct WidthCase {
    float width, height;
    float scale;
  };
  const WidthCase cases[] = {
      {100, 480, 0.5352f},                   // too narrow for the rule
      {640, 480, (640 - 8) / 1224.0f},       // the art shrinks to keep 4 units of margin
      {663, 497, 655.0f / 1224.0f},          // just inside
      {800, 600, 0.5352f},                   // wide enough for the default
      {1024, 768, 0.5352f},
  };
  for (const WidthCase& c : cases) {
    client::UiScaleInputs in;
    in.width = c.width;
    in.height = c.height;
    in.uiMode = 2;
    in.base = static_cast<int>(c.width);
    const client::UiScaleResult ui = client::ComputeUiScaleFor(in);
    const float s = ui.panelWidthRatio;
    const float w = ui.virtualWidth, h = ui.virtualHeight;
    const float expected = (w > 100 && w - 8 < 655.0849f) ? (w - 8) / 1224.0f : 0.5352f;
    EXPECT_FLOAT_EQ(s, expected) << c.width;
    const HudMetrics m = ComputeHudMetrics(s, w, h);
    EXPECT_FLOAT_EQ(m.width, 1224 * s);
    EXPECT_FLOAT_EQ(m.height, 180 * s);
    EXPECT_FLOAT_EQ(m.skillSlotWidth, 58 * s);
    EXPECT_FLOAT_EQ(m.skillSlotHeight, 60 * s);
    EXPECT_FLOAT_EQ(m.itemSlotSize, 47 * s);
    EXPECT_FLOAT_EQ(m.left, (w - 1224 * s) / 2);
    EXPECT_FLOAT_EQ(m.top, h - (180 * s + 4));
    EXPECT_FLOAT_EQ(m.ArtX(204.5f), m.left + 204.5f * s);
    if (w > 100 && w - 8 < 655.0849f) {
      EXPECT_NEAR(m.left, 4.0f, 1e-3) << "a 4-unit margin at " << c.width;
    }
  }
}

TEST(HudLookTest, ValuesOutsideTheSevenLooksAreLookZero) {
  for (int b : {0, 1, 2, 3, 4, 5, 6}) EXPECT_EQ(HudLookOf(b), b);
  for (int b : {7, 8, 100, 255}) EXPECT_EQ(HudLookOf(b), 0);
  const HudPicture* pictures = nullptr;
  const int count = HudPicturesOf(6, false, false, &pictures);
  ASSERT_GT(count, 0);
  std::vector<int32_t> indices;
  for (int i = 0; i < count; ++i) indices.push_back(pictures[i].index);
  for (int32_t expected : {31291, 31298, 31297, 31296, 31301, 31302, 35496, 35497, 35498, 35499, 31309, 31303})
    EXPECT_NE(std::find(indices.begin(), indices.end(), expected), indices.end()) << expected;
}

class MainFrameTest : public hudtest::HudFixture {
 protected:
  MainFrameTest() {
    attr.life = attr.life_max = 100;
    attr.mana = attr.mana_max = 50;
    attr.shield = attr.shield_max = 40;
    attr.skill_mana = attr.skill_mana_max = 30;
    renderMng.Create(&manager);
    frame.Create(&manager, &renderMng);
    list.Create(&manager, &renderMng);
  }
  ~MainFrameTest() override {
    frame.Release();
  }
  // Textures of the textured quads in order, each once from its first use.
  std::vector<int32_t> FirstUses() const {
    std::vector<int32_t> out;
    for (const auto& q : draw.Quads())
      if (std::find(out.begin(), out.end(), q.texture) == out.end()) out.push_back(q.texture);
    return out;
  }

  test::FakeClockSource clock{5000.0};
  CNewUIObjManager manager;
  CNewUI3DRenderMng renderMng;
  CNewUIMainFrameWindow frame;
  CNewUISkillList list;
};

TEST_F(MainFrameTest, TheOrbsEaseTowardTheHerosValuesAndANewHeroSnaps) {
  frame.Render();
  EXPECT_FLOAT_EQ(frame.ShownLife(), 1.0f) << "the first frame snaps";
  attr.life = 50;
  clock.Advance(100);
  frame.Render();
  EXPECT_NEAR(frame.ShownLife(), 1.0f - 0.5f * (1.0f - std::exp(-1.0f)), 1e-3);
  clock.Advance(100);
  frame.Render();
  EXPECT_GT(frame.ShownLife(), 0.5f);
  EXPECT_LT(frame.ShownLife(), 0.69f);
  // Another hero: its values at once.
  std::strcpy(hero->Name, "Beta");
  attr.life = 20;
  clock.Advance(16);
  frame.Render();
  EXPECT_FLOAT_EQ(frame.ShownLife(), 0.2f);
  // More than a second without drawing snaps too.
  attr.life = 80;
  clock.Advance(1500);
  frame.Render();
  EXPECT_FLOAT_EQ(frame.ShownLife(), 0.8f);
  // Maximum 0 shows an empty orb; life above the maximum a full one.
  attr.life_max = 0;
  clock.Advance(2000);
  frame.Render();
  EXPECT_FLOAT_EQ(frame.ShownLife(), 0.0f);
  attr.life_max = 100, attr.life = 150;
  clock.Advance(2000);
  frame.Render();
  EXPECT_FLOAT_EQ(frame.ShownLife(), 1.0f);
}

TEST_F(MainFrameTest, TheLookSixHudDrawsInItsFixedOrder) {
  attr.skill_number = 1;
  attr.skills[0] = 20;
  list.AssignHotKey(1, 0);
  inventory.Put(0, 7168, 0, 5);
  attr.base_experience = 100, attr.experience = 150, attr.next_experience = 200;
  frame.Render();
  const std::vector<int32_t> order = FirstUses();
  const std::vector<int32_t> expected = {31298, 31296, 31292, 31300, 31299, 31291, 31293, 31306, 35494,
                                         kSkillSheet, kCurrentSlotFrame, 35498, 35496, 31301, 35497};
  std::vector<int32_t> seen;
  for (int32_t t : order)
    if (std::find(expected.begin(), expected.end(), t) != expected.end()) seen.push_back(t);
  EXPECT_EQ(seen, expected);
  // Flushes sit between the bars and the base art and after the base art.
  std::vector<std::string> kinds;
  for (const auto& c : draw.calls)
    if (c.kind == "flush" || ((c.kind == "bitmap" || c.kind == "color") && c.texture == 31291)) kinds.push_back(c.kind);
  ASSERT_GE(kinds.size(), 3u);
  EXPECT_EQ(kinds[0], "flush");
  EXPECT_EQ(kinds[1], "bitmap");
  EXPECT_EQ(kinds[2], "flush");
  // The slot backgrounds of the found potion come after the base art.
  const auto rects = draw.OfKind("rect");
  EXPECT_FALSE(rects.empty());
  // The overlays wait for the hot-key item models: one 2D effect queued.
  size_t effects = 0;
  for (const auto& camera : renderMng.Cameras()) effects += camera->EffectCount();
  EXPECT_EQ(effects, 1u);
  // Numbers: the life and mana at the orbs, SD and AG at their bars.
  std::vector<std::string> texts;
  for (const auto& t : text.calls) texts.push_back(t.text);
  for (const char* shown : {"100", "50", "40", "30", "EXP 100%", "50%"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
}

TEST_F(MainFrameTest, EachHudStepAddsItsTimeToTheFrameReportInStepOrder) {
  client::FrameProfilerConfig& profiler = client::GetFrameProfilerConfig();
  const bool wasOn = profiler.enabled;
  profiler.enabled = true;
  client::ClearFrameStageTable();
  frame.Render();
  std::vector<std::string> timed;
  for (const client::FrameStageEntry& e : client::GetFrameStageTable())
    if (e.label != nullptr && e.used && std::string(e.label).rfind("hud_", 0) == 0) timed.emplace_back(e.label);
  const std::vector<std::string> expected = {"hud_orbs",        "hud_base",       "hud_side", "hud_itemcount",
                                             "hud_skills",      "hud_numbers_exp", "hud_questtrack", "hud_mail",
                                             "hud_top",         "hud_menu"};
  EXPECT_EQ(timed, expected);

  // With the profiler off the steps leave the report alone.
  profiler.enabled = false;
  client::ClearFrameStageTable();
  frame.Render();
  EXPECT_EQ(client::GetFrameStageTable()[0].label, nullptr);
  profiler.enabled = wasOn;
}

TEST_F(MainFrameTest, TheResetButtonsComeFirst) {
  HudNeighbourHooks& hooks = GetHudNeighbourHooks();
  hooks.resetRenderHud = [this] { draw.calls.push_back({"reset"}); };
  hooks.invasionBar = [this](float, float) { draw.calls.push_back({"invasion"}); };
  frame.Render();
  std::vector<std::string> marks;
  for (const auto& c : draw.calls)
    if (c.kind == "reset" || c.kind == "invasion" || (c.kind == "bitmap" && c.texture == 31298))
      marks.push_back(c.kind == "bitmap" ? "orb" : c.kind);
  ASSERT_GE(marks.size(), 2u);
  EXPECT_EQ(marks.front(), "reset");
  EXPECT_EQ(std::count(marks.begin(), marks.end(), "invasion"), 0) << "the invasion switch is off";
}

TEST_F(MainFrameTest, TheHudOptionOffDrawsNothing) {
  GetHudNeighbourHooks().hudOptionOn = [] { return false; };
  frame.Render();
  EXPECT_TRUE(draw.Quads().empty());
  EXPECT_TRUE(text.calls.empty());
}

TEST_F(MainFrameTest, TheLowLifeSoundStartsAgainOnlyAfterItsPlayEnded) {
  attr.life = 10;
  sounds.Clear();
  auto LowLifePlays = [this] {
    const std::vector<int> ids = sounds.Ids();
    return std::count(ids.begin(), ids.end(), 34);
  };
  for (int i = 0; i < 5; ++i) {
    frame.Render();
    clock.Advance(16);
  }
  EXPECT_EQ(LowLifePlays(), 1);
  clock.Advance(kAssumedSoundMs);
  frame.Render();
  EXPECT_EQ(LowLifePlays(), 2);
  // A player that reports its play as running holds the next one back.
  GetHudNeighbourHooks().soundPlaying = [](int) { return true; };
  clock.Advance(10 * kAssumedSoundMs);
  frame.Render();
  EXPECT_EQ(LowLifePlays(), 2);
  // No warning at a life of 0 or with no maximum.
  GetHudNeighbourHooks().soundPlaying = nullptr;
  attr.life = 0;
  clock.Advance(10 * kAssumedSoundMs);
  frame.Render();
  EXPECT_EQ(LowLifePlays(), 2);
}

TEST_F(MainFrameTest, AnExperienceGainFlashesForTwoSeconds) {
  frame.SetExperienceBefore(1000);
  frame.SetGainedExperience(250);
  EXPECT_TRUE(frame.GainFlash());
  clock.Advance(1999);
  frame.Update();
  EXPECT_TRUE(frame.GainFlash());
  clock.Advance(1);
  frame.Update();
  EXPECT_FALSE(frame.GainFlash());
  EXPECT_EQ(frame.GainedExperience(), 0u);
  frame.SetGainedExperience(0);
  EXPECT_FALSE(frame.GainFlash());
}

TEST_F(MainFrameTest, StatusLabelsStackUpwards) {
  frame.SetAutoHp(true);
  GetHudNeighbourHooks().pvpModeActive = [] { return true; };
  frame.Render();
  std::vector<kittest::TextCall> labels;
  for (const auto& t : text.calls)
    if (t.text == "Auto HP: Ligado" || t.text == "Modo PvP: Ativo") labels.push_back(t);
  ASSERT_EQ(labels.size(), 2u);
  const HudMetrics& m = CurrentHudMetrics();
  EXPECT_EQ(labels[0].y, static_cast<int>(m.top + 10 * m.scale - 16) - 13);
  EXPECT_EQ(labels[1].y, labels[0].y + 13);
  EXPECT_EQ(labels[0].w, 200);
}

TEST_F(MainFrameTest, ReleaseFreesEveryTextureTheLookLoaded) {
  const int32_t indices[] = {31291, 31292, 31293, 31294, 31295, 31296, 31297, 31298, 31299, 31300, 31301,
                             31302, 31303, 31304, 31305, 31306, 31307, 31309, 31310, 31311, 35494, 35496,
                             35497, 35498, 35499, 35519};
  for (int32_t index : indices) ASSERT_TRUE(kittest::LoadTestTexture(index, 8, 8)) << index;
  frame.Release();
  for (int32_t index : indices)
    EXPECT_EQ(assets::CGlobalBitmap::GetInstance().FindTexture(index), nullptr) << index;
  EXPECT_EQ(GetMainFrame(), nullptr);
  EXPECT_TRUE(renderMng.Cameras().empty()) << "the frame left the 3D render manager";
}

TEST_F(MainFrameTest, TheButtonsAndIconsShowTheirTooltips) {
  const HudMetrics& m = CurrentHudMetrics();
  const float s = m.scale;
  attr.level_up_point = 7;
  struct TipCase {
    const char* what;
    float x, y;
    std::string text;
  };
  const TipCase cases[] = {
      {"the cash-shop button", m.ArtX(998) + 10, m.ArtY(124) + 10, "Cash Shop (X)"},
      {"the ranking icon", m.left + 966 * s - 4 * 24 + 5, m.top + 73 * s - 34 + 5, "Ranking (F8)"},
      {"the character icon with points", m.left + 966 * s - 3 * 24 + 5, m.top + 73 * s - 34 + 5,
       "Personagem (C) - 7 ponto(s) para distribuir"},
  };
  for (const TipCase& c : cases) {
    MoveMouse(c.x, c.y);
    text.calls.clear();
    ClearDeferredDraws();
    frame.Render();
    RunDeferredDraws();
    bool shown = false;
    for (const auto& t : text.calls) shown = shown || t.text == c.text;
    std::string drawnTexts;
    for (const auto& t : text.calls) drawnTexts += "[" + t.text + "]";
    EXPECT_TRUE(shown) << c.what << ": " << drawnTexts;
  }
}

// A window drawn over the frame owns the pointer there, as it owns the
// click: the Ranking icon under the options window (an upper layer) or the
// guild manager (a window the player moves) takes no hover and shows no
// tooltip; with the window elsewhere the icon answers as before.
TEST_F(MainFrameTest, AnIconUnderAWindowTakesNoHoverAndShowsNoTooltip) {
  const HudMetrics& m = CurrentHudMetrics();
  const float s = m.scale;
  const float iconX = m.left + 966 * s - 4 * 24, iconY = m.top + 73 * s - 34;
  std::vector<std::string> log;
  windowtest::FakeWindow options{log, "options", 12.0f};
  windowtest::FakeWindow guild{log, "guild", guild::kGuildManagerDepth};
  ASSERT_TRUE(manager.AddUIObj(kOptionWindowId, &options));
  ASSERT_TRUE(manager.AddUIObj(guild::kGuildManagerWindowId, &guild));
  const struct {
    const char* name;
    windowtest::FakeWindow* window;
    bool overIcon;
    bool answers;
  } cases[] = {
      {"NoWindowOpen", nullptr, false, true},
      {"TheOptionsWindowOverTheIcon", &options, true, false},
      {"TheGuildManagerOverTheIcon", &guild, true, false},
      {"TheGuildManagerBesideTheIcon", &guild, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    options.Show(c.window == &options);
    guild.Show(c.window == &guild);
    if (c.window != nullptr)
      c.window->onRender = [&, over = c.overIcon] {
        if (over)
          AddUIDrawnRect(iconX - 30, iconY - 10, 120, 50);
        else
          AddUIDrawnRect(m.left, 10, 120, 50);
      };
    MoveMouse(iconX + 5, iconY + 5);
    manager.Render();  // a window covers what it drew in its last drawing
    draw.calls.clear();
    text.calls.clear();
    ClearDeferredDraws();
    manager.Render();
    RunDeferredDraws();
    const bool tip = std::any_of(text.calls.begin(), text.calls.end(),
                                 [](const kittest::TextCall& t) { return t.text == "Ranking (F8)"; });
    EXPECT_EQ(tip, c.answers) << "the icon's tooltip";
    // A hovered icon grows by a unit on each side and is drawn opaque.
    const std::vector<kittest::DrawCall> quads = draw.Quads();
    const auto icon = std::find_if(quads.begin(), quads.end(), [&](const kittest::DrawCall& q) {
      return q.texture == 31306 && std::fabs(q.x - iconX) <= 1 && std::fabs(q.y - iconY) <= 1;
    });
    ASSERT_NE(icon, quads.end());
    EXPECT_EQ(icon->w > 23.5f, c.answers) << "the icon's hover, width " << icon->w;
  }
  manager.RemoveUIObj(&guild);
  manager.RemoveUIObj(&options);
}

// The gauges' hovered values wait past the windows' tooltips for the draws
// over everything (the scene runs them after the notice board and the HTML
// panels), so no notice line lies over the value the player points at.
TEST_F(MainFrameTest, TheGaugeValuesLieAboveTheNoticesAndPanels) {
  const HudMetrics& m = CurrentHudMetrics();
  const float s = m.scale, orb = 158.0f * s, orbTop = m.ArtY(90.5f) - orb / 2;
  text::SetGlobalText(358, "Vida: %d / %d");
  text::SetGlobalText(359, "Mana: %d / %d");
  text::SetGlobalText(2037, "SD: %d / %d");
  text::SetGlobalText(214, "AG: %d / %d");
  struct GaugeCase {
    const char* what;
    float x, y;
    std::string text;
  };
  const GaugeCase cases[] = {
      {"the life orb", m.ArtX(204.5f), orbTop + orb / 2, "Vida: 100 / 100"},
      {"the mana orb", m.ArtX(1020.5f), orbTop + orb / 2, "Mana: 50 / 50"},
      {"the SD bar", m.ArtX(274) + 5, m.ArtY(73), "SD: 40 / 40"},
      {"the AG bar", m.ArtX(638) + 5, m.ArtY(73), "AG: 30 / 30"},
  };
  const auto drawn = [this](const std::string& wanted) {
    return std::any_of(text.calls.begin(), text.calls.end(), [&](const auto& t) { return t.text == wanted; });
  };
  for (const GaugeCase& c : cases) {
    SCOPED_TRACE(c.what);
    MoveMouse(c.x, c.y);
    text.calls.clear();
    ClearDeferredDraws();
    frame.Render();
    RunDeferredDraws();
    EXPECT_FALSE(drawn(c.text)) << "drawn with the windows' tooltips, under the notices";
    RunDrawsOverHtml();
    EXPECT_TRUE(drawn(c.text)) << "drawn over everything";
  }
}

TEST_F(MainFrameTest, Render3DDrawsTheItemEachSlotWouldUseInItsSlot) {
  struct ItemDraw {
    float x, y;
    int type;
  };
  std::vector<ItemDraw> drawn;
  GetItem3DHooks().itemPixelSize = [](int, int& w, int& h) {
    w = 20, h = 20;
    return true;
  };
  GetItem3DHooks().renderItemClipped = [&drawn](float x, float y, float, float, int type, int, int, int, bool) {
    drawn.push_back({x, y, type});
  };
  inventory.Put(3, 7170, 0, 5);
  inventory.Put(4, 7172, 0, 5);
  frame.SetItemHotKey(0, 7168, 0);
  frame.SetItemHotKey(1, 7172, 0);
  frame.Render3D();
  ResetItem3DHooks();
  ASSERT_EQ(drawn.size(), 2u);
  const HudMetrics& m = CurrentHudMetrics();
  EXPECT_EQ(drawn[0].type, 7170) << "the largest healing potion present";
  EXPECT_FLOAT_EQ(drawn[0].x, m.ArtX(681) + (m.itemSlotSize - 20) / 2);
  EXPECT_FLOAT_EQ(drawn[1].y, m.ArtY(112) + (m.itemSlotSize - 20) / 2);
}

TEST_F(MainFrameTest, TheOptionBlocksHotKeysReachTheSlots) {
  frame.SetItemHotKey(0, 7168, 0);
  frame.SetItemHotKey(1, 7300, 0);  // not a hot-key item type
  frame.SetItemHotKey(7, 7168, 0);
  EXPECT_EQ(frame.GetItemHotKeyType(0), 7168);
  EXPECT_EQ(frame.GetItemHotKeyType(1), -1);
  EXPECT_EQ(frame.GetItemHotKeyType(7), -1);
  EXPECT_EQ(frame.GetItemHotKeyLevel(-1), 0);
}

}  // namespace main_frame_test
}  // namespace qx::ui::hud
