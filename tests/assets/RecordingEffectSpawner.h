// Moved beside the other recording fakes.
#pragma once

#include "tests/support/RecordingEffectSpawner.h"
