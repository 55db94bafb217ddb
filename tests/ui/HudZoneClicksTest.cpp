// The HUD windows that test their own hit zones (the helper's member
// chooser, the hunting log's header, the quick command menu's rows), driven
// through the platform input by the gestures of a person's mouse: a press
// and its release over a zone are one action, in one frame or held a
// quarter of a second; a press begun elsewhere, or dragged off the zone, is
// none.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "assets/CharacterAttribute.h"
#include "tests/support/PlacedPlayer.h"
#include "tests/support/FakeClockSource.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/NewUIManager.h"
#include "ui/hud/HelperFollowChooser.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/hud/InstantHuntingLog.h"
#include "ui/overhead/PlayerCommands.h"
#include "ui/quickcommand/QuickCommandWindow.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::hud {
namespace zone_clicks_test {

enum class Step {
  kDownOver,  // the button goes down with the pointer over the zone
  kDownAway,  // ... away from the window
  kHeldOver,  // a frame held, the pointer over the zone
  kHeldAway,  // a frame held, the pointer away
  kHeld250,   // fifteen frames held over the zone (a quarter second at 60 frames)
  kUpOver,    // the button comes up over the zone
  kUpAway,    // ... away
  kTapOver,   // down and up inside one frame of the platform, over the zone
};

struct Gesture {
  const char* why;
  std::vector<Step> steps;
  int actions;
};

const Gesture kGestures[] = {
    {"press and release over the zone: one action", {Step::kDownOver, Step::kUpOver}, 1},
    {"press and release inside one frame: one action", {Step::kTapOver}, 1},
    {"held a quarter second over the zone: one action", {Step::kDownOver, Step::kHeld250, Step::kUpOver}, 1},
    {"press on the world, released over the zone: none", {Step::kDownAway, Step::kHeldOver, Step::kUpOver}, 0},
    {"press on the world, released at once over the zone: none", {Step::kDownAway, Step::kUpOver}, 0},
    {"press over the zone, dragged off and released there: none",
     {Step::kDownOver, Step::kHeldAway, Step::kUpAway}, 0},
};

class RecordingRequests final : public overhead::IPlayerCommandRequests {
 public:
  void Trade(int key) override { sent.push_back("trade " + std::to_string(key)); }
  void ViewPersonalShop(int, const std::string&) override { sent.push_back("shop"); }
  void PartyInvite(int key) override { sent.push_back("party " + std::to_string(key)); }
  void GuildJoin(int) override {}
  void GuildRelation(int, int, int) override {}
  void Action(int, int) override {}
  void FriendAdd(const std::string&) override {}
  void DuelStart(int, const std::string&) override { sent.push_back("duel"); }
  void DuelEnd() override {}
  std::vector<std::string> sent;
};

// One window under test: made ready before each gesture, a point of its
// zone (where the zone is now), a point away from it, its mouse step, and
// the actions taken so far.
struct Point {
  float x, y;
};
struct Zone {
  std::string name;
  std::function<void()> ready;
  std::function<Point()> over;
  Point away;
  std::function<void()> step;
  std::function<int()> actions;
};

class HudZoneClicksTest : public kittest::KitFixture {
 protected:
  HudZoneClicksTest() : savedAttr_(assets::CharacterAttr), savedHero_(world::Hero) {
    assets::CharacterAttr = &attr_;
    attr_.level = 100;
    GetHudNeighbourHooks().helperRunning = [] { return true; };
    client::WindowPixelWidth = 1024;
    client::WindowPixelHeight = 768;
    overhead::SetPlayerCommandRequests(&requests_);
    world::Hero = qx::test::PlacePlayer(180, "Hero", 1000);
    qx::test::PlacePlayer(181, "Target", 1100);
    quick_.Create(&manager_);
    chooser_.SetPos(300, 300);
    chooser_.AddItem(7, "Brisa");
  }
  ~HudZoneClicksTest() override {
    CInstantHuntingLog::GetInstance().Reset();
    CInstantHuntingLog::GetInstance().SetCollapsedForTest(false);
    overhead::SetPlayerCommandRequests(nullptr);
    ResetHudNeighbourHooks();
    for (int i : {180, 181}) world::GetCharacter(i)->Initialize();
    world::Hero = savedHero_;
    assets::CharacterAttr = savedAttr_;
  }

  std::vector<Zone> Zones() {
    CInstantHuntingLog& log = CInstantHuntingLog::GetInstance();
    log.Start();
    log.SetCollapsedForTest(false);  // as logWasCollapsed_ starts
    log.Render();
    return {
        {"helper member chooser's box",
         [this] {
           chooser_.Clear();
           chooser_.AddItem(7, "Brisa");
           chooserWasOpen_ = false;
         },
         [] { return Point{310, 305}; }, {600, 600}, [this] { chooser_.UpdateMouseEvent(); },
         [this] {
           // Each click flips the list open or shut.
           const bool open = chooser_.IsOpen();
           flips_ += open != chooserWasOpen_ ? 1 : 0;
           chooserWasOpen_ = open;
           return flips_;
         }},
        // The panel stands on its bottom edge: collapsed, its header is lower.
        {"hunting log header", [] {}, [&log] { return Point{log.GetPanelX() + 20, log.GetPanelY() + 10}; },
         {100, 600}, [&log] { log.UpdateMouseEvent(); },
         [this, &log] {
           const bool collapsed = log.Collapsed();
           flips_ += collapsed != logWasCollapsed_ ? 1 : 0;
           logWasCollapsed_ = collapsed;
           return flips_;
         }},
        {"quick command menu's trade row", [this] { quick_.Open("Target", 181, 100, 100); },
         [] { return Point{150, 143}; }, {150, 600},
         [this] { quick_.UpdateMouseEvent(); }, [this] { return static_cast<int>(requests_.sent.size()); }},
    };
  }

  // Runs the gesture's frames (and two idle frames after it, the pointer
  // resting on the zone) and counts the window's actions.
  int Play(const Zone& zone, const std::vector<Step>& steps) {
    // The pointer moves before the button's edge, which keeps the pointer
    // of its event.
    const auto place = [&](bool over) {
      const Point at = over ? zone.over() : zone.away;
      MoveMouse(at.x, at.y);
    };
    const auto frame = [&] {
      UpdateKeyStates();
      zone.step();
      zone.actions();
    };
    const int before = zone.actions();
    for (Step s : steps) {
      const bool over = s == Step::kDownOver || s == Step::kHeldOver || s == Step::kHeld250 || s == Step::kUpOver ||
                        s == Step::kTapOver;
      place(over);
      switch (s) {
        case Step::kDownOver:
        case Step::kDownAway:
        case Step::kHeldOver:
        case Step::kHeldAway:
          test::HoldMouseKey(1, true);
          frame();
          break;
        case Step::kHeld250:
          test::HoldMouseKey(1, true);
          for (int i = 0; i < 15; ++i) frame();
          break;
        case Step::kUpOver:
        case Step::kUpAway:
          test::HoldMouseKey(1, false);
          frame();
          break;
        case Step::kTapOver:
          // Both edges queue before the next frame starts; each takes a frame.
          test::FeedMouseButton(1, true);
          test::FeedMouseButton(1, false);
          frame();
          frame();
          break;
      }
    }
    place(true);
    frame();
    frame();
    return zone.actions() - before;
  }

  assets::CharacterAttribute attr_;
  RecordingRequests requests_;
  CNewUIObjManager manager_;
  CNewUIQuickCommandWindow quick_;
  HelperFollowChooser chooser_;
  int flips_ = 0;
  bool chooserWasOpen_ = false, logWasCollapsed_ = false;

 private:
  test::FakeClockSource clock_{5000.0};
  assets::CharacterAttribute* savedAttr_;
  world::CHARACTER* savedHero_;
};

TEST_F(HudZoneClicksTest, EachGestureActsAsOftenAsAPersonClickedTheZone) {
  for (const Zone& zone : Zones()) {
    for (const Gesture& g : kGestures) {
      client::ResetInput();
      GetKeyStateTable().fill(0);
      zone.ready();
      EXPECT_EQ(Play(zone, g.steps), g.actions) << zone.name << ": " << g.why;
    }
  }
}

// The quick command menu's rows are zones of one window: a press on one row
// released on another runs neither; the next click on a row is its own.
TEST_F(HudZoneClicksTest, APressOnOneRowReleasedOnAnotherRunsNeither) {
  const auto frame = [this](float y, bool down) {
    MoveMouse(150, y);
    test::HoldMouseKey(1, down);
    UpdateKeyStates();
    quick_.UpdateMouseEvent();
  };
  quick_.Open("Target", 181, 100, 100);
  frame(143, true);   // the trade row
  frame(183, true);   // the party row
  frame(183, false);
  EXPECT_TRUE(requests_.sent.empty());
  frame(183, true);
  frame(143, true);
  frame(143, false);
  EXPECT_TRUE(requests_.sent.empty());
  EXPECT_TRUE(quick_.IsVisible());
  frame(183, true);
  frame(183, false);
  EXPECT_EQ(requests_.sent, std::vector<std::string>{"party 181"});
}

}  // namespace zone_clicks_test
}  // namespace qx::ui::hud
