/*
 * Keeps one shared camera record and formats the map texts from it and the hero. Switching on
 * copies the hero's position, the current world and the tick count into the record; the key step
 * then moves the focus by elapsed time, and the view query turns it into a point above the
 * terrain. The key step therefore needs the same clock that was read when switching on. It is also
 * where a change of world is noticed and the camera goes off.
 */
#include "game/admin/AdminFreeCamera.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "graphics/RendererCamera.h"
#include "platform/VirtualKeys.h"
#include "ui/NewUISystem.h"
#include "world/CharacterLookup.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"

namespace qx::game {

namespace {

// One cell in from the low edge up to 255 cells, so cell 0 (centre 50) lands on 100 and cell 255
// (centre 25550) on 25500.
constexpr float kFocusMin = 100.0f;
constexpr float kFocusMax = 25500.0f;
constexpr int kSpeedMin = 5;
constexpr int kSpeedMax = 100;
constexpr int kSpeedStep = 5;
// The longest time one frame may count: after a stall at speed 20 the focus moves at most 20 * 100
// * 0.1 = 200 units, or 600 with Shift.
constexpr float kFrameCapSeconds = 0.1f;
constexpr unsigned kChatInputWindow = 33;

AdminFreeCamera g_camera;

float ClampFocus(float value) { return std::clamp(value, kFocusMin, kFocusMax); }

// Without a hero the focus keeps its last value.
void FocusOnHero(AdminFreeCamera& camera) {
  const world::CHARACTER* hero = world::Hero;
  if (hero == nullptr) return;
  camera.focusX = hero->Object.Position[0];
  camera.focusY = hero->Object.Position[1];
  camera.heightOffset = 0.0f;
}

std::string Format(const char* format, double a, double b, double c) {
  char text[96];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

}  // namespace

AdminFreeCamera& GetAdminFreeCamera() { return g_camera; }
void ResetAdminFreeCamera() { g_camera = AdminFreeCamera{}; }

void ToggleFreeCamera() {
  AdminFreeCamera& camera = g_camera;
  if (camera.on) {
    camera.heightOffset = 0.0f;
    camera.on = false;
    return;
  }
  FocusOnHero(camera);
  camera.world = world::GetMapManager().WorldActive;
  // Starts the clock here, so the first key step does not count the time the camera was off.
  camera.lastTick = client::GetClientTickCount();
  camera.on = true;
}

bool IsFreeCameraOn() { return g_camera.on; }

void ApplyFreeCameraFocus(float point[3]) {
  if (!g_camera.on) return;
  point[0] = g_camera.focusX;
  point[1] = g_camera.focusY;
  // The terrain is looked up at each call, so the view follows the ground and heightOffset stays
  // relative to it.
  point[2] = world::GetTerrainHeight(g_camera.focusX, g_camera.focusY) + g_camera.heightOffset;
}

void GetAdminCameraPoint(float point[3]) {
  point[0] = point[1] = point[2] = 0.0f;
  if (const world::CHARACTER* hero = world::Hero) {
    for (int i = 0; i < 3; ++i) point[i] = hero->Object.Position[i];
  }
  ApplyFreeCameraFocus(point);
}

void UpdateFreeCameraKeys(uint32_t now) {
  AdminFreeCamera& camera = g_camera;
  if (!camera.on) return;
  // The focus belongs to the world it was set in, so it is not carried into another one.
  if (world::GetMapManager().WorldActive != camera.world) {
    camera.on = false;
    camera.heightOffset = 0.0f;
    return;
  }
  // The unsigned difference survives a wrap of the tick counter: from 0xFFFFFFF0 to 0x10 is 32 ms.
  // The signed cast turns a tick older than lastTick into a negative time, which moves nothing.
  const float seconds = std::min(static_cast<float>(static_cast<int32_t>(now - camera.lastTick)) / 1000.0f,
                                 kFrameCapSeconds);
  // Stored before the checks below, so time spent in another window or typing in chat is not made
  // up in one jump afterwards.
  camera.lastTick = now;
  if (seconds <= 0.0f || !client::GetClientWindowContext().IsActive()) return;
  // The arrows belong to the chat line while its box is open.
  const ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance();
  if (windows != nullptr && windows->IsVisible(kChatInputWindow)) return;
  namespace vk = client::platform;
  const client::InputState& keys = client::GetInputState();
  // Cells per second times 100 units: speed 20 over 16 ms gives 32 units.
  float step = static_cast<float>(camera.speed) * 100.0f * seconds;
  if (keys.IsKeyDown(vk::VK_SHIFT)) step *= 3.0f;
  // Forward is the direction from the camera to the focus on the ground
  // plane; within a unit of the focus the world's +y stands in.
  float forward[2] = {camera.focusX - client::graphics::CameraPosition[0],
                      camera.focusY - client::graphics::CameraPosition[1]};
  const float length = std::sqrt(forward[0] * forward[0] + forward[1] * forward[1]);
  if (length >= 1.0f) {
    forward[0] /= length;
    forward[1] /= length;
  } else {
    forward[0] = 0.0f;
    forward[1] = 1.0f;
  }
  // Forward turned a quarter clockwise: (0, 1) gives (1, 0).
  const float right[2] = {forward[1], -forward[0]};
  float dx = 0.0f, dy = 0.0f;
  if (keys.IsKeyDown(vk::VK_UP)) dx += forward[0], dy += forward[1];
  if (keys.IsKeyDown(vk::VK_DOWN)) dx -= forward[0], dy -= forward[1];
  if (keys.IsKeyDown(vk::VK_RIGHT)) dx += right[0], dy += right[1];
  if (keys.IsKeyDown(vk::VK_LEFT)) dx -= right[0], dy -= right[1];
  // Each axis is clamped alone, so the focus slides along an edge instead of stopping there.
  camera.focusX = ClampFocus(camera.focusX + dx * step);
  camera.focusY = ClampFocus(camera.focusY + dy * step);
  if (keys.IsKeyDown(vk::VK_PRIOR)) camera.heightOffset += step;
  if (keys.IsKeyDown(vk::VK_NEXT)) camera.heightOffset -= step;
}

bool HandleFreeCameraAction(const std::string& action, const std::string& fieldX, const std::string& fieldY) {
  AdminFreeCamera& camera = g_camera;
  if (action == "cam-toggle") {
    ToggleFreeCamera();
  } else if (action == "cam-go") {
    if (!camera.on) ToggleFreeCamera();
    if (!camera.on) return true;
    if (!fieldX.empty() && !fieldY.empty()) {
      // Cell number to the cell's centre: 120 gives 12050. Text that is not a number reads as 0
      // and ends at the lower limit.
      camera.focusX = ClampFocus(static_cast<float>(std::atoi(fieldX.c_str())) * 100.0f + 50.0f);
      camera.focusY = ClampFocus(static_cast<float>(std::atoi(fieldY.c_str())) * 100.0f + 50.0f);
      camera.heightOffset = 0.0f;
    }
  } else if (action == "cam-home") {
    FocusOnHero(camera);
  } else if (action == "cam-slow") {
    camera.speed = std::max(camera.speed - kSpeedStep, kSpeedMin);
  } else if (action == "cam-fast") {
    camera.speed = std::min(camera.speed + kSpeedStep, kSpeedMax);
  } else {
    return false;
  }
  return true;
}

int FacingOctant(float degrees) {
  // Sectors are 45 degrees wide and centred on their direction: 0 gives 1.5, so 1; 315 gives 8.5,
  // so 8, which the mask turns into 0; 350 gives 9.27, so 9, masked to 1 like 0 degrees.
  return static_cast<int>(std::trunc((degrees + 22.5f) / 360.0f * 8.0f + 1.0f)) & 7;
}

AdminMapTexts BuildAdminMapTexts() {
  AdminMapTexts texts;
  const world::CMapManager& maps = world::GetMapManager();
  const int worldNumber = maps.WorldActive;
  char line[160];
  std::snprintf(line, sizeof line, "%s (%d)", worldNumber >= 0 ? maps.GetWorldName(worldNumber).c_str() : "",
                worldNumber);
  texts.map = line;
  // Without a hero these three texts stay empty.
  if (const world::CHARACTER* hero = world::Hero) {
    const float* p = hero->Object.Position;
    std::snprintf(line, sizeof line, "%d, %d", static_cast<int>(p[0] / 100.0f), static_cast<int>(p[1] / 100.0f));
    texts.coord = line;
    texts.world = Format("%.0f, %.0f, %.0f", p[0], p[1], p[2]);
    const float angle = hero->Object.Angle[2];
    std::snprintf(line, sizeof line, "%d (%.0f\xC2\xB0)", FacingOctant(angle), static_cast<double>(angle));
    texts.dir = line;
  }
  const AdminFreeCamera& camera = g_camera;
  if (camera.on) {
    std::snprintf(line, sizeof line, "%d, %d", static_cast<int>(camera.focusX / 100.0f),
                  static_cast<int>(camera.focusY / 100.0f));
    texts.camCoord = line;
    texts.camWorld = Format("%.0f, %.0f, %.0f", camera.focusX, camera.focusY,
                            world::GetTerrainHeight(camera.focusX, camera.focusY) + camera.heightOffset);
  } else {
    texts.camCoord = "-";
    texts.camWorld = "-";
  }
  std::snprintf(line, sizeof line, "%d tiles/s", camera.speed);
  texts.camSpeed = line;
  return texts;
}

}  // namespace qx::game
