// The HUD's HTML documents over a recording host: the main menu's model,
// its "Select" and "Dismiss" events, when the document is opened, merged,
// shown and hidden (the classic panel draws when it cannot open); and the
// experience panel's grouped numbers, texts, placement inside the window
// and the one frame it is shown, drawn and hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "ui/hud/ExperiencePanel.h"
#include "tests/ui/RecordingHudDocumentHost.h"
#include "ui/hud/HudDocumentHost.h"
#include "ui/hud/MainMenuDocument.h"
#include "ui/kit/GroupedNumbers.h"

namespace qx::ui::hud {
namespace hud_documents_test {

// Puts a recording host behind the HUD's document functions and reads back what they asked of it:
// the ordered strings in host.calls, the last model and event handler, and the properties set by
// element. The host pointer and the menu's state are global, so the fixture installs the host and
// resets the menu before a test and undoes both after it. Tests clear host.calls between steps, so
// an expected list holds just what the latest step did.
class HudDocumentsTest : public ::testing::Test {
 protected:
  HudDocumentsTest() {
    host.enabledPanel = kMainMenuDocument;
    SetHudDocumentHost(&host);
    ResetMainMenuDocument();
  }
  ~HudDocumentsTest() override {
    // The global pointer is cleared while host is still alive: the member is destroyed after this
    // body, and a pointer left in place would dangle.
    SetHudDocumentHost(nullptr);
    ResetMainMenuDocument();
  }
  documenttest::RecordingHudDocumentHost host;
};

// Index is the entry's place in the list, while the icon class carries the entry's first number:
// entry 20 in second place gives Index 1 and smn-i20. Key code 119 becomes F8, the code 'I'
// becomes I, and 0 leaves the shortcut empty.
TEST_F(HudDocumentsTest, TheMenuModelNamesEachEntryWithItsIconKeyAndBadge) {
  const std::vector<MainMenuEntry> entries = {
      {3, "Ranking", 119, 0}, {20, "Eventos", 0, 0}, {7, "Invent\xC3\xA1rio", 'I', 13}};
  const Json::Value model = BuildMainMenuModel(entries);
  EXPECT_EQ(model["Title"].asString(), "Menu principal");
  EXPECT_EQ(model["Close"].asString(), "Voltar ao jogo");
  ASSERT_EQ(model["Items"].size(), 3u);
  const struct {
    int index;
    const char* label;
    const char* icon;
    const char* shortcut;
  } kItems[] = {{0, "Ranking", "smn-icon smn-i3", "F8"},
                {1, "Eventos", "smn-icon smn-i20", ""},
                {2, "Invent\xC3\xA1rio", "smn-icon smn-i7", "I"}};
  for (const auto& want : kItems) {
    const Json::Value& item = model["Items"][want.index];
    EXPECT_EQ(item["Index"].asInt(), want.index);
    EXPECT_EQ(item["Label"].asString(), want.label);
    EXPECT_EQ(item["Icon"].asString(), want.icon);
    EXPECT_EQ(item["Shortcut"].asString(), want.shortcut);
    // Checks the type alone, so this test does not settle which entries carry a notice.
    EXPECT_TRUE(item["Notice"].isBool());
  }
}

TEST_F(HudDocumentsTest, SelectTakesItsFirstArgumentAsAnIndexAndDismissAsksToClose) {
  // Wraps one value in a JSON array, the form in which the handler gets an event's arguments.
  auto args = [](Json::Value first) {
    Json::Value list(Json::arrayValue);
    list.append(first);
    return list;
  };
  const struct {
    const char* name;
    const char* event;
    Json::Value arguments;
    int choice;
  } kCases[] = {
      {"an int", "Select", args(4), 4},
      {"a double is truncated", "Select", args(2.9), 2},
      {"a text is read as a decimal", "Select", args("7"), 7},
      {"a bool counts as 0 or 1", "Select", args(true), 1},
      {"an object counts as 0", "Select", args(Json::Value(Json::objectValue)), 0},
      {"no argument chooses nothing", "Select", Json::Value(Json::arrayValue), kMainMenuNoChoice},
      {"dismiss", "Dismiss", Json::Value(Json::arrayValue), kMainMenuDismiss},
      {"another event is ignored", "Hover", args(3), kMainMenuNoChoice},
  };
  for (const auto& c : kCases) {
    OnMainMenuEvent(c.event, c.arguments);
    EXPECT_EQ(TakeMainMenuChoice(), c.choice) << c.name;
    // The second take proves that taking clears the choice. The cases also depend on it: "Hover"
    // expects no choice right after "Dismiss" has left one, which would fail if the value stayed.
    EXPECT_EQ(TakeMainMenuChoice(), kMainMenuNoChoice) << c.name << ": taken once";
  }
}

TEST_F(HudDocumentsTest, TheMenuDocumentOpensOnceKeepsItsModelWhileShownAndHidesAfterARebuild) {
  ASSERT_TRUE(UpdateMainMenuDocument());
  // The open carries the document name, the model name and the two event names, and it must come
  // before the show. The exact list also proves that a first opening sends no separate model
  // update.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"open SolsticeMenu solstice_menu Select Dismiss", "show SolsticeMenu"}));
  EXPECT_FALSE(host.lastModel["Items"].empty());
  // While it shows, the model is not built again: the notices stay as they were at opening.
  host.calls.clear();
  ASSERT_TRUE(UpdateMainMenuDocument());
  EXPECT_TRUE(host.calls.empty());
  // The host hands the document's events to the menu.
  ASSERT_TRUE(host.lastHandler);
  Json::Value list(Json::arrayValue);
  list.append(1);
  host.lastHandler("Select", list);
  // The choice is left pending on purpose, so that the hide below can be seen to drop it;
  // otherwise a click made just before closing would act at the next opening.
  EXPECT_EQ(GetMainMenuDocumentState().pendingChoice, 1);
  // Closed and opened again: the open document takes a fresh model.
  HideMainMenuDocument();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"hide SolsticeMenu"}));
  EXPECT_EQ(GetMainMenuDocumentState().pendingChoice, kMainMenuNoChoice);
  host.calls.clear();
  ASSERT_TRUE(UpdateMainMenuDocument());
  // The document stayed open in the host while hidden, so the second showing sends an update in
  // place of another open.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"update solstice_menu", "show SolsticeMenu"}));
  // The HTML UI was rebuilt since: the watcher hides it; so does leaving the main scene.
  host.calls.clear();
  HideStaleSolsticeMenu(true);
  EXPECT_TRUE(host.calls.empty());
  // The same call did nothing a moment ago; the raised reload count alone turns it into a hide.
  host.reloads = 1;
  HideStaleSolsticeMenu(true);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"hide SolsticeMenu"}));
  // Shown again first, because the next call needs a document on screen to hide. This time the
  // reload count has not moved, so the false argument is the sole cause.
  ASSERT_TRUE(UpdateMainMenuDocument());
  host.calls.clear();
  HideStaleSolsticeMenu(false);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"hide SolsticeMenu"}));
}

TEST_F(HudDocumentsTest, WithThePanelOffOrADocumentThatFailsTheClassicPanelDraws) {
  host.enabled = false;
  EXPECT_FALSE(UpdateMainMenuDocument());
  // The disabled panel is noticed before the host is asked to open anything, hence no recorded
  // call.
  EXPECT_TRUE(host.calls.empty());
  host.enabled = true;
  host.opens = false;
  EXPECT_FALSE(UpdateMainMenuDocument());
  EXPECT_FALSE(UpdateMainMenuDocument()) << "every frame the menu is open";
  // A failed open must not count as shown, or the next frame would report success and the classic
  // panel would stop drawing.
  EXPECT_FALSE(GetMainMenuDocumentState().shown);
  SetHudDocumentHost(nullptr);
  EXPECT_FALSE(UpdateMainMenuDocument()) << "no host";
}

// The last case shows the upper limit: 2^64 - 1 is printed as 2^63 - 1, the largest signed 64-bit
// value, and not as a negative number.
TEST_F(HudDocumentsTest, GroupedNumbersPutADotEveryThreeDigits) {
  const struct {
    uint64_t value;
    const char* text;
  } kCases[] = {{0, "0"}, {999, "999"}, {1000, "1.000"}, {1234567, "1.234.567"},
                {18446744073709551615ull, "9.223.372.036.854.775.807"}};
  for (const auto& c : kCases) EXPECT_EQ(FormatGroupedCount(c.value), c.text) << c.value;
}

// Progress is current - start, held between 0 and next - start, and the percentage follows from
// it. The remainder is counted from current itself: at 900 in a level from 1000 to 2000 progress
// is 0, yet 2000 - 900 = 1.100 remain, more than the whole level. A zero span gives 0.00% without
// a division by zero.
TEST_F(HudDocumentsTest, TheExperienceTextsClampProgressAndPercent) {
  const struct {
    const char* name;
    bool master;
    // These are unsigned, so 900 - 1000 or 2000 - 2500 would wrap to a huge count if it were not
    // clamped.
    uint64_t current, start, next;
    const char* stats;
  } kCases[] = {
      {"halfway", false, 1500, 1000, 2000,
       "N&#237;vel 50<br/>EXP: 1.500 / 2.000<br/>Neste n&#237;vel: 500 / 1.000 (50.00%)<br/>"
       "<span class='remaining'>Falta: 500</span>"},
      {"below the level start", false, 900, 1000, 2000,
       "N&#237;vel 50<br/>EXP: 900 / 2.000<br/>Neste n&#237;vel: 0 / 1.000 (0.00%)<br/>"
       "<span class='remaining'>Falta: 1.100</span>"},
      {"past the next level", true, 2500, 1000, 2000,
       "Master Level 50<br/>EXP Master: 2.500 / 2.000<br/>Neste n&#237;vel: 1.000 / 1.000 (100.00%)<br/>"
       "<span class='remaining'>Falta: 0</span>"},
      {"a zero span", false, 1000, 1000, 1000,
       "N&#237;vel 50<br/>EXP: 1.000 / 1.000<br/>Neste n&#237;vel: 0 / 0 (0.00%)<br/>"
       "<span class='remaining'>Falta: 0</span>"},
  };
  for (const auto& c : kCases) {
    const ExperiencePanelText t = BuildExperiencePanelText(c.master, 50, c.current, c.start, c.next);
    EXPECT_EQ(t.stats, c.stats) << c.name;
    EXPECT_EQ(t.title, "Experi&#234;ncia");
  }
}

// The panel is centred on the pointer, 800 - 393.6 / 2 = 603.2, with its bottom 14 above it. At y
// 20 that would put the top at 20 - 164 - 14 = -158, so it opens below at 34. In the 300 pixel
// window the width is cut to 300 - 8 = 292, leaving 4 on both sides.
TEST_F(HudDocumentsTest, ThePanelStaysInsideTheWindowAndOpensBelowThePointerNearTheTop) {
  const ExperiencePanelText t = BuildExperiencePanelText(false, 1, 1500, 1000, 2000);
  const struct {
    const char* name;
    float w, h, mx, my;
    float left, top, width;
  } kCases[] = {
      // k = 1 at 900 pixels high; 42 characters ("500 / 1.000" + 34) give 8.8 x 42 + 24.
      {"above the pointer in the middle", 1600, 900, 800, 600, 603.2f, 600 - 164 - 14, 393.6f},
      {"near the top it opens below", 1600, 900, 800, 20, 603.2f, 20 + 14, 393.6f},
      {"at the left edge 4 pixels stay", 1600, 900, 10, 600, 4, 422, 393.6f},
      {"at the right edge 4 pixels stay", 1600, 900, 1598, 600, 1600 - 393.6f - 4, 422, 393.6f},
      {"a small window shrinks it and k stops at 0.85", 300, 200, 150, 100, 4, 4, 292},
  };
  for (const auto& c : kCases) {
    const ExperiencePanelLayout l = LayoutExperiencePanel(t, c.w, c.h, c.mx, c.my);
    EXPECT_FLOAT_EQ(l.left, c.left) << c.name;
    EXPECT_FLOAT_EQ(l.top, c.top) << c.name;
    EXPECT_FLOAT_EQ(l.width, c.width) << c.name;
    EXPECT_GE(l.left, 4) << c.name;
    // The 0.001 absorbs float rounding in sums such as 1202.4 + 393.6, which should meet the limit
    // of 1596 exactly.
    EXPECT_LE(l.left + std::min(l.width, c.w - 8), c.w - 4 + 0.001f) << c.name;
  }
}

TEST_F(HudDocumentsTest, ThePanelIsFilledShownDrawnAndHiddenInTheFrameThatAsks) {
  host.enabledPanel = "";
  // The window size is global, so it is kept here and put back at the end for the tests that
  // follow.
  const unsigned savedW = client::WindowPixelWidth, savedH = client::WindowPixelHeight;
  client::WindowPixelWidth = 1600;
  client::WindowPixelHeight = 900;
  client::PointerPixelX = 800;
  client::PointerPixelY = 600;
  // Same window, pointer and progress as the first layout case, so the properties below must be
  // 603.2, 422 and 393.6 with a "px" suffix.
  RenderExperiencePanel(false, 50, 1500, 1000, 2000);
  // Order matters: the texts go in before the show, and the hide follows the render in the same
  // call, so a frame that does not ask for the panel finds it hidden already.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"register Experience262", "open Experience262 Experience262Data",
                                                  "inner Experience262 stats", "inner Experience262 title",
                                                  "show Experience262", "render Experience262",
                                                  "hide Experience262"}));
  EXPECT_NE(host.registered.find("#panel { position:absolute;"), std::string::npos);
  EXPECT_TRUE(host.lastModel.isObject() && host.lastModel.empty()) << "an empty model";
  EXPECT_EQ(host.properties["panel.left"], "603.200px");
  EXPECT_EQ(host.properties["panel.top"], "422.000px");
  EXPECT_EQ(host.properties["panel.width"], "393.600px");
  EXPECT_EQ(host.properties["panel.height"], "164.000px");
  EXPECT_EQ(host.properties["stats.padding"], "5.000px 12.000px");
  EXPECT_EQ(host.properties["title.line-height"], "40.000px");
  // The next frame finds it open: no second registration.
  host.calls.clear();
  RenderExperiencePanel(false, 50, 1500, 1000, 2000);
  EXPECT_EQ(host.calls.front(), "inner Experience262 stats");
  // Without a document nothing is drawn.
  host.calls.clear();
  // Makes the host forget the open document, so the panel has to register and open again, and this
  // time the open fails.
  host.open.clear();
  host.opens = false;
  RenderExperiencePanel(false, 50, 1500, 1000, 2000);
  // The list ends at the failed open: no text, show, render or hide may be sent to a document that
  // does not exist.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"register Experience262", "open Experience262 Experience262Data"}));
  client::WindowPixelWidth = savedW;
  client::WindowPixelHeight = savedH;
}

}  // namespace hud_documents_test
}  // namespace qx::ui::hud
