/*
 * Resets the draw state of an object to common values and then applies the one table row that
 * lists its Type. Pulses, scrolling and random offsets are computed from the world clock and the
 * random generator at the moment of the call, so they move only if SetupObjectDefaults is called
 * again. The table itself is built once and not changed.
 */
#include "world/object/ObjectDefaults.h"

#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "platform/Random.h"
#include "world/character/CharacterRecords.h"
#include "world/object/PartDrawState.h"

namespace qx::world {

namespace {

using Row = ObjectDefaultsRow;

float Pulse(Row::Pulse pulse) {
  const double t = client::WorldTimeMs;
  switch (pulse) {
    case Row::kP1: return PartClockSine(t, 0.004) * 0.3f + 0.7f;
    case Row::kP2: return PartClockSine(t, 0.004) * 0.2f + 0.8f;
    case Row::kP3: return PartClockSine(t, 0.004) * 0.2f + 0.9f;
    case Row::kP4: return PartClockSine(t, 0.001) * 0.4f + 0.6f;
    case Row::kR11: return static_cast<float>(client::Rand() % 11) * 0.1f;
    case Row::kNoPulse: break;
  }
  return 1.0f;
}

// Steps of 0.1 below 1: a draw of 27 gives 0.7, and 1.0 is never reached, unlike kR11 in Pulse.
float R10() { return static_cast<float>(client::Rand() % 10) * 0.1f; }

}  // namespace

// Values left out at the end of a row keep the struct's defaults and so change nothing. The first
// row that lists a type wins, so a type added twice would use only the earlier row.
const std::vector<ObjectDefaultsRow>& ObjectDefaultsRows() {
  static const std::vector<Row> rows = {
      {{1309, 1317, 3873, 7960}, 1},
      {{1314, 2334, 2840, 4387, 4388, 4389}, 1, Row::kKeep, 0.0f, Row::kP1},
      {{1318}, 1, Row::kKeep, 0.0f, Row::kP1, Row::kR10U},
      {{1335, 2335, 4392}, Row::kKeep, 2},
      {{2850}, Row::kKeep, 1},
      {{2332}, 1, Row::kKeep, 0.0f, Row::kP2},
      {{2333}, 0},
      {{2849}, Row::kKeep, Row::kKeep, 0.0f, Row::kNoPulse, Row::kScrollV2000},
      {{3358, 3365, 3366, 3870}, -2, Row::kKeep, 0.0f, Row::kP1},
      {{3368, 3872}, -2, Row::kKeep, 0.0f, Row::kP3},
      {{3864}, 2},
      {{3869}, 2, Row::kKeep, 0.0f, Row::kNoPulse, Row::kR10UV},
      {{3871}, 1, Row::kKeep, 0.0f, Row::kR11},
      {{3875}, 2, Row::kKeep, 0.0f, Row::kP1},
      {{4390}, 1, Row::kKeep, 0.0f, Row::kNoPulse, Row::kR10UV},
      {{4912, 5936}, Row::kKeep, Row::kKeep, 0.0f, Row::kP4},
      {{7451}, 0, Row::kKeep, 0.5f},
      {{7448, 7456, 7457, 7458, 7459, 7468, 7580}, 0},
      {{8473}, Row::kKeep, Row::kKeep, 1.0f},
      {{8493}, Row::kKeep, Row::kKeep, 0.5f},
      {{8984}, Row::kKeep, Row::kKeep, 0.7f},
  };
  return rows;
}

void SetupObjectDefaults(OBJECT& o) {
  o.Light[0] = o.Light[1] = o.Light[2] = 0.3f;
  o.DrawAsShadow = 0;
  o.LightEnable = 1;
  o.StateFlagB = 0;
  o.AnimationSpeed = 0.0f;
  o.CullRadius = 50.0f;
  o.PriorAnimationFrame = 0.0f;
  o.AnimationFrame = 0.0f;
  o.CurrentAction = 0;
  o.PriorAction = 0;
  o.Gravity = 0.0f;
  o.Alpha = 1.0f;
  o.BlendMesh = -1;
  o.BlendMeshLight = 1.0f;
  o.BlendMeshTexCoordU = 0.0f;
  o.BlendMeshTexCoordV = 0.0f;
  o.HiddenMesh = -1;
  o.Scale = 0.8f;
  o.MountKind = -1;
  o.Buffs.ClearBuffs();
  // Must precede the table, since a row's own scale overrides this one.
  if (o.Type >= 2840 && o.Type <= 3877) o.Scale = 0.7f;

  for (const Row& row : ObjectDefaultsRows()) {
    if (std::find(row.models.begin(), row.models.end(), o.Type) == row.models.end()) continue;
    // A separate marker is needed for "unchanged", as 0 and negative values are real settings
    // here.
    if (row.blendMesh != Row::kKeep) o.BlendMesh = row.blendMesh;
    if (row.hiddenMesh != Row::kKeep) o.HiddenMesh = row.hiddenMesh;
    if (row.scale != 0.0f) o.Scale = row.scale;
    if (row.pulse != Row::kNoPulse) o.BlendMeshLight = Pulse(row.pulse);
    switch (row.texCoord) {
      case Row::kR10U: o.BlendMeshTexCoordU = R10(); break;
      case Row::kR10UV:
        o.BlendMeshTexCoordU = R10();
        o.BlendMeshTexCoordV = R10();
        break;
      case Row::kScrollV2000: {
        const auto whole = static_cast<int64_t>(client::WorldTimeMs);
        // Goes from 0 to just above -1 every two seconds: at 2500 ms, 500 * 0.0005 gives -0.25.
        // Taking the remainder on the integer keeps precision however long the clock has run.
        o.BlendMeshTexCoordV = -static_cast<float>(whole % 2000) * 0.0005f;
        break;
      }
      case Row::kKeepTexCoord: break;
    }
    break;
  }
}

}  // namespace qx::world
