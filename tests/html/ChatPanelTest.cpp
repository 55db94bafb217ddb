// The HTML chat against a recording set of host calls over a chat log with
// lines of its own: the line entries (classes, prefixes, trade parts, names
// and texts as text), the newest 60 lines, the new-messages marker, a frame
// that changed nothing pushing nothing, the name menu's queued actions and
// the reload step that hides the document until the next update opens it.
#include "html/ChatPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "html/ChatLineEntries.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "ui/ChatNeighbours.h"
#include "ui/ChatLogWindow.h"

namespace qxrml {
namespace chat_panel_test {

using qx::ui::ChatLine;

// Runs the chat panel frame by frame with every host service replaced by a recorder. Lines enter a
// real chat log, an update turns them into model entries, and the recorder keeps the pushes,
// properties and visibility that result. Input travels the other way: a click, hover or scroll
// position is placed in the recorder and the panel takes it up on a following frame, so tests run
// a frame between input and check. The entry builder is also tested alone, on lines made by hand
// without a log.
ChatLine Line(const std::string& name, const std::string& text, int type, uint32_t id = 1) {
  ChatLine line;
  line.name = name;
  line.text = text;
  line.type = type;
  line.id = id;
  return line;
}

std::string Of(const Data& entry, const char* key) { return entry.object.at(key).string; }

TEST(ChatLineEntries, ClassesPrefixesAndTradeParts) {
  struct Case {
    const char* name;
    ChatLine line;
    // Marks a line that has just arrived. Of the fresh cases only the type 10 post gets the
    // "chat-line-in" class; the fresh type 1 line does not.
    bool fresh;
    const char* cls;
    const char* prefix;
    // The sell mark is matched in either letter case, but splits the text only when the line has a
    // name. Zero means the line is shown as plain text.
    size_t parts;
  };
  const Case cases[] = {
      {"Whisper", Line("Brisa", "oi", 2), false, "chat-line chat-whisper", "[PM]", 0},
      {"PartyWithoutNameHasNoPrefix", Line("", "joined", 5), false, "chat-line chat-party", "", 0},
      {"Alliance", Line("Brisa", "x", 7), false, "chat-line chat-alliance", "[Aliança]", 0},
      {"FreshPost", Line("Brisa", "hello", 10), true, "chat-line chat-world chat-line-in", "", 0},
      {"OldPost", Line("Brisa", "hello", 10), false, "chat-line chat-world", "", 0},
      {"FreshChatIsNotMarked", Line("Brisa", "hello", 1), true, "chat-line chat-normal", "", 0},
      {"SellWithName", Line("Brisa", "[sell] Sword +7", 1), false, "chat-line chat-trade", "", 2},
      {"SellWithoutNameIsPlain", Line("", "[SELL] Sword", 1), false, "chat-line chat-normal", "", 0},
      {"UnknownType", Line("Brisa", "x", 42), false, "chat-line chat-normal", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data entry;
    BuildChatLineData(entry, c.line, c.fresh);
    EXPECT_EQ(Of(entry, "Class"), c.cls);
    EXPECT_EQ(Of(entry, "Prefix"), c.prefix);
    // The prefix is made a std::string first, because comparing two char pointers would compare
    // addresses and not texts.
    EXPECT_EQ(entry.object.at("HasPrefix").boolValue, std::string(c.prefix) != "");
    EXPECT_EQ(entry.object.at("Parts").array.size(), c.parts);
    EXPECT_FALSE(entry.object.at("HasTime").boolValue);
  }
  // "[SELL] " is the bracketed head: a gold head part and the item part in the sell colour.
  Data sell;
  // The line's id 77 comes back as the text key "77" on its part. The hover test uses such a key
  // to find the line again.
  BuildChatLineData(sell, Line("Brisa", "[SELL] Sword +7", 1, 77), false);
  const std::vector<Data>& parts = sell.object.at("Parts").array;
  EXPECT_EQ(Of(parts[0], "Text"), "[SELL] ");
  EXPECT_EQ(Of(parts[0], "Class"), "chat-part");
  EXPECT_EQ(Of(parts[0], "Key"), "77");
  EXPECT_EQ(Of(parts[1], "Text"), "Sword +7");
  EXPECT_EQ(Of(parts[1], "Class"), "chat-part chat-item");
  // The same colour as an excellent item's: 0x24, 0xf2 and 0x88 are 36, 242 and 136.
  EXPECT_EQ(Of(parts[1], "Style"), "color: #24f288;");
  // A "[SELL]" text without the blank is one item part.
  Data one;
  BuildChatLineData(one, Line("Brisa", "[SELL]Sword", 1), false);
  ASSERT_EQ(one.object.at("Parts").array.size(), 1u);
  EXPECT_EQ(Of(one.object.at("Parts").array[0], "Text"), "[SELL]Sword");
  // Markup stays text: the document binds it as a value.
  Data markup;
  BuildChatLineData(markup, Line("<b>x</b>", "<b>x</b>", 1), false);
  EXPECT_EQ(Of(markup, "Name"), "<b>x</b>");
  EXPECT_EQ(Of(markup, "Text"), "<b>x</b>");
}

TEST(ChatLineEntries, ItemColours) {
  qx::assets::ITEM item;
  // The level sits above the three lowest bits, so level 8 is stored as 64 and level 6 as 48.
  item.Level = 8 << 3;
  EXPECT_EQ(ChatItemColor(item), (ChatColor{255, 204, 41}));
  item.Level = 6 << 3;
  EXPECT_EQ(ChatItemColor(item), (ChatColor{255, 232, 118}));
  item.ExcellentOption = 0x40;  // the add-option bit is no excellent option
  EXPECT_EQ(ChatItemColor(item), (ChatColor{255, 232, 118}));
  // One item is changed step by step, so each check also shows precedence: the excellent colour
  // wins over level 6, and the ancient colour wins while the excellent bit is still set.
  item.ExcellentOption = 0x01;
  EXPECT_EQ(ChatItemColor(item), (ChatColor{36, 242, 136}));
  item.AncientOption = 0x01;
  EXPECT_EQ(ChatItemColor(item), (ChatColor{96, 192, 255}));
}

// Works in both directions: the lists collect what the panel asked for, while the clock and the
// two flags are values a test sets for the panel to read.
struct Recorded {
  std::vector<std::string> actions;
  std::vector<std::string> tooltips;
  std::vector<int> sounds;
  uint32_t now = 10000;
  bool inputShown = false;
  bool rightDown = false;
};

// The services hold a reference to the record, not a copy. A test can therefore change a flag
// between frames, and the record must outlive the panel.
ChatPanelServices ServicesOver(Recorded& r) {
  ChatPanelServices s;
  s.now = [&r] { return r.now; };
  // The name menu compares a clicked name with this one without regard to letter case, as the
  // click on "halvard" shows.
  s.heroName = [] { return std::string("Halvard"); };
  s.playSound = [&r](int sound) { r.sounds.push_back(sound); };
  s.scale = [](float& sx, float& sy) { sx = sy = 1.6f; };
  s.windowPixels = [](int& w, int& h) {
    w = 1280;
    h = 960;
  };
  s.mousePixels = [](float& x, float& y) {
    x = 300;
    y = 700;
  };
  s.fontSettings = [](int& user, int& bonus) {
    user = 5;
    bonus = 0;
  };
  // No edit box exists here, so the panel has to manage with null.
  s.inputBox = [] { return nullptr; };
  s.inputShown = [&r] { return r.inputShown; };
  s.whisper = [&r](const std::string& n) { r.actions.push_back("whisper " + n); };
  s.invite = [&r](const std::string& n) { r.actions.push_back("invite " + n); };
  s.ignore = [&r](const std::string& n) { r.actions.push_back("ignore " + n); };
  s.overview = [&r](const std::string& n) { r.actions.push_back("overview " + n); };
  s.rightButtonDown = [&r] { return r.rightDown; };
  // Item bytes below 100 name an item of that type.
  s.parseItem = [](const uint8_t* bytes, qx::assets::ITEM& out) {
    out = qx::assets::ITEM{};
    // The type is filled in even when the bytes are refused. A panel that ignored the returned
    // false would draw a tooltip for item 200.
    out.Type = bytes[0];
    return bytes[0] < 100;
  };
  // The tooltip's height comes from this y: 300 gives 180, which is 120 units above the mouse.
  s.mouseUnits = [](int& x, int& y) {
    x = 40;
    y = 300;
  };
  s.drawItemTooltip = [&r](int x, int y, const qx::assets::ITEM& item) {
    r.tooltips.push_back(std::to_string(item.Type) + "@" + std::to_string(x) + "," + std::to_string(y));
  };
  return s;
}

class ChatPanelTest : public ::testing::Test {
 protected:
  void SetUp() override { log.ShowAllTypes(); }
  void Say(int n, int type = 1) {
    for (int i = 0; i < n; ++i) log.AddText("Brisa", "line " + std::to_string(++said), type, 0, nullptr);
  }
  // The pass count goes up only after the reload step, so the update and that step see the same
  // count and the document stays open. Raising it between the two is what makes the step hide the
  // document.
  void Frame() {
    panel.UpdateChatDocument(log);
    panel.ClosePanelsOnUiReload();
    ++calls.passes;
  }
  const std::vector<Data>& Visible() { return calls.Value(kChatModel, "VisibleLog").array; }

  // The recorder and the record are declared before the panel because it is built from both, and
  // members are destroyed in reverse order.
  qx::test::RecordingPanelDocuments calls;
  Recorded recorded;
  qx::ui::CNewUIChatLogWindow log;
  ChatPanel panel{calls, ServicesOver(recorded)};
  int said = 0;
};

TEST_F(ChatPanelTest, OnlyTheNewestSixtyLinesReachTheModelOldestFirst) {
  Say(61);
  Frame();
  ASSERT_EQ(calls.opens, 1);
  EXPECT_EQ(calls.eventNames[kChatDocument],
            (std::vector<std::string>{"SelectTab", "OpenTabMenu", "PickMode", "PickWhisper", "Dismiss"}));
  ASSERT_EQ(Visible().size(), kChatPanelLines);
  EXPECT_EQ(Of(Visible().front(), "Text"), "line 2");
  EXPECT_EQ(Of(Visible().back(), "Text"), "line 61");
  EXPECT_EQ(Of(Visible().back(), "Name"), "Brisa");
}

TEST_F(ChatPanelTest, AnUnchangedFramePushesNothing) {
  Say(3);
  Frame();
  // Taken after the first frame, whose pushes fill the new model and are not what is measured.
  const int pushes = calls.pushes;
  Frame();
  Frame();
  EXPECT_EQ(calls.pushes, pushes);
  Say(1);
  Frame();
  // A single new line costs exactly one push.
  EXPECT_EQ(calls.pushes, pushes + 1);
  // The layout of UserFontSize 5 at sy 1.6: a log font of 11 pixels, set once.
  calls.Take();
  Frame();
  for (const std::string& call : calls.Take()) EXPECT_EQ(call.find("font-size"), std::string::npos) << call;
}

TEST_F(ChatPanelTest, LayoutFromTheWindowAndTheFont) {
  Say(1);
  Frame();
  // Taking the calls also clears them, so they are kept here and searched several times. Only
  // presence is checked, not order.
  const std::vector<std::string> made = calls.Take();
  const auto has = [&](const std::string& call) { return std::find(made.begin(), made.end(), call) != made.end(); };
  EXPECT_TRUE(has("property Chat chat_log font-size=11px"));
  EXPECT_TRUE(has("property Chat chat_log font-family=Corvane Fine"));
  EXPECT_TRUE(has("attribute Chat chat_name_menu_panel chat-menu=1"));
  EXPECT_TRUE(has("class Chat chat_log_wrap tabs-pin on"));
  EXPECT_TRUE(has("class Chat chat_root idle-text on"));
  EXPECT_TRUE(has("bottom Chat chat_log"));
}

TEST_F(ChatPanelTest, ANewLineWhileScrolledUpShowsTheMarkerUntilTheEnd) {
  Say(2);
  for (int i = 0; i < 4; ++i) Frame();  // the pin frames run out
  calls.scrolledUp["Chat chat_log"] = true;
  // The panel gets a frame to notice the scrolled position before the new line arrives.
  Frame();
  Say(1);
  Frame();
  EXPECT_TRUE(calls.Value(kChatModel, "NewMessagesVisible").boolValue);
  // A further frame without new lines must leave the marker standing.
  Frame();
  EXPECT_TRUE(panel.NewMessagesVisible());
  EXPECT_EQ(calls.Value(kChatModel, "NewMessagesText").string, "Novas mensagens");
  // At the end again the marker goes.
  calls.scrolledUp["Chat chat_log"] = false;
  Frame();
  Frame();
  EXPECT_FALSE(calls.Value(kChatModel, "NewMessagesVisible").boolValue);
  // While at the end a new line pins the log instead.
  Say(1);
  Frame();
  EXPECT_FALSE(calls.Value(kChatModel, "NewMessagesVisible").boolValue);
  EXPECT_GT(panel.PinFrames(), 0);
}

TEST_F(ChatPanelTest, TheNameMenuActsOnTheNextUpdate) {
  Say(1);
  Frame();
  // A click on a name in the log carries the name and no element id; a choice in the menu carries
  // an id and no name.
  ASSERT_TRUE(calls.ClickElement(kChatDocument, "", "Brisa", 1));
  Frame();
  EXPECT_EQ(panel.MenuName(), "Brisa");
  EXPECT_TRUE(calls.Value(kChatModel, "NameMenuVisible").boolValue);
  EXPECT_TRUE(calls.Value(kChatModel, "NameMenuCanAct").boolValue);
  EXPECT_EQ(calls.Value(kChatModel, "NameMenuTitle").string, "Brisa");
  calls.ClickElement(kChatDocument, "chat_name_whisper", "");
  Frame();
  // Choosing whisper closes the menu in the same frame that carries the action out.
  EXPECT_EQ(panel.MenuName(), "");
  // The menu's own panel is no action.
  calls.ClickElement(kChatDocument, "", "Brisa", 1);
  Frame();
  calls.ClickElement(kChatDocument, "chat_name_menu_panel", "");
  Frame();
  EXPECT_EQ(panel.MenuName(), "Brisa");
  calls.ClickElement(kChatDocument, "chat_name_ignore", "");
  // Ignoring takes two steps: the choice only moves the name to a confirmation, and the ignore is
  // recorded once "chat_ignore_yes" is clicked.
  Frame();
  EXPECT_EQ(panel.IgnoreName(), "Brisa");
  EXPECT_TRUE(calls.Value(kChatModel, "IgnoreConfirmVisible").boolValue);
  calls.ClickElement(kChatDocument, "chat_ignore_yes", "");
  Frame();
  EXPECT_FALSE(panel.IsChatNameMenuPending());
  for (const char* action : {"chat_name_party", "chat_name_overview"}) {
    calls.ClickElement(kChatDocument, "", "Corvo", 1);
    Frame();
    calls.ClickElement(kChatDocument, action, "");
    Frame();
  }
  // The whole list is compared, so an action carried out twice or out of order fails as well.
  EXPECT_EQ(recorded.actions,
            (std::vector<std::string>{"whisper Brisa", "ignore Brisa", "invite Corvo", "overview Corvo"}));
  // The hero's own name: the menu cannot act; a choice only closes it and plays the sound.
  calls.ClickElement(kChatDocument, "", "halvard", 1);
  Frame();
  EXPECT_FALSE(calls.Value(kChatModel, "NameMenuCanAct").boolValue);
  // Earlier choices may have played sounds too, so only the difference counts.
  const size_t sounds = recorded.sounds.size();
  calls.ClickElement(kChatDocument, "chat_name_party", "");
  Frame();
  EXPECT_EQ(recorded.actions.size(), 4u);
  EXPECT_EQ(recorded.sounds.size(), sounds + 1);
  EXPECT_FALSE(panel.IsChatNameMenuPending());
}

TEST_F(ChatPanelTest, AReleaseOutsideTheNameMenuClosesIt) {
  Say(1);
  Frame();
  const auto openMenu = [&] {
    calls.ClickElement(kChatDocument, "", "Brisa", 1);
    // The release belonging to the opening click comes before the frame that handles it, when the
    // name is still only queued. It must not cancel that name. The first argument says whether the
    // mouse is over the document, the second whether the button was released.
    panel.CloseNameMenuOnRelease(true, true);
    Frame();
    // A failed assertion leaves only this lambda, and the test goes on.
    ASSERT_EQ(panel.MenuName(), "Brisa") << "the release that names the menu keeps it";
  };
  openMenu();
  panel.CloseNameMenuOnRelease(false, false);
  EXPECT_EQ(panel.MenuName(), "Brisa") << "no release";
  panel.CloseNameMenuOnRelease(false, true);
  // The panel forgets the menu at once, but the model shows it as closed only after the next
  // frame.
  EXPECT_FALSE(panel.IsChatNameMenuPending()) << "a release off the document";
  Frame();
  EXPECT_FALSE(calls.Value(kChatModel, "NameMenuVisible").boolValue);

  openMenu();
  calls.hoveredElements[std::string(kChatDocument) + " chat_name_menu_panel"] = true;
  panel.CloseNameMenuOnRelease(true, true);
  EXPECT_EQ(panel.MenuName(), "Brisa") << "a release over the menu";
  calls.ClickElement(kChatDocument, "chat_name_ignore", "");
  panel.CloseNameMenuOnRelease(true, true);
  Frame();
  EXPECT_EQ(panel.IgnoreName(), "Brisa") << "a chosen action is not cancelled";
  // The menu must no longer count as hovered, so that the prompt alone accounts for the next
  // result.
  calls.hoveredElements.clear();
  calls.hoveredElements[std::string(kChatDocument) + " chat_ignore_panel"] = true;
  panel.CloseNameMenuOnRelease(true, true);
  EXPECT_EQ(panel.IgnoreName(), "Brisa") << "a release over the prompt";
  calls.hoveredElements.clear();
  panel.CloseNameMenuOnRelease(true, true);
  EXPECT_FALSE(panel.IsChatNameMenuPending()) << "a release elsewhere on the chat";
  Frame();
  // Closing the prompt by a release elsewhere confirms nothing, so nobody was ignored.
  EXPECT_TRUE(recorded.actions.empty());
}

TEST_F(ChatPanelTest, AHoveredItemLinkShowsItsItemTooltip) {
  // Only the first byte is given and the rest are zero. The parser above accepts 5 and refuses
  // 200.
  const uint8_t sword[12] = {5}, unknown[12] = {200};
  log.AddText("Brisa", "[Espada] a venda", qx::ui::TYPE_POST_MESSAGE, 0, sword);
  // The log gives out the ids, so each is read from the newest line right after adding it.
  const uint32_t swordLine = log.GetMessageList(qx::ui::TYPE_ALL_MESSAGE)->back()->id;
  log.AddText("Brisa", "[Nada] a venda", qx::ui::TYPE_POST_MESSAGE, 0, unknown);
  const uint32_t unknownLine = log.GetMessageList(qx::ui::TYPE_ALL_MESSAGE)->back()->id;
  Say(1);
  const uint32_t plainLine = log.GetMessageList(qx::ui::TYPE_ALL_MESSAGE)->back()->id;
  Frame();
  EXPECT_TRUE(recorded.tooltips.empty()) << "nothing hovered";
  const std::string hovered = std::string(kChatDocument) + " item-key";
  // The tooltip starts 85 units right of the log's edge, but never left of 150.
  const std::string at = "@" + std::to_string(std::max(150, log.X() + log.Width() + 85)) + ",180";
  calls.hover[hovered] = std::to_string(swordLine);
  Frame();
  EXPECT_EQ(recorded.tooltips, (std::vector<std::string>{"5" + at})) << "beside the chat, above the mouse";
  // In turn: item bytes the parser refuses, a line without an item, an id that no line has, a
  // number with a letter after it, and no number at all.
  for (const std::string& key : {std::to_string(unknownLine), std::to_string(plainLine), std::string("99999"),
                                 std::string("12x"), std::string("-")}) {
    recorded.tooltips.clear();
    calls.hover[hovered] = key;
    Frame();
    EXPECT_TRUE(recorded.tooltips.empty()) << key;
  }
}

// Another player's announced item: its line takes the announcement's colour
// (the item's quality) and, under the mouse, is handed to the announcements'
// board, which draws the item's tooltip itself.
TEST_F(ChatPanelTest, AnAnnouncedItemsLineTakesItsColourAndItsHoverGoesToTheBoard) {
  qx::ui::ChatNeighbourHooks& hooks = qx::ui::GetChatNeighbourHooks();
  // The hooks are shared by the whole process, so a copy is taken before they are replaced and is
  // put back on the last line.
  const qx::ui::ChatNeighbourHooks saved = hooks;
  std::vector<std::string> hovers;
  // Answers for this one name and text only; for others it returns false and leaves the colour
  // untouched.
  hooks.itemLinkColour = [](const std::string& name, const std::string& text, uint8_t rgb[3]) {
    if (name != "Bardo" || text != "[Espada curta] quem da mais?") return false;
    rgb[0] = 178, rgb[1] = 102, rgb[2] = 255;
    return true;
  };
  hooks.itemLinkHover = [&hovers](const std::string& name, const std::string& text) {
    // Name and text are joined with a bar, so one comparison checks both.
    hovers.push_back(name + "|" + text);
    return false;
  };
  Data entry;
  BuildChatLineData(entry, Line("Bardo", "[Espada curta] quem da mais?", 1), false);
  ASSERT_EQ(entry.object.at("Parts").array.size(), 2u);
  // The hook's 178, 102 and 255 are b2, 66 and ff in hexadecimal.
  EXPECT_NE(Of(entry.object.at("Parts").array[1], "Style").find("#b266ff"), std::string::npos)
      << "a socket item's violet, not the sale green";

  log.AddText("Bardo", "[Espada curta] quem da mais?", qx::ui::TYPE_CHAT_MESSAGE, 0, nullptr);
  const uint32_t announced = log.GetMessageList(qx::ui::TYPE_ALL_MESSAGE)->back()->id;
  // The text begins with a bracketed item just like the announcement, but the line has no name.
  log.AddText("", "[Espada curta] sem nome", qx::ui::TYPE_SYSTEM_MESSAGE, 0, nullptr);
  const uint32_t nameless = log.GetMessageList(qx::ui::TYPE_ALL_MESSAGE)->back()->id;
  Frame();
  const std::string hovered = std::string(kChatDocument) + " item-key";
  calls.hover[hovered] = std::to_string(announced);
  Frame();
  EXPECT_EQ(hovers, std::vector<std::string>{"Bardo|[Espada curta] quem da mais?"});
  EXPECT_TRUE(recorded.tooltips.empty()) << "the board draws the announced item";
  // The earlier hover was recorded here and would hide the result of the next check.
  hovers.clear();
  calls.hover[hovered] = std::to_string(nameless);
  Frame();
  EXPECT_TRUE(hovers.empty()) << "a line without a player's name is no announcement";
  hooks = saved;
}

TEST_F(ChatPanelTest, TabEventsAndTheReloadStep) {
  Say(1);
  Frame();
  // An event without its index is dropped; "OpenTabMenu" needs the right button.
  calls.events[kChatDocument]("SelectTab", {});
  calls.events[kChatDocument]("OpenTabMenu", {Data(0)});
  // Both events are handled in this frame, and neither may open the dialog.
  Frame();
  EXPECT_FALSE(log.IsTabDialogOpen());
  recorded.rightDown = true;
  calls.events[kChatDocument]("OpenTabMenu", {Data(0)});
  Frame();
  // The dialog can open only if a tab 0 exists, so the expected answer depends on whether the log
  // has tabs.
  EXPECT_EQ(log.IsTabDialogOpen(), !log.Tabs().empty());

  // A pass counted between the update and the reload step hides the document and closes the menu.
  calls.ClickElement(kChatDocument, "", "Brisa", 1);
  Frame();
  // The two halves of a frame are called by hand so that the count can change between them.
  panel.UpdateChatDocument(log);
  ++calls.passes;
  panel.ClosePanelsOnUiReload();
  EXPECT_FALSE(panel.IsOpen());
  EXPECT_FALSE(calls.visible[kChatDocument]);
  EXPECT_FALSE(panel.IsChatNameMenuPending());
  Frame();
  // The first frame opened the document once; after being hidden it is opened anew by the next
  // update.
  EXPECT_EQ(calls.opens, 2);
  EXPECT_TRUE(panel.IsOpen());
}

}  // namespace chat_panel_test
}  // namespace qxrml
