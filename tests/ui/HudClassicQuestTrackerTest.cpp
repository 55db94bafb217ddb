// The quest tracker over the classic quests: the quests the server reports as
// running are tracked with the objectives of the hero's class (kills by the
// server's counters, items held), ready once all are met; and the tracked
// quest drawn at the right edge on a real GL context.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/DataFileHelpers.h"
#include "assets/GameDataTables.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/QuestFileWriter.h"
#include "tests/ui/HudTestSupport.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/hud/ClassicQuestTrackerSource.h"
#include "ui/hud/QuestTracker.h"
#include "world/character/ItemAttributes.h"
#include "world/session/ClassicQuests.h"

namespace qx::ui::hud {
namespace classic_quest_tracker_test {

constexpr uint16_t kWolf = 2;
constexpr int kFeather = 14 * 512 + 13;

class HeldItems final : public world::IClassicQuestServices {
 public:
  int CountInventoryItems(int itemType, int) override { return itemType == kFeather ? feathers : 0; }
  int feathers = 0;
};


constexpr std::array<uint8_t, 8> kEveryClass = {1, 1, 1, 1, 1, 1, 1, 1};
constexpr std::array<uint8_t, 8> kClassOneOnly = {0, 1, 0, 0, 0, 0, 0, 0};

// The quest table, the monster and item names and the item counter the
// tracked quests read; everything is put back afterwards.
class ClassicQuestTable {
 public:
  ClassicQuestTable() : savedNames_(assets::MonsterNameTable()) {
    client::SetXorMask3(test::TestXorMask3());
    world::SetClassicQuestServices(&held);
    assets::MonsterNames& names = assets::MonsterNameTable();
    names.Rows[0].Type = kWolf;
    std::strcpy(names.Rows[0].Name, "Lobo");
    names.Count = 1;
    world::ITEM_ATTRIBUTE& feather = world::CGMItemMng::GetInstance().GetItemAttribute(kFeather);
    std::memcpy(savedFeather_, feather.Name, sizeof savedFeather_);
    std::strcpy(feather.Name, "Pena");
  }
  ~ClassicQuestTable() {
    world::CSQuest::Instance().Reset();
    Load({});
    world::SetClassicQuestServices(nullptr);
    assets::MonsterNameTable() = savedNames_;
    std::memcpy(world::CGMItemMng::GetInstance().GetItemAttribute(kFeather).Name, savedFeather_, sizeof savedFeather_);
  }
  static void Load(const std::map<int, test::QuestRow>& rows) {
    const std::vector<uint8_t> file = test::WriteQuestFile(rows, test::TestXorMask3());
    world::CSQuest::Instance().ParseQuestFile(file.data(), file.size());
  }
  // The states as the 0xA0 answer brings them, with the hero's class.
  static void States(const std::vector<uint8_t>& bytes, int count, int heroClass) {
    world::CSQuest::Instance().SetQuestStates(bytes.data(), bytes.size(), count, heroClass);
  }
  static void Kills(int32_t monster, int32_t count) {
    world::CSQuest::Instance().SetKillCounts({monster, count, -1, -1, -1, -1, -1, -1, -1, -1});
  }

  HeldItems held;

 private:
  assets::MonsterNames savedNames_;
  char savedFeather_[64] = {};
};

std::string Describe(const TrackedQuest& q) {
  std::string text = std::to_string(q.id) + " " + q.name + (q.done ? " ready" : "");
  for (const TrackedObjective& o : q.objectives)
    text += " | " + o.text + " " + std::to_string(o.current) + "/" + std::to_string(o.target);
  return text;
}

TEST(ClassicQuestTrackerSourceTest, TracksTheRunningQuestsWithTheObjectivesOfTheHerosClass) {
  ClassicQuestTable table;
  test::QuestRow hunt;
  hunt.name = "Os lobos do vale";
  hunt.requirements = {test::MakeQuestRequirement(2, kWolf, 5), test::MakeQuestRequirement(1, 14, 3, kEveryClass, {}, 13),
                       test::MakeQuestRequirement(2, kWolf, 50, kClassOneOnly)};
  test::QuestRow done = hunt, available = hunt, elsewhere = hunt, plain;
  done.name = "Completed";
  available.name = "Offered";
  elsewhere.name = "Far away";
  plain.name = "Without objectives";
  ClassicQuestTable::Load({{0, hunt}, {1, done}, {2, available}, {5, elsewhere}, {6, plain}});
  // Quest 0 running, 1 completed, 2 available, 3 none; 5 and 6 running.
  ClassicQuestTable::States({0x01 | 2 << 2 | 3 << 4, 1 << 2 | 1 << 4}, 8, 0);
  ClassicQuestTable::Kills(kWolf, 2);
  table.held.feathers = 1;

  ClassicQuestTrackerSource source;
  std::vector<std::string> tracked;
  for (const TrackedQuest& q : source.GetTrackedQuests(kMaxTrackedQuests, 3)) tracked.push_back(Describe(q));
  EXPECT_EQ(tracked, (std::vector<std::string>{"0 Os lobos do vale | Lobo 2/5 | Pena 1/3",
                                               "5 Far away | Lobo 2/5 | Pena 1/3", "6 Without objectives"}))
      << "running quests only, of every world, with the class-0 objectives";
  EXPECT_EQ(source.GetTrackedQuests(1, -1).size(), 1u) << "no more than asked";

  // Everything met: ready to hand in; more kills than asked stay counted.
  ClassicQuestTable::Kills(kWolf, 7);
  table.held.feathers = 3;
  EXPECT_EQ(Describe(source.GetTrackedQuests(1, -1)[0]), "0 Os lobos do vale ready | Lobo 7/5 | Pena 3/3");

  // Another class has its own objectives; an unset class has none.
  ClassicQuestTable::States({0x01}, 1, 1);
  EXPECT_EQ(Describe(source.GetTrackedQuests(1, -1)[0]), "0 Os lobos do vale | Lobo 7/5 | Pena 3/3 | Lobo 7/50");
  world::CSQuest::Instance().Reset();
  EXPECT_TRUE(source.GetTrackedQuests(kMaxTrackedQuests, -1).empty()) << "no states, nothing running";
}

constexpr int kWidth = 640, kHeight = 480;

class ClassicQuestTrackerPixelsTest : public hudtest::HudSizedFixture {
 protected:
  ClassicQuestTrackerPixelsTest() : HudSizedFixture(kWidth, kHeight), saved_(client::GetClientCustomData().FeatureBlock()) {
    auto block = saved_;
    block[client::ClientCustomData::kFeatureByteOffset + 16] = 6;
    client::GetClientCustomData().SetFeatureBlock(block);
    ResetQuestTracker();
    RegisterClassicQuestTracker();
  }
  ~ClassicQuestTrackerPixelsTest() override {
    SetQuestTrackerSource(nullptr);
    ResetQuestTracker();
    assets::CGlobalBitmap::GetInstance().UnloadImage(kQuestTrackTexture, true);
    client::GetClientCustomData().SetFeatureBlock(saved_);
  }
  // The texts the tracker drew, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& call : text.calls) out.push_back(call.text);
    return out;
  }
  static bool Holds(const std::vector<std::string>& texts, const std::string& part) {
    for (const std::string& t : texts)
      if (t.find(part) != std::string::npos) return true;
    return false;
  }

  ClassicQuestTable table_;
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> saved_;
};

TEST_F(ClassicQuestTrackerPixelsTest, TheRunningQuestDrawsAtTheRightEdgeWithItsObjective) {
  test::GLTestContext ctx(kWidth, kHeight);
  if (!ctx.Ready()) GTEST_FAIL() << "no OpenGL display available";
  UseGlBackend();
  ASSERT_TRUE(kittest::LoadTestTexture(kQuestTrackTexture, 64, 128));
  test::QuestRow hunt;
  hunt.name = "Os lobos do vale";
  hunt.requirements = {test::MakeQuestRequirement(2, kWolf, 5)};
  ClassicQuestTable::Load({{0, hunt}});
  ClassicQuestTable::Kills(kWolf, 2);

  // Nothing reported running yet: the tracker stays away.
  const int x = static_cast<int>(GetQuestTrackerX()), top = static_cast<int>(QuestTrackerTop());
  ASSERT_EQ(x, kWidth - 204);
  const std::vector<uint8_t> before = DrawFrame([] { RenderQuestTrackerFrame(); });
  ExpectProbes(before, {{"no category bar", x + 1, top + 16 + 6, {0, 0, 0}, 2}});
  EXPECT_TRUE(Texts().empty());

  ClassicQuestTable::States({0x01}, 1, 0);
  const std::vector<uint8_t> frame = DrawFrame([] { RenderQuestTrackerFrame(); });
  // The main quests' colour marks the title's row; the title and the
  // objective with its progress are written.
  ExpectProbes(frame, {{"the quest's category bar", x + 1, top + 16 + 6, {235, 190, 90}, 8},
                       {"left of the tracker", x - 10, top + 20, {0, 0, 0}, 2}});
  const std::vector<std::string> texts = Texts();
  EXPECT_TRUE(Holds(texts, "[Principal] Os lobos")) << ::testing::PrintToString(texts);
  EXPECT_TRUE(Holds(texts, "Lobo")) << ::testing::PrintToString(texts);
  EXPECT_TRUE(Holds(texts, "2/5")) << ::testing::PrintToString(texts);
}

}  // namespace classic_quest_tracker_test
}  // namespace qx::ui::hud
