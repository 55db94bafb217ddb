// A window handle for the tests whose messages never reach the windowing
// layer: the address of a tag the test owns, distinct and non-null.
#pragma once

namespace qx::client::platform {
struct NativeWindow;
}

namespace qx::test {

inline client::platform::NativeWindow* TagWindowHandle(int& tag) {
  return reinterpret_cast<client::platform::NativeWindow*>(&tag);
}

}  // namespace qx::test
