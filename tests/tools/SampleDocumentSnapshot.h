// The sample's HTML documents drawn as the client draws them: in the face the
// sample folder's fonts stand for (Liberation Sans), with no text under the
// client's smallest size.
#pragma once

#include <gtest/gtest.h>

#include "html/rml/RmlSnapshot.h"

namespace qx::test {

// Starts the snapshot at the size with that face and no text under `minimum`
// px; a failure names what is missing.
::testing::AssertionResult StartClientSnapshot(rml::RmlSnapshot& snapshot, int width, int height,
                                               float minimum = 14.0f);

}  // namespace qx::test
