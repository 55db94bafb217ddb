/*
 * Builds the three quest frames a hero gets at world entry, with content that hangs on one test:
 * does any requirement of the tracked quest carry a flag for his base class? If so, the quest is
 * sent as running with a wolf count; if not, all three frames still go out, but empty.
 */
#include "tools/demo/DemoQuests.h"

#include "tools/writers/QuestAnswerWriter.h"
#include "tools/writers/FeatureFrameWriter.h"
#include "tools/writers/QuestDataWriter.h"
#include "tools/writers/QuestFileWriter.h"

#include <algorithm>
#include <map>

namespace qx::demo {

namespace {

constexpr uint8_t kQuestRunning = 1;
// The states of the first four quests: the sample table fills quest 0 only.
constexpr int kReportedQuests = 4;

}  // namespace

bool DemoClassicQuestCovers(int baseClass) {
  static const std::map<int, test::QuestRow> quests = test::SampleQuests();
  const auto tracked = quests.find(kDemoTrackedQuest);
  // The negative check must come before the cast below, where -1 would turn into a huge index.
  if (tracked == quests.end() || baseClass < 0) return false;
  return std::any_of(tracked->second.requirements.begin(), tracked->second.requirements.end(),
                     [flag = static_cast<size_t>(baseClass)](const test::QuestRequirementRow& r) {
                       return flag < r.classFlags.size() && r.classFlags[flag] != 0;
                     });
}

std::vector<test::Bytes> DemoQuestEntryFrames(const DemoQuestHero& hero) {
  if (!DemoClassicQuestCovers(hero.baseClass))
    return {test::MakeQuestStatesFrame(kReportedQuests, {}), test::MakeQuestKillCountsFrame({}),
            test::MakeCurrentQuestListFrame({})};
  // A hero the account created starts at 0 wolves, any other at 2.
  return {test::MakeQuestStatesFrame(kReportedQuests, {{kDemoTrackedQuest, kQuestRunning}}),
          test::MakeQuestKillCountsFrame({{kDemoQuestWolf, hero.created ? 0 : kDemoQuestWolvesKilled}}),
          test::MakeCurrentQuestListFrame({})};
}

}  // namespace qx::demo
