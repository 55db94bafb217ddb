// The demo hero's classic quests: at the world entry the server reports
// quest 0 of the sample quest table ("Os lobos do vale", five wolves) as
// running, with two wolves already killed, so the HUD's quest tracker shows it;
// and the hero's current quests of the sample's quest data files: none,
// until the quest giver's "A carta perdida" is accepted.
#pragma once

#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

inline constexpr int kDemoTrackedQuest = 0;
inline constexpr int kDemoQuestWolf = 2;
inline constexpr int kDemoQuestWolvesKilled = 2;

// The quest states, the kill counters and the current-quest list, in that order.
std::vector<test::Bytes> DemoQuestEntryFrames();

}  // namespace qx::demo
