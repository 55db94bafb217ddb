// The party manager over the roster, the party window's classic face and
// requests, and the party list beside the HUD, over a fake character pool,
// the recording kit layers and a memory socket that catches the requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/ConfigCache.h"
#include "assets/GlobalBitmap.h"
#include "assets/ModelIdsBases.h"
#include "net/SocialState.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/HudTestSupport.h"
#include "tests/ui/MessageBoxTestSupport.h"
#include "tests/ui/SentRequestCapture.h"
#include "tests/ui/WindowTestSupport.h"
#include "platform/GamePathResolver.h"
#include "tools/writers/PartyIconWriter.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/WindowSystemNeighbours.h"
#include "text/GlobalText.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/PanelFrames.h"
#include "ui/social/PartyIcons.h"
#include "ui/social/PartyInfoWindow.h"
#include "ui/social/PartyListWindow.h"
#include "ui/social/PartyManager.h"
#include "ui/social/PartyNeighbours.h"
#include "ui/social/PartyWindowRegistration.h"
#include "world/CharacterLookup.h"

namespace qx::ui::social {
namespace party_windows_test {

using Bytes = std::vector<uint8_t>;

// The roster as the party list packet leaves it: slot i takes number i.
void SetRoster(const std::vector<std::string>& names, int life = 100, int maxLife = 100) {
  // Records past the new count are not cleared, so entries from a longer earlier roster stay in
  // g_PartyMembers and only the count says which are valid.
  network::g_nPartyCount = static_cast<int32_t>(names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    network::PartyMemberEntry& m = network::g_PartyMembers[i];
    m = network::PartyMemberEntry{};
    // The record was zeroed just above, so a short name ends in zeros. A name of ten characters
    // fills all ten copied bytes and strncpy adds no terminator, which the ten-byte case of
    // IsMember relies on.
    std::strncpy(m.name, names[i].c_str(), 10);
    m.number = static_cast<uint8_t>(i);
    m.life = static_cast<uint32_t>(life);
    m.maxLife = static_cast<uint32_t>(maxLife);
    // ResolveMemberCharacters searches the pool only for records in this state, so each new roster
    // has to start from it.
    m.viewportIndex = kMemberUnresolved;
  }
}

// A pool slot holding a visible player of that name.
world::CHARACTER* PutPlayer(int slot, const char* name) {
  world::CHARACTER* c = world::GetCharacter(slot);
  // Initialize comes first so that a reused slot keeps nothing of its last player; several tests
  // fill slot 5 again and again.
  c->Initialize();
  std::strcpy(c->Name, name);
  c->Object.Type = assets::MODEL_PLAYER;
  // Kind 1 marks a player here; the resolve test changes it to 2 to get a monster, and clears
  // Visible to get a player out of view.
  c->Object.Kind = 1;
  c->Object.Live = 1;
  c->Object.Visible = 1;
  c->Object.Alpha = 1.0f;
  return c;
}

// The roster, the search list, the neighbour hooks, the feature block and the character pool are
// globals. The constructor puts them in a known state and the destructor sets them back, so tests
// do not depend on their order.
class PartyTest : public hudtest::HudFixture {
 protected:
  PartyTest() {
    for (int i = 1; i < 20; ++i) world::GetCharacter(i)->Initialize();
    std::strcpy(hero->Name, "Halvard");
    // The classic look of the windows (look 0).
    auto block = client::GetClientCustomData().FeatureBlock();
    // block is a copy, so the value saved here is the one from before the look byte is changed,
    // and the destructor can put it back.
    savedBlock_ = block;
    block[client::ClientCustomData::kFeatureByteOffset + 16] = 0;
    client::GetClientCustomData().SetFeatureBlock(block);
    ResetPartyNeighbourHooks();
    // This hook and the refresh hook capture the fixture itself, so they must not outlive it; the
    // destructor resets them for that reason.
    GetPartyNeighbourHooks().sendCallMember = [this](const std::string& name) { calls.push_back(name); };
    GetPartyNeighbourHooks().sendSearchRefresh = [this] { ++refreshes; };
    GetPartyNeighbourHooks().worldName = [](int) { return std::string("Lorencia"); };
    PartySearchList().clear();
    network::g_nPartyCount = 0;
  }
  ~PartyTest() override {
    client::GetClientCustomData().SetFeatureBlock(savedBlock_);
    ResetPartyNeighbourHooks();
    PartySearchList().clear();
    // The count is enough to empty the roster, as the records behind it are not read once it is 0.
    network::g_nPartyCount = 0;
    for (int i = 0; i < 20; ++i) world::GetCharacter(i)->Initialize();
  }
  // A click: pressed over the point in one frame, released in the next.
  template <typename Window>
  void Click(Window& window, float x, float y) {
    // The pointer moves before the press, so the press already lies over the target. The window
    // has to see both frames, hence an UpdateMouseEvent after each button change.
    MoveMouse(x, y);
    LeftFrame(true);
    window.UpdateMouseEvent();
    LeftFrame(false);
    window.UpdateMouseEvent();
  }
  std::vector<std::string> calls;
  int refreshes = 0;

 private:
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedBlock_{};
};

// ---- The party manager ---------------------------------------------------------------------

TEST_F(PartyTest, IsMemberComparesWholeNames) {
  SetRoster({"Bob", "Alice", "Ten4567890"});
  struct Case {
    const char* why;
    const char* name;
    bool member;
  } const cases[] = {
      {"a listed name", "Bob", true},
      {"the second member", "Alice", true},
      {"a ten-byte name, stored without its terminator's room to spare", "Ten4567890", true},
      {"a name that only begins a member's name is a stranger", "Bo", false},
      {"a name longer than the member's", "Bobby", false},
      {"an empty name", "", false},
  };
  for (const Case& c : cases) {
    world::CHARACTER* character = PutPlayer(5, c.name);
    EXPECT_EQ(GetPartyManager().IsMember(character), c.member) << c.why;
    // The overload that takes a pool index must agree with the one that takes the character, so
    // each case goes through both.
    EXPECT_EQ(GetPartyManager().IsMember(5), c.member) << c.why << " (by pool slot)";
  }
  EXPECT_FALSE(GetPartyManager().IsMember(static_cast<const world::CHARACTER*>(nullptr)));
  EXPECT_FALSE(GetPartyManager().IsMember(world::kNoCharacter)) << "no character at slot 400";
  // Only the count changes: "Bob" is still in record 0, so a search that ignored the count would
  // find him and fail the next check.
  network::g_nPartyCount = 0;
  EXPECT_FALSE(GetPartyManager().IsMember(PutPlayer(5, "Bob"))) << "stale records are never read";
}

TEST_F(PartyTest, ResolveMemberCharactersBindsVisiblePlayersByName) {
  SetRoster({"Halvard", "Brisa", "Corvo", "Dana", "Eiri"});
  // Slot 7 is filled before slot 3, so the expected index 3 shows that the lower pool slot wins
  // and not the character placed first.
  PutPlayer(7, "Corvo");
  PutPlayer(3, "Corvo");
  PutPlayer(5, "Brisa");
  // Dana and Eiri match by name alone. Each breaks one other condition, visibility or kind, so
  // each must end as kMemberFar.
  world::CHARACTER* hidden = PutPlayer(9, "Dana");
  hidden->Object.Visible = 0;
  world::CHARACTER* monster = PutPlayer(11, "Eiri");
  monster->Object.Kind = 2;
  GetPartyManager().ResolveMemberCharacters();
  struct Case {
    const char* why;
    int slot;
    int index;
  } const cases[] = {
      {"the hero out of the pool is the hero's own record", 0, kMemberIsHero},
      {"a visible player of the name", 1, 5},
      {"two players of one name: the lower pool slot", 2, 3},
      {"a hidden player is out of view", 3, kMemberFar},
      {"a monster of the name is no member", 4, kMemberFar},
  };
  for (const Case& c : cases)
    EXPECT_EQ(network::g_PartyMembers[static_cast<size_t>(c.slot)].viewportIndex, c.index) << c.why;
  // Only unresolved slots are searched: a member out of view stays so until
  // the list resets the slots.
  network::g_PartyMembers[3].viewportIndex = kMemberFar;
  // Dana could now be found, so an index that stays kMemberFar proves that the second pass skipped
  // her record and did not search in vain.
  hidden->Object.Visible = 1;
  GetPartyManager().ResolveMemberCharacters();
  EXPECT_EQ(network::g_PartyMembers[3].viewportIndex, kMemberFar);
}

// ---- The party window in the window system -------------------------------------------------

class PartyWindowTest : public PartyTest {
 protected:
  void SetUp() override {
    // The capture's folder first: the folder made last is the working folder
    // that config.ini is read from and written to.
    capture_ = std::make_unique<uitest::SentRequestCapture>();
    folder = std::make_unique<test::TempGameFolder>();
    // The log goes into the temporary folder, where the missing icons test reads it back.
    ClientLogOpen(folder->PathOf("QxError.log").c_str());
    CNewUISystem::Destroy();
    // The makers must be registered before the window system builds its windows; the getters below
    // would otherwise have no party windows to return.
    RegisterPartyWindows();
    CNewUISystem::Create();
    ASSERT_TRUE(CNewUISystem::GetInstance()->LoadMainSceneInterface());
    window = GetPartyInfoWindow();
    list = GetPartyListWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(list, nullptr);
    // Building the windows may send requests of its own; counting from here keeps them out of what
    // a test expects.
    ClearSent();
  }
  // This runs against the order of SetUp: the windows go first, then their makers, and the log is
  // closed before the folder that holds it is removed.
  void TearDown() override {
    CNewUISystem::Destroy();
    SetWindowMaker(kPartyWindowId, nullptr);
    SetWindowMaker(kPartyListWindowId, nullptr);
    ClientLogClose();
    folder.reset();
    capture_.reset();
  }
  // What was sent since the window system was made.
  std::vector<Bytes> Sent() const {
    std::vector<Bytes> all = capture_->Sent();
    // The capture keeps everything it caught, so the first sentBefore_ entries are cut from a
    // copy. The min keeps the erase inside the list if the capture holds fewer than were counted.
    all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(sentBefore_, all.size())));
    return all;
  }
  // Nothing is removed from the capture; only the starting mark for Sent moves up to the present
  // count.
  void ClearSent() { sentBefore_ = capture_->Sent().size(); }
  CNewUISystem& System() { return *CNewUISystem::GetInstance(); }
  void Frame() {
    System().Update();
    window->Update();
  }
  // The text drawn at the point, or empty.
  std::string TextAt(int x, int y) const {
    // The match is on the exact position and the first hit wins. Calls pile up over renders, so a
    // test clears text.calls before the render it wants to read.
    for (const kittest::TextCall& call : text.calls)
      if (call.x == x && call.y == y) return call.text;
    return "";
  }
  void PressKey(int vk) {
    // The whole table is cleared first, so the window sees one key and no leftovers. The key is
    // released again afterwards, which lets a test press the same key several times in a row.
    GetKeyStateTable().fill(kKeyNone);
    GetKeyStateTable()[static_cast<size_t>(vk)] = kKeyPress;
    window->UpdateKeyEvent();
    GetKeyStateTable()[static_cast<size_t>(vk)] = kKeyNone;
  }

  std::unique_ptr<uitest::SentRequestCapture> capture_;
  std::unique_ptr<test::TempGameFolder> folder;
  // Both pointers are borrowed from the window system and are valid only until it is destroyed; a
  // test that rebuilds the system has to fetch them again.
  CNewUIPartyInfoWindow* window = nullptr;
  CNewUIPartyListWindow* list = nullptr;
  // The number of captured requests that Sent skips, set by ClearSent.
  size_t sentBefore_ = 0;
};

TEST_F(PartyWindowTest, OpeningAsksForTheListAndTheHerosXLeavesWithItsNumber) {
  SetRoster({"Brisa", "Halvard"});
  System().Toggle(kPartyWindowId);
  ASSERT_TRUE(System().IsVisible(kPartyWindowId));
  EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x42}})) << "P's window opens with the party list request";
  Frame();
  ASSERT_TRUE(window->HasParty());
  // The hero does not lead: the leader's row has no X, the hero's own (slot 1) does.
  const float x = static_cast<float>(window->X()), y = static_cast<float>(window->Y());
  // The remove button of the first row covers 13 by 13 units from (159, 63), so (165, 69) is near
  // its middle. The next row lies 71 units lower.
  Click(*window, x + 165, y + 69);
  EXPECT_EQ(Sent().size(), 1u) << "no X on the leader's row for a member";
  Click(*window, x + 165, y + 69 + 71);
  // The first entry is still the list request from opening. The second is the removal request
  // followed by the member's number, which SetRoster made equal to the slot, here 1.
  EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x42}, {0x43, 1}})) << "the hero's own number leaves the party";
  EXPECT_FALSE(window->HasParty()) << "the window forgets the party at once";
}

// The main menu's "Buscar Party" opens the search: each choice asks for the
// party list once and for the search list once, whether the window opens
// with it or stood open already.
TEST_F(PartyWindowTest, EachPartySearchAsksForTheListOnce) {
  SetRoster({"Brisa", "Halvard"});
  for (const char* when : {"the window opened by the search", "the window already open"}) {
    // Each round counts its own requests from zero. The refresh counter runs on through the test,
    // so it is compared with its value before the call.
    ClearSent();
    const int before = refreshes;
    // The window is never hidden between the rounds, so the first call opens it and the second
    // finds it open.
    window->OpenPartySearch();
    ASSERT_TRUE(System().IsVisible(kPartyWindowId)) << when;
    EXPECT_EQ(window->ViewMode(), kPartyViewSearch) << when;
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x42}})) << when;
    EXPECT_EQ(refreshes, before + 1) << when;
  }
}

TEST_F(PartyWindowTest, NoRemovalLeavesInADezaduVudiveWorld) {
  SetRoster({"Halvard", "Brisa"});
  GetPartyNeighbourHooks().cursedTempleWorld = [] { return true; };
  System().Show(kPartyWindowId);
  Frame();
  // Three ways to a removal are tried: the window's kick action, its leave action and the free
  // function. The one request caught is the list request from showing the window, so all three
  // were held back.
  window->OnDocumentAction("kick:1");
  window->OnDocumentAction("leave");
  RequestRemovePartyMember(0);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x42}}));
  // The window drops its party here although no removal request was sent.
  EXPECT_FALSE(window->HasParty());
}

TEST_F(PartyWindowTest, TheListsXOnTheHerosRowSendsTheSameRequest) {
  SetRoster({"Halvard", "Brisa"});
  list->Update();
  const float x = static_cast<float>(list->GetX()), y = static_cast<float>(list->GetY());
  // The X fills an 11 unit square that starts at (63, 3) in the row, so (68, 8) is its centre. The
  // hero leads from slot 0, hence the number 0 in the request.
  Click(*list, x + 68, y + 8);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x43, 0}}));
}

// The list draws its names in the normal face among the windows: what is
// drawn after it (a window's title in the font selected before) keeps the
// font it found, whether bold or a face of its own.
TEST_F(PartyWindowTest, TheListHandsTheFontItFoundBackAfterDrawing) {
  SetRoster({"Halvard", "Brisa"});
  list->Update();
  // Only the address of this variable is used, as a font handle that is none of the kit's own
  // faces.
  const char ownFace = 0;
  text.SetFont(kKitFontBold);
  const void* bold = text.GetFontHandle();
  for (const void* before : {bold, static_cast<const void*>(&ownFace)}) {
    // The handle is set directly, so the foreign face takes the same path as the bold one. After
    // Render the selected handle must be this very pointer again.
    text.SetFontHandle(before);
    text.calls.clear();
    list->Render();
    ASSERT_FALSE(text.calls.empty()) << "the list drew no names";
    EXPECT_EQ(text.calls.front().font, kKitFontNormal);
    EXPECT_EQ(text.GetSelected(), before);
  }
}

// A shown window over the list's rows (the master tree in the middle, a
// window of the second column) hides them as the options window does; one
// beside them leaves them drawn.
TEST_F(PartyWindowTest, AWindowOverTheRowsHidesThemAndOneBesideThemDoesNot) {
  // The fake window is never drawn; the rectangles recorded for it below are what the list
  // compares its rows with.
  SetRoster({"Halvard", "Brisa"});
  list->Update();
  std::vector<std::string> log;
  windowtest::FakeWindow tree{log, "master tree", 5.3f};
  ASSERT_TRUE(System().GetWindowManager()->AddUIObj(230, &tree));
  tree.Show(true);
  // The first rectangle runs from 100 units left of the list's X to 50 right of it and so covers
  // the rows. The second is 315 wide from -400 and ends at -85, left of everything the list draws.
  struct Case {
    const char* name;
    float dx, width;
    bool hidden;
  } const cases[] = {
      {"over the rows", -100, 150, true},
      {"ending where the rows begin", -400, 400 - 25 - 60, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A drawn rectangle belongs to the window whose scope is open, so it has to be added between
    // Begin and End. Opening a new scope for each case replaces the rectangle of the case before.
    BeginUIWindowScope(&tree, true);
    AddUIDrawnRect(static_cast<float>(list->GetX()) + c.dx, static_cast<float>(list->GetY()), c.width, 200);
    EndUIWindowScope(true);
    text.calls.clear();
    list->Render();
    EXPECT_EQ(text.calls.empty(), c.hidden);
  }
  // The window manager holds a pointer to a local object, so the object must be taken out before
  // the test returns.
  System().GetWindowManager()->RemoveUIObj(&tree);
}

// An open box (a window's question) over the list hides its rows, as a
// window of the upper layers does; they come back once it is answered.
TEST_F(PartyWindowTest, AnOpenBoxOverTheListHidesItsRows) {
  SetRoster({"Halvard", "Brisa"});
  list->Update();
  // This render without a box proves that names are drawn at all; an empty call list later can
  // then only mean that the rows were hidden.
  text.calls.clear();
  list->Render();
  ASSERT_FALSE(text.calls.empty()) << "the list drew no names";
  CNewUIMessageBoxMng& boxes = CNewUIMessageBoxMng::GetInstance();
  TContainer<msgboxtest::RecordingBox> container;
  msgboxtest::RecordingBox* box = boxes.AddMsgBox(container);
  ASSERT_NE(box, nullptr);
  // The box is 230 wide and 117 high. At -150 it reaches to 80 right of the list's X and covers
  // the rows from 30 units down; at -280 it ends at -50, short of the toggle that starts at -39.
  struct Case {
    const char* name;
    int dx, dy;
    bool hidden;
  } const cases[] = {
      {"a box over the rows' lower part", -150, 30, true},
      {"a box beside the rows and their flag", -280, 30, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box->SetPos(list->GetX() + c.dx, list->GetY() + c.dy);
    box->SetSize(230, 117);
    text.calls.clear();
    list->Render();
    EXPECT_EQ(text.calls.empty(), c.hidden);
  }
  boxes.PopMsgBox();
  text.calls.clear();
  list->Render();
  EXPECT_FALSE(text.calls.empty()) << "the rows stayed away after the box";
}

TEST_F(PartyWindowTest, TheSecondPageShowsSlotFiveInTheFirstRow) {
  // Six members at five to a page make two pages, with slot 5 alone on the second.
  SetRoster({"Halvard", "Ana", "Bea", "Cid", "Dia", "Eva"});
  System().Show(kPartyWindowId);
  Frame();
  EXPECT_EQ(window->GetPageCount(), 2);
  window->OnDocumentAction("page:5");
  EXPECT_EQ(window->Page(), 1) << "the page never passes the last";
  text.calls.clear();
  window->Render();
  // The first row's name is drawn at (10, 48) from the window's corner on either page, so the row
  // position depends on the place within the page and not on the slot.
  EXPECT_EQ(TextAt(window->X() + 10, window->Y() + 48), "Eva");
  EXPECT_EQ(TextAt(window->X() + 10, window->Y() + 48 + 71), "") << "one member on the second page";
  // The second step back would go below the first page; the page stays at 0.
  window->OnDocumentAction("page:-1");
  window->OnDocumentAction("page:-1");
  EXPECT_EQ(window->Page(), 0);
}

TEST_F(PartyWindowTest, TheLifeBarFillsByLifeAndStaysEmptyWithoutAMaximum) {
  // The full bar is 147 units wide. Half life gives 147 * 50 / 100 = 73.5, cut to 73. Life above
  // the maximum is held at 147, and a maximum of 0 or less gives 0.
  struct Case {
    const char* why;
    int life, maxLife, width;
  } const cases[] = {
      {"full life", 100, 100, 147},   {"half life", 50, 100, 73},   {"no maximum", 40, 0, 0},
      {"a negative maximum", 5, -3, 0}, {"life above the maximum", 300, 100, 147},
  };
  for (const Case& c : cases) EXPECT_EQ(PartyLifeBarWidth(c.life, c.maxLife), c.width) << c.why;
  SetRoster({"Halvard"}, 40, 0);
  System().Show(kPartyWindowId);
  Frame();
  // The same rule is checked in the drawing: with a maximum of 0 the fill texture must not appear
  // at all, not even with no width.
  draw.calls.clear();
  window->Render();
  for (const kittest::DrawCall& quad : draw.Quads()) EXPECT_NE(quad.texture, 31570) << "no fill is drawn";
}

TEST_F(PartyWindowTest, TheSearchListDrawsSixteenRowsFromItsOffset) {
  // Twenty entries are more than the sixteen rows, so the list has room to scroll.
  for (int i = 0; i < 20; ++i) {
    PartySearchEntry entry;
    entry.id = i;
    entry.leader = "L" + std::to_string(i);
    entry.members = 2;
    entry.maxMembers = 5;
    PartySearchList().push_back(entry);
  }
  System().Show(kPartyWindowId);
  window->OpenPartySearch();
  Frame();
  ASSERT_EQ(window->ViewMode(), kPartyViewSearch);
  // The wheel scrolls the list down by one row.
  MoveMouse(static_cast<float>(window->X() + 50), static_cast<float>(window->Y() + 200));
  client::WheelSteps = -1;
  window->UpdateMouseEvent();
  EXPECT_EQ(window->ListOffset(), 1);
  text.calls.clear();
  window->Render();
  std::vector<std::string> leaders;
  // Leader names are picked out by their column, 14 units from the window's edge, and by their
  // first letter. The column's heading also begins with L and is left out by its text. With an
  // offset of 1 the sixteen rows run from L1 to L16.
  for (const kittest::TextCall& call : text.calls)
    if (call.x == window->X() + 14 && call.text.size() > 1 && call.text[0] == 'L' && call.text != "Líder")
      leaders.push_back(call.text);
  ASSERT_EQ(leaders.size(), 16u);
  EXPECT_EQ(leaders.front(), "L1");
  EXPECT_EQ(leaders.back(), "L16");
}

TEST_F(PartyWindowTest, EscapeCancelsTypingThenLeavesTheSearchThenCloses) {
  SetRoster({"Halvard", "Brisa"});
  System().Show(kPartyWindowId);
  window->OnDocumentAction("tab:2");
  // Field 3 is the number that MinReset returns. Keys go into the edit buffer first and reach the
  // stored number only when the typing is completed.
  window->OnDocumentAction("edit:3");
  PressKey('7');
  ASSERT_EQ(window->EditBuffer(), "7");
  // Each Escape undoes one layer: the first ends the typing, the second goes back from the search
  // to the members, the third closes the window.
  PressKey(0x1B);
  EXPECT_EQ(window->EditFieldId(), 0);
  EXPECT_EQ(window->MinReset(), 0) << "the cancelled typing stores nothing";
  EXPECT_EQ(window->ViewMode(), kPartyViewSearch);
  PressKey(0x1B);
  EXPECT_EQ(window->ViewMode(), kPartyViewMembers);
  EXPECT_TRUE(System().IsVisible(kPartyWindowId));
  PressKey(0x1B);
  EXPECT_FALSE(System().IsVisible(kPartyWindowId));
}

TEST_F(PartyWindowTest, TheFormsNumbersStayInTheSearchSettingsRange) {
  // The form asks this hook for its limits. The small maxima let a few steps run past them.
  GetPartyNeighbourHooks().searchSettings = [] {
    PartySearchSettings limits;
    limits.maxLevel = 12;
    limits.maxReset = 3;
    return limits;
  };
  System().Show(kPartyWindowId);
  window->OnDocumentAction("tab:2");
  // Four steps of 5 come to 20 even from 0, so the value has to be stopped at 12 on the way.
  for (int i = 0; i < 4; ++i) window->OnDocumentAction("inc:1");
  EXPECT_EQ(window->MinLevel(), 12) << "steps of 5 stop at the server's maximum level";
  window->OnDocumentAction("dec:3");
  EXPECT_EQ(window->MinReset(), 0) << "never below 0";
  window->OnDocumentAction("edit:4");
  PressKey('9');
  // Both nines must reach the buffer to make 99; Enter then stores the number, and the limit of 3
  // is applied as it is stored.
  PressKey(0x69);  // the numeric pad's 9
  PressKey(0x0D);
  EXPECT_EQ(window->MaxReset(), 3) << "a typed 99 is clamped to the maximum reset";
  // This typing is not closed with Enter. The step has to store the 2 before it adds 1, giving 3;
  // if the buffer were dropped, the old 0 would become 1.
  window->OnDocumentAction("edit:3");
  PressKey('2');
  window->OnDocumentAction("inc:3");
  EXPECT_EQ(window->MinReset(), 3) << "the typed 2 is stored before the step adds 1";
  window->OnDocumentAction("inc:9");
  EXPECT_EQ(window->MinReset(), 3) << "an unknown number id does nothing";
  // A sixteenth password character is refused; the pad's digits do not type passwords.
  for (int i = 0; i < 16; ++i) PressKey('A');
  PressKey(0x61);
  EXPECT_EQ(window->CreatePassword(), std::string(15, 'A'));
}

// ---- The party list ----------------------------------------------------------------------------

TEST_F(PartyWindowTest, PointingAtARowWithAPartySkillAimsItWithoutAClick) {
  SetRoster({"Halvard", "Brisa"});
  PutPlayer(5, "Brisa");
  // A value the test uses for "not called", apart from the pool index 5 that is expected.
  int target = -100;
  GetPartyNeighbourHooks().selectSkillTarget = [&target](int index) { target = index; };
  attr.skills[0] = 27;
  hero->Class = 5;
  list->Update();
  // This binds Brisa's record to pool slot 5. The list passes that index on as the target, not her
  // roster slot 1.
  GetPartyManager().ResolveMemberCharacters();
  const float x = static_cast<float>(list->GetX()), y = static_cast<float>(list->GetY());
  // One row height down is the second row, Brisa's; 20 units in keeps the pointer left of the
  // row's X button.
  MoveMouse(x + 20, y + list->RowHeight() + 10);
  EXPECT_FALSE(list->UpdateMouseEvent()) << "the list keeps the mouse";
  EXPECT_EQ(target, 5);
  EXPECT_EQ(list->GetHoveredMemberSlot(), 5);
  // Another skill, or a class that casts none of them, aims nothing.
  target = -100;
  // The pointer has not moved, so the skill alone decides that no target is set.
  attr.skills[0] = 1;
  list->UpdateMouseEvent();
  EXPECT_EQ(target, -100);
}

TEST_F(PartyWindowTest, TheBuffToggleWritesHideBuffsIntoConfig) {
  folder->WriteText("Data/Custom/config.ini", "[PARTY]\nHideBuffs=0\n");
  // Config values are cached once read, so the cache is cleared after the file is written; the
  // list could otherwise go on using the value from before.
  clientconfig::ClearConfigIntCache();
  SetRoster({"Halvard"});
  list->Update();
  const float x = static_cast<float>(list->GetX()), y = static_cast<float>(list->GetY());
  // The toggle is 8 units wide and starts 39 left of the list's X, so -35 is its middle. It acts
  // on the press, without waiting for the release.
  MoveMouse(x - 35, y + 8);
  LeftFrame(true);
  EXPECT_FALSE(list->UpdateMouseEvent());
  EXPECT_NE(folder->ReadText("Data/Custom/config.ini").find("HideBuffs=1"), std::string::npos)
      << folder->ReadText("Data/Custom/config.ini");
  // The whole list is compared, so the click must play this one sound once and nothing else.
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{25}));
}

TEST_F(PartyWindowTest, FollowingALeaderOnAnotherMapWritesTheChatLine) {
  folder->WriteText("Data/Custom/config.ini", "[MOVE]\nPartyHelper=1\n");
  clientconfig::ClearConfigIntCache();
  SetRoster({"Brisa", "Halvard"});
  // The leader's map is 3 while the hook below reports 0, so the two are on different maps and no
  // walk may start.
  network::g_PartyMembers[0].map = 3;
  GetPartyNeighbourHooks().currentWorld = [] { return 0; };
  int walks = 0;
  GetPartyNeighbourHooks().walkToCell = [&walks](int, int) { ++walks; };
  list->Update();
  const float x = static_cast<float>(list->GetX()), y = static_cast<float>(list->GetY());
  MoveMouse(x + 20, y + 10);
  LeftFrame(true);
  EXPECT_FALSE(list->UpdateMouseEvent());
  EXPECT_EQ(walks, 0);
  bool written = false;
  // The system list keeps error lines unsplit.
  for (const auto& line : *GetChatLogWindow()->GetMessageList(TYPE_SYSTEM_MESSAGE))
    written = written || (line->text == "O líder da PT está em outro mapa." && line->type == TYPE_ERROR_MESSAGE);
  EXPECT_TRUE(written) << "the chat log has the error line";
  // On the leader's map the hero walks to the leader's cell.
  network::g_PartyMembers[0].map = 0;
  // The release frame lies between the two presses so that the second counts as a new press and
  // not as a button still held.
  LeftFrame(false);
  LeftFrame(true);
  list->UpdateMouseEvent();
  EXPECT_EQ(walks, 1);
}

// A plain rectangle turns texturing off: a picture drawn after one without
// the textured state back comes out as a white box.
TEST_F(PartyWindowTest, PicturesAfterPlainRectanglesAreTexturedAgain) {
  SetRoster({"Halvard", "Brisa"});
  network::g_PartyMembers[1].lifeLevel = 7;
  list->Update();
  System().Show(kPartyWindowId);
  Frame();
  for (CNewUIObj* face : {static_cast<CNewUIObj*>(list), static_cast<CNewUIObj*>(window)}) {
    draw.calls.clear();
    face->Render();
    // This follows the texture state through the recorded calls: "rect" turns texturing off and
    // "white" turns it back on. A face is taken to start with texturing on.
    std::string lastState = "white";
    int pictures = 0;
    for (const kittest::DrawCall& call : draw.calls) {
      if (call.kind == "rect" || call.kind == "white") lastState = call.kind;
      if (call.kind == "bitmap" || call.kind == "color") {
        ++pictures;
        EXPECT_EQ(lastState, "white") << "picture " << call.texture << " drawn untextured";
      }
    }
    // Without this check a face that drew no picture at all would pass.
    EXPECT_GT(pictures, 0);
  }
}

// The pictures the list drew: the calls of a texture.
std::vector<kittest::DrawCall> CallsOf(const std::vector<kittest::DrawCall>& calls, int32_t texture) {
  // The calls stay in drawing order, so with one picture for each row the index in the result is
  // the row.
  std::vector<kittest::DrawCall> out;
  for (const kittest::DrawCall& call : calls)
    if (call.texture == texture && (call.kind == "bitmap" || call.kind == "color")) out.push_back(call);
  return out;
}

// The icons from the folder: the X on both rows of the hero who leads (9
// units, 11 under the pointer), the call icon beside the member (13, 15
// under the pointer) and the buff toggle's cell chosen by the pointer and
// HideBuffs.
TEST_F(PartyWindowTest, TheIconsDrawAtTheirSizesAndTheToggleShowsItsCell) {
  // The icons' load results are remembered, failures too. They are forgotten first, then the files
  // are written, then the path cache is cleared, so the next lookup reads the new files.
  ResetPartyIcons();
  test::WritePartyIcons(folder->Path());
  client::data::ClearPathCache();
  SetRoster({"Halvard", "Brisa"});
  list->Update();
  const float x = static_cast<float>(list->GetX()), y = static_cast<float>(list->GetY());
  const float row1 = y + static_cast<float>(list->RowHeight());
  struct Case {
    const char* name;
    float mx, my;
    int hideBuffs;
    float xSide, callSide;
    float cellU, cellV;
  };
  const Case cases[] = {
      {"pointer away, buffs shown", x + 300, y + 300, 0, 9, 13, 0, 0},
      {"pointer on the toggle, buffs hidden", x - 35, y + 8, 1, 9, 13, 32, 34},
      {"pointer on the member's X", x + 68, row1 + 8, 0, 11, 13, 0, 0},
      {"pointer on the call square", x - 19, row1 + 10, 0, 9, 15, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder->WriteText("Data/Custom/config.ini", "[PARTY]\nHideBuffs=" + std::to_string(c.hideBuffs) + "\n");
    clientconfig::ClearConfigIntCache();
    MoveMouse(c.mx, c.my);
    draw.calls.clear();
    list->Render();
    const auto xs = CallsOf(draw.calls, GetPartyIcon(kPartyIconX));
    ASSERT_EQ(xs.size(), 2u) << "the leader's X on both rows";
    // The X is centred in a square of 11 units: at 9 units it moves in by 1, at 11 it fills the
    // square and the inset is 0.
    const float inset = (11 - c.xSide) / 2;
    EXPECT_FLOAT_EQ(xs[1].x, x + 63 + inset);
    EXPECT_FLOAT_EQ(xs[1].y, row1 + 3 + inset);
    EXPECT_FLOAT_EQ(xs[1].w, c.xSide);
    const auto callIcons = CallsOf(draw.calls, GetPartyIcon(kPartyIconFollow));
    ASSERT_EQ(callIcons.size(), 1u) << "the call icon beside the member only";
    // The call icon is larger than its square of 11, so centring moves it outwards: 13 units start
    // 1 further left, at -25, and 15 units start 2 further left, at -26.
    EXPECT_FLOAT_EQ(callIcons[0].x, x - 24 + (11 - c.callSide) / 2);
    EXPECT_FLOAT_EQ(callIcons[0].w, c.callSide);
    const auto toggle = CallsOf(draw.calls, GetPartyIcon(kPartyIconArrows));
    ASSERT_EQ(toggle.size(), 1u);
    EXPECT_FLOAT_EQ(toggle[0].x, x - 39);
    EXPECT_FLOAT_EQ(toggle[0].w, 8);
    // The cell's corner in texels (the texture is padded; the draw insets half a texel).
    const assets::BitmapEntry* sheet = assets::CGlobalBitmap::GetInstance().FindTexture(GetPartyIcon(kPartyIconArrows));
    ASSERT_NE(sheet, nullptr);
    // The recorded u and v are fractions of the whole padded texture, so they are multiplied by
    // its size to get texels. The tolerance of 1 leaves room for the half texel inset.
    EXPECT_NEAR(toggle[0].u * sheet->Width, c.cellU, 1.0f);
    EXPECT_NEAR(toggle[0].v * sheet->Height, c.cellV, 1.0f);
    EXPECT_TRUE(CallsOf(draw.calls, 31572).empty()) << "the classic X stays unused";
  }
  ResetPartyIcons();
}

// A folder without the icons: one log line per icon, never tried again; the
// classic X and arrow stand in and no toggle is drawn, while its click still
// works (TheBuffToggleWritesHideBuffsIntoConfig).
TEST_F(PartyWindowTest, MissingIconsFallBackToTheClassicPicturesWithOneLogLineEach) {
  ResetPartyIcons();
  SetRoster({"Halvard", "Brisa"});
  list->Update();
  // Several frames ask for the icons again and again, which is what would show a repeated attempt
  // in the log. The calls are cleared each time, so the counts below are those of the last frame.
  for (int frame = 0; frame < 3; ++frame) {
    draw.calls.clear();
    list->Render();
  }
  EXPECT_EQ(CallsOf(draw.calls, 31572).size(), 2u) << "the X buttons draw themselves";
  EXPECT_EQ(CallsOf(draw.calls, kArrowRightTexture).size(), 1u) << "the arrow calls the member";
  for (int kind = 0; kind < 3; ++kind) {
    EXPECT_EQ(GetPartyIcon(kind), kPartyIconNone);
    const std::string line = std::string("[PARTY] ") + PartyIconName(kind) + " missing";
    const std::string log = folder->ReadText("QxError.log");
    const size_t first = log.find(line);
    EXPECT_NE(first, std::string::npos) << log;
    // Searching from one character past the first hit finds a second line if there is one.
    EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "logged once: " << line;
  }
  EXPECT_EQ(GetPartyIcon(3), kPartyIconNone) << "no fourth icon";
  // An icon written later is not tried again in this run.
  test::WritePartyIcons(folder->Path());
  // With the path cache cleared the file could be found, so the icon that stays away proves that
  // the failed load itself is remembered.
  client::data::ClearPathCache();
  EXPECT_EQ(GetPartyIcon(kPartyIconX), kPartyIconNone);
  ResetPartyIcons();
  EXPECT_GE(GetPartyIcon(kPartyIconX), kPartyIconFirstTexture) << "a new run loads it";
  // The icons loaded from this test's folder are forgotten again, so the next test starts with
  // none.
  ResetPartyIcons();
}

TEST_F(PartyWindowTest, AnEmptyRosterDrawsNothingAndLetsTheMousePass) {
  // The fixture leaves the roster count at 0, so this is the list with no members.
  list->Update();
  MoveMouse(static_cast<float>(list->GetX() + 10), static_cast<float>(list->GetY() + 10));
  LeftFrame(true);
  // True means that the list did not take the mouse and windows behind it may use it; the tests
  // that hit a row or the toggle expect false.
  EXPECT_TRUE(list->UpdateMouseEvent());
  draw.calls.clear();
  list->Render();
  EXPECT_TRUE(draw.Quads().empty());
}

// ---- The window's layout file ------------------------------------------------------------------

// A layout registry that holds the party window's layout as elements.
class FakePartyLayout final : public IWindowSystemNeighbours {
 public:
  // An element may have a rectangle, a picture, both or neither. The flags say which parts count,
  // so a missing part makes the window fall back to its own default for that part alone.
  struct Element {
    std::string id;
    bool hasRect = false;
    LayoutBox rect;
    bool hasPicture = false;
    LayoutPicture picture;
    int rowStep = -1;  // none
  };
  std::vector<Element> elements;

  bool LayoutRect(const char* layout, const char* id, LayoutBox& out) override {
    const Element* e = Find(layout, id);
    // An unknown element and one without a rectangle are answered alike, and out is then left as
    // the caller passed it.
    if (e == nullptr || !e->hasRect) return false;
    out = e->rect;
    return true;
  }
  bool LayoutImage(const char* layout, const char* id, LayoutPicture& out) override {
    const Element* e = Find(layout, id);
    if (e == nullptr || !e->hasPicture) return false;
    out = e->picture;
    return true;
  }
  int LayoutInt(const char* layout, const char* id, const char* key, int fallback) override {
    const Element* e = Find(layout, id);
    // Only "rowStep" is known; any other key, a missing element or a negative step returns the
    // caller's fallback.
    return e != nullptr && std::string(key) == "rowStep" && e->rowStep >= 0 ? e->rowStep : fallback;
  }

 private:
  // The result points into elements and is valid only until that vector is changed. Any layout
  // name but the party window's finds nothing.
  const Element* Find(const char* layout, const char* id) const {
    if (std::string(layout) != "RUDEPartyWindow") return nullptr;
    for (const Element& e : elements)
      if (e.id == id) return &e;
    return nullptr;
  }
};

// Only the source size is set. The drawn width and height keep their defaults, as the buttons'
// pictures take the button's size; the frame, which has no rectangle here, gets them set by hand.
LayoutPicture Picture(int texture, float uw, float vh) {
  LayoutPicture p;
  p.texture = texture;
  p.sourceWidth = uw;
  p.sourceHeight = vh;
  return p;
}

TEST_F(PartyWindowTest, TheLayoutFilePlacesTheTitleButtonsAndRowsAndDrawsItsFrame) {
  constexpr int kFrame = 777, kClose = 778, kRemove = 779;
  FakePartyLayout layout;
  FakePartyLayout::Element frame{"partywindow.frame"};
  frame.hasPicture = true;
  frame.picture = Picture(kFrame, 190, 429);
  frame.picture.width = 190;
  frame.picture.height = 429;
  FakePartyLayout::Element title{"partywindow.title", true, LayoutBox{44, 10, 100, 20}};
  FakePartyLayout::Element close{"partywindow.button.close", true, LayoutBox{150, 6, 20, 20}, true, Picture(kClose, 16, 16)};
  FakePartyLayout::Element exit{"partywindow.button.member_exit", true, LayoutBox{120, 50, 15, 15}, true,
                                Picture(kRemove, 13, 13), 80};
  // The remove button's rectangle is given for the first row, and slot 1 lies one row step lower.
  // The built-in places give 71 + 63 = 134, the full layout 80 + 50 = 130, and the layout without
  // a row step 71 + 50 = 121.
  struct Case {
    const char* why;
    std::vector<FakePartyLayout::Element> elements;
    int titleX, rowStep;
    bool framePicture;
    LayoutBox close, remove;  // the close button and slot 1's remove button, from the window's corner
  } const cases[] = {
      {"no layout: the built-in places and pictures", {}, 60, 71, false, {13, 392, 36, 29}, {159, 71 + 63, 13, 13}},
      {"every element", {frame, title, close, exit}, 44, 80, true, {150, 6, 20, 20}, {120, 80 + 50, 15, 15}},
      {"rectangles without pictures", {title, FakePartyLayout::Element{"partywindow.button.member_exit", true, exit.rect}},
       44, 71, false, {13, 392, 36, 29}, {120, 71 + 50, 15, 15}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The window reads its layout once, when the window system makes it.
    layout.elements = c.elements;
    // The old windows go before the registry's contents are put to use, and the layout is set
    // before Create so that the new party window finds it when it is made.
    CNewUISystem::Destroy();
    SetWindowSystemNeighbours(&layout);
    CNewUISystem::Create();
    ASSERT_TRUE(CNewUISystem::GetInstance()->LoadMainSceneInterface());
    window = GetPartyInfoWindow();
    ASSERT_NE(window, nullptr);
    SetRoster({"Halvard", "Ana"});
    System().Show(kPartyWindowId);
    Frame();
    EXPECT_EQ(window->TitleOffsetX(), c.titleX);
    EXPECT_EQ(window->RowStep(), c.rowStep);
    EXPECT_EQ(window->HasFramePicture(), c.framePicture);
    const CNewUIButton& closeButton = window->CloseButton();
    EXPECT_EQ(closeButton.GetX() - window->X(), c.close.x);
    EXPECT_EQ(closeButton.GetY() - window->Y(), c.close.y);
    EXPECT_EQ(closeButton.GetWidth(), c.close.width);
    // Slot 1 is checked and not slot 0, because only a later row shows whether the row step is
    // applied to the buttons.
    const CNewUIButton& removeButton = window->RemoveButton(1);
    EXPECT_EQ(removeButton.GetX() - window->X(), c.remove.x);
    EXPECT_EQ(removeButton.GetY() - window->Y(), c.remove.y);
    EXPECT_EQ(removeButton.GetWidth(), c.remove.width);

    draw.calls.clear();
    text.calls.clear();
    window->Render();
    EXPECT_EQ(TextAt(window->X() + c.titleX, window->Y() + GetPanelContentOffsetY()), text::GetGlobalText(190));
    EXPECT_EQ(TextAt(window->X() + 10, window->Y() + 48 + c.rowStep), "Ana") << "the second row one step down";
    const std::vector<kittest::DrawCall> frames = CallsOf(draw.calls, kFrame);
    // The standard background and the frame picture exclude each other, so each case looks for one
    // and expects the other to be absent.
    const std::vector<kittest::DrawCall> backs = CallsOf(draw.calls, kMsgBoxBackTexture);
    if (c.framePicture) {
      ASSERT_EQ(frames.size(), 1u);
      EXPECT_EQ(frames[0].x, static_cast<float>(window->X()));
      EXPECT_EQ(frames[0].y, static_cast<float>(window->Y()));
      EXPECT_EQ(frames[0].w, 190.0f);
      EXPECT_EQ(frames[0].h, 429.0f);
      EXPECT_NEAR(frames[0].uw, 190.0f, 0.5f) << "the picture's source texels";
      EXPECT_TRUE(backs.empty()) << "the frame picture stands in for the standard background";
      const std::vector<kittest::DrawCall> closes = CallsOf(draw.calls, kClose);
      ASSERT_EQ(closes.size(), 1u);
      EXPECT_EQ(closes[0].x, static_cast<float>(window->X() + 150));
      EXPECT_EQ(closes[0].w, 20.0f) << "the close picture takes the button's size";
      // Both rows have a remove button because the hero, in slot 0, leads the party.
      EXPECT_EQ(CallsOf(draw.calls, kRemove).size(), 2u) << "the leader's X on both rows";
    } else {
      EXPECT_TRUE(frames.empty());
      EXPECT_FALSE(backs.empty()) << "the standard background";
      EXPECT_TRUE(CallsOf(draw.calls, kRemove).empty());
    }
  }
  // The layout is a local object, so the windows made with it are destroyed and the registry
  // pointer is cleared before it goes out of scope. A system with the default layout is then made
  // for TearDown to destroy.
  CNewUISystem::Destroy();
  SetWindowSystemNeighbours(nullptr);
  CNewUISystem::Create();
  ASSERT_TRUE(CNewUISystem::GetInstance()->LoadMainSceneInterface());
}

}  // namespace party_windows_test
}  // namespace qx::ui::social
