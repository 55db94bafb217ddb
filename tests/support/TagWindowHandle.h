// A window handle for the tests whose messages never reach the windowing
// layer: the address of a tag the test owns, distinct and non-null.
#pragma once

#include "platform/NativeWindowTypes.h"

namespace qx::test {

inline client::platform::NativeWindowHandle TagWindowHandle(int& tag) {
  return reinterpret_cast<client::platform::NativeWindowHandle>(&tag);
}

}  // namespace qx::test
