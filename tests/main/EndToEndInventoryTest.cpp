// The inventory window, end to end: in the small world, once the demo
// server's notice box is closed, the I key opens the inventory on the right
// edge of the window over the world (equipment slots, grid and zen bar, the
// zen grouped as the money the demo server holds), and the picture goes
// beside the road's pictures. A right click on the healing
// potions of the grid's first cell uses one: the demo server logs the use
// with the hero's life and what is left of the pile. The jewels of the
// second cell, taken onto the cursor and pressed onto the ground, leave the
// hero's items and lie on the ground; a click on them brings them back.
// The extension button opens the panel left of the inventory with the owned
// page's potions, and its buy button and box buy the second page. The
// earring of the bag draws its own passes: the chrome image and the pink
// glow over the dark hoop light it nearly white.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "tests/main/ItemStateLines.h"
#include "tools/writers/CustomFeatureWriter.h"
#include "tools/writers/InventoryPictureWriter.h"
#include "tools/writers/ItemAnswerWriter.h"

namespace end_to_end_inventory_test {

// The window stands at the right edge, 190 units wide; its grid starts 15
// units in and 200 down, in cells of 20 (one unit is one pixel at the road's
// window size).
constexpr int kInventoryWidth = 190, kGridLeft = 15, kGridTop = 200, kCell = 20;
// The sample earring's cell (the main grid starts at wire position 22,
// eight cells a row).
constexpr int kEarringColumn = (qx::test::kSampleEarringPosition - 22) % 8;
constexpr int kEarringRow = (qx::test::kSampleEarringPosition - 22) / 8;
// The extension button is the fifth of the row 391 units down (36 apart
// from 7 units in, 36 × 29); the panel's second page starts 14 units into
// the panel and 133 down, its buy button 62 and 26 further.
constexpr int kExtensionButtonX = 7 + 4 * 36 + 18, kButtonRowY = 391 + 14;
constexpr int kBuyButtonX = 14 + 62 + 18, kBuyButtonY = 46 + 87 + 26 + 14;

class EndToEndInventory : public qx::test::EndToEndRun {
 protected:
  EndToEndInventory() : EndToEndRun("inventory-") {}
};

TEST_F(EndToEndInventory, TheIKeyOpensTheInventoryOnTheRightEdge) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  // The monsters stay on their cells, so none stands over the dropped jewels.
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath(), "--wander", "off"}));

  // The demo server's notice box greets the hero; Escape closes it.
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  qx::test::ScreenPicture shown;
  const bool open = OpenInventory(world, shown);
  shown.WritePng(kCaptureFolder + "/inventory-7-open.png");
  ASSERT_TRUE(open) << "the I key never opened the inventory\n" << Log();

  // The zen bar shows the money the demo server holds for the hero, with a
  // full stop between groups of three digits.
  {
    const std::string head = "[ITEMS] inventory shows zen ";
    EXPECT_TRUE(WaitForLog(head, kStepLimit)) << "the zen bar was never drawn\n" << Log();
    const std::string state = qx::test::TextAfterLast(ServerLog(), "hero state: zen ");
    std::string held = state.substr(0, state.find(';'));
    ASSERT_FALSE(held.empty()) << ServerLog();
    for (int at = static_cast<int>(held.size()) - 3; at > 0; at -= 3) held.insert(static_cast<size_t>(at), ".");
    EXPECT_EQ(qx::test::TextAfterLast(Log(), head), held) << ServerLog();
  }

  // The right page arrow (17 x 18 at x + 120, y + 6) turns to the cosmetic
  // page, whose heading stands where the set label was, 25 units down; the
  // left one turns back.
  const int inventoryX = windowX_ + windowWidth_ - kInventoryWidth;
  const auto headingPixels = [&](const qx::test::ScreenPicture& p) {
    return qx::test::CountPixels(p.Region(inventoryX, windowY_ + 22, kInventoryWidth, 16), [](const uint8_t* px) {
      return std::abs(px[0] - 255) <= 25 && std::abs(px[1] - 210) <= 25 && std::abs(px[2] - 110) <= 30;
    });
  };
  EXPECT_LT(headingPixels(shown), 10) << "the equipment page has no cosmetic heading";
  const auto turnPage = [&](int arrowX, bool toVisual, const char* picture) {
    qx::test::ScreenPicture turned;
    bool done = false;
    for (int attempt = 0; attempt < 3 && !done; ++attempt) {
      driver_->Click(inventoryX + arrowX + 8, windowY_ + 6 + 9);
      done = driver_->CaptureWhen(
          [&](const qx::test::ScreenPicture& p) { return (headingPixels(p) >= 30) == toVisual; }, kPressAnswerLimit,
          turned);
    }
    turned.WritePng(kCaptureFolder + picture);
    return done;
  };
  EXPECT_TRUE(turnPage(120, true, "/inventory-7-visual-page.png")) << "no cosmetic page under its heading\n" << Log();
  EXPECT_TRUE(turnPage(54, false, "/inventory-7-equipment-page.png")) << "the left arrow did not turn back\n" << Log();
  EXPECT_TRUE(open) << "the I key never opened the inventory\n" << Log();
  if (open) {
    // The earring's cell: its palette is dark, so only
    // the chrome and glow passes light pixels nearly white.
    const int left = windowX_ + windowWidth_ - kInventoryWidth + kGridLeft + kEarringColumn * kCell;
    const int top = windowY_ + kGridTop + kEarringRow * kCell;
    const int lit = qx::test::CountPixels(shown.Region(left, top, kCell, kCell), [](const uint8_t* p) {
      return p[0] > 225 && p[1] > 190 && p[2] > 225;
    });
    EXPECT_GE(lit, 10) << "the earring draws without its chrome and glow passes";
  }

  // A right click on the first cell's healing potions uses one of the pile.
  if (open) {
    const int cellX = windowX_ + windowWidth_ - kInventoryWidth + kGridLeft + kCell / 2;
    const int cellY = windowY_ + kGridTop + kCell / 2;
    bool used = false;
    // A slow frame may lose a click that falls within it: then it is made again.
    for (int attempt = 0; attempt < 3 && !used; ++attempt) {
      driver_->RightClick(cellX, cellY);
      used = WaitForServerLog("item use 22: life ", std::chrono::seconds(10));
    }
    EXPECT_TRUE(used) << "the right click on the potions was never answered\n" << ServerLog() << Log();
    EXPECT_NE(ServerLog().find(", 11 left"), std::string::npos) << "one potion of twelve is used\n" << ServerLog();
    qx::test::ScreenPicture afterUse = driver_->Capture();
    afterUse.WritePng(kCaptureFolder + "/inventory-8-potion-used.png");

    // The jewels of the second cell go onto the cursor and, with a press on
    // the ground beside the hero, onto the ground.
    // The ground spot is a few units from the hero and from everyone else
    // on the window (a press over a character would aim at it instead),
    // left of the inventory, under the boss bar and above the hero first
    // (the chat box lies bottom left).
    const int unit = hero.y - hero.upY;
    ASSERT_GT(unit, 4) << Log();
    const std::vector<qx::test::ScreenSpot> spots = qx::test::CharactersOnScreen(Log());
    int groundX = -1, groundY = -1;
    const std::vector<std::pair<int, int>> offsets = {{3, -2}, {-3, -2}, {2, -3}, {-2, -3}, {3, 1},
                                                      {-3, -1}, {2, 0},   {0, 2},   {-2, 0},  {1, 2}};
    for (const auto& [dx, dy] : offsets) {
      const int x = hero.x + dx * unit, y = hero.y + dy * unit;
      if (x < 10 || y < 70 || x > windowWidth_ - kInventoryWidth - 10 || y > windowHeight_ * 3 / 4) continue;
      bool clear = true;
      for (const qx::test::ScreenSpot& spot : spots) clear = clear && std::hypot(spot.x - x, spot.y - y) > 1.5 * unit;
      if (!clear) continue;
      groundX = windowX_ + x;
      groundY = windowY_ + y;
      break;
    }
    ASSERT_GE(groundX, 0) << "no free ground beside the hero\n" << Log();
    bool dropped = false;
    for (int attempt = 0; attempt < 2 && !dropped; ++attempt) {
      driver_->Click(cellX + kCell, cellY);
      // The client's next frames take the jewels onto the cursor.
      driver_->WaitForNextFrames(2);
      driver_->Click(groundX, groundY);
      dropped = WaitForServerLog("item drop 23 at ", std::chrono::seconds(10));
    }
    EXPECT_TRUE(dropped) << "the jewels never reached the ground\n" << ServerLog() << Log();
    EXPECT_TRUE(WaitForServerLog("lies at ", std::chrono::seconds(5))) << ServerLog();
    // By the time the client draws the jewels on the ground, a walk the
    // press had started would have reached the server.
    WaitForLog("[WORLD] item key ", kStepLimit);
    // The press that dropped the jewels does not walk the hero there too.
    const std::string server = ServerLog();
    const size_t at = server.find("item drop 23 at ");
    if (at != std::string::npos) {
      const std::string cell = server.substr(at + 16, server.find(':', at) - at - 16);
      EXPECT_EQ(server.find("hero walks to " + cell), std::string::npos) << server;
    }
    qx::test::ScreenPicture afterDrop = driver_->Capture();
    afterDrop.WritePng(kCaptureFolder + "/inventory-9-jewels-dropped.png");

    // A click on the jewels where the client shows them (once they have
    // landed) picks them up into the grid again.
    EXPECT_TRUE(WaitForLog("[WORLD] item key ", kStepLimit)) << "the dropped jewels were never drawn\n" << Log();
    int itemX = groundX - windowX_, itemY = groundY - windowY_;
    const std::string log = Log();
    const size_t line = log.rfind("[WORLD] item key ");
    unsigned key = 0;
    if (line != std::string::npos) {
      EXPECT_EQ(std::sscanf(log.c_str() + line, "[WORLD] item key %u on screen at %d,%d", &key, &itemX, &itemY), 3);
    }
    // A click a slow frame lost is made again, until the hero sets off for
    // them (a click after that would find the camera moved).
    bool setOff = false;
    for (int attempt = 0; attempt < 3 && !setOff; ++attempt) {
      driver_->Click(windowX_ + itemX, windowY_ + itemY);
      setOff = WaitForLog("[HERO] walk up to item", std::chrono::seconds(10)) ||
               ServerLog().find(" picked up into ") != std::string::npos;
    }
    const bool back = WaitForServerLog(" picked up into ", kStepLimit);
    EXPECT_TRUE(back) << "the jewels were never picked up again\n" << ServerLog() << Log();
    // The jewels' cell of the grid is drawn again once they are back.
    const qx::test::ScreenPicture emptyCell = afterDrop.Region(cellX + kCell / 2, cellY - kCell / 2, kCell, kCell);
    qx::test::ScreenPicture afterPickUp;
    driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) {
          return p.Region(cellX + kCell / 2, cellY - kCell / 2, kCell, kCell).ChangedShare(emptyCell, 24) > 0.2;
        },
        kPressAnswerLimit, afterPickUp);
    afterPickUp.WritePng(kCaptureFolder + "/inventory-10-jewels-back.png");
  }

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

TEST_F(EndToEndInventory, TheExtensionPanelShowsTheOwnedPageAndBuysTheSecond) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  qx::test::ScreenPicture shown;
  ASSERT_TRUE(OpenInventory(world, shown)) << "the I key never opened the inventory\n" << Log();
  EXPECT_EQ(Log().find("inventory position 86 lies in no open grid"), std::string::npos)
      << "the extension answer comes before the list, so the owned page takes its potions\n" << Log();

  // The panel covers the column left of the inventory.
  const int panelX = windowX_ + windowWidth_ - 2 * kInventoryWidth;
  const qx::test::ScreenPicture before = shown.Region(panelX, windowY_, kInventoryWidth, 420);
  const auto panelDrawn = [&](const qx::test::ScreenPicture& p) {
    return p.Region(panelX, windowY_, kInventoryWidth, 420).ChangedShare(before, 24) > 0.4;
  };
  qx::test::ScreenPicture panel;
  bool open = false;
  for (int attempt = 0; attempt < 3 && !open; ++attempt) {
    driver_->Click(windowX_ + windowWidth_ - kInventoryWidth + kExtensionButtonX, windowY_ + kButtonRowY);
    open = driver_->CaptureWhen(panelDrawn, std::chrono::seconds(10), panel);
  }
  panel.WritePng(kCaptureFolder + "/inventory-11-extension-panel.png");
  ASSERT_TRUE(open) << "the extension button never opened the panel\n" << Log();

  // The buy button, then Enter takes the purchase box.
  bool bought = false;
  // The purchase box stands in the middle of the window.
  const int boxX = windowX_ + windowWidth_ * 2 / 5, boxY = windowY_ + windowHeight_ * 2 / 5;
  const int boxW = windowWidth_ / 5, boxH = windowHeight_ / 10;
  qx::test::ScreenPicture box;
  for (int attempt = 0; attempt < 3 && !bought; ++attempt) {
    const qx::test::ScreenPicture noBox = driver_->Capture().Region(boxX, boxY, boxW, boxH);
    driver_->MoveTo(panelX + kBuyButtonX, windowY_ + kBuyButtonY);
    driver_->Click(panelX + kBuyButtonX, windowY_ + kBuyButtonY);
    driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) { return p.Region(boxX, boxY, boxW, boxH).ChangedShare(noBox, 24) > 0.3; },
        kPressAnswerLimit, box);
    driver_->PressKey(qx::test::XDisplayDriver::kReturn);
    bought = WaitForServerLog("inventory extension bought: 2 pages owned", kPressAnswerLimit);
  }
  EXPECT_TRUE(bought) << "the buy box never sent the purchase\n" << ServerLog() << Log();
  // The box has gone with its answer when the picture is taken.
  const qx::test::ScreenPicture boxShown = box.Region(boxX, boxY, boxW, boxH);
  qx::test::ScreenPicture afterBuy;
  driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) { return p.Region(boxX, boxY, boxW, boxH).ChangedShare(boxShown, 24) > 0.3; },
      kPressAnswerLimit, afterBuy);
  afterBuy.WritePng(kCaptureFolder + "/inventory-12-second-page.png");
  EXPECT_EQ(ServerLog().find("purchase refused"), std::string::npos) << ServerLog();

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}


// The two click shapes that carry a bag item to a free cell.
struct BagCarry {
  const char* shape;
  int hold;  // ms the press is held (0: its release comes with it)
  int from, to;
  const char* put;  // the server's bag entry once the item lies at `to`
};
constexpr BagCarry kBagCarries[] = {{"one frame", 0, 22, 42, "42:7168+0/12"}, {"held", 250, 26, 50, "50:7172+0/8"}};

// A person's two click shapes on a bag item, the pointer arriving with the
// press: a press and release inside one frame, and a press held 250 ms. Each
// puts the item on the cursor, and a click on a free cell puts it down there,
// in the demo server's bag too. A press that began on one item and was let go
// over another picks neither.
class EndToEndInventoryClicks : public EndToEndInventory {
 protected:
  EndToEndInventoryClicks() {
    prepareFolder_ = [](qx::test::TempGameFolder& folder) { qx::test::SwitchOnItemStateLog(folder); };
  }
  // The middle of a main-grid position's cell on the X screen.
  std::pair<int, int> CellOf(int position) const {
    const int cell = position - 22;
    return {windowX_ + windowWidth_ - kInventoryWidth + kGridLeft + (cell % 8) * kCell + kCell / 2,
            windowY_ + kGridTop + (cell / 8) * kCell + kCell / 2};
  }
  // Each carry in turn: the item clicked onto the cursor (the pointer
  // arriving with the press, quick or held, from a rest beside the bag), the
  // picture `capture`<from>.png taken with it there, then put down on its
  // free cell by a click (held as the pick was when `heldDrop`); the server
  // moved it once, and the client's bag and the server's agree.
  void CarryEachBagItem(const std::string& capture, bool heldDrop, const std::string& failure) {
    for (const BagCarry& c : kBagCarries) {
      SCOPED_TRACE(c.shape);
      const auto [fromX, fromY] = CellOf(c.from);
      const auto [toX, toY] = CellOf(c.to);
      driver_->MoveTo(windowX_ + windowWidth_ / 3, windowY_ + windowHeight_ / 8);
      driver_->ClickOnArrival(fromX, fromY, std::chrono::milliseconds(c.hold));
      driver_->MoveTo(toX, toY);
      driver_->Capture().WritePng(kCaptureFolder + "/" + capture + std::to_string(c.from) + ".png");
      if (heldDrop) driver_->ClickOnArrival(toX, toY, std::chrono::milliseconds(c.hold));
      else driver_->Click(toX, toY);
      const std::string move = "item move " + std::to_string(c.from) + " -> " + std::to_string(c.to) + ": accepted";
      EXPECT_TRUE(WaitForServerLog(move, kStepLimit)) << failure << "\n" << ServerLog() << Log();
      std::string client, server;
      EXPECT_TRUE(qx::test::WaitForBagsToAgree([this] { return Log(); }, [this] { return ServerLog(); }, c.put,
                                               kStepLimit, client, server))
          << "the client's bag: " << client << "\nthe server's: " << server;
      EXPECT_EQ(ServerLogCount("item move " + std::to_string(c.from) + " -> "), 1u) << ServerLog();
    }
  }
};

TEST_F(EndToEndInventoryClicks, AQuickOrHeldClickPicksAnItemUpAndAClickOnAFreeCellPutsItDown) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  qx::test::ScreenPicture shown;
  ASSERT_TRUE(OpenInventory(world, shown)) << "the I key never opened the inventory\n" << Log();

  CarryEachBagItem("inventory-13-picked-", false, "the item never went onto the cursor and down again");
  driver_->Capture().WritePng(kCaptureFolder + "/inventory-14-put-down.png");

  // Pressed on the jewels, let go over the shield: nothing on the cursor, so
  // a click on a free cell moves nothing.
  const size_t moves = ServerLogCount("item move ");
  const auto [jewelX, jewelY] = CellOf(23);
  const auto [shieldX, shieldY] = CellOf(30);
  driver_->PressLeftAt(jewelX, jewelY);
  driver_->WaitForNextFrames(2);
  driver_->MoveTo(shieldX, shieldY);
  driver_->ReleaseLeft();
  driver_->WaitForNextFrames(2);
  const auto [freeX, freeY] = CellOf(54);
  driver_->Click(freeX, freeY);
  driver_->WaitForNextFrames(8);
  EXPECT_EQ(ServerLogCount("item move "), moves) << "a release over another item picked one up\n" << ServerLog();

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The friend question the demo server asks a few seconds after the entry
// is no modal box: in setup.sh's world, with the notice box and the duel
// keeper's room list closed and the bag open, the question comes at the
// bottom left (and the old friend window with it), and the bag beside them
// still takes its clicks (an item taken onto the cursor and put down on a
// free cell, in the server's bag too), in both click shapes, while the
// question waits for its answer. The old friend window that opens where
// the bag stands moves clear of it (the layout check holds that).
TEST_F(EndToEndInventoryClicks, TheBagTakesItsClicksWhileTheFriendQuestionWaits) {
  entryOpeningsLeftOpen_ = true;
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForLog("[UI] window 62 shown", kStepLimit)) << Log();
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  ASSERT_TRUE(WaitForLog("[UI] window 62 hidden", kStepLimit)) << Log();
  qx::test::ScreenPicture shown;
  ASSERT_TRUE(OpenInventory(world, shown)) << "the I key never opened the inventory\n" << Log();
  ASSERT_TRUE(WaitForLog("[FRIEND] friend request of Corvo asked at", kStepLimit)) << Log();
  driver_->WaitForNextFrames(3);
  CarryEachBagItem("inventory-15-picked-beside-question-", true, "the bag took no click beside the question");
  EXPECT_EQ(Count("[FRIEND] friend request of Corvo answered"), 0u) << "a bag click answered the question\n" << Log();
  driver_->Capture().WritePng(kCaptureFolder + "/inventory-16-moved-beside-question.png");
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The pixels of a picture near the in-use mark's gold rim.
int RimPixels(const qx::test::ScreenPicture& p) {
  int n = 0;
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
    if (std::abs(p.rgba[i] - qx::test::kInUseCellRim[0]) <= 30 && std::abs(p.rgba[i + 1] - qx::test::kInUseCellRim[1]) <= 30 &&
        std::abs(p.rgba[i + 2] - qx::test::kInUseCellRim[2]) <= 35)
      ++n;
  return n;
}

// The mount the demo server put in use at the world entry: its cell wears
// the modern look's gold mark, and a click on it, quick or held, leaves it
// where the server keeps it (the chat log tells why).
TEST_F(EndToEndInventoryClicks, TheMountInUseWearsItsMarkAndStaysInItsCell) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  qx::test::ScreenPicture shown;
  ASSERT_TRUE(OpenInventory(world, shown)) << "the I key never opened the inventory\n" << Log();
  const int mount = qx::test::kDemoMountPosition;
  const auto [mountX, mountY] = CellOf(mount);
  const auto [besideX, besideY] = CellOf(mount - 1);
  const auto cellPicture = [&](const qx::test::ScreenPicture& p, int x, int y) {
    return p.Region(x - kCell / 2, y - kCell / 2, kCell, kCell);
  };
  qx::test::ScreenPicture marked;
  const bool markShown = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) { return RimPixels(cellPicture(p, mountX, mountY)) >= kCell; },
      kStepLimit, marked);
  marked.WritePng(kCaptureFolder + "/inventory-15-mount-in-use.png");
  EXPECT_TRUE(markShown) << "the mount's cell shows no in-use mark\n" << Log();
  // The middle of the cell beside it (its edge may meet the mount's rim).
  EXPECT_LT(RimPixels(marked.Region(besideX - kCell / 3, besideY - kCell / 3, 2 * kCell / 3, 2 * kCell / 3)), 5)
      << "the cell beside it is marked too";

  const std::string kept = std::to_string(mount) + ":" + std::to_string(qx::test::kDemoMountType) + "+0/255";
  for (const int hold : {0, 250}) {
    SCOPED_TRACE(hold == 0 ? "one frame" : "held");
    driver_->MoveTo(windowX_ + windowWidth_ / 3, windowY_ + windowHeight_ / 8);
    driver_->ClickOnArrival(mountX, mountY, std::chrono::milliseconds(hold));
    const auto [freeX, freeY] = CellOf(54);
    driver_->Click(freeX, freeY);
    driver_->WaitForNextFrames(8);
    EXPECT_EQ(ServerLogCount("item move " + std::to_string(mount) + " -> "), 0u) << ServerLog();
    std::string client, server;
    EXPECT_TRUE(qx::test::WaitForBagsToAgree([this] { return Log(); }, [this] { return ServerLog(); }, kept,
                                             kStepLimit, client, server))
        << "the client's bag: " << client << "\nthe server's: " << server;
  }
  driver_->Capture().WritePng(kCaptureFolder + "/inventory-16-mount-kept.png");

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The bow hero's captions over the bag (the title, the set and socket
// labels, the zen) look the same with her potions on the cursor as without:
// they were drawn smaller and dimmer until the potions went down.
TEST_F(EndToEndInventoryClicks, TheCaptionsLookTheSameWithAnItemOnTheCursor) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAs(2, hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  qx::test::ScreenPicture shown;
  ASSERT_TRUE(OpenInventory(world, shown)) << "the I key never opened the inventory\n" << Log();
  const int left = windowX_ + windowWidth_ - kInventoryWidth;
  const auto captions = [&](const qx::test::ScreenPicture& p) {
    return std::pair{p.Region(left, windowY_, kInventoryWidth, 40), p.Region(left + 11, windowY_ + 364, 170, 26)};
  };
  const auto [freeCell, freeRow] = CellOf(40);
  driver_->MoveTo(freeCell, freeRow);
  const qx::test::ScreenPicture before = driver_->Capture();
  before.WritePng(kCaptureFolder + "/inventory-17-captions-free.png");
  const auto [potionX, potionY] = CellOf(22);
  driver_->ClickOnArrival(potionX, potionY, std::chrono::milliseconds(0));
  driver_->MoveTo(freeCell, freeRow);
  // On the cursor, the potions leave their cell empty.
  const qx::test::ScreenPicture pile = before.Region(potionX - 8, potionY - 8, 16, 16);
  qx::test::ScreenPicture held;
  ASSERT_TRUE(driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) { return p.Region(potionX - 8, potionY - 8, 16, 16).ChangedShare(pile, 24) > 0.5; },
      std::chrono::seconds(15), held))
      << "the potions never went onto the cursor\n" << Log();
  // A few frames more, so the held pile's drawing has run before the captions.
  held = driver_->Capture();
  held.WritePng(kCaptureFolder + "/inventory-17-captions-held.png");
  EXPECT_LT(captions(held).first.ChangedShare(captions(before).first, 24), 0.02);
  EXPECT_LT(captions(held).second.ChangedShare(captions(before).second, 24), 0.02);
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_inventory_test
