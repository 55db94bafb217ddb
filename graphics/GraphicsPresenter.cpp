#include "graphics/GraphicsPresenter.h"

namespace qx::client::graphics {

namespace {
bool g_modernRequested = false;
bool g_hasDevice = false;
}  // namespace

void GraphicsPresenter::SetModernRenderRequested(bool requested) { g_modernRequested = requested; }
bool GraphicsPresenter::IsModernRenderRequested() { return g_modernRequested; }

bool GraphicsPresenter::CreateDevice(const GraphicsDeviceDesc&) {
  g_hasDevice = true;
  return true;
}

bool GraphicsPresenter::HasDevice() { return g_hasDevice; }
void GraphicsPresenter::DestroyDevice() { g_hasDevice = false; }

bool MakeGraphicsCurrent() { return GraphicsPresenter::HasDevice(); }
void BeginGraphicsFrame() {}
bool EndGraphicsFrame() { return true; }

}  // namespace qx::client::graphics
