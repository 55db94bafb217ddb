/*
 * Keeps one unowned global pointer to the active backend and falls back to a do-nothing object
 * while it is null, so callers get a usable reference before any device exists.
 */
#include "graphics/GraphicsBackendServices.h"

#include "graphics/OpenGLBackendServices.h"

namespace qx::client::graphics {

namespace {
IGraphicsBackendServices* g_active = nullptr;
}  // namespace

bool NullBackendServices::LoadTextureFile(const std::string&, TextureFileInfo& info) {
  info = TextureFileInfo{};
  return false;
}

NullBackendServices& GetNullBackendServices() {
  static NullBackendServices services;
  return services;
}

IGraphicsBackendServices& GetGraphicsBackendServices() {
  return g_active ? *g_active : static_cast<IGraphicsBackendServices&>(GetNullBackendServices());
}

void SetGraphicsBackendServices(IGraphicsBackendServices* services) { g_active = services; }

// Null services that were set explicitly count as unregistered, the same as no services at all.
bool GraphicsBackendServicesRegistered() { return g_active != nullptr && g_active != &GetNullBackendServices(); }

void ConfigureDefaultGraphicsBackend(const GraphicsBackendFlags& flags) {
  backends::opengl::OpenGLBackendServices& services = backends::opengl::GetOpenGLBackendServices();
  // Configured before being made active, so the getter does not hand these services out without
  // their switches.
  services.Configure(flags);
  SetGraphicsBackendServices(&services);
}

}  // namespace qx::client::graphics
