/*
 * Reduces the scene's captured lights to the few strongest for the current view. Lights close
 * together in x and y are merged into clusters, clusters too far off or outside the view are
 * dropped, and the rest are ranked by brightness and distance to the camera. The winners fill the
 * output arrays, and the captured lights are marked with their cluster and whether it was chosen.
 * Counts from the latest call stay behind as stats.
 */
#include "graphics/postprocess/DynamicLightSelection.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "graphics/PostProcessLighting.h"

namespace qx::client::graphics {

namespace {

// largest, smallest and spread are in the captured lights' range unit, which is 100 world units;
// x, y, z and range are in world units.
struct LightCluster {
  float x = 0.0f;
  float y = 0.0f;
  float weight = 0.0f;
  std::array<float, 3> colour{};
  float largest = 0.0f;
  float smallest = 0.0f;
  float score = 0.0f;
  float z = 0.0f;
  float range = 0.0f;
  float spread = 0.0f;
  bool selected = false;
};

DynamicLightStats g_lightStats;

float MatrixAt(const std::array<float, 16>& m, int row, int column) {
  return m[static_cast<size_t>(column * 4 + row)];
}

// The sphere lies wholly outside one of the six clip planes.
bool OutsideView(const std::array<float, 16>& m, float x, float y, float z, float radius) {
  for (int axis = 0; axis < 3; ++axis) {
    for (const float sign : {1.0f, -1.0f}) {
      float plane[4];
      // Row 3 plus or minus another row of the matrix gives a clip plane facing inwards. It is not
      // normalised, so the radius is scaled by its length below.
      for (int c = 0; c < 4; ++c) plane[c] = MatrixAt(m, 3, c) + sign * MatrixAt(m, axis, c);
      const float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
      if (length < 1e-8f) continue;
      const float value = plane[0] * x + plane[1] * y + plane[2] * z + plane[3];
      if (value < -radius * length) return true;
    }
  }
  return false;
}

float Luma(const std::array<float, 3>& c) { return 0.2126f * c[0] + 0.7152f * c[1] + 0.0722f * c[2]; }

}  // namespace

const DynamicLightStats& LastDynamicLightStats() { return g_lightStats; }

int SelectDynamicLights(const DynamicLightQuery& query, SelectedLights& out) {
  CloseLightCapture();
  out.count = 0;
  const size_t captured = SceneLightCount();
  for (size_t i = 0; i < captured; ++i) {
    MutableSceneLightAt(i).selected = false;
    MutableSceneLightAt(i).cluster = -1;
  }
  g_lightStats = DynamicLightStats{static_cast<int>(captured), 0, 0, 0};
  if (captured == 0 || query.maxCount < 1) return 0;

  std::vector<LightCluster> clusters;
  clusters.reserve(captured);
  for (size_t i = 0; i < captured; ++i) {
    SceneLight& light = MutableSceneLightAt(i);
    const float w = light.colour[0] + light.colour[1] + light.colour[2];
    int joined = -1;
    for (size_t c = 0; c < clusters.size(); ++c) {
      // A light joins the first cluster in reach, not the nearest, so capture order matters.
      // Ranges 4 and 6 give a reach of 35 * 4 = 140 world units.
      const float reach = 35.0f * std::min(light.range, clusters[c].largest);
      const float dx = clusters[c].x - light.x;
      const float dy = clusters[c].y - light.y;
      if (dx * dx + dy * dy <= reach * reach) {
        joined = static_cast<int>(c);
        break;
      }
    }
    if (joined < 0) {
      LightCluster fresh;
      fresh.x = light.x;
      fresh.y = light.y;
      fresh.weight = w;
      fresh.colour = light.colour;
      fresh.largest = light.range;
      fresh.smallest = light.range;
      clusters.push_back(fresh);
      light.cluster = static_cast<int>(clusters.size() - 1);
      continue;
    }
    LightCluster& c = clusters[static_cast<size_t>(joined)];
    const float total = c.weight + w;
    // The brighter side pulls the centre: weight 1 at x 0 joined by weight 3 at x 100 gives t =
    // 0.75 and x 75. The floor avoids 0 / 0 for black lights.
    const float t = w / std::max(total, 0.000001f);
    c.x += (light.x - c.x) * t;
    c.y += (light.y - c.y) * t;
    c.weight = total;
    for (int k = 0; k < 3; ++k) c.colour[static_cast<size_t>(k)] += light.colour[static_cast<size_t>(k)];
    c.largest = std::max(c.largest, light.range);
    c.smallest = std::min(c.smallest, light.range);
    light.cluster = joined;
  }
  g_lightStats.clusters = static_cast<int>(clusters.size());

  // The spread needs its own pass, because centres move until the last light has joined.
  for (size_t i = 0; i < captured; ++i) {
    const SceneLight& light = SceneLightAt(i);
    LightCluster& c = clusters[static_cast<size_t>(light.cluster)];
    c.spread = std::max(c.spread, std::hypot(light.x - c.x, light.y - c.y) / 100.0f);
  }

  std::vector<size_t> kept;
  const float cull = query.cullDistance;
  for (size_t i = 0; i < clusters.size(); ++i) {
    LightCluster& c = clusters[i];
    c.range = std::max(query.range, 0.25f) * c.largest * 100.0f;
    // Range 4 puts the light 160 above the ground, range 1 is raised to 80 and range 10 held to
    // 300. Without a height function the ground is 0.
    c.z = std::clamp(0.4f * c.largest * 100.0f, 80.0f, 300.0f) + (query.height != nullptr ? query.height(c.x, c.y) : 0.0f);
    const float dx = c.x - query.camera[0];
    const float dy = c.y - query.camera[1];
    const float dz = c.z - query.camera[2];
    const float d2 = dx * dx + dy * dy + dz * dz;
    if (d2 > (c.range + cull) * (c.range + cull) || OutsideView(query.viewProjection, c.x, c.y, c.z, c.range)) {
      c.score = -1.0f;
      ++g_lightStats.culled;
      continue;
    }
    // Works out as luma * range² / (range² + d2): the full luma at the camera, half of it one
    // range away.
    c.score = c.range * Luma(c.colour) * c.range / (c.range * c.range + d2);
    kept.push_back(i);
  }
  // Stable, so clusters of equal score keep their creation order.
  std::stable_sort(kept.begin(), kept.end(),
                   [&](size_t a, size_t b) { return clusters[a].score > clusters[b].score; });

  const int n = std::min({query.maxCount, static_cast<int>(kept.size()), kMaxSelectedLights});
  for (int i = 0; i < n; ++i) {
    LightCluster& c = clusters[kept[static_cast<size_t>(i)]];
    c.selected = true;
    const auto e = static_cast<size_t>(i);
    out.position[e] = {c.x, c.y, c.z, c.range};
    out.colour[e] = {3.1f * query.intensity * c.colour[0], 3.1f * query.intensity * c.colour[1],
                     3.1f * query.intensity * c.colour[2], 0.12f};
    out.spot[e] = {0.0f, 0.0f, -1.0f, -2.0f};
    const float s = c.smallest;
    // With smallest 4 and spread 0.5 the last entry is 4 - 0.5 - 1.4143 = 2.0857, so a wider
    // cluster gets a smaller value.
    out.classic[e] = {c.colour[0] / s, c.colour[1] / s, c.colour[2] / s, s - c.spread - 1.4143f};
  }
  for (size_t i = 0; i < captured; ++i) {
    SceneLight& light = MutableSceneLightAt(i);
    // light.cluster counts clusters in creation order; it is not a slot in out.
    light.selected = clusters[static_cast<size_t>(light.cluster)].selected;
  }
  g_lightStats.used = n;
  out.count = n;
  return n;
}

}  // namespace qx::client::graphics
