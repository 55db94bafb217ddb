// Answers that the script windows' data providers read, for tests and the
// fuzz corpus: the event list (0xF3/0xE8), the ranking tab count, rows and
// preview (0xF3/0xE7, 0xE6, 0xEF) and the season pass (0xF3/0xF2). Each
// frame is built as the server sends it; the tests cut or falsify it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

struct EventListEntry {
  int32_t index = 0;
  int32_t type = 0;
  int32_t seconds = 0;
  std::string name;  // written into 32 bytes, cut there
};

// C2: count at 5 (the entries' count unless given), 44-byte entries from 6.
Bytes MakeEventListFrame(const std::vector<EventListEntry>& entries, int declaredCount = -1);

// C1, 5 bytes: the tab count at 4.
Bytes MakeRankingTabCountFrame(uint8_t tabs);

struct RankingFrameRow {
  std::string name;
  uint8_t classByte = 0;
  uint8_t vip = 0;
  uint32_t score = 0;
};

// C2: the tab at 8, three 20-byte captions from 12, the row count at 72
// (the rows' count unless given), 28-byte rows from 76.
Bytes MakeRankingRowsFrame(int32_t tab, const std::string& title, const std::string& nameColumn,
                           const std::string& scoreColumn, const std::vector<RankingFrameRow>& rows,
                           int32_t declaredCount = INT32_MIN);

// C1, 61 bytes: the character index at 4, 13 equipment values from 8, the
// class byte at 60.
Bytes MakeRankingPreviewFrame(int32_t characterIndex, const std::vector<uint32_t>& equipment, uint8_t classByte);

struct SeasonPassHead {
  int32_t season = 0;
  int32_t totalExp = 0;
  int32_t level = 1;
  int32_t levelStartExp = 0;
  int32_t nextLevelExp = 0;
  int32_t dailyDone = 0;
  int32_t dailyLimit = 0;
  int32_t weeklyDone = 0;
  int32_t weeklyLimit = 0;
};

struct SeasonPassMission {
  std::string id;
  std::string title;
  std::string description;
  std::string objectiveType;
  std::string period;
  std::string periodKey;
  std::string unit;
  std::string rewardText;
  int32_t required = 0;
  int32_t progress = 0;
  int32_t state = 0;
  int32_t exp = 0;
  int32_t level = 0;
  int32_t available = 0;
  int32_t premium = 0;
};

// C2: the 48-byte head and 568-byte missions (the missions' count unless given).
Bytes MakeSeasonPassFrame(const SeasonPassHead& head, const std::vector<SeasonPassMission>& missions,
                          int32_t declaredCount = INT32_MIN);

}  // namespace qx::test
