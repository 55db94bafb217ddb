/*
 * Draws the reconnect window as an HTML document and fades it out once the drawing stops. Draw
 * opens the document when needed and compares step, seconds and fill with the values last written,
 * so unchanged parts cost no call. It also stamps the pass count, and UpdateClosing starts the
 * fade when it finds a count that Draw has not stamped. The free functions supply the texts and
 * the bar's width, and one static instance is registered with the window.
 */
#include "html/ReconnectPanelDocument.h"

#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "app/Preferences.h"
#include "html/RmlHost.h"
#include "html/RmlPanelCalls.h"
#include "platform/ClientLogWrite.h"
#include "text/TextArgFormat.h"

namespace qxrml {

namespace {

// The language is chosen at each Pick, not when a table is built, so the tables can be constexpr.
struct PanelText {
  const char* pt;
  const char* en;
  const char* es;
  const char* Pick() const { return qx::client::SelectLanguageText(pt, en, es); }
};

constexpr PanelText kStepTexts[] = {
    {"Reconectando", "Reconnecting", "Reconectando"},
    {"Entrando na conta", "Signing in", "Entrando en la cuenta"},
    {"Buscando personagens", "Fetching characters", "Buscando personajes"},
    {"Carregando personagem", "Loading character", "Cargando personaje"},
    {"Entrando no jogo", "Entering the game", "Entrando al juego"},
};

constexpr PanelText kStepLabels[] = {
    {"Servidor", "Server", "Servidor"},
    {"Conta", "Account", "Cuenta"},
    {"Personagens", "Characters", "Personajes"},
    {"Jogo", "Game", "Juego"},
};

// Accented letters are written as UTF-8 bytes. A hex escape swallows any hex digits that follow
// it, so the next character must not be 0-9 or A-F; here O, N and s end the escapes.
constexpr PanelText kTitleLost = {"CONEX\xC3\x83O PERDIDA", "CONNECTION LOST", "CONEXI\xC3\x93N PERDIDA"};
constexpr PanelText kTitleBack = {"RECONECTADO AO SERVIDOR", "RECONNECTED", "RECONECTADO AL SERVIDOR"};
constexpr PanelText kCountDown = {"Tentando por mais %d s", "Retrying for %d more s",
                                  "Reintentando por %d s m\xC3\xA1s"};

constexpr int kStageCount = 4;
constexpr int kLastStep = 4;

}  // namespace

const char* ReconnectPanelStepText(int step) {
  return (step >= 0 && step <= kLastStep ? kStepTexts[step] : kStepTexts[0]).Pick();
}

const char* ReconnectPanelStepLabel(int step) {
  return step >= 0 && step < kStageCount ? kStepLabels[step].Pick() : "";
}

const char* ReconnectPanelTitle(int step) { return (step >= 2 ? kTitleBack : kTitleLost).Pick(); }

std::string ReconnectPanelCountDown(int seconds) { return qx::text::FormatTextArgs(kCountDown.Pick(), {seconds}); }

std::string ReconnectFillWidth(int thousandths) {
  // Expects 0 or more, which Draw's clamp ensures: 5 gives "0.5%" and 1000 gives "100.0%".
  // Whole-number arithmetic keeps the decimal point independent of the locale.
  return std::to_string(thousandths / 10) + "." + std::to_string(thousandths % 10) + "%";
}

bool ReconnectPanelDocument::Draw(int phase, int secondsLeft, float fill) {
  IRmlPanelCalls& calls = PanelCalls();
  if (failed_ || !calls.IsPanelEnabled(kReconnectDocument)) return false;
  // A document that is still fading counts as visible, so a Draw during the fade takes the other
  // branch and does not open it again.
  if (!calls.IsDocumentVisible(kReconnectDocument)) {
    if (!calls.OpenDocument(kReconnectDocument, true)) {
      failed_ = true;
      ClientLogWrite("[RECONNECT] the \"Reconnect\" document did not open; the classic panel is drawn\r\n");
      return false;
    }
    ClientLogWrite("[RECONNECT] the panel shows as the \"Reconnect\" document\r\n");
    // "open" goes on in the next frame, so the opening transition runs from the document's first layout.
    calls.SetElementClass(kReconnectDocument, kReconnectRoot, "open", false);
    openPending_ = true;
    // Forces the new document to be filled: seconds and thousandths are held at 0 or more below,
    // so neither can equal -1.
    lastStep_ = lastSeconds_ = lastFill_ = -1;
  } else if (openPending_ || closeDeadline_ != 0) {
    calls.SetElementClass(kReconnectDocument, kReconnectRoot, "open", true);
    openPending_ = false;
  }
  drawn_ = true;
  // Cancels a running fade, so UpdateClosing does not hide a panel that is being drawn again.
  closeDeadline_ = 0;
  drawnPass_ = calls.GetUiReloadCount();

  const int step = qx::ui::ReconnectSession::StepOfPhase(phase);
  if (step != lastStep_) {
    lastStep_ = step;
    calls.SetElementClass(kReconnectDocument, kReconnectRoot, "done", step >= 2);
    calls.SetElementInnerRml(kReconnectDocument, "rc_title", ReconnectPanelTitle(step));
    // Walks all five classes so that the previous step's one is taken off; a step above 4 counts
    // as st4.
    for (int s = 0; s <= kLastStep; ++s)
      calls.SetElementClass(kReconnectDocument, kReconnectRoot, "st" + std::to_string(s), s == std::min(step, kLastStep));
    calls.SetElementInnerRml(kReconnectDocument, "rc_step", ReconnectPanelStepText(step));
    for (int i = 0; i < kStageCount; ++i) {
      const std::string id = "rc_s" + std::to_string(i);
      calls.SetElementInnerRml(kReconnectDocument, id, ReconnectPanelStepLabel(i));
      // At step 2, stages 0 and 1 are "ok", stage 2 is "cur" and stage 3 is neither. At step 4 all
      // four are "ok" and none is "cur", as there is no fifth label.
      calls.SetElementClass(kReconnectDocument, id, "ok", i < step);
      calls.SetElementClass(kReconnectDocument, id, "cur", i == step);
    }
  }
  const int seconds = std::max(secondsLeft, 0);
  if (seconds != lastSeconds_) {
    lastSeconds_ = seconds;
    calls.SetElementInnerRml(kReconnectDocument, "rc_sec", std::to_string(seconds));
    calls.SetElementInnerRml(kReconnectDocument, "rc_left", ReconnectPanelCountDown(seconds));
  }
  // Rounds down, so a fill of 0.8756 becomes 875 and is written as "87.5%". Changes smaller than a
  // thousandth do not touch the document.
  const int thousandths = static_cast<int>(std::floor(std::clamp(fill, 0.0f, 1.0f) * 1000.0f));
  if (thousandths != lastFill_) {
    lastFill_ = thousandths;
    calls.SetElementProperty(kReconnectDocument, "rc_fill", "width", ReconnectFillWidth(thousandths));
  }
  return true;
}

void ReconnectPanelDocument::UpdateClosing(uint32_t now) {
  IRmlPanelCalls& calls = PanelCalls();
  // Equal counts mean that Draw ran in this very pass, so there is nothing to close.
  if (!drawn_ || drawnPass_ == calls.GetUiReloadCount()) return;
  if (closeDeadline_ == 0) {
    calls.SetElementClass(kReconnectDocument, kReconnectRoot, "open", false);
    // 0 means no deadline: a deadline that wraps onto it waits one tick longer.
    closeDeadline_ = now + kReconnectCloseFadeMs;
    if (closeDeadline_ == 0) closeDeadline_ = 1;
    return;
  }
  // The signed difference holds across the tick counter's wrap: with a deadline of 100 and now at
  // 0xFFFFFFF0 it is -116, so the fade goes on, where a plain comparison would end it at once.
  if (static_cast<int32_t>(now - closeDeadline_) < 0) return;
  calls.ShowDocument(kReconnectDocument, false);
  ClientLogWrite("[RECONNECT] the \"Reconnect\" document faded out\r\n");
  // Without this the next pass would begin another fade on the hidden document. The next Draw
  // finds it hidden and opens it afresh.
  drawn_ = false;
  closeDeadline_ = 0;
}

ReconnectPanelDocument& ClientReconnectPanelDocument() {
  static ReconnectPanelDocument document;
  return document;
}

void UpdateReconnectPanelClosing() { ClientReconnectPanelDocument().UpdateClosing(qx::client::GetClientTickCount()); }

void RegisterReconnectPanelDocument() { qx::ui::SetReconnectPanelDocument(&ClientReconnectPanelDocument()); }

}  // namespace qxrml
