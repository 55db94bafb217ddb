#include "tools/demo/DemoQuests.h"

#include "tools/writers/QuestAnswerWriter.h"
#include "tools/writers/FeatureFrameWriter.h"
#include "tools/writers/QuestDataWriter.h"

namespace qx::demo {

namespace {

constexpr uint8_t kQuestRunning = 1;
// The states of the first four quests: the sample table fills quest 0 only.
constexpr int kReportedQuests = 4;

}  // namespace

std::vector<test::Bytes> DemoQuestEntryFrames(const DemoQuestHero& hero) {
  if (hero.baseClass < 0 || hero.baseClass >= kDemoQuestClasses)
    return {test::MakeQuestStatesFrame(kReportedQuests, {}), test::MakeQuestKillCountsFrame({}),
            test::MakeCurrentQuestListFrame({})};
  return {test::MakeQuestStatesFrame(kReportedQuests, {{kDemoTrackedQuest, kQuestRunning}}),
          test::MakeQuestKillCountsFrame({{kDemoQuestWolf, hero.created ? 0 : kDemoQuestWolvesKilled}}),
          test::MakeCurrentQuestListFrame({})};
}

}  // namespace qx::demo
