/*
 * Shows a small badge while the helper hunts or the hero walks automatically, touching the
 * document only when the combined state differs from the last one applied.
 */
#include "html/AutoStatusBadge.h"

#include "app/Preferences.h"
#include "html/RmlHost.h"
#include "ui/map/MiniMap.h"
#include "ui/hud/HelperSettingsAccess.h"

namespace qxrml {

namespace {

constexpr const char* kAutoStatusElement = "auto_status";
constexpr const char* kAutoStatusLabel = "auto_status_label";

}  // namespace

void AutoStatusBadge::Update(bool hunting, bool moving) {
  if (!calls_.IsPanelEnabled(kAutoStatusDocument)) return;
  // Hunting is tested first, so both flags together give 1.
  const int state = hunting ? 1 : moving ? 0 : -1;
  if (state == lastState_) return;
  // Returning before lastState_ is stored makes a failed open count as no change, so the next call
  // tries again.
  if ((hunting || moving) && !calls_.IsDocumentVisible(kAutoStatusDocument) &&
      !calls_.OpenDocument(kAutoStatusDocument, true))
    return;
  lastState_ = state;
  if (hunting || moving) {
    calls_.SetElementClass(kAutoStatusDocument, kAutoStatusElement, "move", state == 0);
    calls_.SetElementClass(kAutoStatusDocument, kAutoStatusElement, "hunt", hunting);
    // The literal is split after \xA7 because the following "a" is a hex digit and would be read
    // as part of the escape.
    const char* label =
        hunting ? qx::client::SelectLanguageText("Ca\xC3\xA7" "a autom\xC3\xA1tica", "Auto Hunting",
                                                 "Caza autom\xC3\xA1tica")
                : qx::client::SelectLanguageText("Movimento autom\xC3\xA1tico", "Auto Movement",
                                                 "Movimiento autom\xC3\xA1tico");
    calls_.SetElementInnerRml(kAutoStatusDocument, kAutoStatusLabel, label);
  }
  // With neither flag set only this class is dropped; the label and the move or hunt class stay as
  // they were.
  calls_.SetElementClass(kAutoStatusDocument, kAutoStatusElement, "shown", hunting || moving);
}

namespace {

AutoStatusBadge& ClientAutoStatusBadge() {
  static AutoStatusBadge badge(HostPanelCalls());
  return badge;
}

}  // namespace

void UpdateAutoStatusDocument() {
  // Without a mini map the hero counts as not walking.
  const qx::ui::map::CNewUIMiniMap* map = qx::ui::map::GetMiniMap();
  ClientAutoStatusBadge().Update(qx::ui::hud::HelperSettingsAccess().IsRunning(),
                                 map != nullptr && map->IsAutoWalking());
}


}  // namespace qxrml
