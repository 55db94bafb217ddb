/*
 * Checks that with null passed as the services, creating an image gives handle 0, and that
 * updating, drawing and destroying with that handle run through.
 */
#include "graphics/BackendImageShortcuts.h"

#include <gtest/gtest.h>

namespace qx::client::graphics {
namespace {

TEST(BackendImageShortcutsTest, WithoutADeviceTheNullServicesHandOutNoImage) {
  SetGraphicsBackendServices(nullptr);
  ImageDesc desc;
  const ImageHandle handle = CreateBackendImage(desc);
  EXPECT_EQ(handle, 0u) << "0 means no image";
  UpdateBackendImage(handle, desc);
  DrawBackendImage(handle, 0, 0, 10, 10);
  DestroyBackendImage(handle);
}

}  // namespace
}  // namespace qx::client::graphics
