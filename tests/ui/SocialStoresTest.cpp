// The classic social windows' stores: the friend list and letter box sort
// orders, and a chat room window's title, member rows, offline mark and
// typed line.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "assets/GameDataTables.h"
#include "text/GlobalText.h"
#include "ui/FriendMenu.h"
#include "ui/social/ChatRoomWindow.h"
#include "ui/social/FriendList.h"
#include "ui/social/LetterStore.h"
#include "ui/social/SocialWindowSet.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::social {
namespace social_stores_test {

// Tests for the stores behind the social windows, run directly on the objects without drawing. The
// list tests fill a friend list or letter store by hand, sort or edit it, and flatten it to names
// or ids so that one comparison checks both content and order. The room tests share a fixture that
// installs a hero and the global texts, then drive a chat window through its members, its title
// and its sent lines. The last test goes through the shared window set and the friend menu, which
// the fixture and ResetSocial clear again.
std::vector<std::string> Names(const FriendList& list) {
  std::vector<std::string> names;
  for (const FriendListEntry& entry : list.Entries()) names.push_back(entry.name + ":" + std::to_string(entry.state));
  return names;
}

std::vector<int> Ids(const LetterStore& store) {
  std::vector<int> ids;
  for (const LetterStoreHeader& header : store.Letters()) ids.push_back(header.id);
  return ids;
}

TEST(FriendListTest, SortModesAndTenCharacterNames) {
  FriendList list;
  list.AddFriend("Carla", 0, 1);
  list.AddFriend("Ana", 0, 3);
  list.AddFriend("Bruno", 0, 1);
  list.AddFriend("Dario", 0, 3);
  list.Sort(kSortFriendsByName);
  // Both orders are descending: the chat palette list shows its first row at the bottom.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Dario:3", "Carla:1", "Bruno:1", "Ana:3"}));
  list.Sort(kSortFriendsByState);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Dario:3", "Ana:3", "Carla:1", "Bruno:1"}))
      << "by state, highest first, names in order within a state";
  // State 9 is now the highest, so Carla can lead only if the next sort reuses the state order; by
  // name Dario would still be first.
  list.SetFriendState("Carla", 0, 9);
  list.Sort(kKeepSortMode);
  EXPECT_EQ(list.SortMode(), kSortFriendsByState);
  EXPECT_EQ(Names(list).front(), "Carla:9");

  list.AddFriend("Maximiliano", 0, 0);
  EXPECT_EQ(list.Entries().back().name, "Maximilian") << "names are kept to 10 characters";
  // The stored name is already cut, so the argument has to be cut the same way for this removal to
  // find it.
  list.RemoveFriend("Maximiliano-the-long");
  EXPECT_EQ(list.Find("Maximilian"), nullptr) << "a name matches over its first 10 characters";
  list.SetAllStates(0, 252);
  for (const FriendListEntry& entry : list.Entries()) EXPECT_EQ(entry.state, 252) << entry.name;
}

TEST(LetterStoreTest, SortModesTable) {
  struct Case {
    int mode;
    std::vector<int> ids;
  };
  // Letters with a last field of 0 count as unread, so 2 and 4 lead and each group keeps its
  // insertion order. Newest first compares the date, then the time: 4 (09:30) comes before 3
  // (09:00) on the later day. Mode 7 is no known order and leaves the letters as added.
  const Case cases[] = {
      {kSortLettersUnreadFirst, {2, 4, 1, 3}},
      {kSortLettersBySender, {3, 1, 4, 2}},
      {kSortLettersNewestFirst, {4, 3, 2, 1}},
      {kSortLettersBySubject, {2, 1, 3, 4}},
      {7, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // A new store for each case: mode 7 must meet the insertion order, not what the case before it
    // left.
    LetterStore store;
    store.AddLetter({1, "Bia", "b", "2026-01-01", "10:00:00", 1});
    store.AddLetter({2, "Zeca", "a", "2026-01-01", "11:00:00", 0});
    store.AddLetter({3, "Ana", "c", "2026-02-01", "09:00:00", 1});
    store.AddLetter({4, "Caio", "d", "2026-02-01", "09:30:00", 0});
    store.SortLetters(c.mode);
    EXPECT_EQ(Ids(store), c.ids);
  }
}

TEST(LetterStoreTest, KeptTextsGoWithTheirLetter) {
  LetterStore store;
  store.AddLetter({5, "Bia", "old", "", "", 0});
  store.AddLetter({5, "Bia", "new", "", "", 1});
  ASSERT_EQ(store.Count(), 1) << "the same id replaces the header";
  EXPECT_EQ(store.FindLetter(5)->subject, "new");
  store.StoreLetterText(5, {0xC1, 4, 0xC7, 0});
  // Shows that the text was kept, so that its absence after RemoveLetter proves the removal took
  // it along.
  ASSERT_NE(store.FindLetterText(5), nullptr);
  store.RemoveLetter(5);
  EXPECT_EQ(store.FindLetter(5), nullptr);
  EXPECT_EQ(store.FindLetterText(5), nullptr);
}

class ChatRoomWindowTest : public ::testing::Test {
 protected:
  ChatRoomWindowTest() {
    std::strcpy(hero_.Name, "Heroi");
    // The global points into this fixture, so the destructor clears it before hero_ goes away.
    world::Hero = &hero_;
    text::SetGlobalText(kRoomTitleText, "Conversa");
    text::SetGlobalText(kRoomOfflineText, "(fora) ");
    text::SetGlobalText(kRoomFullText, "sala cheia");
    // The line that replaces a typed one containing a filtered word.
    text::SetGlobalText(570, "(filtrado)");
  }
  ~ChatRoomWindowTest() override {
    world::Hero = nullptr;
    GetSocialWindows().Reset();
  }
  world::CHARACTER hero_{};
};

TEST_F(ChatRoomWindowTest, TitleNamesTheNewestThreeOthers) {
  CUIChatWindow window(1, kChatWindowFront);
  EXPECT_EQ(window.Title(), "Conversa");
  // AddMember returns the row count. The hero gets a row too, but his name stays out of the title.
  EXPECT_EQ(window.AddMember("Heroi", 0, 0), 1);
  window.AddMember("Ana", 1, 0);
  EXPECT_EQ(window.Title(), "Conversa Ana");
  window.AddMember("Bia", 2, 0);
  window.AddMember("Caio", 3, 0);
  EXPECT_EQ(window.Title(), "Conversa Caio, Bia, Ana");
  window.AddMember("Dora", 4, 0);
  EXPECT_EQ(window.Title(), "Conversa Dora, Caio, Bia...");
  EXPECT_EQ(window.AddMember("Ana", 9, 0), 5) << "a known name takes the new slot, no new row";
  // Ana moved from slot 1 to slot 9 when she was added again, so a line from slot 9 is hers.
  window.AddChatLine(9, "oi", 3);
  window.AddChatLine(kRoomSystemSlot, "aviso", 1);
  EXPECT_EQ(window.Lines()[0].speaker, "Ana");
  EXPECT_EQ(window.Lines()[1].speaker, "");
}

TEST_F(ChatRoomWindowTest, TwoMembersAreNeverDroppedAndOfflineIsMarkedOnce) {
  CUIChatWindow window(1, kChatWindowFront);
  window.AddMember("Heroi", 0, 0);
  window.AddMember("Ana", 1, 0);
  window.RemoveMember("Ana");
  EXPECT_EQ(window.Members().size(), 2u) << "a one-to-one room keeps its partner row";
  // A third row lifts the two-row minimum, so the same removal now works and leaves Heroi and Bia.
  window.AddMember("Bia", 2, 0);
  window.RemoveMember("Ana");
  EXPECT_EQ(window.Title(), "Conversa Bia");

  // Set twice on purpose: the prefix must not pile up in the title.
  window.SetPartnerOffline(true);
  window.SetPartnerOffline(true);
  EXPECT_EQ(window.Title(), "(fora) Conversa Bia");
  window.AddMember("Caio", 3, 0);
  EXPECT_FALSE(window.PartnerOffline()) << "more than one member ends the offline mark";
  EXPECT_EQ(window.Title(), "Conversa Caio, Bia");
}

TEST_F(ChatRoomWindowTest, TypedLinesAreCutFilteredAndRememberedWithoutALink) {
  assets::FilterList& filter = assets::FilterWordList();
  // The word table is shared beyond this test, so its count is put back once the filtered line is
  // checked.
  const int keptCount = filter.Count;
  std::strncpy(filter.Words[0], "ofensa", assets::kFilterWordSize - 1);
  filter.Count = 1;
  CUIChatWindow window(1, kChatWindowFront);
  window.AddMember("Heroi", 0, 0);
  window.AddMember("Ana", 1, 0);
  window.SubmitInput(std::string(200, 'x'));
  EXPECT_EQ(window.LastSentText(), std::string(150, 'x'));
  // 149 + 2 = 151 bytes: a plain cut at 150 would keep the first byte of the letter and split it,
  // so 149 remain.
  window.SubmitInput(std::string(149, 'x') + "\xC3\xA9");
  EXPECT_EQ(window.LastSentText(), std::string(149, 'x')) << "a two-byte letter over the cut goes whole";
  window.SubmitInput("sem ofensa nenhuma");
  EXPECT_EQ(window.LastSentText(), "(filtrado)");
  filter.Count = keptCount;
  // With two members the typed lines left the room unmarked; the lone hero's room below gets the
  // mark from a single line.
  EXPECT_FALSE(window.PartnerOffline());

  CUIChatWindow alone(2, kChatWindowFront);
  alone.AddMember("Heroi", 0, 0);
  alone.SubmitInput("oi");
  EXPECT_TRUE(alone.PartnerOffline()) << "a room with fewer than two members is marked offline";
}

TEST_F(ChatRoomWindowTest, AFullRoomRefusesTheInvitation) {
  CUIChatWindow window(1, kChatWindowFront);
  // Fills every row up to the limit, so the invitation can only add the notice line checked below.
  for (int i = 0; i < kRoomMemberLimit; ++i) window.AddMember("M" + std::to_string(i), i, 0);
  window.InviteFriend("Ana");
  ASSERT_EQ(window.Lines().size(), 1u);
  EXPECT_EQ(window.Lines()[0].text, "sala cheia");
}

TEST_F(ChatRoomWindowTest, FriendMenuFindsTheOneToOneRoom) {
  CUIChatWindow& pair = GetSocialWindows().AddChatWindow(kChatWindowFront);
  pair.AddMember("Heroi", 0, 0);
  pair.AddMember("Ana", 1, 0);
  CUIChatWindow& group = GetSocialWindows().AddChatWindow(kChatWindowFront);
  // All three share slot 0; the menu's search goes by name and number of members.
  for (const char* name : {"Heroi", "Bia", "Caio"}) group.AddMember(name, 0, 0);
  EXPECT_EQ(GetFriendMenu().FindRoomWindowByName("Ana"), pair.Id());
  EXPECT_EQ(GetFriendMenu().FindRoomWindowByName("Bia"), kNoRoomWindow) << "rooms of three are not one-to-one";
  // The hero sits in both rooms, yet his own name finds none: only the partner's name counts.
  EXPECT_EQ(GetFriendMenu().FindRoomWindowByName("Heroi"), kNoRoomWindow);

  text::SetGlobalText(402, "ligacao perdida");
  // Marks the group of three as well, and adds text 402 as the last line of each room.
  GetFriendMenu().MarkAllRoomsOffline();
  for (CUIChatWindow* window : GetSocialWindows().ChatWindows()) {
    EXPECT_TRUE(window->PartnerOffline());
    EXPECT_EQ(window->Lines().back().text, "ligacao perdida");
  }
  // Asked twice, the window is still listed once.
  GetFriendMenu().Blink(pair.Id());
  GetFriendMenu().Blink(pair.Id());
  EXPECT_EQ(GetFriendMenu().BlinkingWindows(), std::vector<int>{pair.Id()});
  // Empties both the window set and the menu's blink list, so pair is not used after this.
  ResetSocial();
  EXPECT_TRUE(GetSocialWindows().ChatWindows().empty());
  EXPECT_TRUE(GetFriendMenu().BlinkingWindows().empty());
}

}  // namespace social_stores_test
}  // namespace qx::ui::social
