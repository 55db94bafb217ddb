// The game master's render-effect editor box: a modal 459 x 264 box over a
// dimmed screen that hosts the render-effect editor panel (its arrow
// controls, buttons and values over the working render group record). Esc
// and the Y key close it with the click sound; the panel handles its own
// clicks.
#pragma once

#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxFactory.h"
#include "world/mesh/RenderEffectEditor.h"

namespace qx::ui {

class CNewUIMakeRenderMessageBox : public CNewUIMessageBoxBase {
 public:
  CNewUIMakeRenderMessageBox();
  // The item preview stops following the working record.
  ~CNewUIMakeRenderMessageBox() override;
  // One frame of the panel's input.
  bool Update() override;
  // The dimming, then the panel at its centred place.
  bool Render() override;
  // The input the box hands the panel this frame (UI units, frame clock).
  static world::EditorInput CurrentInput();
};

class CNewUIMakeRenderMessageBoxLayout : public TMsgBoxLayout<CNewUIMakeRenderMessageBox> {
 public:
  bool SetLayout() override;
};

// The panel the box hosts (one per process, over the render group state).
world::RenderEffectEditor& HostedRenderEffectEditor();

// Plays the click sound and closes the box.
int MakeRenderBoxCloseCallback(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);

// Raises the box through the factory; false when the manager refused it.
bool RaiseMakeRenderMessageBox();

}  // namespace qx::ui
