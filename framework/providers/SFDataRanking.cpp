/*
 * Holds one ranking table and turns the server's answers into its rows and preview. A tab request
 * sets loading_, which RequestTab refuses to pass until ApplyTabRows clears it. SelectRow sets
 * previewPending_ until ApplyPreview, new rows or another tab request clear it. Two counters mark
 * changes: listVersion_ moves with the tab count and the rows, version_ with tab requests, rows
 * and previews.
 */
#include "framework/providers/SFDataRanking.h"

#include <algorithm>

#include "framework/providers/ProviderBytes.h"
#include "net/requests/FeatureRequests.h"
#include "world/character/CharacterClasses.h"

namespace qx::framework {

namespace {

constexpr int kRankingCaptionWidth = 20;

}  // namespace

SFDataRanking& SFDataRanking::Instance() {
  static SFDataRanking instance;
  return instance;
}

void SFDataRanking::RequestRefresh() {
  previewPending_ = false;
  currentTab_ = 0;
  selectedIndex_ = -1;
  loading_ = false;
  preview_ = RankingPreview{};
  ++version_;
  network::SendRequestRankingRefresh();
  // The direct call skips the checks of RequestTab, so a refresh goes out even while another tab
  // is loading.
  StartTabRequest(0);
}

bool SFDataRanking::RequestTab(int tab) {
  if (loading_) return false;
  if (tab < 0 || tab > 255) return false;
  // A count of 0 sets no upper bound beyond 255. With a count of 3, tab 2 passes and tab 3 is
  // refused.
  if (maxTabs_ >= 1 && tab >= maxTabs_) return false;
  StartTabRequest(tab);
  return true;
}

void SFDataRanking::StartTabRequest(int tab) {
  currentTab_ = tab;
  loading_ = true;
  selectedIndex_ = -1;
  preview_ = RankingPreview{};
  ++version_;
  previewPending_ = false;
  network::SendRequestRankingPage(tab);
}

bool SFDataRanking::SelectRow(int index) {
  if (previewPending_ || index < 0 || index >= GetEntryCount()) return false;
  selectedIndex_ = index;
  previewPending_ = true;
  network::SendRequestRankingDetail(static_cast<uint32_t>(index), entries_[static_cast<size_t>(index)].name);
  return true;
}

bool SFDataRanking::ApplyTabCount(const uint8_t* packet, int size) {
  if (provider_bytes::TrustedFrameSize(packet, size) < kTabCountHead) return false;
  maxTabs_ = packet[4];
  if (maxTabs_ == 0) {
    currentTab_ = 0;
  } else if (currentTab_ >= maxTabs_) {
    // Keeps the tab inside the new count: tab 5 with a count of 3 becomes tab 2.
    currentTab_ = maxTabs_ - 1;
  }
  ++listVersion_;
  return true;
}

bool SFDataRanking::ApplyTabRows(const uint8_t* packet, int size) {
  using namespace provider_bytes;
  const int usable = TrustedFrameSize(packet, size);
  if (usable < kRowsHead) return false;
  entries_.clear();
  selectedIndex_ = -1;
  currentTab_ = I32At(packet, 8);
  title_ = TextAt(packet, 12, kRankingCaptionWidth);
  nameColumn_ = TextAt(packet, 32, kRankingCaptionWidth);
  scoreColumn_ = TextAt(packet, 52, kRankingCaptionWidth);
  const int32_t count = I32At(packet, 72);
  for (int32_t i = 0; i < count; ++i) {
    const int at = kRowsHead + kRowSize * i;
    // The count is not relied on alone, so a row must fit whole. With 132 usable bytes and a count
    // of 5, two rows are read, because the third would end at 160.
    if (at + kRowSize > usable) break;
    RankingRow row;
    row.name = TextAt(packet, at, kRankingCaptionWidth);
    const int classCode = world::CCharacterManager::UnpackClassCode(packet[at + 20]);
    row.className = world::CCharacterManager::GetClassName(classCode);
    row.vip = packet[at + 21];
    row.score = U32At(packet, at + 24);
    entries_.push_back(std::move(row));
  }
  // Equal scores keep the order in which they arrived.
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const RankingRow& a, const RankingRow& b) { return a.score > b.score; });
  loading_ = false;
  preview_ = RankingPreview{};
  ++listVersion_;
  ++version_;
  previewPending_ = false;
  return true;
}

bool SFDataRanking::ApplyPreview(const uint8_t* packet, int size) {
  using namespace provider_bytes;
  if (TrustedFrameSize(packet, size) < kPreviewSize) return false;
  // The index in the answer replaces the one SelectRow stored.
  selectedIndex_ = I32At(packet, 4);
  preview_.characterIndex = selectedIndex_;
  preview_.valid = true;
  preview_.serverClass = packet[60];
  preview_.clientClass = static_cast<uint8_t>(world::CCharacterManager::UnpackClassCode(packet[60]));
  preview_.equipment.clear();
  // The 13 values fill bytes 8 to 59, directly before the class byte at 60.
  for (int i = 0; i < kEquipmentCount; ++i) preview_.equipment.push_back(U32At(packet, 8 + 4 * i));
  ++version_;
  previewPending_ = false;
  return true;
}

}  // namespace qx::framework
