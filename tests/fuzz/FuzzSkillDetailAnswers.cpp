// The skill detail's answer (0xF3 0xDC) read by the view, which then builds
// its document model and, with the document off, the classic panel's layout;
// and any such frame through the game dispatcher. Whatever the bytes, no read
// leaves the frame, the entries never outnumber the count byte, and every
// row the panel shows lies inside the panel.
//
// Input: byte 0 picks the step (mod 2): 0 the rest as the answer's C2 body
// from the skill number on (byte 1's low bit also turns the document off),
// 1 the same body through the dispatcher.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "html/SkillDetailView.h"
#include "answers/GamePacketDispatcher.h"
#include "tests/fuzz/FuzzAnswerFrame.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "ui/tooltip/SkillDetailPanel.h"

namespace {

float FuzzDetailMeasure(const std::string& text, bool bold) {
  return static_cast<float>(text.size()) * (bold ? 7.0f : 6.0f);
}

std::vector<uint8_t> FuzzDetailFrame(const uint8_t* data, size_t size) {
  std::vector<uint8_t> body{0xDC};
  body.insert(body.end(), data, data + size);
  return qx::fuzz::MakeFuzzAnswerFrame(0xF3, true, body.data(), body.size());
}

}  // namespace

QX_FUZZ_TARGET(FuzzSkillDetailAnswers)(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  static qx::test::RecordingPanelDocuments calls;
  static uint32_t clock = 0;
  static std::vector<std::vector<qx::ui::SkillDetailEntry>> panels;
  static qxrml::SkillDetailView view(calls, [] {
    qxrml::SkillDetailServices s;
    s.now = [] { return clock; };
    s.sendRequest = [](int) {};
    s.heroSkillPosition = [](int skill) { return skill % 200 - 20; };
    s.translate = [](const std::string& text) { return text; };
    s.queuePanel = [](std::vector<qx::ui::SkillDetailEntry> entries) { panels.push_back(std::move(entries)); };
    return s;
  }());
  const std::vector<uint8_t> frame = FuzzDetailFrame(data + 1, size - 1);
  if (data[0] % 2 == 1) {
    qx::network::DispatchGamePacket(0xF3, frame.data(), static_cast<int>(frame.size()), false);
    return 0;
  }
  clock += 1000;
  calls.panelsOn = (data[1] & 1) == 0;
  qx::ui::SkillDetailAnswer answer;
  if (qx::ui::ReadSkillDetailAnswer(frame.data(), frame.size(), answer) && answer.entries.size() > frame[7])
    std::abort();
  view.Receive(frame.data(), frame.size());
  panels.clear();
  view.Show(view.CachedSkill());
  view.HideIfStale();
  ++calls.passes;
  calls.Take();
  for (const std::vector<qx::ui::SkillDetailEntry>& entries : panels) {
    const qx::ui::SkillDetailPanelLayout p = qx::ui::LayoutSkillDetailPanel(entries, 640, 480, "hint", FuzzDetailMeasure);
    for (const qx::ui::SkillDetailPanelRow& row : p.rows)
      if (row.shown && (row.top < p.y || row.top + row.height > p.y + p.height)) std::abort();
  }
  return 0;
}
