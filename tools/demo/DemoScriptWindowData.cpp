#include "tools/demo/DemoScriptWindowData.h"

#include <string>

#include "tools/writers/ProviderFrameWriter.h"

namespace qx::demo {

namespace {

using DemoDataFrames = std::vector<std::vector<uint8_t>>;

constexpr uint8_t kDemoDataHead = 0xF3;
constexpr uint8_t kDemoEventList = 0xE8;
constexpr uint8_t kDemoRankingOpen = 0xE6;
constexpr uint8_t kDemoRankingTab = 0xE7;
constexpr uint8_t kDemoRankingPreview = 0xEF;
constexpr uint8_t kDemoRankingTabs = 2;

// Two tabs of the demo realm's champions: by level and by resets.
std::vector<test::RankingFrameRow> DemoRankingRows(int tab) {
  if (tab == 0) return {{"Aldren", 0x00, 0, 400}, {"Brisa", 0x20, 1, 385}, {"Corvo", 0x10, 0, 372}};
  return {{"Brisa", 0x20, 1, 12}, {"Aldren", 0x00, 0, 9}};
}

DemoDataFrames DemoEventList() {
  return {test::MakeEventListFrame({{1, 0, 0, "Devil Square"},
                                    {2, 1, 1800, "Blood Castle"},
                                    {3, 2, 5400, "Chaos Castle"},
                                    {4, 0, -2, "Castle Siege"},
                                    {5, 3, 600, "Kalima"}})};
}

}  // namespace

bool IsScriptWindowDataRequest(const std::vector<uint8_t>& body) {
  if (body.size() < 2 || body[0] != kDemoDataHead) return false;
  const uint8_t sub = body[1];
  return sub == kDemoEventList || sub == kDemoRankingOpen || sub == kDemoRankingTab || sub == kDemoRankingPreview;
}

std::optional<DemoDataFrames> AnswerScriptWindowDataRequest(const std::vector<uint8_t>& body) {
  if (!IsScriptWindowDataRequest(body)) return std::nullopt;
  switch (body[1]) {
    case kDemoEventList:
      return DemoEventList();
    case kDemoRankingOpen:
      return DemoDataFrames{test::MakeRankingTabCountFrame(kDemoRankingTabs)};
    case kDemoRankingTab: {
      if (body.size() < 3) return std::nullopt;
      const int tab = body[2];
      if (tab >= kDemoRankingTabs) return DemoDataFrames{};
      return DemoDataFrames{test::MakeRankingRowsFrame(tab, tab == 0 ? "Level" : "Resets", "Name",
                                                       tab == 0 ? "Level" : "Resets", DemoRankingRows(tab))};
    }
    default: {
      // [0xF3, 0xEF, row index (4 bytes), name (10 bytes)]
      if (body.size() < 16) return std::nullopt;
      const int32_t index = static_cast<int32_t>(body[2] | body[3] << 8 | body[4] << 16 | body[5] << 24);
      std::vector<uint32_t> equipment(13, 0xFFFFFFFFu);
      equipment[0] = 1;  // a sword in the right hand
      return DemoDataFrames{test::MakeRankingPreviewFrame(index, equipment, 0x20)};
    }
  }
}

}  // namespace qx::demo
