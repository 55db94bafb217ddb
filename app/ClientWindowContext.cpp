#include "app/ClientWindowContext.h"

namespace qx::client {

ClientWindowContext& ClientWindowContext::Instance() {
  static ClientWindowContext context;
  return context;
}

platform::WindowDesc ClientWindowContext::BuildWindowDesc(platform::NativeInstanceHandle instance, int width,
                                                          int height) const {
  platform::WindowDesc desc;
  desc.instance = instance;
  desc.clientWidth = width;
  desc.clientHeight = height;
  return desc;
}

void ClientWindowContext::AttachApp(platform::IPlatformApp* app) {
  app_ = app;
  platform::SetPlatformApp(app);
}

void ClientWindowContext::Detach() {
  if (app_ == nullptr) return;
  platform::SetPlatformApp(nullptr);
  app_ = nullptr;
}

}  // namespace qx::client
