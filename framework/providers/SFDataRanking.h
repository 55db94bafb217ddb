// One ranking table at a time: the tabs the server offers, the rows of the
// tab on show (highest score first) and the preview of one ranked
// character. Drives its own requests; the answers (F3 E7, E6, EF) arrive
// later and change it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::framework {

struct RankingRow {
  std::string name;
  std::string className;
  uint8_t vip = 0;
  uint32_t score = 0;
  bool operator==(const RankingRow&) const = default;
};

struct RankingPreview {
  bool valid = false;
  int32_t characterIndex = -1;
  uint8_t serverClass = 0;
  uint8_t clientClass = 0;
  std::vector<uint32_t> equipment;
  bool operator==(const RankingPreview&) const = default;
};

class SFDataRanking {
 public:
  static constexpr int kTabCountHead = 5;
  static constexpr int kRowsHead = 76;
  static constexpr int kRowSize = 28;
  static constexpr int kPreviewSize = 61;
  static constexpr int kEquipmentCount = 13;

  SFDataRanking() = default;
  virtual ~SFDataRanking() = default;
  SFDataRanking(const SFDataRanking&) = delete;
  SFDataRanking& operator=(const SFDataRanking&) = delete;

  static SFDataRanking& Instance();

  // Sends the open request and the request for tab 0 (always proceeds).
  void RequestRefresh();
  // False while a tab is loading or when the server's tab count excludes it.
  bool RequestTab(int tab);
  // False while a preview is outstanding or for an index without a row.
  bool SelectRow(int index);

  // Each takes the answer from its first byte and the bytes received; an
  // answer shorter than its fixed head is refused (false) and changes nothing.
  bool ApplyTabCount(const uint8_t* packet, int size);
  bool ApplyTabRows(const uint8_t* packet, int size);
  bool ApplyPreview(const uint8_t* packet, int size);

  int GetMaxTabs() const { return maxTabs_; }
  int GetCurrentTab() const { return currentTab_; }
  int GetSelectedIndex() const { return selectedIndex_; }
  bool IsLoading() const { return loading_; }
  bool IsPreviewPending() const { return previewPending_; }
  const std::string& GetTitle() const { return title_; }
  const std::string& GetNameColumn() const { return nameColumn_; }
  const std::string& GetScoreColumn() const { return scoreColumn_; }
  const std::vector<RankingRow>& GetEntries() const { return entries_; }
  int GetEntryCount() const { return static_cast<int>(entries_.size()); }
  const RankingPreview& GetPreview() const { return preview_; }
  uint32_t GetListVersion() const { return listVersion_; }
  uint32_t GetVersion() const { return version_; }

 private:
  void StartTabRequest(int tab);

  int32_t maxTabs_ = 0;
  int32_t currentTab_ = 0;
  int32_t selectedIndex_ = -1;
  bool loading_ = false;
  bool previewPending_ = false;
  std::string title_;
  std::string nameColumn_;
  std::string scoreColumn_;
  std::vector<RankingRow> entries_;
  RankingPreview preview_;
  uint32_t listVersion_ = 1;
  uint32_t version_ = 1;
};

}  // namespace qx::framework
