// The skill detail shown while the player holds Shift over a skill: the
// look-up of the hovered skill (at most one per 700 ms, an answer reused
// for 2.5 s), the last answer kept, and its presentation as the HTML
// document "SkillDetail" (rows in one to three columns, pushed only when
// they change, hidden one pass after the last build) or, without it, the
// classic panel queued above the windows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "html/RmlData.h"
#include "html/RmlPanelCalls.h"
#include "ui/tooltip/SkillDetailEntries.h"

namespace qxrml {

inline constexpr const char* kSkillDetailDocument = "SkillDetail";
inline constexpr const char* kSkillDetailModel = "SkillDetailData";
inline constexpr uint32_t kSkillDetailRequestGapMs = 700;
inline constexpr uint32_t kSkillDetailAnswerLifeMs = 2500;

struct SkillDetailServices {
  std::function<uint32_t()> now;
  std::function<void(int skill)> sendRequest;
  // The skill's position in the hero's skill list (its icon), -1 when absent.
  std::function<int(int skill)> heroSkillPosition;
  std::function<std::string(const std::string& text)> translate;
  // Queues the classic panel of the entries above the windows.
  std::function<void(std::vector<qx::ui::SkillDetailEntry> entries)> queuePanel;
};

// One HTML row: its classes and texts.
struct SkillDetailHtmlRow {
  std::string cls, a, b;
};

// The rows of the entries after the header.
std::vector<SkillDetailHtmlRow> SkillDetailHtmlRows(const std::vector<qx::ui::SkillDetailEntry>& entries,
                                                    size_t first);
// Where each column after the first starts: one column below 23 rows, two
// below 49, else three, a split moved back to a nearby section.
std::vector<size_t> SplitSkillDetailColumns(const std::vector<SkillDetailHtmlRow>& rows);

class SkillDetailView {
 public:
  SkillDetailView(IRmlPanelCalls& calls, SkillDetailServices services);
  // One frame of the tooltip over the skill with Shift held.
  void Show(int skill);
  // The F3/DC answer; a frame that is not C2 or too short is ignored.
  void Receive(const uint8_t* packet, size_t size);
  // Builds and shows the document; false when its panel is off or it does not open.
  bool UpdateSkillDetailDocument(const std::vector<qx::ui::SkillDetailEntry>& entries, int skill, bool loading);
  // Once a pass: hides the document when this frame did not build it.
  void HideIfStale();

  int CachedSkill() const { return cachedSkill_; }
  const std::vector<qx::ui::SkillDetailEntry>& CachedEntries() const { return cached_; }
  bool Shown() const { return shown_; }

 private:
  Data BuildData(const std::vector<qx::ui::SkillDetailEntry>& entries, int icon, bool loading, std::string& key) const;

  IRmlPanelCalls& calls_;
  SkillDetailServices services_;
  int cachedSkill_ = -1;
  std::vector<qx::ui::SkillDetailEntry> cached_;
  uint32_t cachedAt_ = 0;
  int requestedSkill_ = -1;
  uint32_t requestedAt_ = 0;
  bool shown_ = false;
  uint32_t builtPass_ = 0;
  std::string lastKey_;
  int lastIcon_ = -2;
};

// ---- The client's view ----

SkillDetailView& ClientSkillDetailView();
// True while Shift is held (the key table or the keyboard's state).
bool IsShiftHeld();
void ShowSkillDetail(int skill);
void ReceiveSkillDetail(const uint8_t* packet, size_t size);
// The detail's hook of the HTML panel pass.
void HideSkillDetailIfStale();

}  // namespace qxrml
