/*
 * Takes a reload button from click to chat line. The click handler only stores a name;
 * UpdateAdminReloadDocument passes it on the next frame to HandleAdminReloadClick, which either
 * asks for a second click or queues it, and SendQueuedAdminReload later sends it. The button
 * classes confirm, wait and sent mirror confirmName, queue and sentName in g_bar, so mark and
 * state have to change together, as the ClearReload functions do.
 */
#include "game/admin/AdminReloadBar.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/ClientWindowContext.h"
#include "platform/ClientLogWrite.h"
#include "game/admin/AdminTool.h"
#include "html/AdminToolDocuments.h"
#include "html/RmlPanelCalls.h"
#include "net/requests/ChatRequests.h"

namespace qx::game {

namespace {

constexpr uint32_t kConfirmMs = 4000;
constexpr uint32_t kSentMarkMs = 900;
// The main HUD frame's height in UI units, and the gaps above it.
constexpr float kHudFrameHeight = 180.0f;
// Together with the frame height this puts the bar 202 UI units above the bottom edge before
// scaling.
constexpr float kHudGap = 4.0f + 16.0f + 2.0f;

AdminReloadBar g_bar;

// The signed difference survives the wrap of the 32-bit tick: with now 0xFFFFFFF0 and deadline
// 0x10 it is -32, so the deadline is still ahead. It holds while the two are less than 2^31 ms
// apart, about 24 days.
bool ReloadDeadlineReached(uint32_t now, uint32_t deadline) { return static_cast<int32_t>(now - deadline) >= 0; }
std::string ButtonId(const std::string& name) { return "ar_" + name; }
bool AsksTwice(const std::string& name) { return name == "all" || name == "monster"; }

}  // namespace

AdminReloadBar& GetAdminReloadBar() { return g_bar; }
void ResetAdminReloadBar() { g_bar = AdminReloadBar{}; }

void ClearReloadConfirm() {
  if (g_bar.confirmName.empty()) return;
  qxrml::IRmlPanelCalls& calls = qxrml::PanelCalls();
  calls.SetElementClass(qxrml::kAdminReloadDocument, ButtonId(g_bar.confirmName), "confirm", false);
  // The button's label is its set name, so confirmName also restores the text and may be cleared
  // only after this.
  calls.SetElementInnerRml(qxrml::kAdminReloadDocument, ButtonId(g_bar.confirmName), g_bar.confirmName);
  g_bar.confirmName.clear();
}

void ClearReloadQueue() {
  for (const std::string& name : g_bar.queue)
    qxrml::PanelCalls().SetElementClass(qxrml::kAdminReloadDocument, ButtonId(name), "wait", false);
  g_bar.queue.clear();
}

void ClearReloadSent() {
  if (g_bar.sentName.empty()) return;
  qxrml::PanelCalls().SetElementClass(qxrml::kAdminReloadDocument, ButtonId(g_bar.sentName), "sent", false);
  g_bar.sentName.clear();
}

void HideAdminReloadBar() {
  // Before the first opening there is no document whose buttons could be unmarked.
  if (!g_bar.opened) return;
  ClearReloadConfirm();
  ClearReloadSent();
  ClearReloadQueue();
  g_bar.hint = kReloadDefaultHint;
  if (g_bar.shown) {
    qxrml::PanelCalls().ShowDocument(qxrml::kAdminReloadDocument, false);
    // opened stays true, so the next update shows the same document again and does not open a
    // second one.
    g_bar.shown = false;
    g_bar.boxesLogged = false;
  }
}

void HandleAdminReloadClick(const std::string& name, uint32_t now) {
  qxrml::IRmlPanelCalls& calls = qxrml::PanelCalls();
  // The first click on such a set arms it and the second falls through to the queue. Clicking
  // monster while all is armed disarms all and arms monster.
  if (AsksTwice(name) && name != g_bar.confirmName) {
    ClearReloadConfirm();
    g_bar.confirmName = name;
    g_bar.confirmDeadline = now + kConfirmMs;
    calls.SetElementClass(qxrml::kAdminReloadDocument, ButtonId(name), "confirm", true);
    calls.SetElementInnerRml(qxrml::kAdminReloadDocument, ButtonId(name), "confirmar?");
    g_bar.hint = "Clique de novo para confirmar: /reload " + name;
    return;
  }
  ClearReloadConfirm();
  // A set waits in the queue at most once; it can be queued again as soon as its line has been
  // sent.
  if (std::find(g_bar.queue.begin(), g_bar.queue.end(), name) != g_bar.queue.end()) return;
  g_bar.queue.push_back(name);
  calls.SetElementClass(qxrml::kAdminReloadDocument, ButtonId(name), "wait", true);
  g_bar.hint = "Na fila: /reload " + name;
}

void SendQueuedAdminReload(uint32_t now) {
  // Nothing is lost while the counter is up: the queue stays as it is and the next frame tries
  // again.
  if (g_bar.queue.empty() || network::ChatFloodCounter() > 0) return;
  // A copy, because pop_front destroys the queued string.
  const std::string name = g_bar.queue.front();
  g_bar.queue.pop_front();
  const std::string line = "/reload " + name;
  network::SendRequestChat(line.c_str());
  // Must run before sentName changes, or the previous button would keep its sent mark.
  ClearReloadSent();
  qxrml::IRmlPanelCalls& calls = qxrml::PanelCalls();
  calls.SetElementClass(qxrml::kAdminReloadDocument, ButtonId(name), "wait", false);
  calls.SetElementClass(qxrml::kAdminReloadDocument, ButtonId(name), "sent", true);
  g_bar.sentName = name;
  g_bar.sentDeadline = now + kSentMarkMs;
  g_bar.hint = "Enviado: " + line + " (sala atual)";
  ClientLogWrite("[AdminTool] %s sent\r\n", line.c_str());
}

bool UpdateAdminReloadDocument(uint32_t now) {
  qxrml::IRmlPanelCalls& calls = qxrml::PanelCalls();
  if (!g_bar.opened) {
    qxrml::Data model;
    model["Hint"] = g_bar.hint;
    // On failure opened stays false, so the next call tries to open it again.
    if (!calls.OpenDocumentWithModel(qxrml::kAdminReloadDocument, qxrml::kAdminReloadModel, model)) return false;
    // The handler only keeps the click; the next frame acts on it.
    calls.SetClickHandler(qxrml::kAdminReloadDocument, "ar-act",
                          [](const std::string&, const std::string& value, int button) {
                            // Holds one click: a second one before the next frame replaces the
                            // first.
                            if (button == 0 && !value.empty()) g_bar.pendingClick = value;
                          });
    g_bar.opened = true;
    g_bar.shown = true;
    g_bar.lastHint = g_bar.hint;
  } else if (!g_bar.shown) {
    calls.ShowDocument(qxrml::kAdminReloadDocument, true);
    g_bar.shown = true;
  }
  if (!g_bar.pendingClick.empty()) {
    const std::string click = std::move(g_bar.pendingClick);
    // A moved-from string has unspecified content, so it is emptied explicitly; a leftover would
    // count as another click.
    g_bar.pendingClick.clear();
    // Handled before the expiry check below, so a confirming click still counts in the frame in
    // which its deadline passes.
    HandleAdminReloadClick(click, now);
  }
  if (!g_bar.confirmName.empty() && ReloadDeadlineReached(now, g_bar.confirmDeadline)) {
    ClearReloadConfirm();
    g_bar.hint = kReloadDefaultHint;
  }
  SendQueuedAdminReload(now);
  if (!g_bar.sentName.empty() && ReloadDeadlineReached(now, g_bar.sentDeadline)) ClearReloadSent();
  // Adding 0.5 before truncating rounds to the nearest pixel: at a scale of 1.25, 202 units are
  // 252.5 and give 253.
  const int bottom = static_cast<int>(std::trunc((kHudFrameHeight + kHudGap) * client::UiScaleY + 0.5f));
  if (bottom != g_bar.lastBottom) {
    g_bar.lastBottom = bottom;
    calls.SetElementProperty(qxrml::kAdminReloadDocument, "ar_root", "bottom", std::to_string(bottom) + "px");
  }
  if (!g_bar.boxesLogged) {
    std::vector<std::string> ids;
    for (const std::string& name : qxrml::AdminReloadSets()) ids.push_back(ButtonId(name));
    // Repeated each frame until the logging reports success.
    g_bar.boxesLogged = LogAdminElementBoxes(qxrml::kAdminReloadDocument, ids);
  }
  // The model is touched only when the text has changed, not on every frame.
  if (g_bar.hint != g_bar.lastHint) {
    g_bar.lastHint = g_bar.hint;
    qxrml::Data model;
    model["Hint"] = g_bar.hint;
    calls.UpdateModel(qxrml::kAdminReloadModel, model);
  }
  return true;
}

}  // namespace qx::game
