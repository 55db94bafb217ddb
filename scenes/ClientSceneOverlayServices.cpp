/*
 * Connects the scenes' last 2D layer to the game's drawing code and the RML panel host. A scene
 * picture can be offered to the main HTML context as an underlay, and on the login and character
 * scenes the mouse pointer travels with it. RenderMouseCursor then asks whether that pointer was
 * drawn, so it has to run after the HTML context in a frame. The service keeps no state; what was
 * offered and drawn is remembered by the panel host.
 */
#include "scenes/ClientSceneOverlayServices.h"

#include "game/HealthBarRefresh.h"
#include "game/HeroCursor.h"
#include "game/admin/AdminTarget.h"
#include "game/NoticeDrawing.h"
#include "html/RmlHost.h"
#include "html/RmlSettings.h"
#include "scenes/SceneState.h"
#include "scenes/character/CharSelMainWin.h"
#include "scenes/character/CharSelectPanel.h"
#include "scenes/login/LoginWin.h"
#include "scenes/login/ServerSelectPanel.h"

namespace qx::scenes {

void ClientSceneOverlayServices::RenderNotices() { game::RenderNotices(); }

// The scenes:: qualifier picks the free function. Without it the name would resolve to this method
// and recurse; the same holds for the two document updates below.
bool ClientSceneOverlayServices::IsCharSelectHtmlEnabled() { return scenes::IsCharSelectHtmlEnabled(); }

void ClientSceneOverlayServices::UpdateServerSelectDocument(bool active) {
  scenes::UpdateServerSelectDocument(active);
}

void ClientSceneOverlayServices::UpdateCharSelectDocument(bool active) { scenes::UpdateCharSelectDocument(active); }

void ClientSceneOverlayServices::RenderMainHtmlContext() {
  qxrml::RenderMainContext();
  // The admin tool's bone labels lie over its panels.
  game::DrawAdminBoneLabels();
}

// Any value other than kReuse and kDraw falls through to kNone.
void ClientSceneOverlayServices::SetInterfaceLayer(SceneInterfaceLayer use) {
  qxrml::SetMainContextLayer(use == SceneInterfaceLayer::kReuse  ? qxrml::MainContextLayer::kReuse
                             : use == SceneInterfaceLayer::kDraw ? qxrml::MainContextLayer::kDraw
                                                                 : qxrml::MainContextLayer::kNone);
}

// True means only that the underlay was handed over. Whether it was drawn is learned later through
// TakeInterfaceUnderlayDrawn. False means the panel host is inactive and nothing was offered.
bool ClientSceneOverlayServices::OfferInterfaceUnderlay(unsigned texture, float x, float y, float width,
                                                        float height) {
  if (!qxrml::IsActive()) return false;
  qxrml::LayerUnderlay underlay{texture, x, y, width, height};
  // Over the login and character scenes the pointer is the last thing drawn:
  // it is drawn with the underlay, in the state that draw keeps.
  game::CursorQuad pointer;
  // The scene test comes first, so PlainCursorQuad is not asked in other scenes. If either test
  // fails the pointer fields keep their defaults and the offer carries the picture alone.
  if ((CurrentSceneId == kSceneLogin || CurrentSceneId == kSceneCharacterSelect) && game::PlainCursorQuad(pointer)) {
    underlay.pointerTexture = pointer.texture;
    underlay.pointerX = pointer.x;
    underlay.pointerY = pointer.y;
    underlay.pointerWidth = pointer.width;
    underlay.pointerHeight = pointer.height;
    underlay.pointerU = pointer.u;
    underlay.pointerV = pointer.v;
    underlay.pointerUWidth = pointer.uWidth;
    underlay.pointerVHeight = pointer.vHeight;
    underlay.pointerAlphaReference = pointer.alphaReference;
  }
  qxrml::OfferMainContextUnderlay(underlay);
  return true;
}

bool ClientSceneOverlayServices::TakeInterfaceUnderlayDrawn() { return qxrml::TakeMainContextUnderlayDrawn(); }

bool ClientSceneOverlayServices::InterfaceUnderlayStateKept() { return qxrml::MainContextUnderlayStateKept(); }

void ClientSceneOverlayServices::ReleaseInterfaceUnderlayState() { qxrml::ReleaseMainContextUnderlayState(); }

void ClientSceneOverlayServices::RenderWorldOverlayPanels() {
  if (!qxrml::IsPanelEnabled("Enable")) return;
  // The bars are refreshed before the context is drawn, so the panels show this frame's values.
  game::RefreshHealthBars(true);
  qxrml::RenderMainContextUnderInterface();
}

void ClientSceneOverlayServices::UpdateRmlPanels() { qxrml::UpdateHtmlPanels(); }

void ClientSceneOverlayServices::RenderMouseCursor() {
  // The pointer already went out with the underlay. Drawing it again would double it, so it is
  // only noted as drawn.
  if (qxrml::MainContextUnderlayDrewPointer()) {
    game::NoteCursorDrawn();
    return;
  }
  game::DrawCursor();
}

ClientSceneOverlayServices& GetClientSceneOverlayServices() {
  static ClientSceneOverlayServices services;
  return services;
}

// Both calls on the left return references to the flags, so these assignments change the flags
// themselves.
void ReadLoginFlowPanelSwitches() {
  ServerSelectPanelEnabled() = qxrml::IsPanelEnabled(kServerSelectDocument);
  CharSelectPanelEnabled() = qxrml::IsPanelEnabled(kCharSelectDocument);
}

}  // namespace qx::scenes
