// The friend window's own hit zones (its tab cells and chat switch, the
// friends tab's sort headers, the letters tab's select-all box and sort
// headers), clicked as a person's mouse clicks them through the window
// system: one press and release over a zone is one action, whether the two
// come inside one frame or the button is held a quarter of a second; a
// press that began elsewhere and is released over the zone, or a press on
// the zone dragged away before its release, is none.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ClickGestures.h"
#include "tests/support/MouseButtonEvents.h"
#include "tests/ui/ChatTestSupport.h"
#include "ui/UIWindowMgr.h"
#include "ui/social/FriendList.h"
#include "ui/social/FriendWindow.h"
#include "ui/social/LetterStore.h"
#include "ui/social/NewUIFriendWindow.h"

namespace qx::ui::kittest {
namespace social_zones_one_click_test {

using test::Gesture;
using test::Step;

using Zone = test::ClickZone;

class SocialZonesOneClickTest : public ChatFixture {
 protected:
  void SetUp() override {
    CNewUISystem::Destroy();
    social::RegisterFriendWindow();
    CNewUISystem::Create();
    ASSERT_NO_FATAL_FAILURE(Load());
    System().Show(social::kFriendWindowId);
    ASSERT_NE(Window(), nullptr) << "the friend window opened";
    social::FriendList& friends = social::GetFriendList();
    friends.AddFriend("Brisa", 0, 1);
    friends.AddFriend("Corvo", 0, 255);
    friends.Sort(social::kSortFriendsByState);
    Window()->FriendsTab().RefreshList();
  }
  void TearDown() override {
    social::GetFriendList().Clear();
    social::GetLetterList().Clear();
  }

  static CUIWindowMgr& Manager() { return *CUIWindowMgr::GetInstance(); }
  static social::CUIFriendWindow* Window() {
    return dynamic_cast<social::CUIFriendWindow*>(Manager().FindWindow(Manager().FriendWindowId()));
  }
  static void ShowTab(int tab) {
    Window()->SetCurrentTab(tab);
    Window()->Relayout();
  }
  // The middle of a tab cell or the chat switch, on the strip at (0, 2) of the client area.
  static std::pair<float, float> StripPoint(int left, int width) {
    return {static_cast<float>(Window()->GetClientLeft(left) + width / 2), static_cast<float>(Window()->GetClientTop(2) + 9)};
  }
  // A point of the world right of the friend window.
  static std::pair<float, float> Away() {
    return {static_cast<float>(Window()->GetX() + Window()->GetWidth() + 40), static_cast<float>(Window()->GetY() + 100)};
  }

  std::vector<Zone> Zones() {
    const auto nothing = [] {};
    const auto tabZone = [&](const char* name, int tab) {
      return Zone{name, [] { ShowTab(social::kFriendTabFriends); }, [tab] { return StripPoint(80 * tab, 80); },
                  [tab] { return Window()->CurrentTab() == tab ? 1 : 0; }, [] { ShowTab(social::kFriendTabFriends); }};
    };
    return {
        tabZone("tab \"Cartas / ofertas\"", social::kFriendTabLetters),
        tabZone("tab \"Conversas\"", social::kFriendTabConversations),
        {"chat switch \"Recusar chat\" (asks first)", nothing, [] { return StripPoint(242, 114); },
         [] { return SocialModalWindowId != 0 ? 1 : 0; },
         [] {
           if (SocialModalWindowId != 0) Manager().CloseWindow(SocialModalWindowId);
         }},
        {"friends header, name sort", [] { ShowTab(social::kFriendTabFriends); },
         [] {
           social::CUIFriendListTabWindow& tab = Window()->FriendsTab();
           return std::pair<float, float>(static_cast<float>(tab.GetClientLeft(0) + tab.NameColumnWidth() / 2),
                                          static_cast<float>(tab.GetClientTop(0) + 9));
         },
         [] { return social::GetFriendList().SortMode() == social::kSortFriendsByName ? 1 : 0; },
         [] {
           social::GetFriendList().Sort(social::kSortFriendsByState);
           Window()->FriendsTab().RefreshList();
         }},
        {"letters select-all box", [] { ShowTab(social::kFriendTabLetters); },
         [] {
           social::CUILetterBoxTabWindow& tab = Window()->LettersTab();
           return std::pair<float, float>(static_cast<float>(tab.GetClientLeft(0) + 5), static_cast<float>(tab.GetClientTop(0) + 9));
         },
         [] { return Window()->LettersTab().SelectAllMark(); }, [] { Window()->LettersTab().SelectAll(0); }},
        // The letter list lives for the process: it starts in the order a new session has.
        {"letters header, sender sort",
         [] {
           social::GetLetterList().SortLetters(social::kSortLettersNewestFirst);
           ShowTab(social::kFriendTabLetters);
         },
         [] {
           social::CUILetterBoxTabWindow& tab = Window()->LettersTab();
           return std::pair<float, float>(static_cast<float>(tab.GetClientLeft(0) + tab.ListBox().FirstColumnX() + 20),
                                          static_cast<float>(tab.GetClientTop(0) + 9));
         },
         [] { return social::GetLetterList().SortMode() == social::kSortLettersBySender ? 1 : 0; },
         [] { social::GetLetterList().SortLetters(social::kSortLettersNewestFirst); }},
    };
  }

  // One frame as the scene frame runs it: the key table, the old windows'
  // mouse owner forgotten, then the window system.
  static void Frame() {
    UpdateKeyStates();
    MouseOwnerControlId = 0;
    System().Update();
  }

  static void Play(const std::vector<Step>& steps, std::pair<float, float> over, std::pair<float, float> away) {
    const auto place = [&](bool onZone) { onZone ? MoveMouse(over.first, over.second) : MoveMouse(away.first, away.second); };
    test::PlayGesture(steps, place, [] { Frame(); });
  }
};

TEST_F(SocialZonesOneClickTest, EachZoneActsOncePerClickAndNeverOnAPressThatBeganElsewhere) {
  for (const Zone& zone : Zones()) {
    for (const Gesture& g : test::PersonGestures()) {
      SCOPED_TRACE(zone.name + ": " + g.why);
      zone.open();
      ASSERT_EQ(zone.actions(), 0) << "the zone is untouched";
      Play(g.steps, zone.point(), Away());
      EXPECT_EQ(zone.actions(), g.actions);
      zone.close();
    }
  }
}

}  // namespace social_zones_one_click_test
}  // namespace qx::ui::kittest
