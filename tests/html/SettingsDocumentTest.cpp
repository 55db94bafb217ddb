// The options window's HTML settings document over recorded panel calls and
// a small catalogue of recording items: the queued events and their value
// conversions, a dragged slider's previews and its one commit on release,
// the model's fields and the push only on a changed signature, the dialogue
// buttons, the release one pass after the window stopped refreshing it, and
// the navigation that follows the scroll position or a link.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Preferences.h"

#include "html/SettingsDocument.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "ui/SettingsCatalog.h"

namespace settings_document_test {

using qx::ui::SettingsItem;
using qx::ui::SettingsSection;
using qxrml::Data;

// Fixture whose items and window actions write to log instead of touching the client, so a test
// can check what acted and in which order. Items are addressed by a "section.row.item" key counted
// over the whole catalogue: the switches are 0.0.0 to 0.0.2, the slider 1.0.0, the list 1.1.0, the
// choice buttons 1.1.1 and the action 2.0.0.
class SettingsDocumentTest : public ::testing::Test {
 protected:
  SettingsDocumentTest() {
    // Section 0 "Tela" (Jogo): three switches in a row; section 1 (Vídeo): a
    // slider, a choice list and a choice-button row; section 2 (Vídeo): an action.
    SettingsSection game{qx::ui::kSettingsCategoryGame, "Tela", {}};
    qx::ui::SettingsRow switches;
    for (int i = 0; i < 3; ++i) {
      SettingsItem item;
      item.kind = qx::ui::kSettingsSwitch;
      item.label = "S" + std::to_string(i);
      // The getter reads switchOn at the time of the call, so a test can write the array directly
      // and the next frame sees the new value. The index is captured by value because the loop
      // variable is gone by then.
      item.getSwitch = [this, i] { return switchOn[i]; };
      item.setSwitch = [this, i](bool on) {
        switchOn[i] = on;
        log.push_back("switch " + std::to_string(i) + (on ? " on" : " off"));
      };
      switches.push_back(item);
    }
    game.rows.push_back(switches);
    // The literal is split because a hex escape takes in all hex digits that follow: without the
    // break, the "de" of "deo" would become part of \xAD. The other accented strings are split for
    // the same reason.
    SettingsSection video{qx::ui::kSettingsCategoryVideo, "V\xC3\xAD" "deo", {}};
    SettingsItem slider;
    slider.kind = qx::ui::kSettingsSlider;
    slider.label = "Brilho";
    slider.tip = "Intensidade";
    // The step of 0 is deliberate: the model test expects it to be shown as 1.
    slider.minimum = 0, slider.maximum = 100, slider.step = 0;
    slider.getValue = [this] { return sliderValue; };
    slider.setValue = [this](int32_t v, bool commit) {
      sliderValue = v;
      log.push_back("slider " + std::to_string(v) + (commit ? " commit" : " preview"));
    };
    slider.format = [](int32_t v) { return std::to_string(v) + "%"; };
    video.rows.push_back({slider});
    SettingsItem list;
    list.kind = qx::ui::kSettingsChoiceList;
    list.label = "FPS";
    list.choices = {{1, "Monitor"}, {60, "60"}};
    list.getValue = [this] { return listValue; };
    list.setValue = [this](int32_t v, bool commit) {
      listValue = v;
      log.push_back("list " + std::to_string(v) + (commit ? " commit" : " preview"));
    };
    // A copy of the list, callbacks included, so both items read and write the same listValue.
    // Setting one therefore changes what the other reports.
    SettingsItem buttons = list;
    buttons.kind = qx::ui::kSettingsChoiceButtons;
    video.rows.push_back({list, buttons});
    SettingsSection actions{qx::ui::kSettingsCategoryVideo, "A\xC3\xA7\xC3\xB5" "es", {}};
    SettingsItem action;
    action.kind = qx::ui::kSettingsAction;
    action.label = "Testar";
    action.action = [this] { log.push_back("action"); };
    actions.rows.push_back({action});
    // The catalogue is filled after document was constructed with it, since members are
    // initialised before the constructor's body runs.
    catalog = {game, video, actions};

    // Changes the switches as well as logging, so that the model's signature differs afterwards
    // and a push can be expected.
    window.restoreDefaults = [this] {
      switchOn[0] = switchOn[1] = switchOn[2] = false;
      log.push_back("defaults");
    };
    window.revertChanges = [this] { log.push_back("revert"); };
    // Only logs. The fixture keeps calling Update on later frames, so a document closed this way
    // opens again on the next Frame.
    window.close = [this] { log.push_back("close"); };
    window.playSound = [this](int sound) { log.push_back("sound " + std::to_string(sound)); };
    // True stands for content that can still scroll further down. Setting it to false puts the
    // content at its bottom, where the last section becomes active whatever the positions say.
    calls.scrolledUp["Settings settings_content"] = true;
  }

  // One rendered frame: the window refreshes the document, then the HTML pass runs its hooks and counts.
  void Frame(bool windowShown = true) {
    // A hidden window is modelled by leaving out Update. The pass counter goes up after
    // ReleaseIfStale, so both calls of one frame see the same count.
    if (windowShown) document.Update(window);
    document.ReleaseIfStale();
    ++calls.passes;
  }
  void Event(const std::string& name, std::vector<Data> arguments) { document.OnSettingsEvent(name, arguments); }
  // Finds an item in the last pushed model. Here section counts within its category, unlike in the
  // item keys: Item(1, 0, 0, 0) is the slider 1.0.0, and Item(1, 1, 0, 0) is the action 2.0.0. A
  // missing field throws from at(), but the array indexes are not checked.
  const Data& Item(int category, int section, int row, int item) {
    return calls.Value("settings_model", "Categories")
        .array[static_cast<size_t>(category)]
        .object.at("Sections")
        .array[static_cast<size_t>(section)]
        .object.at("Rows")
        .array[static_cast<size_t>(row)]
        .object.at("Items")
        .array[static_cast<size_t>(item)];
  }
  // The content box at 100 and 290 high, categories and sections at their tops.
  void Place(float scroll) {
    // Scrolling moves the categories and sections up while the content box stays put. With a
    // height of 290 the reading line is at 100 + 12 = 112, and a section counts as reached once
    // its top is at or above it.
    calls.positions["Settings settings_content"] = {0, 100};
    calls.sizes["Settings settings_content"] = {400, 290};
    const float categoryTops[] = {100, 400};
    const float sectionTops[] = {110, 410, 700};
    for (int c = 0; c < 2; ++c) calls.positions["Settings cat-" + std::to_string(c)] = {0, categoryTops[c] - scroll};
    for (int s = 0; s < 3; ++s) calls.positions["Settings sec-" + std::to_string(s)] = {0, sectionTops[s] - scroll};
  }

  qx::test::RecordingPanelDocuments calls;
  std::vector<SettingsSection> catalog;
  // Has to follow calls and catalog, which it is constructed from.
  qxrml::SettingsDocument document{calls, catalog};
  qxrml::SettingsWindowActions window;
  bool switchOn[3] = {true, false, false};
  int32_t sliderValue = 40;
  int32_t listValue = 60;
  std::vector<std::string> log;
};

// Checks only the queueing. No frame runs, so nothing drains the queue and it grows from case to
// case.
TEST_F(SettingsDocumentTest, EventsAreQueuedWithTheirValueConversions) {
  Data array;
  array.MakeArray();
  // One event and its expected result. For a case that queues nothing, value is not looked at.
  struct Case {
    const char* name;
    std::vector<Data> arguments;
    bool queued;
    int32_t value;
    const char* why;
  };
  const Case cases[] = {
      {"SetBool", {"0.0.1", "x"}, true, 1, "a non-empty string is true"},
      {"SetBool", {"0.0.1", ""}, true, 0, "an empty one false"},
      {"SetBool", {"0.0.1", 2.5}, true, 1, "a non-zero double"},
      {"SetBool", {"0.0.1", Data()}, true, 0, "null"},
      {"SetBool", {"0.0.1", array}, true, 1, "an array"},
      {"SetBool", {"0.0.1"}, false, 0, "one argument"},
      {"SetInt", {"1.0.0", "-3"}, true, -3, "a minus sign and a digit"},
      {"SetInt", {"1.0.0", "abc"}, false, 0, "letters queue nothing"},
      {"SetInt", {"1.0.0", ""}, false, 0, "an empty string"},
      {"SetInt", {"1.0.0", 2.9}, true, 2, "a double truncated"},
      {"SetInt", {"1.0.0", -2.9}, true, -2, "toward zero"},
      {"SetInt", {"1.0.0", true}, true, 1, "a bool"},
      {"SetInt", {"1.0.0", Data()}, false, 0, "null"},
      {"SetInt", {"1.0.0", array}, true, 0, "an array is 0"},
      {"Click", {"2.0.0", 7}, true, 0, "a click whatever its arguments"},
      {"Hover", {"0.0.0", 1}, false, 0, "another event"},
      {"Click", {}, false, 0, "no arguments at all"},
  };
  for (const Case& c : cases) {
    // The size is compared with the one before the event, because earlier cases are still in the
    // queue.
    const size_t before = document.PendingEvents().size();
    Event(c.name, c.arguments);
    // Fatal on purpose: if the event was not queued, back() would show an earlier case's value or
    // read an empty queue.
    ASSERT_EQ(document.PendingEvents().size(), before + (c.queued ? 1 : 0)) << c.name << ": " << c.why;
    if (c.queued) {
      EXPECT_EQ(document.PendingEvents().back().value, c.value) << c.why;
    }
  }
  // The event is still queued although its key is the number 7. An empty key names no item.
  Event("SetBool", {7, true});
  EXPECT_EQ(document.PendingEvents().back().key, "") << "a key that is no string is empty";
}

TEST_F(SettingsDocumentTest, ChangesReachTheItemsOnTheNextFrameAndASliderCommitsOnRelease) {
  // Opens the document, so that the log afterwards holds only what the events below cause.
  Frame();
  log.clear();
  Event("SetBool", {"0.0.0", true});   // already on: nothing
  Event("SetBool", {"0.0.1", true});
  // Both positions are previewed in order and not merged into one, but the later commit carries
  // only the last value, 42.
  Event("SetInt", {"1.0.0", 41});
  Event("SetInt", {"1.0.0", 42});
  Event("SetInt", {"1.1.0", 1});        // a choice commits at once
  Event("SetInt", {"1.1.1", 1});        // already 1 after the list's change: nothing
  Event("Click", {"2.0.0"});
  for (const char* bad : {"a.b.c", "-1.0.0", "9.0.0", "0.9.0", "0.0.9", "0.0", "0.0.0.1", "0.0.0x"})
    Event("SetBool", {bad, false});
  EXPECT_TRUE(log.empty()) << "queued, not acted on";
  Frame();
  // Events act in the order they were queued. The list's change to 1 comes before the button row
  // is looked at, so that row already reports 1 and its event does nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"switch 1 on", "slider 41 preview", "slider 42 preview", "list 1 commit",
                                           "action"}));
  log.clear();
  Frame();
  EXPECT_TRUE(log.empty()) << "the slider waits for the release";
  // A release needs no element id and no particular button to end a drag, so letting go beside the
  // slider commits too.
  document.OnSettingsClick("", "", 1);  // any button's release inside the document
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"slider 42 commit"}));
  log.clear();
  // The commit used up the pending drag, so another release has nothing left to commit.
  document.OnSettingsClick("", "", 0);
  Frame();
  EXPECT_TRUE(log.empty()) << "committed once";
}

TEST_F(SettingsDocumentTest, TheModelIsBuiltFromTheCatalogueAndPushedOnlyWhenItsValuesChange) {
  const std::string savedLanguage = qx::client::g_Preferences.LanguageCode;
  // The title follows this global: "Por" gives the Portuguese one here and "eng" gives "Options"
  // further down. The old value is restored at the end because other tests share it.
  qx::client::g_Preferences.LanguageCode = "Por";
  Frame();
  EXPECT_EQ(calls.Take(), (std::vector<std::string>{"open Settings settings_model", "show Settings",
                                                    "class Settings settings_window open on"}));
  // These are the only event names the document registers with its model, and they match the names
  // OnSettingsEvent queues.
  EXPECT_EQ(calls.eventNames["Settings"], (std::vector<std::string>{"SetBool", "SetInt", "Click"}));
  EXPECT_EQ(calls.Value("settings_model", "Title").string, "Op\xC3\xA7\xC3\xB5" "es");
  const Data& categories = calls.Value("settings_model", "Categories");
  ASSERT_EQ(categories.array.size(), 2u) << "no Áudio section: two categories";
  EXPECT_EQ(categories.array[1].object.at("Name").string, "V\xC3\xAD" "deo");
  EXPECT_TRUE(categories.array[0].object.at("Open").boolValue);
  EXPECT_EQ(categories.array[1].object.at("Sections").array.size(), 2u);
  const Data& first = Item(0, 0, 0, 0);
  EXPECT_EQ(first.object.at("Key").string, "0.0.0");
  EXPECT_TRUE(first.object.at("Bool").boolValue);
  // 100 / 3 in whole percent, the fraction dropped.
  EXPECT_EQ(first.object.at("Width").string, "width: 33%;") << "three switches share the row";
  const Data& slider = Item(1, 0, 0, 0);
  EXPECT_EQ(slider.object.at("Int").intValue, 40);
  EXPECT_EQ(slider.object.at("Text").string, "40%");
  EXPECT_EQ(slider.object.at("Step").intValue, 1) << "a step of 0 is shown as 1";
  EXPECT_EQ(slider.object.at("Width").string, "width: 100%;");
  EXPECT_EQ(Item(1, 0, 1, 0).object.at("Width").string, "width: 50%;");
  // The row holds two items, yet only the list keeps its half. Choice buttons get the full width
  // whatever shares their row.
  EXPECT_EQ(Item(1, 0, 1, 1).object.at("Width").string, "width: 100%;") << "choice buttons take the row";
  EXPECT_EQ(Item(1, 0, 1, 0).object.at("Options").array[0].object.at("Text").string, "Monitor");
  EXPECT_EQ(Item(1, 1, 0, 0).object.at("Type").intValue, 4);

  Frame();
  EXPECT_TRUE(calls.Take().empty()) << "nothing changed";
  // A changed label alone does not reach the page: it waits until some value changes the signature
  // and causes a push.
  catalog[0].rows[0][0].label = "Outro";
  Frame();
  EXPECT_TRUE(calls.Take().empty()) << "labels are not in the signature";
  // Written past the item's setter, so the push can only come from the getter's new value in the
  // signature.
  switchOn[2] = true;
  Frame();
  EXPECT_EQ(calls.Take(), (std::vector<std::string>{"update settings_model"}));
  qx::client::g_Preferences.LanguageCode = "eng";
  std::string signature;
  EXPECT_EQ(document.BuildData(0, signature).object.at("Title").string, "Options");
  // Each item adds "key=bool/int", so switch 2 set above reads 1/0 and the slider at 40 reads
  // 0/40. The closing nav carries the 0 passed to BuildData, so a change of active section changes
  // the signature as well, even when no item did.
  EXPECT_EQ(signature, "0.0.0=1/0|0.0.1=0/0|0.0.2=1/0|1.0.0=0/40|1.1.0=0/60|1.1.1=0/60|2.0.0=0/0||nav=0");
  qx::client::g_Preferences.LanguageCode = savedLanguage;
}

TEST_F(SettingsDocumentTest, TheButtonsRestoreRevertAndClose) {
  Frame();
  calls.Take();
  // A click is only remembered here; the next Update plays the sound and runs the action. It does
  // so before the model is built, which is why the restored switches are pushed in that same
  // frame.
  document.OnSettingsClick("default_button", "", 0);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"sound 25", "defaults"}));
  EXPECT_EQ(calls.Take(), (std::vector<std::string>{"update settings_model"})) << "the defaults show in the same frame";
  EXPECT_FALSE(Item(0, 0, 0, 0).object.at("Bool").boolValue);

  log.clear();
  // The middle or right button can end a slider's drag, but it must not press a dialogue button.
  document.OnSettingsClick("cancel_button", "", 1);
  Frame();
  EXPECT_TRUE(log.empty()) << "only the left button presses a button";
  document.OnSettingsClick("cancel_button", "", 0);
  Frame();
  // Revert has to run before close, while the window is still there to take the old values back.
  EXPECT_EQ(log, (std::vector<std::string>{"sound 25", "revert", "close"}));
  log.clear();
  // The frame's pass sees the document not refreshed and releases it.
  EXPECT_EQ(calls.Take(), (std::vector<std::string>{"class Settings settings_window open off", "hide Settings"}));
  EXPECT_FALSE(document.Opened());

  // The window is refreshed again, so the released document reopens and OK can be tried on it.
  Frame();
  document.OnSettingsClick("ok_button", "", 0);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"sound 25", "close"})) << "OK keeps the changes";
}

TEST_F(SettingsDocumentTest, AHiddenWindowReleasesTheDocumentOnePassLaterAndDropsItsInput) {
  Frame();
  calls.Take();
  // An event and a button are left waiting just before the window disappears. Neither may act, not
  // even after the document has been opened again.
  Event("SetBool", {"0.0.1", true});
  document.OnSettingsClick("ok_button", "", 0);
  // Escape closed the window: it does not render this frame.
  Frame(false);
  EXPECT_EQ(calls.Take(), (std::vector<std::string>{"class Settings settings_window open off", "hide Settings"}));
  // The release empties the queue, so old input cannot reach the items when the window is shown
  // next.
  EXPECT_TRUE(document.PendingEvents().empty());
  Frame(false);
  EXPECT_TRUE(calls.Take().empty()) << "released once";
  Frame();
  EXPECT_EQ(calls.Take().front(), "open Settings settings_model") << "opened anew with fresh data";
  EXPECT_TRUE(log.empty()) << "the dropped event and button never acted";

  // Set while the document is still open. The hidden frame releases it first, so that the
  // following Update has to open it and fails.
  calls.openSucceeds = false;
  Frame(false);
  calls.Take();
  Frame();
  EXPECT_FALSE(document.Opened()) << "a failed open is retried next frame";
  calls.openSucceeds = true;
  Frame();
  EXPECT_TRUE(document.Opened());
}

TEST_F(SettingsDocumentTest, TheActiveSectionFollowsTheScrollOrALink) {
  Place(0);
  Frame();
  // Section 0's top at 110 is above the reading line at 112, while section 1's at 410 is still far
  // below it.
  EXPECT_EQ(document.Navigation().activeSection, 0);
  calls.Take();
  // Scrolled so the Vídeo category's first section passes the reading line (100 + 12).
  Place(300);
  Frame();
  // 410 - 300 = 110, just past the line at 112; section 2 is still at 700 - 300 = 400.
  EXPECT_EQ(document.Navigation().activeSection, 1);
  Place(595);
  Frame();
  // 700 - 595 = 105, so section 2 has passed the line as well.
  EXPECT_EQ(document.Navigation().activeSection, 2);
  calls.scrolledUp["Settings settings_content"] = false;
  // By position alone section 0 would be active, with section 1 still at 400. Being at the bottom
  // overrides that, since a short last section might not reach the reading line.
  Place(10);
  Frame();
  EXPECT_EQ(document.Navigation().activeSection, 2) << "at the bottom the last section is active";
  calls.scrolledUp["Settings settings_content"] = true;

  // A category link activates its first section at once, before any scroll.
  document.OnSettingsClick("", "cat-1", 0);
  // The recorded calls note the scroll request but do not move anything, so the content stays at
  // 10 and the active section can only come from the link.
  Frame();
  EXPECT_EQ(calls.Take().back(), "update settings_model");
  EXPECT_EQ(document.Navigation().activeSection, 1);
  EXPECT_EQ(document.Navigation().targetSection, 1);
  EXPECT_TRUE(Item(1, 0, 0, 0).kind != Data::kNull);
  EXPECT_TRUE(calls.Value("settings_model", "Categories").array[1].object.at("Open").boolValue);
  // The scroll settles (the content stays where it is): locked after eight still frames.
  for (int i = 0; i < 8; ++i) Frame();
  // The frame of the click and the eight after it saw the same positions. From now on a move is
  // taken as the user's own scrolling.
  EXPECT_TRUE(document.Navigation().locked);
  EXPECT_EQ(document.Navigation().activeSection, 1) << "held while the content is still at section 0";
  Place(10.5f);
  Frame();
  EXPECT_EQ(document.Navigation().activeSection, 1) << "a move of one pixel or less keeps the link's section";
  // From the locked position this is a move of about ten pixels, past the one-pixel allowance. The
  // link is dropped and the positions decide again: section 0 at 90, section 1 at 390.
  Place(20);
  Frame();
  EXPECT_EQ(document.Navigation().targetSection, -1) << "the user scrolled away";
  EXPECT_EQ(document.Navigation().activeSection, 0);

  document.OnSettingsClick("", "sec-2", 0);
  Frame();
  EXPECT_EQ(document.Navigation().activeSection, 2);
  document.OnSettingsClick("", "sec-9", 0);
  Frame();
  EXPECT_EQ(document.Navigation().activeSection, 2) << "a section outside the catalogue changes nothing";
  // The scroll request is still passed on for an id outside the catalogue; only the navigation
  // state ignores it.
  EXPECT_NE(std::find(calls.calls.begin(), calls.calls.end(), "scroll-into-view Settings sec-9"), calls.calls.end());
}

TEST_F(SettingsDocumentTest, OneCategoryNeverMovesTheActiveSectionByScrolling) {
  // Puts all three sections into one category, so the page has a single cat-0.
  catalog[1].category = catalog[2].category = qx::ui::kSettingsCategoryGame;
  calls.positions["Settings settings_content"] = {0, 100};
  calls.sizes["Settings settings_content"] = {400, 290};
  calls.positions["Settings cat-0"] = {0, 100};
  for (int s = 0; s < 3; ++s) calls.positions["Settings sec-" + std::to_string(s)] = {0, 110.0f + 300.0f * s};
  Frame();
  // The tops are now -500, -200 and 100, all above the reading line at 112. If positions were
  // followed, section 2 would be active.
  for (int s = 0; s < 3; ++s) calls.positions["Settings sec-" + std::to_string(s)] = {0, -500.0f + 300.0f * s};
  Frame();
  EXPECT_EQ(document.Navigation().activeSection, 0);

  qxrml::SettingsLayout layout;
  std::vector<int> categories;
  float offset = 0;
  // The offset is filled in even when the layout is not valid: 290 * 1.2 / 29 = 12, the distance
  // from the content's top to the reading line.
  document.MeasureSettingsLayout(layout, categories, offset);
  EXPECT_FALSE(layout.valid) << "one category: no layout to follow";
  EXPECT_NEAR(offset, 12.0f, 0.01f) << "1.2 / 29 of the content's height";
}

}  // namespace settings_document_test
