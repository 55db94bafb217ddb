// The demo hero's classic quests: at the world entry the server reports
// quest 0 of the sample quest table ("Os lobos do vale", five wolves) as
// running, with two wolves already killed, so the HUD's quest tracker shows it;
// and the hero's current quests of the sample's quest data files: none,
// until the quest giver's "A carta perdida" is accepted. A hero the account
// created has killed no wolf yet (0 of 5). The table's requirements carry a
// flag for each of the first eight classes only, so a hero of a later class
// could never see a count: the quest is not reported running for him, nor
// does the elder start it.
#pragma once

#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

inline constexpr int kDemoTrackedQuest = 0;
inline constexpr int kDemoQuestWolf = 2;
inline constexpr int kDemoQuestWolvesKilled = 2;

// Whether the sample's quest table gives a hero of that base class an
// objective in the tracked quest (its requirements' class flags cover the
// first eight classes only).
bool DemoClassicQuestCovers(int baseClass);

// Who enters: his base class and whether the account created him (he is
// none of the sample's characters). The default is the sample's knight.
struct DemoQuestHero {
  int baseClass = 1;
  bool created = false;
};

// The quest states, the kill counters and the current-quest list, in that order.
std::vector<test::Bytes> DemoQuestEntryFrames(const DemoQuestHero& hero = {});

}  // namespace qx::demo
