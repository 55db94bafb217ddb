/*
 * Requests, keeps and presents the detail entries of one skill at a time. Each call of Show
 * decides whether a request is due, then offers the kept entries to the HTML document and falls
 * back to the queued panel when that is refused. Receive only replaces the kept answer, which the
 * next Show picks up. BuildData makes the model together with a text key, and a changed key is
 * what gets a new model pushed to a document already open. The free functions at the end all work
 * on one shared view.
 */
#include "html/SkillDetailView.h"

#include <cstdio>
#include <utility>

#include "app/ClientClock.h"
#include "assets/CharacterAttribute.h"
#include "html/RmlHost.h"
#include "html/RmlUtf8.h"
#include "net/requests/SkillDetailRequest.h"
#include "platform/SdlKeyMap.h"
#include "text/TranslationTable.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/KeyStates.h"
#include "ui/tooltip/SkillDetailPanel.h"

namespace qxrml {

namespace {

using qx::ui::SkillDetailEntry;

constexpr const char* kSkillDetailLoadingText = "Carregando detalhes da skill...";
constexpr const char* kSkillDetailIconElement = "sd_icon";
constexpr const char* kSkillDetailTooltipPanel = "SkillTooltip";
// Bounds both the scan of the hero's skills array and the icon numbers accepted for the document,
// so it must not exceed that array's length.
constexpr int kSkillDetailIconSlots = 150;
constexpr int kSkillDetailShiftKey = 0x10;

// The leading space lets the result be appended straight to a base class, as in "sd-kv" plus "
// success"; other kinds add nothing.
const char* SkillDetailKindClass(uint8_t kind) {
  switch (kind) {
    case qx::ui::kSkillDetailSuccess: return " success";
    case qx::ui::kSkillDetailWarning: return " warning";
    case qx::ui::kSkillDetailMuted: return " muted";
    default: return "";
  }
}

// The suffix supplies the alpha digits: "99" is 153 of 255, or 60% opaque, and "cc" is 80%.
// Masking keeps each channel at two digits, so the text fits the buffer.
std::string SkillDetailHex(qx::ui::SkillDetailColor c, const char* suffix) {
  char text[16];
  std::snprintf(text, sizeof(text), "#%02x%02x%02x%s", c.r & 0xFF, c.g & 0xFF, c.b & 0xFF, suffix);
  return text;
}

}  // namespace

// Every entry from first onwards gives exactly one row, in order; a first at or past the end gives
// none.
std::vector<SkillDetailHtmlRow> SkillDetailHtmlRows(const std::vector<SkillDetailEntry>& entries, size_t first) {
  std::vector<SkillDetailHtmlRow> rows;
  for (size_t i = first; i < entries.size(); ++i) {
    const SkillDetailEntry& entry = entries[i];
    SkillDetailHtmlRow row;
    switch (entry.kind) {
      case qx::ui::kSkillDetailSection: row = {"sd-section", entry.text, ""}; break;
      case qx::ui::kSkillDetailCode: row = {"sd-code", entry.text, ""}; break;
      case qx::ui::kSkillDetailAlert: row = {"sd-alert", entry.text, ""}; break;
      default: {
        std::string key, value;
        // Text that does not split into a key and a value stays whole in the first cell.
        if (qx::ui::SplitSkillDetailKeyValue(entry.text, key, value))
          row = {std::string("sd-kv") + SkillDetailKindClass(entry.kind), key, value};
        else
          row = {std::string("sd-text") + SkillDetailKindClass(entry.kind), entry.text, ""};
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// With 30 rows there are two columns and the planned split is 15; a section at row 12 moves the
// split there, so the heading stays with its rows. Below 23 rows the result is empty.
std::vector<size_t> SplitSkillDetailColumns(const std::vector<SkillDetailHtmlRow>& rows) {
  const size_t n = rows.size();
  const size_t columns = n < 23 ? 1 : n < 49 ? 2 : 3;
  std::vector<size_t> starts;
  size_t start = 0;
  for (size_t column = 0; column + 1 < columns; ++column) {
    const size_t planned = (column + 1) * n / columns;
    size_t end = planned;
    if (planned > start + 3) {
      // Walks back at most five rows and takes the section nearest the planned split. The second
      // bound leaves at least four rows in the column being closed. Adding 5 to at, rather than
      // subtracting it from planned, avoids unsigned underflow.
      for (size_t at = planned; at + 5 >= planned && at > start + 3; --at)
        if (at < n && rows[at].cls == "sd-section") {
          end = at;
          break;
        }
    }
    starts.push_back(end);
    start = end;
  }
  return starts;
}

SkillDetailView::SkillDetailView(IRmlPanelCalls& calls, SkillDetailServices services)
    : calls_(calls), services_(std::move(services)) {}

void SkillDetailView::Show(int skill) {
  const uint32_t now = services_.now();
  // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFF00 to 0x100 is 512
  // ms.
  const bool freshAnswer = cachedSkill_ == skill && now - cachedAt_ <= kSkillDetailAnswerLifeMs;
  const bool recentRequest = requestedSkill_ == skill && now - requestedAt_ <= kSkillDetailRequestGapMs;
  // An unanswered request made at 1000 is repeated from 1701. Only the last requested skill is
  // remembered, so moving to another skill is not held back by the gap.
  if (!freshAnswer && !recentRequest) {
    services_.sendRequest(skill);
    requestedSkill_ = skill;
    requestedAt_ = now;
  }
  std::vector<SkillDetailEntry> entries;
  bool loading = true;
  // Age is not checked here: an expired answer stays on view while its replacement is on the way.
  if (cachedSkill_ == skill) {
    entries = cached_;
    loading = false;
  }
  if (UpdateSkillDetailDocument(entries, skill, loading)) return;
  // Added only after the document has declined, since the document gets its loading text through
  // the model.
  if (loading) entries.push_back({qx::ui::kSkillDetailMuted, services_.translate(kSkillDetailLoadingText)});
  services_.queuePanel(std::move(entries));
}

// There is one cache slot, so an answer for another skill evicts the current one; Show compares
// the skill before using it. A packet that fails to parse leaves the cache untouched.
void SkillDetailView::Receive(const uint8_t* packet, size_t size) {
  qx::ui::SkillDetailAnswer answer;
  if (!qx::ui::ReadSkillDetailAnswer(packet, size, answer)) return;
  cachedSkill_ = answer.skill;
  cached_ = std::move(answer.entries);
  cachedAt_ = services_.now();
}

Data SkillDetailView::BuildData(const std::vector<SkillDetailEntry>& entries, int icon, bool loading,
                                std::string& key) const {
  const qx::ui::SkillDetailHeader header = qx::ui::ReadSkillDetailHeader(entries);
  Data data;
  Data& badges = data["Badges"];
  badges.MakeArray();
  for (const qx::ui::SkillDetailBadge& badge : header.badges) {
    Data& entry = badges.Append();
    entry["Text"] = EnsureUtf8(badge.text.c_str());
    entry["Color"] = SkillDetailHex(qx::ui::SkillDetailLight(badge.color), "");
    entry["Border"] = SkillDetailHex(badge.color, "99");
    entry["Back"] = SkillDetailHex(qx::ui::SkillDetailDark(badge.color), "cc");
  }
  data["Title"] = EnsureUtf8(header.title.c_str());
  data["Loading"] = loading;
  data["LoadingText"] = EnsureUtf8(services_.translate(kSkillDetailLoadingText).c_str());
  const std::vector<SkillDetailHtmlRow> rows = SkillDetailHtmlRows(entries, header.consumed);
  std::vector<size_t> starts = SplitSkillDetailColumns(rows);
  // The row count closes the last column. With no rows at all this still yields one empty column.
  starts.push_back(rows.size());
  // Control characters separate the parts, so that "ab" followed by "c" and "a" followed by "bc"
  // give different keys.
  key = header.title + "\x1f" + header.subtitle;
  Data& cols = data["Cols"];
  cols.MakeArray();
  size_t from = 0;
  for (size_t end : starts) {
    Data& list = cols.Append()["Rows"];
    list.MakeArray();
    for (size_t i = from; i < end; ++i) {
      Data& row = list.Append();
      row["Cls"] = rows[i].cls;
      row["A"] = EnsureUtf8(rows[i].a.c_str());
      row["B"] = EnsureUtf8(rows[i].b.c_str());
      key += "\x1e" + rows[i].cls + "\x1f" + rows[i].a + "\x1f" + rows[i].b;
    }
    key += "\x1d";
    from = end;
  }
  data["HasIcon"] = icon >= 0;
  key += "\x1c" + std::to_string(icon) + (loading ? "L" : "");
  return data;
}

// Returning false tells Show to use the classic panel instead.
bool SkillDetailView::UpdateSkillDetailDocument(const std::vector<SkillDetailEntry>& entries, int skill, bool loading) {
  if (!calls_.IsPanelEnabled(kSkillDetailTooltipPanel)) return false;
  const int position = services_.heroSkillPosition(skill);
  // A position outside the icon range becomes -1, which clears HasIcon and skips the attribute
  // below.
  const int icon = position >= 0 && position < kSkillDetailIconSlots ? position : -1;
  std::string key;
  const Data data = BuildData(entries, icon, loading, key);
  const bool visible = calls_.IsDocumentVisible(kSkillDetailDocument);
  if (visible && shown_) {
    if (key != lastKey_) {
      calls_.UpdateModel(kSkillDetailModel, data);
      lastKey_ = key;
    }
  } else {
    if (visible)
      calls_.UpdateModel(kSkillDetailModel, data);
    else if (!calls_.OpenDocumentWithModel(kSkillDetailDocument, kSkillDetailModel, data))
      return false;
    calls_.ShowDocument(kSkillDetailDocument, true);
    lastKey_ = key;
    // No icon is ever -2, so the attribute is set again after the document is shown anew.
    lastIcon_ = -2;
  }
  if (icon >= 0 && icon != lastIcon_)
    calls_.SetElementAttribute(kSkillDetailDocument, kSkillDetailIconElement, "skill", std::to_string(icon));
  lastIcon_ = icon;
  shown_ = true;
  // Stamps the current pass; HideIfStale keeps the document only while the stamp matches.
  builtPass_ = calls_.GetUiReloadCount();
  return true;
}

void SkillDetailView::HideIfStale() {
  if (!shown_ || calls_.GetUiReloadCount() == builtPass_) return;
  calls_.ShowDocument(kSkillDetailDocument, false);
  shown_ = false;
}

// ---- The client's view ----

namespace {

SkillDetailServices ClientSkillDetailServices() {
  SkillDetailServices s;
  s.now = [] { return qx::client::GetClientTickCount(); };
  s.sendRequest = [](int skill) { qx::network::SendSkillDetailRequest(skill); };
  s.heroSkillPosition = [](int skill) {
    const qx::assets::CharacterAttribute* attr = qx::assets::CharacterAttr;
    // Rejecting zero and below keeps such an id from matching a zero entry in the array.
    if (attr == nullptr || skill <= 0) return -1;
    for (int i = 0; i < kSkillDetailIconSlots; ++i)
      if (attr->skills[i] == skill) return i;
    return -1;
  };
  s.translate = [](const std::string& text) { return qx::text::TranslateText(text); };
  s.queuePanel = [](std::vector<SkillDetailEntry> entries) {
    // The closure owns the entries because the drawing runs later, when Show's local list is gone.
    qx::ui::QueueDeferredDraw([entries = std::move(entries)] { qx::ui::RenderSkillDetailPanel(entries); });
  };
  return s;
}

}  // namespace

SkillDetailView& ClientSkillDetailView() {
  // Built on the first call, not during static initialisation, so the host's panel calls are not
  // fetched before they are needed.
  static SkillDetailView view(HostPanelCalls(), ClientSkillDetailServices());
  return view;
}

bool IsShiftHeld() {
  // A negative key state means its top bit is set, the Win32 sign for a key that is down.
  return qx::ui::IsKeyPress(kSkillDetailShiftKey) || qx::ui::IsKeyRepeat(kSkillDetailShiftKey) ||
         qx::client::platform::GetAsyncKeyState(kSkillDetailShiftKey) < 0;
}

void ShowSkillDetail(int skill) { ClientSkillDetailView().Show(skill); }

void ReceiveSkillDetail(const uint8_t* packet, size_t size) { ClientSkillDetailView().Receive(packet, size); }

void HideSkillDetailIfStale() { ClientSkillDetailView().HideIfStale(); }

}  // namespace qxrml
