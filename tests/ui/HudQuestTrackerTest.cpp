// The look-6 quest tracker drawn the classic way over a fake quest system:
// its rows (header, titles cut once with "...", up to three objectives with
// grouped progress and percent, the ready line), the map filter and its
// empty text, the collapse, the drag clamped to the screen, the windows
// that hide it, the click that selects a quest, the shut tab written to
// config.ini, and the drawing on a real GL context.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/ConfigCache.h"
#include "app/Preferences.h"
#include "app/UiFonts.h"
#include "platform/ClientLogFile.h"
#include "platform/GamePathResolver.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/RenderPasses.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/HudTestSupport.h"
#include "tests/ui/KitSnapshot.h"
#include "tests/ui/RecordingHudDocumentHost.h"
#include "ui/hud/EnduranceNeighbours.h"
#include "ui/hud/HotKeyNeighbours.h"
#include "ui/hud/HudDocumentHost.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/hud/QuestTracker.h"
#include "world/maps/MapManager.h"

namespace qx::ui::hud {
namespace hud_quest_tracker_test {

class FakeQuests final : public IQuestTrackerSource {
 public:
  std::vector<TrackedQuest> GetTrackedQuests(int max, int world) override {
    std::vector<TrackedQuest> out;
    for (size_t i = 0; i < quests.size() && static_cast<int>(out.size()) < max; ++i)
      if (world < 0 || worlds[i] < 0 || worlds[i] == world) out.push_back(quests[i]);
    return out;
  }
  QuestCategoryColor GetQuestCategoryColor(int category) override {
    return category == 1 ? QuestCategoryColor{240, 200, 40} : QuestCategoryColor{80, 160, 255};
  }
  std::string GetQuestCategoryLabel(int category, int) override { return category == 1 ? "[Main]" : "[Side]"; }
  void SelectQuest(int id) override { selected.push_back(id); }

  void Add(TrackedQuest quest, int world) {
    quests.push_back(std::move(quest));
    worlds.push_back(world);
  }
  std::vector<TrackedQuest> quests;
  std::vector<int> worlds;
  std::vector<int> selected;
};

class WindowsOpen final : public IHotKeyNeighbours {
 public:
  bool IsVisible(unsigned id) override { return id == open; }
  // One shown window's area (left, top, right, bottom) and id.
  bool IsWindowOver(float x, float y, float width, float height, const std::vector<unsigned>& except) override {
    const bool left = std::find(except.begin(), except.end(), overId) != except.end();
    return !left && area[0] < x + width && x < area[2] && area[1] < y + height && y < area[3];
  }
  bool MainMenuArea(float& left, float& top, float& right, float& bottom) override {
    if (!menuOpen) return false;
    left = menu[0];
    top = menu[1];
    right = menu[2];
    bottom = menu[3];
    return true;
  }
  unsigned open = 0;
  float area[4] = {};
  unsigned overId = 0;
  // The open main menu's panel (left, top, right, bottom).
  bool menuOpen = false;
  float menu[4] = {};
};

// The party list as the HUD holds it: rows 24 units apart, the last one's
// picture 23 high, docked at the right edge or dragged by the player.
class PartyListAt final : public IEnduranceNeighbours {
 public:
  bool PartyListArea(float& left, float& top, float& right, float& bottom) override {
    if (rows == 0) return false;
    left = x;
    top = y;
    right = x + 77;
    bottom = y + static_cast<float>(24 * (rows - 1) + 23);
    return true;
  }
  bool PartyListFollowsStrip() override { return docked; }
  bool LocationBoxArea(float& left, float& top, float& right, float& bottom) override {
    if (boxWidth <= 0) return false;
    left = boxX;
    top = 2;
    right = boxX + boxWidth;
    bottom = boxBottom;
    return true;
  }
  float x = 0, y = 60;
  int rows = 2;
  bool docked = true;
  // The top bar's location box; none while its width is 0.
  float boxX = 0, boxWidth = 0, boxBottom = 36;
};

TrackedQuest Quest(int id, const std::string& name, int category, bool done,
                   std::vector<TrackedObjective> objectives) {
  TrackedQuest q;
  q.id = id;
  q.name = name;
  q.category = category;
  q.done = done;
  q.objectives = std::move(objectives);
  return q;
}

class QuestTrackerTest : public hudtest::HudFixture {
 protected:
  QuestTrackerTest() : savedFeatures_(client::GetClientCustomData().FeatureBlock()) {
    auto block = savedFeatures_;
    block[client::ClientCustomData::kFeatureByteOffset + 16] = 6;
    client::GetClientCustomData().SetFeatureBlock(block);
    client::data::ClearPathCache();
    ResetQuestTracker();
    // No party list nor location box unless a test places one: a party list
    // window an earlier test left in the process would push the tracker down.
    noPartyList_.rows = 0;
    SetEnduranceNeighbours(&noPartyList_);
    SetQuestTrackerSource(&quests);
    SetHotKeyNeighbours(&windows);
    kittest::LoadTestTexture(kQuestTrackTexture, 64, 128);
    world::GetMapManager().WorldActive = 1;
    quests.Add(Quest(11, "Rabbits of the valley", 1, false,
                     {{"Hunt rabbits", 1500, 3000}, {"", 5, 0}, {"Talk to the smith", 1, 1}, {"Hidden fourth", 0, 1}}),
               1);
    quests.Add(Quest(12, "A letter", 2, true, {{"Bring the letter", 1, 1}}), 2);
  }
  ~QuestTrackerTest() override {
    SetEnduranceNeighbours(nullptr);
    SetQuestTrackerSource(nullptr);
    SetHotKeyNeighbours(nullptr);
    ResetQuestTracker();
    assets::CGlobalBitmap::GetInstance().UnloadImage(kQuestTrackTexture, true);
    client::GetClientCustomData().SetFeatureBlock(savedFeatures_);
    clientconfig::ClearConfigIntCache();
  }
  static std::vector<std::string> Kinds(const std::vector<QuestTrackerRow>& rows) {
    std::vector<std::string> kinds;
    for (const QuestTrackerRow& r : rows) kinds.push_back(r.kind);
    return kinds;
  }
  std::vector<QuestTrackerRow> Rows(std::string* tooltip = nullptr) {
    std::vector<QuestTrackerRow> rows;
    std::string tip;
    BuildQuestTrackerRows(GetQuestTrackerX(), QuestTrackerTop(), rows, tip);
    if (tooltip != nullptr) *tooltip = tip;
    return rows;
  }
  // A left press, frames held at each point, and the release at the last.
  void Drag(float fromX, float fromY, const std::vector<std::pair<float, float>>& path) {
    MoveMouse(fromX, fromY);
    LeftFrame(true);
    UpdateQuestTrackerMouse();
    for (const auto& [x, y] : path) {
      MoveMouse(x, y);
      LeftFrame(true);
      UpdateQuestTrackerMouse();
    }
    LeftFrame(false);
    UpdateQuestTrackerMouse();
  }
  void ClickAt(float x, float y) {
    MoveMouse(x, y);
    LeftFrame(true);
    UpdateQuestTrackerMouse();
    LeftFrame(false);
    UpdateQuestTrackerMouse();
  }

  test::TempGameFolder folder_;
  FakeQuests quests;
  WindowsOpen windows;
  PartyListAt noPartyList_;

 private:
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedFeatures_;
};

TEST_F(QuestTrackerTest, TheRowsOfTheTrackedQuests) {
  const std::vector<QuestTrackerRow> rows = Rows();
  EXPECT_EQ(Kinds(rows), (std::vector<std::string>{"qh", "q", "o", "o", "o", "q", "o", "r", "r"}));
  ASSERT_EQ(rows.size(), 9u);
  const float top = QuestTrackerTop();
  EXPECT_EQ(rows[0].y, top);
  EXPECT_EQ(rows[0].tog, "-");
  EXPECT_EQ(rows[1].col, "#f0c828");
  EXPECT_EQ(rows[1].y, top + 17);
  // 188 units at 8 pixels a character: "[Main] Rabbits of the valley" (28) fits in 23.
  EXPECT_EQ(rows[1].a, "[Main] Rabbits of th...") << "cut once, \"...\" added once";
  EXPECT_EQ(rows[2].b, "1.500/3.000");
  EXPECT_EQ(rows[2].pct, "50.00%");
  EXPECT_FALSE(rows[2].done);
  EXPECT_EQ(rows[3].a, "Objetivo") << "an empty objective text";
  EXPECT_EQ(rows[3].pct, "") << "no percent without a target";
  EXPECT_TRUE(rows[3].done) << "5 of 0 reached";
  EXPECT_EQ(rows[3].b, "0/0") << "the value clamped to the target";
  EXPECT_TRUE(rows[4].done);
  EXPECT_EQ(rows[5].seal, "PRONTA") << "the client's own language is Portuguese";
  EXPECT_EQ(rows[5].y, top + 16 + 16 + 3 * 14 + 3 + 1);
  // The hint's 264 pixels go on over two lines of the 186-unit box, cut between words.
  EXPECT_EQ(rows[7].a, "Pronta! Entregue no NPC");
  EXPECT_EQ(rows[8].a, "da quest.");
  EXPECT_EQ(rows[8].y, rows[7].y + 14);
  EXPECT_EQ(GetQuestTrackerState().rowCount, 2);
}

TEST_F(QuestTrackerTest, AnOverlongTextIsCutOnceAndEndsWithOneEllipsis) {
  const struct {
    const char* text;
    float maxPixels;
    const char* cut;
  } kCases[] = {
      {"short", 80, "short"},
      {"exactly ten", 88, "exactly ten"},
      {"a much longer text", 80, "a much ..."},
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 56, "\xC3\xA9\xC3\xA9..."},  // never half an é
      {"wide", 1, "w..."},
  };
  for (const auto& c : kCases) EXPECT_EQ(CutQuestTrackerText(c.text, c.maxPixels), c.cut) << c.text;
}

// A text wider than its line goes on over as many lines as it takes,
// broken between words; a word no line holds is cut on its own line.
TEST_F(QuestTrackerTest, AWideTextGoesOnOverLinesBrokenBetweenWords) {
  const struct {
    const char* text;
    float maxPixels;
    std::vector<std::string> lines;
  } kCases[] = {
      {"fits in one", 88, {"fits in one"}},
      {"one two three", 64, {"one two", "three"}},
      {"a b c d", 24, {"a b", "c d"}},
      {"tiny enormousword end", 64, {"tiny", "enorm...", "end"}},
      {"", 64, {""}},
  };
  for (const auto& c : kCases) EXPECT_EQ(WrapQuestTrackerText(c.text, c.maxPixels), c.lines) << c.text;
}

TEST_F(QuestTrackerTest, TheMapFilterKeepsTheQuestsOfThisWorldOrShowsItsEmptyLine) {
  const float x = GetQuestTrackerX(), top = QuestTrackerTop();
  MoveMouse(x + 5, top + 5);
  std::string tooltip;
  Rows(&tooltip);
  EXPECT_EQ(tooltip, "Mostrar só as quests do mapa atual");
  ClickAt(x + 5, top + 5);
  ASSERT_TRUE(GetQuestTrackerState().mapOnly);
  EXPECT_EQ(Kinds(Rows()), (std::vector<std::string>{"qh", "q", "o", "o", "o"})) << "world 1 only";
  EXPECT_TRUE(Rows()[0].on);
  world::GetMapManager().WorldActive = 7;
  const std::vector<QuestTrackerRow> empty = Rows();
  EXPECT_EQ(Kinds(empty), (std::vector<std::string>{"qh", "e"}));
  EXPECT_EQ(empty[1].a, "Nenhuma quest neste mapa.");
  EXPECT_EQ(GetQuestTrackerState().rowCount, 0);
  // No quest tracked at all: nothing, not even the header.
  quests.quests.clear();
  quests.worlds.clear();
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(GetQuestTrackerState().headerShown);
}

TEST_F(QuestTrackerTest, AClickOnTheHeaderCollapsesAndADragStopsAtTheScreenEdges) {
  Rows();
  const float x = GetQuestTrackerX(), top = QuestTrackerTop();
  ClickAt(x + 60, top + 5);
  EXPECT_TRUE(GetQuestTrackerState().collapsed);
  EXPECT_EQ(Kinds(Rows()), (std::vector<std::string>{"qh"}));
  EXPECT_EQ(GetQuestTrackerState().rowCount, 0) << "collapsed rows are not clickable";
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{25}));

  const float w = client::GetScreenWidth(), h = client::GetScreenHeight();
  const struct {
    const char* name;
    float dx, dy;
    float x, top;
  } kDrags[] = {
      {"a small move within 3 units is no drag", 2, 2, x, top},
      {"left and down", -300, 200, x - 300, top + 200},
      {"past the left edge", -5000, 0, 0, top + 200},
      {"past the bottom", 0, 5000, 0, h - 110 + 30},
      {"past the right and top edges", 5000, -5000, w - kQuestTrackerWidth, 0},
  };
  for (const auto& d : kDrags) {
    Rows();
    const float fromX = GetQuestTrackerX() + 60, fromY = QuestTrackerTop() + 5;
    const bool collapsedBefore = GetQuestTrackerState().collapsed;
    Drag(fromX, fromY, {{fromX + d.dx / 2, fromY + d.dy / 2}, {fromX + d.dx, fromY + d.dy}});
    EXPECT_FLOAT_EQ(GetQuestTrackerX(), d.x) << d.name;
    EXPECT_FLOAT_EQ(QuestTrackerTop(), d.top) << d.name;
    if (d.dx != 2) {
      EXPECT_EQ(GetQuestTrackerState().collapsed, collapsedBefore) << d.name << ": a drag is no click";
    }
  }
}

TEST_F(QuestTrackerTest, AClickOnAQuestSelectsItAndWindowsOverItHideTheTracker) {
  Rows();
  const QuestTrackerState& s = GetQuestTrackerState();
  ClickAt(GetQuestTrackerX() + 100, s.rowY[1] + 4);
  EXPECT_EQ(quests.selected, (std::vector<int>{12}));
  EXPECT_FALSE(IsQuestTrackerHidden());
  for (unsigned id : {13u, 16u, 6u, 3u, 4u, 8u, 12u, 11u, 125u, 127u, 65u, 122u, 88u, 123u}) {
    windows.open = id;
    EXPECT_TRUE(IsQuestTrackerHidden()) << id;
  }
  windows.open = 0;
  // Any other shown window over the tracker's place hides it (the guild
  // manager, the siege guard), one beside it does not, nor the party list
  // docked over its edge.
  const float x = GetQuestTrackerX(), top = QuestTrackerTop();
  const struct {
    const char* name;
    float left, top, right, bottom;
    unsigned id;
    bool hidden;
  } kWindows[] = {
      {"guild manager over its rows", x - 100, top + 20, x + 60, top + 300, 128, true},
      {"siege guard at the right edge", x + 150, 0, x + 400, 420, 22, true},
      {"a window left of it", x - 300, top, x - 1, top + 200, 16, false},
      {"a window under it", x, top + 400, x + 200, top + 500, 22, false},
      {"the party list over its edge", x + 120, top + 30, x + 200, top + 90, 42, false},
  };
  for (const auto& w : kWindows) {
    windows.area[0] = w.left;
    windows.area[1] = w.top;
    windows.area[2] = w.right;
    windows.area[3] = w.bottom;
    windows.overId = w.id;
    EXPECT_EQ(IsQuestTrackerHidden(), w.hidden) << w.name;
  }
  windows.area[2] = windows.area[0];
  folder_.WriteText("Data/Custom/config.ini", "[HUD]\nQuestTrack=0\n");
  clientconfig::ClearConfigIntCache();
  EXPECT_TRUE(IsQuestTrackerHidden()) << "QuestTrack=0";
}

// The virtual UI of a window size, registered while it lives.
class VirtualUiOf {
 public:
  VirtualUiOf(float width, float height) {
    client::UiScaleInputs in;
    in.width = width;
    in.height = height;
    in.uiMode = 1;
    in.hudLook = 6;
    scale = client::ComputeUiScaleFor(in);
    metrics_ = {scale.virtualWidth, scale.virtualHeight};
    client::RegisterUiMetrics(&metrics_);
  }
  ~VirtualUiOf() { client::UnregisterUiMetrics(&metrics_); }
  VirtualUiOf(const VirtualUiOf&) = delete;
  VirtualUiOf& operator=(const VirtualUiOf&) = delete;
  client::UiScaleResult scale;

 private:
  client::UiMetrics metrics_;
};

TEST_F(QuestTrackerTest, TheOpenMainMenuOverTheTrackersCornerHidesItAtBothWindowSizes) {
  // The menu's panel as the sample's document stands, centred, and the
  // tracker's rows under the docked party list's two members, in window
  // pixels: the menu's top right corner reaches into the tracker's last rows.
  const struct {
    const char* window;
    float width, height;
    float menu[4];
    float rowsBottom;
  } kSizes[] = {{"800x600", 800, 600, {205, 183, 595, 420}, 205},
                {"1024x768", 1024, 768, {262, 233, 762, 535}, 262}};
  PartyListAt list;
  SetEnduranceNeighbours(&list);
  for (const auto& size : kSizes) {
    const VirtualUiOf ui(size.width, size.height);
    const float sx = ui.scale.scaleX, sy = ui.scale.scaleY;
    ResetQuestTracker();
    // The sample draws the tracker as its document, 14 units in from the edge.
    GetQuestTrackerState().rightMargin = 14;
    list.x = GetQuestTrackerX() + 11;
    Rows();
    // The rows the tracker drew last, as the HUD's step notes them.
    GetQuestTrackerState().drawnBottom = size.rowsBottom / sy;
    const float x = GetQuestTrackerX(), top = QuestTrackerTop();
    windows.menuOpen = true;
    windows.menu[0] = size.menu[0] / sx;
    windows.menu[1] = size.menu[1] / sy;
    windows.menu[2] = size.menu[2] / sx;
    windows.menu[3] = size.menu[3] / sy;
    EXPECT_LT(windows.menu[1], GetQuestTrackerState().drawnBottom) << size.window << ": the case reaches the rows";
    EXPECT_GT(windows.menu[2], x) << size.window;
    EXPECT_GT(windows.menu[1], top) << size.window;
    EXPECT_TRUE(IsQuestTrackerHidden()) << size.window << ": the menu lies over the tracker's corner";
    // The tracker takes no press while hidden: the menu's corner gets it.
    MoveMouse(x + 4, windows.menu[1] + 2);
    LeftFrame(true);
    EXPECT_FALSE(UpdateQuestTrackerMouse()) << size.window;
    LeftFrame(false);
    // A menu left of the tracker, or one shut, leaves it shown.
    windows.menu[2] = x - 1;
    EXPECT_FALSE(IsQuestTrackerHidden()) << size.window << ": a menu beside the tracker";
    windows.menu[2] = size.menu[2] / sx;
    windows.menuOpen = false;
    EXPECT_FALSE(IsQuestTrackerHidden()) << size.window << ": the menu shut";
  }
  SetEnduranceNeighbours(&noPartyList_);
}

TEST_F(QuestTrackerTest, TheTrackerStartsUnderTheDockedPartyListsLastRowAndADraggedListLeavesIt) {
  PartyListAt list;
  SetEnduranceNeighbours(&list);
  const float trackerX = GetQuestTrackerX();
  const struct {
    const char* name;
    float listX;  // from the tracker's left edge
    int rows;
    bool docked;
    float offsetY;
    float top;
  } kCases[] = {
      // Docked at W - 207, 11 units inside the tracker's left edge.
      {"two members over the rows", 11, 2, true, 0, 60 + 24 + 23 + 3},
      {"five members", 11, 5, true, 0, 60 + 4 * 24 + 23 + 3},
      {"the list reaching in from the left", -70, 2, true, 0, 110},
      {"dragged there by the player", 11, 2, false, 0, 30},
      {"no party, no rows", 11, 0, true, 0, 30},
      {"beside the tracker, left of it", -78, 2, true, 0, 30},
      {"the tracker dragged below the list", 11, 2, true, 150, 180},
  };
  for (const auto& c : kCases) {
    ResetQuestTracker();
    list.x = trackerX + c.listX;
    list.rows = c.rows;
    list.docked = c.docked;
    GetQuestTrackerState().offsetY = c.offsetY;
    RenderQuestTrackerFrame();
    EXPECT_FLOAT_EQ(QuestTrackerTop(), c.top) << c.name;
    EXPECT_FLOAT_EQ(GetQuestTrackerState().headerY, c.top) << c.name << ": the rows start there";
  }
  SetEnduranceNeighbours(nullptr);
}

// The location box at the top right reaches below the tracker's own top
// (its two rows are taller than 28 units): the tracker starts under it,
// with or without a party list to follow.
TEST_F(QuestTrackerTest, TheTrackerStartsUnderTheLocationBoxAtTheTopRight) {
  PartyListAt list;
  SetEnduranceNeighbours(&list);
  const float trackerX = GetQuestTrackerX();
  const struct {
    const char* name;
    float boxX;  // from the tracker's left edge
    float boxWidth;
    int rows;
    float offsetY;
    float top;
  } kCases[] = {
      {"no party: under the box", 60, 137, 0, 0, 36 + 3},
      {"a long place name widens the box", -40, 237, 0, 0, 36 + 3},
      {"the box left of the tracker", -160, 150, 0, 0, 30},
      {"no box", 60, 0, 0, 0, 30},
      {"the party list under the box", 60, 137, 2, 0, 60 + 24 + 23 + 3},
      {"the tracker dragged below the box", 60, 137, 0, 150, 180},
  };
  for (const auto& c : kCases) {
    ResetQuestTracker();
    list.x = trackerX + 11;
    list.rows = c.rows;
    list.boxX = trackerX + c.boxX;
    list.boxWidth = c.boxWidth;
    GetQuestTrackerState().offsetY = c.offsetY;
    RenderQuestTrackerFrame();
    EXPECT_FLOAT_EQ(QuestTrackerTop(), c.top) << c.name;
    EXPECT_FLOAT_EQ(GetQuestTrackerState().headerY, c.top) << c.name << ": the rows start there";
  }
  SetEnduranceNeighbours(nullptr);
}

TEST_F(QuestTrackerTest, TheShutTabWritesQuestTrackShutToConfigIni) {
  folder_.WriteText("Data/Custom/config.ini", "[HUD]\nQuestTrack=1\n");
  QuestTrackerState& s = GetQuestTrackerState();
  s.tabShown = true;
  s.tabX = 500;
  s.tabY = 40;
  ClickAt(503, 45);
  EXPECT_EQ(clientconfig::ReadConfigIntCached("HUD", "QuestTrackShut", 0), 1);
  EXPECT_NE(folder_.ReadText("Data/Custom/config.ini").find("QuestTrackShut=1"), std::string::npos)
      << folder_.ReadText("Data/Custom/config.ini");
  ClickAt(503, 45);
  EXPECT_NE(folder_.ReadText("Data/Custom/config.ini").find("QuestTrackShut=0"), std::string::npos);
}

// The tracker as the "QuestTracker" document of a recording HTML host.
// The tracker's source without a quest system still names and colours the
// categories: the repeat kinds' tags win over the category's, and values
// outside the five categories fall back to the main quests.
TEST(QuestTrackerSourceDefaults, TagsAndColoursByCategoryKindAndLanguage) {
  const std::string savedLanguage = client::g_Preferences.LanguageCode;
  IQuestTrackerSource source;
  const struct {
    const char* name;
    const char* language;
    int category, kind;
    const char* tag;
  } tags[] = {
      {"main quest, one-time", "Por", 0, 0, "[Principal]"},
      {"dungeon quest in English", "Eng", 1, 0, "[Dungeon]"},
      {"repeatable keeps the category tag", "Spn", 1, 3, "[Mazmorra]"},
      {"daily kind over the guild category", "Por", 4, 1, "[Diária]"},
      {"weekly kind in English", "Eng", 3, 2, "[Weekly]"},
      {"monthly kind in Spanish", "Spn", 2, 4, "[Mensual]"},
      {"event quest", "Eng", 3, 0, "[Event]"},
      {"category 7 falls back to main", "Eng", 7, 0, "[Main]"},
      {"negative category falls back to main", "Por", -1, 5, "[Principal]"},
  };
  for (const auto& c : tags) {
    client::g_Preferences.LanguageCode = c.language;
    EXPECT_EQ(source.GetQuestCategoryLabel(c.category, c.kind), c.tag) << c.name;
  }
  client::g_Preferences.LanguageCode = savedLanguage;
  const struct {
    int category;
    uint8_t r, g, b;
  } colours[] = {{0, 235, 190, 90}, {1, 90, 160, 255}, {2, 90, 205, 120}, {3, 70, 185, 175},
                 {4, 235, 105, 205}, {5, 235, 190, 90}, {-3, 235, 190, 90}};
  for (const auto& c : colours) {
    const QuestCategoryColor colour = source.GetQuestCategoryColor(c.category);
    EXPECT_EQ((std::vector<int>{colour.r, colour.g, colour.b}), (std::vector<int>{c.r, c.g, c.b})) << c.category;
  }
  EXPECT_TRUE(source.GetTrackedQuests(kMaxTrackedQuests, -1).empty()) << "no quest system, nothing tracked";
}

class QuestTrackerDocumentTest : public QuestTrackerTest {
 protected:
  QuestTrackerDocumentTest() {
    host.enabledPanel = "QuestTracker";
    SetHudDocumentHost(&host);
    GetKitNeighbourHooks().boxedText = [this](int, int, const char* tip) { tooltips.push_back(tip); };
    // The first frame places the tracker before it knows it keeps room for the tab.
    MoveMouse(10, 400);
    RenderQuestTrackerFrame();
  }
  ~QuestTrackerDocumentTest() override { SetHudDocumentHost(nullptr); }
  // One frame as the client runs it: the HTML pass's tracker step, the pass
  // counted (the real host counts every pass), then the look-6 HUD's tracker
  // step; the host calls they made.
  std::vector<std::string> Frame() {
    host.calls.clear();
    tooltips.clear();
    ClearDeferredDraws();
    HideStaleQuestTracker();
    ++host.reloads;
    RenderQuestTrackerFrame();
    RunDeferredDraws();
    return host.calls;
  }
  void Shut(bool shut) {
    folder_.WriteText("Data/Custom/config.ini", shut ? "[HUD]\nQuestTrackShut=1\n" : "[HUD]\nQuestTrackShut=0\n");
    clientconfig::ClearConfigIntCache();
  }
  documenttest::RecordingHudDocumentHost host;
  std::vector<std::string> tooltips;
};

using Calls = std::vector<std::string>;

TEST_F(QuestTrackerDocumentTest, TheDocumentOpensOnceAndMergesItsModelOnlyWhenASignatureFieldChanges) {
  EXPECT_EQ(host.calls, (Calls{"open QuestTracker QuestTrackerData", "show QuestTracker", "render QuestTracker"}));
  EXPECT_EQ(Frame(), (Calls{"render QuestTracker"})) << "the rows lie relative to the top: moving keeps the model";
  const float w = client::GetScreenWidth();
  EXPECT_FLOAT_EQ(GetQuestTrackerX(), w - 218) << "14 units of right margin leave room for the tab";
  const Json::Value& m = host.lastModel;
  EXPECT_FALSE(m["Shut"].asBool());
  EXPECT_EQ(m["Tab"].asString(), ">");
  ASSERT_EQ(m["Rows"].size(), 9u);
  const Json::Value& title = m["Rows"][1];
  EXPECT_EQ(title["T"].asString(), "q");
  EXPECT_EQ(title["Top"].asString(), "17.0px");
  EXPECT_EQ(title["H"].asString(), "15.0px") << "a normal line of the 12-pixel font";
  EXPECT_EQ(title["Col"].asString(), "#f0c828");
  EXPECT_EQ(m["Rows"][2]["B"].asString(), "1.500/3.000");
  EXPECT_EQ(m["Rows"][2]["Pct"].asString(), "50.00%");
  EXPECT_EQ(m["Rows"][5]["Seal"].asString(), "PRONTA");
  EXPECT_TRUE(m["Rows"][4]["Done"].asBool());

  EXPECT_EQ(Frame(), (Calls{"render QuestTracker"})) << "nothing changed";
  const QuestTrackerState& s = GetQuestTrackerState();
  MoveMouse(GetQuestTrackerX() + 100, s.rowY[0] + 4);
  EXPECT_EQ(Frame(), (Calls{"update QuestTrackerData", "render QuestTracker"})) << "a title became hot";
  EXPECT_TRUE(host.lastModel["Rows"][1]["Hot"].asBool());
  quests.quests[0].objectives[0].current = 1600;
  EXPECT_EQ(Frame(), (Calls{"update QuestTrackerData", "render QuestTracker"})) << "a progress moved";
  EXPECT_EQ(host.lastModel["Rows"][2]["B"].asString(), "1.600/3.000");
  EXPECT_EQ(Frame(), (Calls{"render QuestTracker"}));
}

// Each row cuts what runs past its bottom edge, so it is at least a normal
// line of the body's font: the header's "quests" and "mapa" keep their tails
// at the UI's least font size and at a large one.
TEST_F(QuestTrackerDocumentTest, EveryRowHoldsALineOfTheFontWithItsDescenders) {
  const int savedFont = client::UiBaseFontPx;
  for (const auto& [fontPx, height] : {std::pair{14, "17.0px"}, {20, "24.0px"}}) {
    client::UiBaseFontPx = fontPx;
    Frame();
    const Json::Value& rows = host.lastModel["Rows"];
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0]["T"].asString(), "qh");
    for (const Json::Value& row : rows) EXPECT_EQ(row["H"].asString(), height) << fontPx << " px, row " << row["T"];
    EXPECT_EQ(host.properties["body.font-size"], std::to_string(fontPx) + "px");
  }
  client::UiBaseFontPx = savedFont;
}

TEST_F(QuestTrackerDocumentTest, TheLayoutPropertiesAreSetWhenThePlaceChanges) {
  Frame();
  const int w = static_cast<int>(client::GetScreenWidth());
  const std::map<std::string, std::string> expected{
      {"qt_panel.left", std::to_string(w - 218) + "px"},
      {"qt_panel.top", "30px"},
      {"qt_panel.width", "200px"},
      // The back spans the header, both quests' rows (the ready hint over two) and the gaps between them.
      {"qt_panel.height", "138px"},
      {"qt_tab.left", std::to_string(w - 16) + "px"},
      {"qt_tab.top", "30px"},
      {"qt_tab.width", "12px"},
      {"qt_tab.height", "14px"},
      {"qt_tab.line-height", "12px"},
      {"body.font-size", "12px"},
  };
  EXPECT_EQ(host.properties, expected);
  host.properties.clear();
  Frame();
  EXPECT_TRUE(host.properties.empty()) << "the same place sets nothing";
  GetQuestTrackerState().offsetY = 50;
  Frame();
  EXPECT_EQ(host.properties["qt_panel.top"], "80px");
  EXPECT_EQ(host.properties["qt_tab.top"], "80px");
  EXPECT_EQ(host.properties.size(), expected.size());
}

TEST_F(QuestTrackerDocumentTest, ThePanelFollowsTheDockedPartyListAsMembersJoinAndLeave) {
  PartyListAt list;
  list.x = GetQuestTrackerX() + 11;
  SetEnduranceNeighbours(&list);
  folder_.WriteText("QxError.log", "");
  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  for (const auto& [rows, top] : {std::pair{2, "110px"}, {5, "182px"}, {3, "134px"}, {0, "30px"}}) {
    list.rows = rows;
    Frame();
    EXPECT_EQ(host.properties["qt_panel.top"], top) << rows << " members";
    EXPECT_EQ(host.properties["qt_tab.top"], top) << rows << " members";
  }
  ClientLogClose();
  const std::string log = folder_.ReadText("QxError.log");
  for (const char* line : {"[HUD] quest tracker starts at 110, under the party list",
                           "[HUD] quest tracker starts at 182, under the party list",
                           "[HUD] quest tracker starts at 134, under the party list", "[HUD] quest tracker starts at 30"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  SetEnduranceNeighbours(nullptr);
}

TEST_F(QuestTrackerDocumentTest, ShutTheDocumentKeepsOnlyItsTabInsideTheScreenWithItsTooltip) {
  const float w = client::GetScreenWidth();
  const struct {
    const char* name;
    bool shut;
    float offsetX;  // after the clamp
    float tabX;
    const char* tab;
    const char* tooltip;
  } kCases[] = {
      {"open, at its place", false, 0, w - 16, ">", "Ocultar quests e Passe"},
      {"shut, at its place", true, 0, w - 16, "<", "Mostrar quests e Passe"},
      {"open, dragged to the right edge: the tab goes left of it", false, 18, w - 200 - 14, ">",
       "Ocultar quests e Passe"},
      {"shut, dragged to the right edge: the tab at the screen's edge", true, 18, w - 14, "<",
       "Mostrar quests e Passe"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Shut(c.shut);
    GetQuestTrackerState().offsetX = c.offsetX;
    MoveMouse(10, 400);
    Frame();
    const QuestTrackerState& s = GetQuestTrackerState();
    ASSERT_TRUE(s.tabShown);
    EXPECT_FLOAT_EQ(s.tabX, c.tabX);
    EXPECT_EQ(host.lastModel["Tab"].asString(), c.tab);
    EXPECT_EQ(host.lastModel["Rows"].size(), c.shut ? 0u : 9u);
    EXPECT_EQ(s.headerShown, !c.shut);
    EXPECT_EQ(s.rowCount, c.shut ? 0 : 2) << "shut rows are not clickable";
    EXPECT_TRUE(tooltips.empty());
    MoveMouse(s.tabX + 5, s.tabY + 5);
    Frame();
    EXPECT_TRUE(host.lastModel["TabHot"].asBool());
    EXPECT_EQ(tooltips, (std::vector<std::string>{c.tooltip}));
  }
  // A release over the tab opens it again.
  Shut(true);
  Frame();
  const QuestTrackerState& s = GetQuestTrackerState();
  ClickAt(s.tabX + 5, s.tabY + 5);
  EXPECT_EQ(clientconfig::ReadConfigIntCached("HUD", "QuestTrackShut", 1), 0);
  Frame();
  EXPECT_EQ(host.lastModel["Rows"].size(), 9u);
}

TEST_F(QuestTrackerDocumentTest, ARebuildHidesTheDocumentWhichOpensAgainWithItsModel) {
  Frame();
  // A pass in which no frame drew the tracker (a rebuild closes the documents).
  ++host.reloads;
  host.open.clear();
  EXPECT_EQ(Frame(), (Calls{"hide QuestTracker", "open QuestTracker QuestTrackerData", "show QuestTracker",
                            "render QuestTracker"}));
  EXPECT_EQ(Frame(), (Calls{"render QuestTracker"}));
  // A covering window hides it; no tracked quest hides it too.
  windows.open = 13;
  EXPECT_EQ(Frame(), (Calls{"hide QuestTracker"}));
  EXPECT_FALSE(GetQuestTrackerState().tabShown);
  windows.open = 0;
  EXPECT_EQ(Frame(), (Calls{"open QuestTracker QuestTrackerData", "show QuestTracker", "render QuestTracker"}));
  quests.quests.clear();
  quests.worlds.clear();
  EXPECT_EQ(Frame(), (Calls{"hide QuestTracker"}));
  EXPECT_EQ(Frame(), (Calls{})) << "nothing to hide twice";
}

// The client counts an HTML pass every frame: frames that draw the tracker
// keep its document open (neither bound nor styled again), and a pass that
// finds no frame drew it since the last one hides it.
TEST_F(QuestTrackerDocumentTest, OnlyAPassWithNoFrameDrawingTheTrackerSinceTheLastHidesTheDocument) {
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Frame(), (Calls{"render QuestTracker"})) << frame;
  host.calls.clear();
  HideStaleQuestTracker();
  ++host.reloads;
  EXPECT_EQ(host.calls, (Calls{})) << "the frame before drew it";
  HideStaleQuestTracker();
  EXPECT_EQ(host.calls, (Calls{"hide QuestTracker"})) << "no frame drew it since the last pass";
  EXPECT_EQ(Frame(), (Calls{"open QuestTracker QuestTrackerData", "show QuestTracker", "render QuestTracker"}));
  EXPECT_EQ(Frame(), (Calls{"render QuestTracker"}));
}

TEST_F(QuestTrackerDocumentTest, WithThePanelOffOrADocumentThatFailedTheClassicTrackerDraws) {
  host.enabledPanel = "SkillPanel";
  EXPECT_EQ(Frame(), (Calls{"hide QuestTracker"}));
  draw.calls.clear();
  EXPECT_EQ(Frame(), (Calls{}));
  EXPECT_FLOAT_EQ(GetQuestTrackerX(), client::GetScreenWidth() - 204) << "no room kept for a tab";
  EXPECT_FALSE(draw.calls.empty()) << "the classic rows drew";
  host.enabledPanel = "QuestTracker";
  host.opens = false;
  host.visible.clear();
  EXPECT_EQ(Frame(), (Calls{"open QuestTracker QuestTrackerData"}));
  EXPECT_TRUE(GetQuestTrackerState().docFailed);
  EXPECT_FALSE(GetQuestTrackerState().tabShown);
  host.opens = true;
  draw.calls.clear();
  EXPECT_EQ(Frame(), (Calls{})) << "a failed document is not tried again in the run";
  EXPECT_FALSE(draw.calls.empty());
}

constexpr int kWidth = 640, kHeight = 480;

class QuestTrackerPixelsTest : public hudtest::HudSizedFixture {
 protected:
  QuestTrackerPixelsTest() : HudSizedFixture(kWidth, kHeight) {
    auto block = client::GetClientCustomData().FeatureBlock();
    saved_ = block;
    block[client::ClientCustomData::kFeatureByteOffset + 16] = 6;
    client::GetClientCustomData().SetFeatureBlock(block);
    ResetQuestTracker();
    SetQuestTrackerSource(&quests);
    quests.Add(Quest(11, "Rabbits", 1, false, {{"Hunt rabbits", 1, 3}}), -1);
    quests.Add(Quest(12, "A letter", 2, true, {{"Bring the letter", 1, 1}}), -1);
  }
  ~QuestTrackerPixelsTest() override {
    SetQuestTrackerSource(nullptr);
    ResetQuestTracker();
    assets::CGlobalBitmap::GetInstance().UnloadImage(kQuestTrackTexture, true);
    client::GetClientCustomData().SetFeatureBlock(saved_);
  }
  FakeQuests quests;
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> saved_;
};

TEST_F(QuestTrackerPixelsTest, TheCategoryBarsAndTheSealDrawAtTheRightEdge) {
  test::GLTestContext ctx(kWidth, kHeight);
  if (!ctx.Ready()) GTEST_FAIL() << "no OpenGL display available";
  UseGlBackend();
  ASSERT_TRUE(kittest::LoadTestTexture(kQuestTrackTexture, 64, 128));
  const std::vector<uint8_t> frame = DrawFrame([] { RenderQuestTrackerFrame(); });

  const int x = static_cast<int>(GetQuestTrackerX()), top = static_cast<int>(QuestTrackerTop());
  EXPECT_EQ(x, kWidth - 204);
  ExpectProbes(frame, {
                          {"the first quest's category bar", x + 1, top + 16 + 6, {240, 200, 40}, 8},
                          {"the second quest's category bar", x + 1, top + 16 + 16 + 14 + 3 + 6, {80, 160, 255}, 8},
                          {"the ready seal's outline", x + 152, top + 16 + 16 + 14 + 3 + 6, {115, 230, 102}, 12},
                          {"left of the tracker", x - 10, top + 20, {0, 0, 0}, 2},
                      });
}

}  // namespace hud_quest_tracker_test
}  // namespace qx::ui::hud
