/*
 * Keeps one window document in step with its panel: Present opens or refreshes it and stamps the
 * reload count, and HideRule takes it down once that stamp is old or the panel is closed. The
 * caller runs Present in each frame it wants the window, since the stamp is what keeps HideRule
 * from acting.
 */
#include "html/PanelWindowDocument.h"

#include <utility>

namespace qxrml {

namespace {

constexpr const char* kWindowOpenClass = "open";

}  // namespace

bool PanelWindowDocument::Present(IRmlPanelCalls& calls, const Data& model, const std::string& signature,
                                  ClickHandler handler) {
  // Both conditions count: a document the host no longer shows, or one that HideRule took down,
  // goes through the full opening again, including its click handler.
  if (calls.IsDocumentVisible(document_) && shown_) {
    if (signature != lastSignature_) {
      calls.UpdateModel(model_, model);
      lastSignature_ = signature;
    }
  } else {
    // On failure neither shown_ nor the signature changes, so the next call tries again.
    if (!calls.OpenDocumentWithModel(document_, model_, model)) return false;
    calls.ShowDocument(document_, true);
    calls.SetClickHandler(document_, attribute_, std::move(handler));
    lastSignature_ = signature;
  }
  calls.SetElementClass(document_, window_, kWindowOpenClass, true);
  shown_ = true;
  shownReloadCount_ = calls.GetUiReloadCount();
  return true;
}

bool PanelWindowDocument::HideRule(IRmlPanelCalls& calls, bool open) {
  // An already hidden document returns false, so the caller hears of a hide once. A document
  // stamped at 4 stays while the count is 4 and open is true; either one changing hides it.
  if (!shown_ || (calls.GetUiReloadCount() == shownReloadCount_ && open)) return false;
  calls.SetElementClass(document_, window_, kWindowOpenClass, false);
  calls.ShowDocument(document_, false);
  shown_ = false;
  return true;
}

}  // namespace qxrml
