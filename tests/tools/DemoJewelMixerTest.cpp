#include "tools/demo/DemoJewelMixer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/demo/DemoWorld.h"
#include "tools/writers/ChatFrameWriter.h"

namespace qx::demo {
namespace {

test::Bytes TalkTo(const Dweller& npc) {
  return {0x30, static_cast<uint8_t>(npc.key >> 8), static_cast<uint8_t>(npc.key)};
}

// The talks open their NPC windows, a combine and a split are answered with
// result 1 and named in the log, and what does not fit is ignored.
TEST(DemoJewelMixerTest, TheTalksOpenTheirBoxesAndBundlingIsAnsweredWithAGoodResult) {
  std::vector<std::string> log;
  DemoJewelMixer mixer([&log](const std::string& line) { log.push_back(line); });
  EXPECT_FALSE(DemoJewelMixer::Takes(TalkTo(kMixer))) << "the chaos mixer stays the mix window's";
  struct Case {
    const char* name;
    test::Bytes body;
    test::Bytes answer;  // C1 frame body after the size byte; empty: no answer
    std::string line;
  };
  const Case cases[] = {
      {"the jewel mixer's talk", TalkTo(kJewelMixer), {0x30, 9}, "talk to the jewel mixer: the jewel boxes open"},
      {"the reroll NPC's talk", TalkTo(kRerollNpc), {0x30, 80}, "talk to the reroll NPC: the reroll box opens"},
      {"a combine of twenty", {0xBC, 0x00, 3, 1}, {0xBC, 0x00, 1}, "jewel combine request: kind 3, 20 jewels: result 1"},
      {"a split", {0xBC, 0x01, 0, 1, 27}, {0xBC, 0x01, 1}, "jewel split request: kind 0, level 1, position 27: result 1"},
      {"a short combine", {0xBC, 0x00, 3}, {}, "a jewel combine request that does not fit: ignored"},
      {"a short split", {0xBC, 0x01, 0, 1}, {}, "a jewel split request that does not fit: ignored"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(DemoJewelMixer::Takes(c.body));
    const std::vector<test::Bytes> answers = mixer.Answer(c.body);
    if (c.answer.empty()) {
      EXPECT_TRUE(answers.empty());
    } else {
      ASSERT_EQ(answers.size(), 1u);
      ASSERT_GE(answers[0].size(), 2 + c.answer.size());
      EXPECT_EQ(test::Bytes(answers[0].begin() + 2, answers[0].begin() + 2 + static_cast<long>(c.answer.size())),
                c.answer);
    }
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), c.line);
  }
  EXPECT_FALSE(DemoJewelMixer::Takes({0xBC, 0x05})) << "other sub-codes are not the mixer's";
}

// The reroll box's command: in the room's mode the choice is kept, logged
// and said back by the gem cutter (by stars choice n is for n - 1 stars, as
// the box shows it); a command without a choice of 1 to 4 is refused and
// keeps the last choice.
TEST(DemoJewelMixerTest, TheRerollCommandTakesAChoiceOfOneToFourInTheRoomsMode) {
  std::vector<std::string> log;
  DemoJewelMixer mixer([&log](const std::string& line) { log.push_back(line); });
  EXPECT_EQ(mixer.RerollChoice(), 0) << "nothing chosen before a command";
  const struct Case {
    const char* name;
    bool stars;
    const char* line;
    int choice;  // kept afterwards
    std::string logged;
    std::string said;
  } cases[] = {
      {"category 2", false, "/rerolljewel 2", 2, "reroll jewel choice 2 by category: category T2",
       "A joia de reroll vale para itens da categoria T2."},
      {"the first star choice is no stars", true, "/rerolljewel 1", 1, "reroll jewel choice 1 by stars: items with no stars",
       "A joia de reroll vale para itens sem estrelas."},
      {"the second is one star", true, "/rerolljewel 2", 2, "reroll jewel choice 2 by stars: items with 1 star",
       "A joia de reroll vale para itens de 1 estrela."},
      {"the fourth is three stars", true, "/rerolljewel 4", 4, "reroll jewel choice 4 by stars: items with 3 stars",
       "A joia de reroll vale para itens de 3 estrelas."},
      {"no choice", true, "/rerolljewel", 4, "a reroll jewel command without a choice of 1 to 4: refused",
       "Escolha de 1 a 4 para a joia de reroll."},
      {"a choice of 0", false, "/rerolljewel 0", 4, "a reroll jewel command without a choice of 1 to 4: refused",
       "Escolha de 1 a 4 para a joia de reroll."},
      {"a choice of 5", true, "/rerolljewel 5", 4, "a reroll jewel command without a choice of 1 to 4: refused",
       "Escolha de 1 a 4 para a joia de reroll."},
      {"two digits", true, "/rerolljewel 12", 4, "a reroll jewel command without a choice of 1 to 4: refused",
       "Escolha de 1 a 4 para a joia de reroll."},
      {"a letter", false, "/rerolljewel x", 4, "a reroll jewel command without a choice of 1 to 4: refused",
       "Escolha de 1 a 4 para a joia de reroll."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mixer.RerollByStars(c.stars);
    ASSERT_TRUE(DemoJewelMixer::TakesChat(c.line));
    EXPECT_EQ(mixer.AnswerChat(c.line), std::vector<test::Bytes>{test::MakeChatAnswer("Lapidador", c.said)});
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), c.logged);
    EXPECT_EQ(mixer.RerollChoice(), c.choice);
  }
  EXPECT_TRUE(mixer.RerollChoiceByStars()) << "the kept choice was made by stars";
  for (const char* other : {"/rerolljewelry 2", "rerolljewel 2", "hello"})
    EXPECT_FALSE(DemoJewelMixer::TakesChat(other)) << other << " stays a chat line";
}

}  // namespace
}  // namespace qx::demo
