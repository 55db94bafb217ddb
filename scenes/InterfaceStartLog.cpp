/*
 * Logs the blend mode and the current GL colour when either differs from the last logged pair, and
 * does nothing while FrameLog is 0.
 */
#include "scenes/InterfaceStartLog.h"

#include <cmath>

#include "app/ConfigCache.h"
#include "graphics/GL.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "platform/ClientLogWrite.h"

namespace qx::scenes {

void LogInterfaceStartState() {
  if (clientconfig::ReadConfigIntCached("Debug", "FrameLog", 0) == 0) return;
  static int lastBlend = -1;
  static float lastColour[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
  // What was recorded under the layers' state goes out first, so GL holds the colour they left.
  client::graphics::CompatFlush();
  float colour[4] = {};
  glGetFloatv(GL_CURRENT_COLOR, colour);
  const int blend = client::graphics::GetGLStateCache().blendMode;
  bool same = blend == lastBlend;
  for (int i = 0; i < 4; ++i) same = same && std::fabs(colour[i] - lastColour[i]) < 0.005f;
  if (same) return;
  // Stored only when a line is written, so slow drift still shows: steps of 0.002 pass unlogged
  // twice, and the third, at 0.006, is logged.
  lastBlend = blend;
  for (int i = 0; i < 4; ++i) lastColour[i] = colour[i];
  ClientLogWrite("[FRAME] interface starts in blend mode %d, colour %.2f %.2f %.2f %.2f\r\n", blend, colour[0],
                 colour[1], colour[2], colour[3]);
}

}  // namespace qx::scenes
