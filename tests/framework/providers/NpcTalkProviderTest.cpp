// The NPC conversation as the provider loads it from the server's JSON:
// the "OPEN" gate, defaults for missing or unconvertible keys, actions
// without an id dropped, the window id kept only when it is plain, and the
// action selection.
#include "framework/providers/SFDataNpcTalk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qx::framework {
namespace npc_talk_provider_test {

// Feeds JSON text to HandleNpcTalkText and reads the conversation back through the getters. A text
// must first parse and carry the action "OPEN" in its metadata, otherwise the provider stays as it
// was. An accepted message clears the provider and then loads the fields, the window id and the
// actions, with the first action selected. SelectAction then moves the selection by position in
// the list, not by action id. Each test builds its own providers, so nothing carries over.
TEST(NpcTalkProvider, AFreshProviderIsEmptyAtVersionOne) {
  SFDataNpcTalk talk;
  EXPECT_EQ(talk.GetVersion(), 1u);
  EXPECT_EQ(talk.GetTalkId(), -1);
  EXPECT_EQ(talk.GetWindowId(), "#windows_move");
  EXPECT_EQ(talk.GetSelectedAction(), nullptr);
  EXPECT_EQ(talk.GetSelectedActionId(), -1);
}

TEST(NpcTalkProvider, OnlyAnOpenMessageLoads) {
  struct Case {
    const char* text;
    bool loaded;
  };
  // The action is matched with regard to case, so "open" is refused. The others lack the action,
  // lack the metadata, break off in the middle, have an array at the top or hold no text at all.
  const std::vector<Case> cases = {
      {R"({"cmd":"NPC_TALK","metadata":{"Action":"OPEN","TalkId":3},"data":[]})", true},
      {R"({"cmd":"NPC_TALK","metadata":{"Action":"open","TalkId":3},"data":[]})", false},
      {R"({"cmd":"NPC_TALK","metadata":{"TalkId":3},"data":[]})", false},
      {R"({"cmd":"NPC_TALK","data":[]})", false},
      {R"({"cmd":"NPC_TALK","metadata":{"Action":"OPEN")", false},
      {"[1,2,3]", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SFDataNpcTalk talk;
    EXPECT_EQ(talk.HandleNpcTalkText(c.text), c.loaded) << c.text;
    // Some refused texts also carry TalkId 3, so -1 shows that nothing was taken from them.
    EXPECT_EQ(talk.GetTalkId(), c.loaded ? 3 : -1) << c.text;
    // Clear and load each move the counter; a refused message moves nothing.
    EXPECT_EQ(talk.GetVersion(), c.loaded ? 3u : 1u) << c.text;
  }
}

TEST(NpcTalkProvider, ConversationFieldsAndActionsTakeDefaults) {
  SFDataNpcTalk talk;
  // Five entries go in and two stay. A missing id, a text as id and -1 are all dropped, which
  // leaves ids 1 and 2 at positions 0 and 1.
  ASSERT_TRUE(talk.HandleNpcTalkText(R"({"cmd":"NPC_TALK",
      "metadata":{"Action":"OPEN","TalkId":12,"NpcIndex":"40","NpcClass":257,"NpcMap":2,"NpcX":130,"NpcY":"x"},
      "data":[{"Id":1,"Type":"move","Name":"Lorencia","Map":0,"X":135,"Y":128,"Zen":5000,"HasItem":true,
               "ItemIndex":7181,"MinLevel":"nope","Coin2":2.9},
              {"Name":"no id"},
              {"Id":"not a number"},
              {"Id":-1},
              {"Id":2,"Name":{"nested":1}}]})"));
  EXPECT_EQ(talk.GetTalkId(), 12);
  EXPECT_EQ(talk.GetNpcIndex(), -1);  // a text is not a number by the JSON rules
  EXPECT_EQ(talk.GetNpcClass(), 257);
  EXPECT_EQ(talk.GetNpcMap(), 2);
  EXPECT_EQ(talk.GetNpcX(), 130);
  EXPECT_EQ(talk.GetNpcY(), -1);
  EXPECT_EQ(talk.GetWindowId(), "#windows_move");
  ASSERT_EQ(talk.GetActionCount(), 2);
  const NpcTalkAction& move = talk.GetActions()[0];
  EXPECT_EQ(move.id, 1);
  EXPECT_EQ(move.type, "move");
  EXPECT_EQ(move.name, "Lorencia");
  EXPECT_EQ(move.x, 135);
  EXPECT_EQ(move.zen, 5000);
  EXPECT_TRUE(move.hasItem);
  EXPECT_EQ(move.itemIndex, 7181);
  EXPECT_EQ(move.minLevel, -1);
  // A fraction is cut off, not rounded: 2.9 becomes 2.
  EXPECT_EQ(move.coin2, 2);
  // Missing keys do not share one default: a coin amount falls back to 0, an item property to -1.
  EXPECT_EQ(move.coin1, 0);
  EXPECT_EQ(move.itemExcellent, -1);
  // The name is an object and not a text, so it becomes empty; the action stays because its id is
  // good.
  EXPECT_EQ(talk.GetActions()[1].name, "");
  EXPECT_EQ(talk.GetSelectedIndex(), 0);
  EXPECT_EQ(talk.GetSelectedActionId(), 1);
}

TEST(NpcTalkProvider, TheWindowIdIsKeptOnlyWhenPlain) {
  struct Case {
    const char* id;
    const char* kept;
  };
  // A '#' is accepted only at the front. The four backslashes are two in the C++ string and, once
  // the JSON is parsed, a single one in the id.
  const std::vector<Case> cases = {
      {"#windows_npc", "#windows_npc"},
      {"Npc-Talk_2", "Npc-Talk_2"},
      {"../etc/passwd", "#windows_move"},
      {"a..b", "#windows_move"},
      {"win/dow", "#windows_move"},
      {"win\\\\dow", "#windows_move"},
      {"a#b", "#windows_move"},
      {"", "#windows_move"},
      {"x y", "#windows_move"},
  };
  for (const Case& c : cases) {
    SFDataNpcTalk talk;
    // The id is pasted in without escaping, so each case must already be valid inside a JSON
    // string, or the message would fail to parse before the id is looked at.
    const std::string text =
        std::string(R"({"cmd":"NPC_TALK","metadata":{"Action":"OPEN","WindowId":")") + c.id + R"("},"data":[]})";
    ASSERT_TRUE(talk.HandleNpcTalkText(text)) << c.id;
    EXPECT_EQ(talk.GetWindowId(), c.kept) << c.id;
  }
  // All 65 characters are plain ones, so this id is refused for its length alone.
  SFDataNpcTalk longId;
  ASSERT_TRUE(longId.HandleNpcTalkText(R"({"metadata":{"Action":"OPEN","WindowId":")" + std::string(65, 'w') +
                                       R"("},"data":[]})"));
  EXPECT_EQ(longId.GetWindowId(), "#windows_move");
}

TEST(NpcTalkProvider, TheActionListIsCapped) {
  std::string data;
  // The comma goes before every entry but the first, giving {"Id":0},{"Id":1} and so on, since a
  // trailing comma would not be valid JSON.
  for (int i = 0; i < 400; ++i) data += (i ? ",{\"Id\":" : "{\"Id\":") + std::to_string(i) + "}";
  SFDataNpcTalk talk;
  ASSERT_TRUE(talk.HandleNpcTalkText(R"({"metadata":{"Action":"OPEN"},"data":[)" + data + "]}"));
  EXPECT_EQ(talk.GetActionCount(), static_cast<int>(SFDataNpcTalk::kMaxActions));
}

TEST(NpcTalkProvider, SelectingAnAction) {
  SFDataNpcTalk talk;
  ASSERT_TRUE(talk.HandleNpcTalkText(R"({"metadata":{"Action":"OPEN","TalkId":1},"data":[{"Id":4},{"Id":9}]})"));
  // Read after loading, because the load moves the version itself.
  const uint32_t loaded = talk.GetVersion();
  EXPECT_TRUE(talk.SelectAction(1));
  EXPECT_EQ(talk.GetSelectedActionId(), 9);
  EXPECT_EQ(talk.GetVersion(), loaded + 1);
  // Positions 0 and 1 exist, so 2 is one past the end. A refused selection keeps both the earlier
  // choice and the version.
  EXPECT_FALSE(talk.SelectAction(2));
  EXPECT_FALSE(talk.SelectAction(-1));
  EXPECT_EQ(talk.GetSelectedIndex(), 1);
  EXPECT_EQ(talk.GetVersion(), loaded + 1);
  EXPECT_FALSE(talk.SendAction(5));  // not among the actions: nothing is sent
}

}  // namespace npc_talk_provider_test
}  // namespace qx::framework
