// The inventory's item actions as the game server reads them: right clicks
// (use, quick equip, toggle), the repair click with stack splits, drops
// onto items (merges, jewels, the horn repair box), the drop to the ground,
// the confirmation boxes and the answers to a quick move.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "app/DeploymentSettings.h"
#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/CharacterAttribute.h"
#include "net/requests/EventEntryRequests.h"
#include "net/DeploymentNetworkKeys.h"
#include "net/MemorySocketBackend.h"
#include "net/PacketKeyFiles.h"
#include "net/RequestFilterTable.h"
#include "net/PosixSocketBackend.h"
#include "net/SocketClient.h"
#include "net/requests/ItemRequests.h"
#include "platform/ByteReader.h"
#include "platform/VirtualKeys.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tests/support/FakeClockSource.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/PeerCipher.h"
#include "tools/writers/PeerFrames.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/MessageBoxTestSupport.h"
#include "text/GlobalText.h"
#include "ui/boxes/EventMapMsgBoxes.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/inventory/FruitChoiceBox.h"
#include "ui/inventory/InventoryActionHooks.h"
#include "ui/inventory/NewUIInvenExpansion.h"
#include "ui/kit/UI3DRenderMng.h"
#include "world/character/CharacterModelIds.h"
#include "world/items/CustomOptionConfig.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/itemwindows/GemMixState.h"
#include "ui/kit/MixListBoxes.h"
#include "world/items/GemTable.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/inventory/StackSplitBox.h"
#include "tests/ui/FakeBoxDocumentHost.h"
#include "ui/kit/KeyStates.h"
#include "world/items/ItemStackTable.h"
#include "world/RuntimeSystems.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"
#include "world/items/NewUIItemMng.h"
#include "tests/support/MouseButtonEvents.h"

namespace qx::ui::msgboxtest {
namespace inventory_item_actions_test {

using test::Bytes;

// The numbers below follow group * 512 + index: 7168 is 14 * 512 + 0, and the sword, in group 0,
// is just 1. The tests pass them as raw item types.
constexpr int kPotion = 7168;
constexpr int kSword = 0 * 512 + 1;         // 1 × 3, right hand
constexpr int kRing = 13 * 512 + 8;         // ring slot 10
constexpr int kToggle = 6784;
constexpr int kBless = 7181;
constexpr int kHorn = 6693;
constexpr int kSanta = 6722;
// 14 * 512 + 13 is 7181, the same type as kBless. A change to the size or stack rule of one
// therefore changes the other, and the jewels dropped in the merge and horn tests are stackable
// too.
constexpr int kJewelStack = 14 * 512 + 13;  // a pile with a split rule
constexpr int kEventTicket = 6707;
constexpr int kEventInvitation = 7187;

// Gives one item type just enough of an attribute record for the inventory: its size in cells, the
// slot it is worn in and its kind. RequireClass[1] matches the class 1 that the test hero gets.
// The record lives in the shared item manager, so calls must come after SetUp has cleared it.
void Attribute(int type, int width, int height, int slot = 255, int kind = 0) {
  world::ITEM_ATTRIBUTE& a = world::CGMItemMng::GetInstance().GetItemAttribute(type);
  a.Kind = static_cast<uint8_t>(kind);
  a.CellWidth = static_cast<uint8_t>(width);
  a.CellHeight = static_cast<uint8_t>(height);
  a.Slot = static_cast<uint8_t>(slot);
  a.RequireClass[1] = 1;
}

struct Request {
  // Stays -1 when a frame has an empty body, so such a frame cannot pass for a request with head
  // 0.
  int head = -1;
  Bytes data;  // after the head, filter removed
};

class InventoryItemActionsTest : public MessageBoxFixture {
 protected:
  // Builds a client without a server: keys from test settings, a socket that only records, a small
  // item table, a hero, and the inventory at x 400. The order matters, because the keys must be
  // loaded before anything is sent, and the item sizes and stack rules must exist before a test
  // inserts items.
  void SetUp() override {
    test::WriteMinimalGameFolder(folder_.Path());
    // Copied before the deployment keys are applied, so that TearDown can put back the table that
    // was in force before the test.
    keptFilter_ = network::GetRequestFilterTable();
    std::string error;
    client::DeploymentSettings settings;
    ASSERT_TRUE(client::ParseDeploymentSettings(test::DeploymentIniText(), settings, error)) << error;
    network::ApplyDeploymentNetworkKeys(settings);
    ASSERT_TRUE(network::LoadPacketKeys());
    auto backend = std::make_unique<network::MemorySocketBackend>();
    // The raw pointer is taken before the move hands the backend to the network client. The client
    // owns it from then on, and the fixture only looks at the recorded bytes.
    socket_ = backend.get();
    network::g_pNetworkClient->CreateSocketConnection(std::move(backend));
    ResetWaits();

    world::CGMItemMng::GetInstance().Clear();
    Attribute(kPotion, 1, 1);
    Attribute(kSword, 1, 3, 0, 1);  // a weapon kind the level jewels raise
    Attribute(kRing, 1, 1, 10);
    Attribute(kToggle, 1, 1);
    Attribute(kBless, 1, 1);
    Attribute(kHorn, 2, 2, 8);
    Attribute(kSanta, 1, 1);
    Attribute(kJewelStack, 1, 1);
    Attribute(kEventTicket, 1, 1);
    Attribute(kEventInvitation, 1, 1);
    // The client and the pack writer get the same test mask, so what the writer encodes is what
    // the client expects to read.
    client::SetXorMask3(test::TestXorMask3());
    test::CustomDataPackWriter pack(test::TestXorMask3(), test::TestPackKey());
    // The two rules differ, apart from the item type, only in the fifth value: 1 for the jewel and
    // 0 for the potion. The split tests work with the jewel pile, while the potion serves for
    // merging and counting.
    const std::vector<uint8_t> table = pack.StackableRule(kJewelStack, -1, 20, 1, 1, 0)
                                           .StackableRule(kPotion, -1, 20, 1, 0, 0)
                                           .SectionBytes(test::PackSection::kStackableItems);
    client::ByteReader reader(table);
    ASSERT_TRUE(world::ItemStackTable::Load(reader));

    keptAttr_ = assets::CharacterAttr;
    // Class 1 agrees with the RequireClass entry that Attribute fills in, so the hero may wear the
    // sword and the rings.
    attr_.class_code = 1;
    attr_.level = 60;
    attr_.strength = 100;
    attr_.dexterity = 100;
    attr_.energy = 100;
    attr_.vitality = 100;
    assets::CharacterAttr = &attr_;
    CreateManager();
    // The 400 here is the same 400 that CellX adds. Moving the window means changing the click
    // coordinates of nearly all tests with it.
    ASSERT_TRUE(window_.Create(&windows, nullptr, &items_, 400, 0));
    window_.Show(true);
    window_.OpeningProcess();
    GetInventoryActionHooks() = InventoryActionHooks{};
    // Throws away whatever creating and opening the window may have sent, so each test counts its
    // requests from zero.
    TakeSent();
  }
  // Undoes the changes to shared state in the item tables, the hero attributes, the hooks, the
  // filter and the texts. The window is released and the cursor item deleted while the item
  // attributes are still loaded.
  void TearDown() override {
    GetInventoryActionHooks() = InventoryActionHooks{};
    window_.Release();
    DeletePickedItem();
    assets::CharacterAttr = keptAttr_;
    world::ItemStackTable::Clear();
    world::CGMItemMng::GetInstance().Clear();
    // Gives the client another backend in place of the recording one, so socket_ must not be read
    // after this line.
    network::g_pNetworkClient->CreateSocketConnection(std::make_unique<network::PosixSocketBackend>());
    network::SetRequestFilterTable(keptFilter_);
    ResetWaits();
    text::ClearGlobalTexts();
  }
  // No server answers in these tests, so a request leaves its wait flag standing and could hold
  // back the next one. A test that sends twice clears the flags through this or by setting them
  // directly.
  static void ResetWaits() {
    network::ResetItemWaits();
    network::g_bItemMoveWait = 0;
    network::g_iDropItemWaitPos = -1;
  }
  // Feeds an item to the window as the bytes of a server message. The position is the grid cell,
  // without the 22 that requests add, and 64 is the first cell of the first extension page. The
  // level sits in the level byte from bit 3 up, so level 3 is passed as 3 << 3 = 24.
  void Insert(int position, int type, uint8_t durability = 10, uint8_t levelByte = 0) {
    const test::ItemBytes12 bytes = test::MakeItemBytes(type, levelByte, durability);
    window_.InsertItem(position, bytes.data());
  }
  // Wears the item with a last argument of 0, as the full inventory list does; a move passes 1
  // instead.
  void Equip(int slot, int type) {
    const test::ItemBytes12 bytes = test::MakeItemBytes(type, 0, 10);
    window_.EquipItem(slot, bytes.data(), 0);
  }
  // Returns the requests sent since the last call. The socket keeps all bytes ever sent, so taken_
  // marks where the previous call stopped, and a second call in a row returns an empty list. The
  // mark jumps to the end of the bytes, so the stream must consist of whole frames at that moment.
  std::vector<Request> TakeSent() {
    const Bytes& sent = socket_->Sent();
    Bytes stream(sent.begin() + static_cast<std::ptrdiff_t>(taken_), sent.end());
    taken_ = sent.size();
    std::vector<test::PeerFrame> frames;
    EXPECT_TRUE(test::CutPeerFrames(test::TestPeerCipherKeys(), stream, frames));
    std::vector<Request> out;
    for (const test::PeerFrame& frame : frames) {
      // An enciphered frame comes with its body already deciphered, while for a plain one the body
      // is the wire bytes after the first two. In both cases the request filter is still on the
      // body and has to be removed before the head and data can be compared.
      const Bytes body =
          test::UnfilterRequestBody(frame.enciphered ? frame.body : Bytes(frame.wire.begin() + 2, frame.wire.end()));
      Request r;
      if (!body.empty()) {
        r.head = body[0];
        r.data.assign(body.begin() + 1, body.end());
      }
      out.push_back(r);
    }
    return out;
  }
  // The one request sent since the last look, or none for a head of -1.
  void ExpectSentOnly(int head, const Bytes& data) {
    const std::vector<Request> sent = TakeSent();
    if (head < 0) {
      EXPECT_TRUE(sent.empty());
      return;
    }
    // ASSERT leaves only this helper, not the test that called it. It keeps the two lines below
    // from indexing an empty list.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].head, head);
    EXPECT_EQ(sent[0].data, data);
  }
  // The middle of a main grid cell on screen: the window's 400, a 15 inset, 20 per column and half
  // a cell. With eight columns, cell 13 is column 5 of row 1, so its centre is x = 400 + 15 + 100
  // + 10 = 525 and y = 200 + 20 + 10 = 230.
  float CellX(int cell) const { return 400 + 15 + static_cast<float>(cell % 8) * 20 + 10; }
  float CellY(int cell) const { return 200 + static_cast<float>(cell / 8) * 20 + 10; }
  // One frame of the window with the buttons as given.
  void Frame(bool left, bool right) {
    qx::test::HoldMouseKey(1, left);
    qx::test::HoldMouseKey(2, right);
    // Has to stand between setting the buttons and updating the window. It compares them with the
    // frame before, and a click is the change between the two.
    UpdateKeyStates();
    window_.Update();
    window_.UpdateMouseEvent();
  }
  // Three frames make one click: both buttons up, the right one down, both up again. The leading
  // frame makes the press a fresh one whatever came before, and the trailing one leaves nothing
  // held for the next click.
  void RightClickAt(int cell) {
    MoveMouse(CellX(cell), CellY(cell));
    Frame(false, false);
    Frame(false, true);
    Frame(false, false);
  }
  // The left-button counterpart of RightClickAt, but it takes screen coordinates, so it can also
  // hit buttons, arrows and points outside the window.
  void LeftClickAt(float x, float y) {
    MoveMouse(x, y);
    Frame(false, false);
    Frame(true, false);
    Frame(false, false);
  }

  test::TempGameFolder folder_;
  network::RequestFilterTable keptFilter_{};
  // Not owned: the backend belongs to the network client and lives until TearDown replaces it.
  network::MemorySocketBackend* socket_ = nullptr;
  size_t taken_ = 0;
  assets::CharacterAttribute attr_;
  assets::CharacterAttribute* keptAttr_ = nullptr;
  // Declared before window_, which holds a pointer to it, so that it is destroyed after the
  // window.
  world::CNewUIItemMng items_;
  CNewUIMyInventory window_;
};

// Bag positions go over the wire as cell + 22, so cell 9 is sent as 31. A potion becomes a use
// with two zero bytes after the position. The toggle item has its own request, and with a
// durability of 0 it sends nothing.
TEST_F(InventoryItemActionsTest, RightClicksSendTheUseToggleAndQuickEquipRequests) {
  struct Case {
    const char* name;
    int type;
    uint8_t durability;
    int head;     // -1: nothing sent
    Bytes data;
  };
  const Case cases[] = {
      {"a potion is used from its wire position", kPotion, 3, 0x26, {22 + 9, 0, 0}},
      {"a toggle item switches off", kToggle, 255, 0xBF, {0x20, 22 + 9, 254}},
      {"a worn-out toggle item sends nothing", kToggle, 0, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Insert(9, c.type, c.durability);
    RightClickAt(9);
    ExpectSentOnly(c.head, c.data);
    // The next case uses the same cell, so the item must go, and the wait left by an unanswered
    // use must go with it.
    window_.DeleteItem(9);
    ResetWaits();
  }
}

// The request carries a kind that follows from the item type, 5 for the ticket and 1 for the
// invitation, and then the item's level. A level byte of 2 << 3 = 16 gives the data {5, 2}. No
// waits are reset between the cases, so one such request must not hold back the next.
TEST_F(InventoryItemActionsTest, EventItemsSendTheirKindAndLevel) {
  struct Case {
    int type;
    uint8_t levelByte;
    Bytes data;
  };
  const Case cases[] = {{kEventTicket, 2 << 3, {5, 2}}, {kEventInvitation, 3 << 3, {1, 3}}, {kEventTicket, 0, {5, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Insert(9, c.type, 1, c.levelByte);
    RightClickAt(9);
    const std::vector<Request> sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].head, 0x91);
    EXPECT_EQ(sent[0].data, c.data);
    window_.DeleteItem(9);
  }
}

TEST_F(InventoryItemActionsTest, AShiftRightClickInspectsAtMostOnceInThreeSecondsAfterTheFirstArmsIt) {
  test::FakeClockSource clock;
  Insert(9, kBless);
  client::GetInputState().SetKey(client::platform::VK_SHIFT, true);
  // Clicks 0, 2999, 3000, 5999 and 6000 ms after the first.
  const int expected[] = {0, 0, 1, 0, 1};
  // Gaps since the click before, not absolute times. The click at 3000 sends although the refused
  // one was only 1 ms earlier, so a refused click does not start the time again. The click at 5999
  // stays silent because the sent one at 3000 does. The limit itself is inclusive.
  const double waits[] = {0, 2999, 1, 2999, 1};
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    clock.Advance(waits[i]);
    RightClickAt(9);
    const std::vector<Request> sent = TakeSent();
    ASSERT_EQ(static_cast<int>(sent.size()), expected[i]);
    if (expected[i] == 1) {
      EXPECT_EQ(sent[0].head, 0x25);
      EXPECT_EQ(sent[0].data, (Bytes{22 + 9})) << "the item's wire position";
    }
  }
  // The key state is shared beyond this test, so Shift is let go and the states updated once more.
  client::GetInputState().SetKey(client::platform::VK_SHIFT, false);
  UpdateKeyStates();
  EXPECT_NE(window_.FindItem(9), nullptr) << "the jewel was inspected, not moved";
}

TEST_F(InventoryItemActionsTest, EveryEquippedItemDressesTheHeroTheFullListAsWellAsAMove) {
  // The world entry dresses the hero from empty records; the inventory list
  // that follows equips with the start-timer flag 0 and must dress it again.
  world::CHARACTER hero;
  world::SetupCharacter(hero, world::MODEL_PLAYER, 1, 1, 0.0f);
  hero.Class = 1;
  world::CHARACTER* kept = world::Hero;
  // The shared hero pointer aims at a local object until the last line. The checks in between are
  // EXPECTs, so a failed one still reaches the restore.
  world::Hero = &hero;
  world::ApplyHeroEquipment(hero);
  // -1 stands for an empty hand. It proves that the sword seen below comes from the equip call and
  // was not there from the start.
  EXPECT_EQ(hero.Weapon[0].Type, -1);
  Equip(0, kSword);
  EXPECT_EQ(hero.Weapon[0].Type, kSword + world::MODEL_ITEM) << "the list's sword is in the right hand";
  const test::ItemBytes12 moved = test::MakeItemBytes(kSword, 0, 10);
  // Slot 1 fills Weapon[1], the other hand. The last argument 1 marks a move, in contrast to the 0
  // that Equip passes, and both ways have to dress the hero.
  window_.EquipItem(1, moved.data(), 1);
  EXPECT_EQ(hero.Weapon[1].Type, kSword + world::MODEL_ITEM) << "a moved item dresses the hero too";
  window_.UnequipItem(0);
  window_.UnequipItem(1);
  world::Hero = kept;
}

// A right click on a wearable item sends a move at once but leaves the item in its cell. The
// window remembers the pending move until CancelInventoryMove or CommitInventoryMove settles it,
// and this test goes through both and then through the case with no free slot.
TEST_F(InventoryItemActionsTest, ARingGoesToTheSecondRingSlotAndTheAnswerRemovesOrKeepsTheSource) {
  Insert(4, kRing);
  Equip(10, kRing);
  RightClickAt(4);
  std::vector<Request> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, 0x24);
  ASSERT_GE(sent[0].data.size(), 6u);
  // Positions in a move are two bytes, high byte first. Worn slots and bag cells share one range:
  // slot 11 is sent as 11, while bag cells start at 22, so cell 4 is 26.
  EXPECT_EQ(sent[0].data[2] << 8 | sent[0].data[3], 26) << "source: inventory position 4 + 22";
  EXPECT_EQ(sent[0].data[4] << 8 | sent[0].data[5], 11) << "slot 10 is taken, so slot 11";
  EXPECT_TRUE(window_.HasPendingQuickMove());
  // A refused move forgets the quick move and leaves the ring in its cell.
  window_.CancelInventoryMove();
  EXPECT_FALSE(window_.HasPendingQuickMove());
  EXPECT_NE(window_.FindItem(4), nullptr);
  // The wait for the answer is separate from the remembered quick move, so the test clears it by
  // hand before it sends the same move again.
  network::g_bItemMoveWait = 0;
  // Sent again and accepted: the source cell is emptied.
  RightClickAt(4);
  ASSERT_EQ(TakeSent().size(), 1u);
  window_.CommitInventoryMove();
  EXPECT_EQ(window_.FindItem(4), nullptr);
  network::g_bItemMoveWait = 0;
  // With both ring slots taken nothing is sent.
  Insert(5, kRing);
  // Slot 11 is filled by hand, because the accepted move above is only checked for emptying its
  // source cell.
  Equip(11, kRing);
  RightClickAt(5);
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_FALSE(window_.HasPendingQuickMove());
}

// In repair mode a left click means two things. On a pile with a split rule it splits, and on
// other items it asks for a repair. A pile of two can only give one away, so it is split without a
// question, while a pile of three opens the box.
TEST_F(InventoryItemActionsTest, TheRepairClickSplitsAPileOfTwoAndRepairsOtherItems) {
  Insert(0, kJewelStack, 2);
  Insert(1, kJewelStack, 3);
  Insert(2, kSword, 20);
  window_.SetRepairMode(true);
  LeftClickAt(CellX(0), CellY(0));
  std::vector<Request> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, 0x27);
  // Position 0 + 22, then the number of pieces to take off.
  EXPECT_EQ(sent[0].data, (Bytes{22, 1}));
  EXPECT_TRUE(window_.IsSplittingStack());
  EXPECT_EQ(GetPickedItem(), nullptr) << "repair mode picks nothing up";
  LeftClickAt(CellX(1), CellY(1));
  EXPECT_TRUE(TakeSent().empty());
  auto* splitBox = dynamic_cast<CStackSplitMsgBox*>(Manager().GetTopBox());
  ASSERT_NE(splitBox, nullptr) << "a pile of three asks how many";
  EXPECT_EQ(splitBox->SourcePosition(), 23);
  // At least one piece must stay behind, so a pile of three offers at most two.
  EXPECT_EQ(splitBox->Max(), 2);
  Manager().PostMsg(splitBox, kMsgBoxEventCancel);
  // Posted messages wait in the manager until its next frame; without this frame the box would
  // still lie over the grid for the next click.
  ManagerFrame();
  window_.SetRepairAllowed(true);
  LeftClickAt(CellX(2), CellY(2));
  sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, 0x34);
  EXPECT_EQ(sent[0].data, (Bytes{24, 1}));
  window_.SetRepairAllowed(false);
  // Repair mode is still on here. Only the permission has changed, and that alone stops the
  // request.
  LeftClickAt(CellX(2), CellY(2));
  EXPECT_TRUE(TakeSent().empty()) << "below level 50 the hero repairs nothing";
}

// Follows a split from the click to the cursor. The pile of four allows counts from 1 to 3, so
// three presses of + give 2, 3 and again 3. The window keeps the requested count after the box has
// closed, and picks up the first inserted pile that matches it.
TEST_F(InventoryItemActionsTest, TheSplitBoxCountsWithItsArrowsAndTheNewPileComesOntoTheCursor) {
  Insert(1, kJewelStack, 4);
  window_.SetRepairMode(true);
  LeftClickAt(CellX(1), CellY(1));
  auto* box = dynamic_cast<CStackSplitMsgBox*>(Manager().GetTopBox());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Count(), 1);
  // The + arrow right of the number field; pressed three times the count stops at the pile less one.
  const float plusX = static_cast<float>(box->X() + box->Width() / 2 - 20 + 44 + 8);
  const float plusY = static_cast<float>(box->Y() + 74 + 7);
  // The loop below updates the box directly and does not go through Frame, so the inventory behind
  // it never sees these clicks.
  MoveMouse(plusX, plusY);
  for (int n = 0; n < 3; ++n)
    for (bool left : {true, false}) {
      qx::test::HoldMouseKey(1, left);
      UpdateKeyStates();
      box->Update();
    }
  EXPECT_EQ(box->Count(), 3);
  box->Step(-1);
  EXPECT_EQ(box->Count(), 2);
  Manager().PostMsg(box, kMsgBoxEventOk);
  ManagerFrame();
  const std::vector<Request> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, 0x27);
  // Cell 1 is position 23, and the count is the 2 left after stepping back from 3.
  EXPECT_EQ(sent[0].data, (Bytes{23, 2}));
  window_.SetRepairMode(false);
  // The server lowers the pile and places the new one: that one comes onto the cursor.
  Insert(9, kJewelStack, 1);
  EXPECT_EQ(GetPickedItem(), nullptr) << "a pile of another count is not the split-off one";
  Insert(12, kJewelStack, 2);
  ASSERT_NE(GetPickedItem(), nullptr);
  EXPECT_EQ(GetPickedItem()->GetItem()->Durability, 2);
  EXPECT_EQ(window_.FindItemAt(12), nullptr) << "it left its cell for the cursor";
}

// With the "MessageBox" panel on, the split box shows as its document: the
// field follows the quick amounts, Shift, the wheel and what is typed, and
// Enter sends the count in the field.
TEST_F(InventoryItemActionsTest, TheSplitDocumentCountsThroughItsFieldAndSendsTheCount) {
  // The host is a local object that is registered by pointer, so the last line of the test takes
  // the registration back before the host goes away.
  boxtest::FakePanelHost host;
  SetBoxDocumentHost(&host);
  Insert(1, kJewelStack, 100);
  window_.SetRepairMode(true);
  LeftClickAt(CellX(1), CellY(1));
  auto* box = dynamic_cast<CStackSplitMsgBox*>(Manager().GetTopBox());
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->IsDocumentShown());
  EXPECT_EQ(host.opened, "StackSplit");
  EXPECT_EQ(host.events, (std::vector<std::string>{"Step", "Release", "Quick", "Ok", "Cancel", "Key", "Wheel"}));
  EXPECT_EQ(host.Model("Have"), BoxDocumentValue{std::string("100")});
  // At a count of 1 there is nothing left to take away, so minus is switched off. After the steps
  // the count is 12 and the same value must be false.
  EXPECT_EQ(host.Model("MinusOff"), BoxDocumentValue{true});
  EXPECT_EQ(host.field, "1");
  struct Step {
    const char* name;
    const char* typed;  // null: the field as it stands
    const char* event;  // null: none
    BoxDocumentValue value;
    bool shift;
    const char* field;
  };
  // The steps build on each other, so their order matters. With 100 pieces the limit is 99: half
  // gives 50, the most 99, and a typed 250 is cut to 99. From 1, Shift and plus add ten to make
  // 11. The wheel counts only by its sign, so -3.0 adds just one and makes 12.
  const Step steps[] = {
      {"half", nullptr, "Quick", 2, false, "50"},
      {"the most", nullptr, "Quick", 3, false, "99"},
      {"typing past it", "250", nullptr, 0, false, "99"},
      {"a zero keeps the count", "0", nullptr, 0, false, "99"},
      {"one", nullptr, "Quick", 1, false, "1"},
      {"plus with Shift steps ten", nullptr, "Step", 1, true, "11"},
      {"let go", nullptr, "Release", 0, false, "11"},
      {"the wheel turned up", nullptr, "Wheel", -3.0, false, "12"},
      {"the wheel not turned", nullptr, "Wheel", 0.0, false, "12"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    client::GetInputState().SetKey(client::platform::VK_SHIFT, step.shift);
    if (step.typed != nullptr) host.field = step.typed;
    if (step.event != nullptr) host.Raise(step.event, step.value);
    // Raised events and typed text take effect only here, and a corrected count is written back
    // into the field.
    box->Update();
    EXPECT_EQ(host.field, step.field);
  }
  client::GetInputState().SetKey(client::platform::VK_SHIFT, false);
  EXPECT_EQ(host.Model("MinusOff"), BoxDocumentValue{false}) << "the model follows the count";
  // Empties the record, so the single request counted below can only come from the key event.
  TakeSent();
  host.Raise("Key", 72);
  box->Update();
  ManagerFrame();
  const std::vector<Request> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, 0x27);
  EXPECT_EQ(sent[0].data, (Bytes{23, 12}));
  // The frame before handled the OK and sent the request; the document is gone after this second
  // one.
  ManagerFrame();
  EXPECT_EQ(host.closed, "StackSplit") << "the closed box takes its document away";
  SetBoxDocumentHost(nullptr);
}

// Posting OK does not end the split document's frame: a quick amount queued
// after it still applies, and the request carries it.
TEST_F(InventoryItemActionsTest, TheSplitDocumentAppliesTheEventsQueuedAfterItsOk) {
  boxtest::FakePanelHost host;
  SetBoxDocumentHost(&host);
  Insert(1, kJewelStack, 100);
  window_.SetRepairMode(true);
  LeftClickAt(CellX(1), CellY(1));
  auto* box = dynamic_cast<CStackSplitMsgBox*>(Manager().GetTopBox());
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->IsDocumentShown());
  TakeSent();
  host.Raise("Ok", 0);
  host.Raise("Quick", 3);
  // Raising an event only queues it, so both are still waiting before the box updates.
  EXPECT_EQ(StackSplitEventQueue().Size(), 2u);
  box->Update();
  EXPECT_TRUE(StackSplitEventQueue().Empty());
  EXPECT_EQ(host.field, "99") << "the quick amount after the OK";
  ManagerFrame();
  const std::vector<Request> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  // OK is posted to the manager and not carried out during the update, so the request is built
  // after the quick amount has raised the count from 1 to 99.
  EXPECT_EQ(sent[0].data, (Bytes{23, 99}));
  ManagerFrame();
  EXPECT_EQ(host.closed, "StackSplit");
  EXPECT_TRUE(StackSplitEventQueue().Empty());
  SetBoxDocumentHost(nullptr);
}

// The split box's message, too wide for its line, breaks at a space.
TEST(StackSplitMessageTest, ATooWideMessageBreaksAtTheLastSpaceOfItsFirstHalf) {
  // The cut falls on the last space of the first half, and that space belongs to neither part. The
  // first message has 43 characters with spaces at 14, 17 and 22 near its middle, so it breaks at
  // 17, after "an". With no space at all the whole text stays in the first part.
  struct Case {
    const char* text;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"You can divide an item by a desired number.", "You can divide an", "item by a desired number."},
      {"abcdefg h", "abcdefg", "h"},  // no space in the first half: the first space of all
      {"a bcdefgh", "a", "bcdefgh"},
      {"nospace", "nospace", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const auto [first, second] = CutAtMiddleSpace(c.text);
    EXPECT_EQ(first, c.first) << c.text;
    EXPECT_EQ(second, c.second) << c.text;
  }
}

// One left click takes an item onto the cursor and the next one drops it. What the drop does
// depends on both items: the same stackable type merges, a jewel on a suitable weapon is a use,
// and a jewel on the horn asks first. Without an answer from a server the cursor item stays, and
// the test relies on that between its steps.
TEST_F(InventoryItemActionsTest, DropsOntoItemsMergeApplyJewelsOrAskForTheHornRepair) {
  Insert(0, kPotion, 3);
  Insert(1, kPotion, 4);
  Insert(2, kBless, 1);
  Insert(3, kSword, 20, 3 << 3);   // level 3 takes the jewel
  Insert(4, kSword, 20, 6 << 3);   // level 6 does not
  Insert(6, kHorn, 200);
  // Potions onto potions: one move onto the pile.
  LeftClickAt(CellX(0), CellY(0));
  ASSERT_NE(GetPickedItem(), nullptr);
  LeftClickAt(CellX(1), CellY(1));
  std::vector<Request> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, 0x24);
  // The target is cell 1 + 22. The pile it lands on is named like a free cell would be.
  EXPECT_EQ(sent[0].data[4] << 8 | sent[0].data[5], 23);
  network::g_bItemMoveWait = 0;
  // Nothing confirms the merge, so the potions are still on the cursor and have to go back before
  // the jewel can be picked up.
  ReturnPickedItem();
  // The jewel onto the level-3 sword: a use with the sword as its target.
  LeftClickAt(CellX(2), CellY(2));
  LeftClickAt(CellX(3), CellY(3));
  sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, 0x26);
  EXPECT_EQ(sent[0].data, (Bytes{22 + 2, 22 + 3, 0}));
  // The use leaves the jewel on the cursor, which is why the next click drops it without picking
  // it up again. Only the waits need clearing.
  network::ResetItemWaits();
  // Onto the level-6 sword it is not applied, and the taken cell refuses the placement.
  LeftClickAt(CellX(4), CellY(4));
  EXPECT_TRUE(TakeSent().empty());
  ASSERT_NE(GetPickedItem(), nullptr);
  // Onto the worn horn: the repair box, the jewel hidden on the cursor; cancel puts it back.
  LeftClickAt(CellX(6), CellY(6));
  EXPECT_TRUE(TakeSent().empty());
  CNewUIMessageBoxBase* box = Manager().GetTopBox();
  ASSERT_NE(box, nullptr);
  ASSERT_NE(GetPickedItem(), nullptr);
  // The item is still held while the box is open and only its 3D picture is hidden. Cancelling
  // then returns it to cell 2, where it came from.
  EXPECT_FALSE(GetPickedItem()->IsVisible3D());
  Manager().PostMsg(box, kMsgBoxEventCancel);
  ManagerFrame();
  EXPECT_EQ(GetPickedItem(), nullptr);
  ASSERT_NE(window_.FindItem(2), nullptr);
  EXPECT_EQ(window_.FindItem(2)->Type, kBless) << "the jewel is back in its cell";
}

TEST_F(InventoryItemActionsTest, AnOptionJewelOfTheServersRecordRaisesAnOptionBelowLevelFive) {
  // The level scheme's record with one jewel, 7500, that raises option 87 (code 91, excellent bit 1).
  constexpr int kOptionJewel = 7500;
  std::vector<uint8_t> record(245, 0);
  record[4] = 1;
  record[4 + 175] = 1;
  // The item number is stored low byte first: 7500 is 0x1D4C, so 0x4C goes here and 0x1D into the
  // next byte.
  record[4 + 176] = kOptionJewel & 0xFF;
  record[4 + 177] = kOptionJewel >> 8;
  record[4 + 208] = 87;
  record[4 + 209] = 87;
  world::ReceiveCustomOptionConfig(record.data(), record.size());
  Attribute(kOptionJewel, 1, 1);
  Insert(0, kOptionJewel, 1);
  Insert(2, kSword, 20);
  Insert(3, kSword, 20);
  Insert(4, kSword, 20);
  window_.FindItemAt(2)->AddSpecial(91);
  window_.FindItemAt(3)->AddSpecial(91);
  // The grade belongs to the same bit 1 as code 91. This sword therefore has the right option but
  // already stands at the limit of 5, while the sword in cell 2 keeps its starting grade.
  window_.FindItemAt(3)->ExcellentGrade[1] = 5;
  window_.FindItemAt(4)->AddSpecial(92);  // option 86: not this jewel's
  // Onto the sword whose option stands at level 5, and onto the one without the option: nothing sent.
  LeftClickAt(CellX(0), CellY(0));
  ASSERT_NE(GetPickedItem(), nullptr);
  // A refused drop leaves the jewel on the cursor, so one pick-up serves all three swords. The two
  // refusals come first because the accepted use would start a wait.
  LeftClickAt(CellX(3), CellY(3));
  LeftClickAt(CellX(4), CellY(4));
  EXPECT_TRUE(TakeSent().empty());
  // Onto the sword below level 5: the use with the sword as its target.
  LeftClickAt(CellX(2), CellY(2));
  const std::vector<Request> sent = TakeSent();
  // Stands before the ASSERT, which may leave the test early, so the shared option config is reset
  // either way.
  world::ResetCustomOptionConfig();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, 0x26);
  EXPECT_EQ(sent[0].data, (Bytes{22 + 0, 22 + 2, 0}));
}

// The other answer to the box that the drop test cancels. OK sends the same kind of use as a jewel
// on a sword: source 24, target 28 and a zero.
TEST_F(InventoryItemActionsTest, TheHornRepairBoxSendsTheUseOnOk) {
  Insert(2, kBless, 1);
  Insert(6, kHorn, 200);
  LeftClickAt(CellX(2), CellY(2));
  LeftClickAt(CellX(6), CellY(6));
  CNewUIMessageBoxBase* box = Manager().GetTopBox();
  ASSERT_NE(box, nullptr);
  Manager().PostMsg(box, kMsgBoxEventOk);
  ManagerFrame();
  const std::vector<Request> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, 0x26);
  EXPECT_EQ(sent[0].data, (Bytes{22 + 2, 22 + 6, 0}));
}

// The box does not hold on to the item itself but looks it up again when OK arrives. An item that
// disappears while the box is open therefore leads to no request, and not to one for an empty
// cell.
TEST_F(InventoryItemActionsTest, TheSantaBoxUsesTheItemItFindsAgainByKey) {
  Insert(7, kSanta, 1);
  RightClickAt(7);
  EXPECT_TRUE(TakeSent().empty()) << "the box asks first";
  CNewUIMessageBoxBase* box = Manager().GetTopBox();
  ASSERT_NE(box, nullptr);
  Manager().PostMsg(box, kMsgBoxEventOk);
  ManagerFrame();
  std::vector<Request> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, 0x26);
  EXPECT_EQ(sent[0].data, (Bytes{22 + 7, 0, 0}));
  // Without this, the empty list at the end could come from the wait of the first use and would
  // say nothing about the deleted item.
  network::ResetItemWaits();
  // Asked again, then the item is sold before OK: nothing is sent.
  RightClickAt(7);
  box = Manager().GetTopBox();
  ASSERT_NE(box, nullptr);
  window_.DeleteItem(7);
  Manager().PostMsg(box, kMsgBoxEventOk);
  ManagerFrame();
  EXPECT_TRUE(TakeSent().empty());
}

// Entry takes two steps. Using the ticket asks for the time and remembers the ticket, and the OK
// of the box shown for the answer reads its level and position from that memory. The test raises
// the box itself, since no server answers.
TEST_F(InventoryItemActionsTest, TheChaosCastleTimeBoxEntersWithTheTicketItsUseRemembered) {
  constexpr int kSafeZoneTicket = 6685;
  Attribute(kSafeZoneTicket, 1, 1);
  const InventoryActionHooks kept = GetInventoryActionHooks();
  // The hero's surroundings reach the item use through this hook; here it reports the hero as
  // standing in a safe zone.
  GetInventoryActionHooks().fillUseHero = [](ItemUseHero& hero) { hero.safeZone = true; };
  Insert(7, kSafeZoneTicket, 1, 3 << 3);
  RightClickAt(7);
  std::vector<Request> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, 0x91) << "the entry time is asked first";

  // The answer's box: OK enters with the ticket's level and wire position.
  ASSERT_TRUE(RaiseEventMapBox<CChaosCastleTimeCheckMsgBoxLayout>({"open in 1 minute"}));
  Manager().PostMsg(Manager().GetTopBox(), kMsgBoxEventOk);
  // The first frame handles the OK and the next lets the closed box go, so the manager can be
  // checked for being empty.
  ManagerFrame();
  ManagerFrame();
  EXPECT_TRUE(Manager().IsEmpty());
  sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, 0xAF);
  // Level 3 comes from the level byte 3 << 3, and cell 7 is sent as 29.
  EXPECT_EQ(sent[0].data, (Bytes{network::kSubChaosCastleEnter, 3, 22 + 7}));

  // The ticket is gone before OK: the box closes and sends nothing.
  ASSERT_TRUE(RaiseEventMapBox<CChaosCastleTimeCheckMsgBoxLayout>({"open in 1 minute"}));
  window_.DeleteItem(7);
  // Uses the Enter message this time, so both ways to confirm are covered. The item is deleted
  // after the box has opened, which makes the lookup at confirmation fail.
  Manager().PostMsg(Manager().GetTopBox(), kMsgBoxEventEnter);
  ManagerFrame();
  ManagerFrame();
  ManagerFrame();
  EXPECT_TRUE(Manager().IsEmpty());
  EXPECT_TRUE(TakeSent().empty());
  GetInventoryActionHooks() = kept;
}

TEST_F(InventoryItemActionsTest, TheCursorItemFallsOnTheGroundUnderTheMouse) {
  // Stands in for the hit test against the terrain and returns a fixed world point. Each tile is
  // 100 units wide, so 12345 and 6789 become the tile (123, 67) in the request.
  GetInventoryActionHooks().pickGround = [](float point[3]) {
    point[0] = 12345.0f;
    point[1] = 6789.0f;
    return true;
  };
  // Static so that the hook below can count without capturing anything. It outlives the test,
  // hence the reset in the next line for repeated runs.
  static int cleared = 0;
  cleared = 0;
  GetInventoryActionHooks().afterGroundDrop = [] { ++cleared; };
  Insert(70 - 64 + 0, kPotion, 3);  // cell 6 of the main grid
  LeftClickAt(CellX(6), CellY(6));
  ASSERT_NE(GetPickedItem(), nullptr);
  // Left of the window, which begins at x 400, so the click goes to the ground and not to a cell.
  LeftClickAt(100, 100);
  std::vector<Request> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, 0x23);
  EXPECT_EQ(sent[0].data, (Bytes{123, 67, 0, 22 + 6}));
  EXPECT_EQ(cleared, 1);
  // A harmony item stays on the cursor with a line, and nothing is sent.
  DeletePickedItem();
  // The last byte, 0x12, is what makes this sword a harmony item; otherwise it is made like the
  // swords that Equip wears.
  test::ItemBytes12 bytes = test::MakeItemBytes(kSword, 0, 20, 0, 0, 0x12);
  window_.InsertItem(0, bytes.data());
  LeftClickAt(CellX(0), CellY(0));
  ASSERT_NE(GetPickedItem(), nullptr);
  LeftClickAt(100, 100);
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_NE(GetPickedItem(), nullptr);
}

TEST_F(InventoryItemActionsTest, ThePageArrowsAndTheButtonRowSwitchWhatTheySay) {
  // Clicks the middle of a button from its current place, so the test does not repeat the layout
  // of the row. Index 1 is repair and 2 is the personal shop.
  const auto clickButton = [this](int index) {
    const CNewUIButton& b = window_.Button(index);
    LeftClickAt(b.GetX() + b.GetWidth() / 2, b.GetY() + b.GetHeight() / 2);
  };
  LeftClickAt(400 + 120 + 8, 6 + 9);
  EXPECT_EQ(window_.EquipmentPage(), 1) << "the right arrow shows the Visual page";
  LeftClickAt(400 + 54 + 8, 6 + 9);
  EXPECT_EQ(window_.EquipmentPage(), 0);
  // Repair only once the hero may repair; the grids then pick nothing up.
  window_.SetRepairAllowed(false);
  clickButton(1);
  EXPECT_FALSE(window_.IsRepairMode());
  window_.SetRepairAllowed(true);
  clickButton(1);
  EXPECT_TRUE(window_.IsRepairMode());
  Insert(0, kPotion, 3);
  LeftClickAt(CellX(0), CellY(0));
  // The same click would pick the potion up outside repair mode, as the drop tests show.
  EXPECT_EQ(GetPickedItem(), nullptr);
  clickButton(1);
  EXPECT_FALSE(window_.IsRepairMode());
  // The personal shop button opens and closes the own shop, with its look.
  clickButton(2);
  EXPECT_EQ(window_.PersonalShopState(), 1);
  clickButton(2);
  EXPECT_EQ(window_.PersonalShopState(), 0);
  // The row stands at the window's bottom, 36 apart.
  EXPECT_FLOAT_EQ(window_.Button(1).GetX() - window_.Button(0).GetX(), 36.0f);
  EXPECT_FLOAT_EQ(window_.Button(0).GetY(), 391.0f);
}

TEST_F(InventoryItemActionsTest, ARescaledScreenKeepsTheWindowAtTheRightEdge) {
  client::UiMetrics metrics{1200.0f, 768.0f};
  // Registered by pointer, so changing metrics.width below is enough for the window to see a wider
  // screen. It must be unregistered before the local object goes.
  client::RegisterUiMetrics(&metrics);
  window_.SetAnchorPos(1200 - 190, 0);
  // Measured before the rescale, so the check compares how the row stands to the window and does
  // not fix its absolute place.
  const float rowOffset = window_.Button(0).GetX() - static_cast<float>(window_.X());
  metrics.width = 1400.0f;
  window_.Rescale(1, 1);
  // The window is 190 wide and sticks to the right edge: it moves from 1010 to 1210, and its grid
  // to 1225.
  EXPECT_EQ(window_.X(), 1400 - 190);
  EXPECT_EQ(window_.Y(), 0);
  EXPECT_EQ(window_.GetInventoryCtrl(0)->X(), 1400 - 190 + 15) << "the grid moves with it";
  EXPECT_FLOAT_EQ(window_.Button(0).GetX(), 1400.0f - 190 + rowOffset) << "the button row moves with it";
  client::UnregisterUiMetrics(&metrics);
}

TEST_F(InventoryItemActionsTest, ReleaseUnloadsTheWindowsOwnPicturesAndKeepsTheSharedOnes) {
  struct Picture {
    int32_t index;
    bool stays;
    const char* what;
  };
  // Pictures marked as staying are used by other windows too; unloading them with the inventory
  // would take them away from those.
  const Picture pictures[] = {
      {31378, false, "close button"},     {31379, false, "repair button"}, {31380, false, "jewel bank button"},
      {31370, false, "left weapon slot"}, {31375, false, "ring slot"},     {31330, true, "message box back"},
      {31388, true, "message box back"},  {31601, true, "menu arrow"},     {31347, true, "grid cell frame"},
  };
  assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
  for (const Picture& p : pictures) ASSERT_TRUE(kittest::LoadTestTexture(p.index, 4, 4)) << p.what;
  // TearDown releases the window once more, so Release has to bear a second call.
  window_.Release();
  for (const Picture& p : pictures) EXPECT_EQ(table.FindTexture(p.index) != nullptr, p.stays) << p.what;
  // Unloads the shared pictures that survived on purpose, so the texture table is not left with
  // them for later tests.
  for (const Picture& p : pictures) table.UnloadImage(p.index, true);
}

TEST_F(InventoryItemActionsTest, TheWindowsKeysRepairOpenTheShopAndSetItemHotKeys) {
  CNewUI3DRenderMng render;
  ASSERT_TRUE(render.Create(&windows));
  hud::CNewUIMainFrameWindow frame;
  ASSERT_TRUE(frame.Create(&windows, &render));
  Insert(0, kPotion, 3);
  // The sword covers cells 1, 9 and 17, so cells 2 and 8 in the cases below are empty.
  Insert(1, kSword);
  const int keptWorld = world::GetMapManager().WorldActive;
  struct Case {
    const char* name;
    int world;
    bool ctrl;
    int key;
    int cell;             // the mouse over this cell; -1 off the window
    bool taken;           // the key is consumed
    bool repair;          // repair mode afterwards
    int shop;             // personal shop state afterwards
    int hotKey, hotType;  // hot-key slot to look at and its type afterwards
  };
  const Case cases[] = {
      {"L toggles repair", 0, false, 'L', 2, true, true, 0, 0, -1},
      {"S opens the personal shop", 0, false, 'S', 2, true, false, 1, 0, -1},
      {"no S shop in the cursed temple worlds", 45, false, 'S', 2, false, false, 0, 0, -1},
      {"Ctrl+Q puts the potion on Q", 0, true, 'Q', 0, true, false, 0, 0, kPotion},
      {"Ctrl+E puts the potion on E", 0, true, 'E', 0, true, false, 0, 2, kPotion},
      {"a sword is no hot-key item", 0, true, 'W', 1, false, false, 0, 1, -1},
      {"an empty cell takes the key", 0, true, 'W', 8, true, false, 0, 1, -1},
      {"Q alone does nothing", 0, false, 'Q', 0, false, false, 0, 0, -1},
      {"off the window Ctrl+Q does nothing", 0, true, 'Q', -1, false, false, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with repair off, the shop closed and the five hot-key slots empty, so the
    // expected values show what that one key did.
    window_.SetRepairMode(false);
    window_.SetPersonalShopClosed();
    for (int slot = 0; slot < 5; ++slot) frame.SetItemHotKey(slot, -1, 0);
    world::GetMapManager().WorldActive = c.world;
    if (c.cell >= 0)
      MoveMouse(CellX(c.cell), CellY(c.cell));
    else
      MoveMouse(100, 300);
    client::GetInputState().SetKey(0x11, c.ctrl);
    // Two updates turn Ctrl from just pressed into held. The letter is set only afterwards and
    // gets a single update, so it alone counts as newly pressed.
    UpdateKeyStates();
    UpdateKeyStates();
    client::GetInputState().SetKey(c.key, true);
    UpdateKeyStates();
    // UpdateKeyEvent returns false when it has consumed the key, the reverse of the taken column.
    EXPECT_EQ(window_.UpdateKeyEvent(), !c.taken);
    client::GetInputState().SetKey(c.key, false);
    client::GetInputState().SetKey(0x11, false);
    UpdateKeyStates();
    EXPECT_EQ(window_.IsRepairMode(), c.repair);
    EXPECT_EQ(window_.PersonalShopState(), c.shop);
    EXPECT_EQ(frame.GetItemHotKeyType(c.hotKey), c.hotType);
  }
  world::GetMapManager().WorldActive = keptWorld;
  frame.Release();
}

// The searches differ in their order, so the items are placed to give different answers. The
// potions in cells 0 and 7 tell list order from column order, and the one in cell 64 shows that
// the main grid comes before the extension page even for the search from the end.
TEST_F(InventoryItemActionsTest, SearchesAndCountsWalkTheActiveGridsInTheirOrders) {
  for (int mana : {7172, 7173, 7174}) Attribute(mana, 1, 1);
  window_.SetExtensionCount(1);
  // A one-cell potion of level 0 with three pieces; counts add up pieces, not items.
  Insert(0, kPotion, 3);
  Insert(7, kPotion, 0, 1 << 3);  // level 1, a stack byte of 0 counts as one
  Insert(5, kSword);              // cells 5, 13, 21
  Insert(10, 7172);
  Insert(20, 7174);
  Insert(30, 7173);
  Insert(64, kPotion, 5);  // the first cell of the first extension page
  EXPECT_EQ(window_.FindItemPos(kPotion, -1), 0) << "list order";
  EXPECT_EQ(window_.FindItemPosFromEnd(kPotion, -1), 7) << "the rightmost column first";
  EXPECT_EQ(window_.FindItemPosFromEnd(kPotion, 1), 7);
  EXPECT_EQ(window_.FindItemPosFromEnd(kPotion, 2), -1);
  EXPECT_EQ(window_.FindManaPotionPos(), 20) << "the largest mana potion first";
  EXPECT_EQ(window_.FindItemPosByKindFromEnd(1, -1), 5);
  // Each pile adds its durability, but at least one, so the pile of 0 in cell 7 still counts: 3 +
  // 1 + 5 = 9.
  EXPECT_EQ(window_.CountItems(kPotion, -1), 3 + 1 + 5);
  EXPECT_EQ(window_.CountItems(kPotion, 1), 1);
  EXPECT_EQ(window_.CountCellsOfType(kSword), 3);
  EXPECT_TRUE(window_.HasItemOfType(7173, false));
  EXPECT_FALSE(window_.HasItemOfType(kRing, true));
  // Three potion piles, one sword and three mana potions. Items are counted here, whatever their
  // size or pieces.
  EXPECT_EQ(window_.GetNumberOfItems(), 7);
  ASSERT_NE(window_.GetItemByIndex(6), nullptr);
  EXPECT_EQ(window_.GetItemByIndex(6)->Durability, 5) << "the extension page's items come after the main grid's";
  EXPECT_EQ(window_.GetItemByIndex(7), nullptr);
  int grid = -1;
  // Cell 13 is the middle of the sword that starts in cell 5. The hit test must find an item by
  // any cell it covers, not only by its first.
  const assets::ITEM* sword = window_.GetItemAtPoint(CellX(13), CellY(13), &grid);
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->Type, kSword);
  EXPECT_EQ(grid, 0);
  // The drop target: a free cell takes the potion, the sword's cells do not.
  const assets::ITEM* potion = window_.FindItemAt(0);
  MoveMouse(CellX(2), CellY(2));
  EXPECT_EQ(window_.GetDropTargetPos(potion), 2);
  EXPECT_EQ(window_.DropTargetGrid(), 0);
  MoveMouse(CellX(13), CellY(13));
  EXPECT_EQ(window_.GetDropTargetPos(potion), -1);
  EXPECT_EQ(window_.GetInventoryCtrlIndex(window_.GetInventoryCtrl(1)), 1);
  window_.SetExtensionCount(0);
  // Switching the page off removes it from the active grids, but it still belongs to this window,
  // as the next check shows. Code that asks for ownership must not use the index for it.
  EXPECT_EQ(window_.GetInventoryCtrlIndex(window_.GetInventoryCtrl(1)), -1);
  EXPECT_TRUE(window_.IsOwnGrid(window_.GetInventoryCtrl(1)));
  EXPECT_EQ(window_.CountItems(kPotion, -1), 3 + 1) << "an inactive page counts nothing";
}

// The extension pages on: feature byte 20, and `allowed` pages.
class ExtensionSwitch {
 public:
  // Edits a copy of the client's feature block and installs it, keeping the old one for the
  // destructor. Declare it before the panel, so the panel lives entirely under the changed block
  // and the block is restored last.
  explicit ExtensionSwitch(int allowed) : kept_(client::GetClientCustomData().FeatureBlock()) {
    auto block = kept_;
    block[client::ClientCustomData::kFeatureByteOffset + 20] = 1;
    block[client::ClientCustomData::kFeatureByteOffset + 21] = static_cast<uint8_t>(allowed);
    client::GetClientCustomData().SetFeatureBlock(block);
  }
  ~ExtensionSwitch() { client::GetClientCustomData().SetFeatureBlock(kept_); }
  // A copy would restore the old block when it dies, while the first switch is still meant to be
  // in force.
  ExtensionSwitch(const ExtensionSwitch&) = delete;
  ExtensionSwitch& operator=(const ExtensionSwitch&) = delete;

 private:
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> kept_;
};

// The pages owned must fit both the allowed number and the limit of four; a count past either
// gives no page at all and is not cut down. Buying needs a price other than 0 and an allowed page
// that is not yet owned.
TEST_F(InventoryItemActionsTest, ExtensionInfoDecidesTheOwnedPagesTheBuyButtonAndTheActiveGrids) {
  struct Case {
    const char* name;
    int allowed, owned;
    uint32_t price;
    int ownedPages;
    bool buy;
  };
  const Case cases[] = {
      {"one of two owned", 2, 1, 500, 1, true},
      {"all four owned", 4, 4, 500, 4, false},
      {"nothing for sale", 4, 1, 0, 1, false},
      {"all allowed owned", 2, 2, 500, 2, false},
      {"more owned than allowed", 2, 3, 500, 0, false},
      {"a count past four", 4, 6, 500, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExtensionSwitch on(c.allowed);
    CNewUIInvenExpansion panel;
    ASSERT_TRUE(panel.Create(&windows, 210, 0));
    panel.SetExtensionInfo(c.owned, c.price);
    for (int page = 0; page < kInvenExpansionPages; ++page) EXPECT_EQ(panel.Owned(page), page < c.ownedPages);
    EXPECT_EQ(panel.BuyEnabled(), c.buy);
    // The main grid is always there, so one owned page makes two grids. This shows that the
    // panel's information reaches the inventory window as well.
    EXPECT_EQ(window_.GetNumberOfInventoryCtrls(), c.ownedPages + 1);
  }
}

// The extension pages belong to the inventory but are drawn in the panel to its left, so moving
// the inventory moves both. A page takes clicks only while the panel is open and is locked again
// when it closes.
TEST_F(InventoryItemActionsTest, TheExtensionGridsStandInThePanelAndTakeItemsOnlyWhileShown) {
  ExtensionSwitch on(4);
  CNewUIInvenExpansion panel;
  ASSERT_TRUE(panel.Create(&windows, 0, 0));
  panel.SetExtensionInfo(2, 500);
  window_.SetPos(400, 0);
  EXPECT_EQ(panel.X(), 400 - 190) << "the panel stands left of the inventory";
  for (int page = 0; page < 2; ++page) {
    const CNewUIInventoryCtrl* grid = window_.GetInventoryCtrl(page + 1);
    EXPECT_EQ(grid->X(), 210 + 14);
    // Pages stand 87 apart, so the first begins at 46 and the second at 133.
    EXPECT_EQ(grid->Y(), 46 + 87 * page);
  }
  Insert(64, kPotion, 3);  // the first cell of the first page
  const float px = 210 + 14 + 10, py = 46 + 10;
  LeftClickAt(px, py);
  EXPECT_EQ(GetPickedItem(), nullptr) << "a hidden page picks nothing up";
  panel.Show(true);
  panel.OpeningProcess();
  LeftClickAt(px, py);
  ASSERT_NE(GetPickedItem(), nullptr);
  // A press over the panel with the item held is no drop to the ground.
  static int picks = 0;
  picks = 0;
  // Counts how often the ground is asked for. A click over the panel must not get that far, so the
  // count has to stay 0.
  GetInventoryActionHooks().pickGround = [](float point[3]) {
    ++picks;
    point[0] = point[1] = point[2] = 0;
    return true;
  };
  MoveMouse(210 + 100, 400);
  Frame(true, false);
  Frame(false, false);
  EXPECT_EQ(picks, 0);
  // Puts the potion back into its page before the panel closes and locks that grid.
  ui::ReturnPickedItem();
  panel.ClosingProcess();
  panel.Show(false);
  EXPECT_TRUE(window_.GetInventoryCtrl(1)->IsLocked());
}

TEST_F(InventoryItemActionsTest, TheBuyButtonAsksAndOkSendsTheNumberOfOwnedPages) {
  ExtensionSwitch on(4);
  CNewUIInvenExpansion panel;
  ASSERT_TRUE(panel.Create(&windows, 210, 0));
  panel.SetExtensionInfo(1, 500);
  panel.Show(true);
  panel.Render();  // places the buy button on the first page not owned
  const CNewUIButton& buy = panel.BuyButton();
  EXPECT_FLOAT_EQ(buy.GetX(), 210 + 14 + 62);
  // With one page owned the button stands on the second page: 46 + 87 + 26 = 159.
  EXPECT_FLOAT_EQ(buy.GetY(), 46 + 87 + 26);
  MoveMouse(buy.GetX() + 5, buy.GetY() + 5);
  for (bool left : {false, true, false}) {
    qx::test::HoldMouseKey(1, left);
    UpdateKeyStates();
    panel.UpdateMouseEvent();
  }
  CNewUIMessageBoxBase* box = Manager().GetTopBox();
  ASSERT_NE(box, nullptr);
  Manager().PostMsg(box, kMsgBoxEventOk);
  ManagerFrame();
  const std::vector<Request> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, 0x35);
  // The byte is the number of pages owned so far, here 1, and not the number after the purchase.
  EXPECT_EQ(sent[0].data, (Bytes{1}));
}

// The gem mix checks the bag: 20 single gems of a kind make a bundle for
// 1,000,000 zen and 19 do not; an unmix needs a bundle at the chosen bag
// position; each checked selection is sent once, the unmix naming the bag
// position as the other item requests do. The unmix list holds the bundles.
TEST_F(InventoryItemActionsTest, TheGemMixChecksTheBagFeesAndSendsOnce) {
  const int gem = world::GemSingleType(2);     // kind 3
  const int bundle = world::GemBundleType(2);  // its bundle
  Attribute(gem, 1, 1);
  Attribute(bundle, 1, 1);
  // Fills positions 0 to 18 and so leaves the bag one gem short. The twentieth is added further
  // down.
  for (int position = 0; position < 19; ++position) Insert(position, gem);
  Insert(40, bundle, 1, 1 << 3);  // a bundle of 20
  ClearGemMixState();
  // A reference to the one shared state. Clearing and resetting change it in place, so the
  // reference stays good for the whole test.
  GemMixState& state = GetGemMixState();
  // A selection number and not the gem index: 4 here and 5 in the unmix below both send kind 2.
  state.selectedGem = 4;
  state.requiredCount = 20;
  EXPECT_FALSE(TryGemMix());
  EXPECT_EQ(state.selectedGem, -1) << "a failed check resets the gem";
  state.selectedGem = 4;
  // Unlike TryGemMix, the plain check leaves its error and count in the state, so they can be read
  // afterwards.
  EXPECT_FALSE(CheckGemMix());
  EXPECT_EQ(state.error, kGemMixTooFewGems);
  EXPECT_EQ(state.counted, 19);
  Insert(19, gem);
  // Clears the failed attempt. Only the gem is chosen again below, so the required count of 20
  // survives this reset.
  ResetGemMix();
  state.selectedGem = 4;
  ASSERT_TRUE(CheckGemMix());
  EXPECT_EQ(state.fee, 1000000);
  EXPECT_EQ(state.progress, 100);
  SendGemMixRequest();
  SendGemMixRequest();  // the second OK sends nothing
  std::vector<Request> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, 0xBC);
  EXPECT_EQ(sent[0].data, (Bytes{0x00, 2, 1})) << "kind 2, size code 1";

  ClearGemMixState();
  // Mode 1 is the unmix, and it is also the first byte of the request, where the mix sends 0.
  state.mode = 1;
  EXPECT_FALSE(SelectUnmixBundle(5, 0)) << "a single gem is no bundle";
  EXPECT_FALSE(SelectUnmixBundle(192, 0));
  EXPECT_TRUE(SelectUnmixBundle(40, 1));
  EXPECT_EQ(state.fee, 1000000);
  state.selectedGem = 5;
  SendGemMixRequest();
  sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].data, (Bytes{0x01, 2, 1, 40 + 12})) << "the split's bag position + 12";

  CUIUnmixgemList list;
  EXPECT_TRUE(FillUnmixList(list));
  // The bag holds twenty single gems and one bundle; only the bundle may be listed.
  EXPECT_EQ(list.GetLineCount(), 1);
  ClearGemMixState();
}

}  // namespace inventory_item_actions_test
}  // namespace qx::ui::msgboxtest

namespace qx::ui::msgboxtest {
namespace inventory_item_actions_test {

TEST_F(InventoryItemActionsTest, TheFruitsOkAsksWhetherToAddOrRemoveAndEachChoiceUsesItWithItsOption) {
  constexpr int kFruit = 13 * 512 + 15;
  Attribute(kFruit, 1, 1);
  // Gives each text a value that names its own number, so the lines checked below show which texts
  // were put together.
  for (int n : {166, 167, 168, 169, 1900, 1901, 1902}) text::SetGlobalText(n, "t" + std::to_string(n));
  struct Case {
    const char* name;
    uint8_t levelByte;
    uint32_t choice;
    std::string kindLine;
    int head;  // -1: nothing sent
    Bytes data;
  };
  // The fruit's level chooses the name, text 167 for level 2 and 166 for level 3, and level 5
  // yields none. The choice goes into the last byte of the use, 0 to add and 1 to remove.
  const Case cases[] = {
      {"adds points", 2 << 3, kFruitChoiceEventAdd, "( t167t1901 )", 0x26, {22 + 4, 0, 0}},
      {"removes points", 3 << 3, kFruitChoiceEventRemove, "( t166t1901 )", 0x26, {22 + 4, 0, 1}},
      {"a kind past the table has no name", 5 << 3, kMsgBoxEventCancel, "( t1901 )", -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Insert(4, kFruit, 1, c.levelByte);
    RightClickAt(4);
    CNewUIMessageBoxBase* first = Manager().GetTopBox();
    ASSERT_NE(first, nullptr);
    Manager().PostMsg(first, kMsgBoxEventOk);
    // The first box must handle its OK and be gone before the choice is the only box open, which
    // takes two frames.
    ManagerFrame();
    ManagerFrame();
    auto* choice = dynamic_cast<CUseFruitCheckMsgBox*>(Manager().GetTopBox());
    ASSERT_NE(choice, nullptr) << "the fruit box gives way to the choice";
    EXPECT_EQ(Manager().OpenBoxes().size(), 1u);
    EXPECT_TRUE(TakeSent().empty()) << "the fruit box's OK only asks";
    ASSERT_EQ(choice->Lines().size(), 2u);
    EXPECT_EQ(choice->Lines()[0].text, c.kindLine);
    EXPECT_EQ(choice->Lines()[1].text, "t1902");
    EXPECT_EQ(choice->Item().Type, kFruit);
    Manager().PostMsg(choice, c.choice);
    ManagerFrame();
    ManagerFrame();
    EXPECT_TRUE(Manager().OpenBoxes().empty());
    ExpectSentOnly(c.head, c.data);
    window_.DeleteItem(4);
    // The option is a global that the remove choice sets. Left standing, it could slip into the
    // next item use.
    network::g_byUseItemOption = 0;
    ResetWaits();
  }
}

TEST_F(InventoryItemActionsTest, WithoutAPendingFruitNoChoiceBoxStays) {
  EXPECT_FALSE(RaiseFruitChoiceBox());
  EXPECT_TRUE(Manager().OpenBoxes().empty()) << "a box without its fruit is taken out again";
  EXPECT_TRUE(TakeSent().empty());
}

}  // namespace inventory_item_actions_test
}  // namespace qx::ui::msgboxtest
