// The last 2D layer of the login, character and main renders: screen
// notices, the server-select and character-select HTML documents, the
// login-flow windows of CUIMng, the HTML contexts and the cursor.
#pragma once

namespace qx::scenes {

// How the main HTML context's documents are drawn: straight to the window,
// drawn afresh into a kept layer that is laid over the scene, or that kept
// layer laid over again while no input came (drawn afresh all the same when
// a document changed on its own).
enum class SceneInterfaceLayer { kNone, kDraw, kReuse };

// What the layer asks of the notices, the HTML host and its panels and the
// cursor. The null service takes the path of an HTML host that is not
// running (no panel is enabled, nothing is drawn) and draws no notices or
// cursor until their subsystems exist; tests register a recorder.
class ISceneOverlayServices {
 public:
  virtual ~ISceneOverlayServices() = default;
  virtual void RenderNotices() = 0;
  // The character-select HTML panel is switched on.
  virtual bool IsCharSelectHtmlEnabled() = 0;
  virtual void UpdateServerSelectDocument(bool active) = 0;
  virtual void UpdateCharSelectDocument(bool active) = 0;
  virtual void RenderMainHtmlContext() = 0;
  // How the later RenderMainHtmlContext calls draw (kNone: straight).
  virtual void SetInterfaceLayer(SceneInterfaceLayer) {}
  // Offers a picture (a texture spanning x, y, width, height in fractions of
  // the window) to lie under the next RenderMainHtmlContext, drawn there in
  // one draw with the kept layer; false when nothing takes it.
  virtual bool OfferInterfaceUnderlay(unsigned, float, float, float, float) { return false; }
  // Whether the picture offered last was drawn; forgets the offer.
  virtual bool TakeInterfaceUnderlayDrawn() { return false; }
  // Whether the offered picture's draw, with the pointer in it, left its GL
  // state in place, and putting that state back (before anything else draws).
  virtual bool InterfaceUnderlayStateKept() { return false; }
  virtual void ReleaseInterfaceUnderlayState() {}
  // The main scene's HTML documents of the world (the bars over the party
  // and the monster hit), placed for this frame and drawn with the world's
  // overlays, under the windows and panels.
  virtual void RenderWorldOverlayPanels() {}
  // The per-frame update of the in-game HTML panels.
  virtual void UpdateRmlPanels() = 0;
  virtual void RenderMouseCursor() = 0;
};

ISceneOverlayServices& GetSceneOverlayServices();
// Registers the service (null puts the null one back).
void SetSceneOverlayServices(ISceneOverlayServices* services);
// True while a service other than the null one is registered.
bool SceneOverlayServicesRegistered();

// Called by the three render steps inside their 2D pass.
void RenderSceneHtmlUI();

}  // namespace qx::scenes
