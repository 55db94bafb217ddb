/*
 * Keeps the one registered layout check in a pointer shared by all callers, and decides whether
 * two text cells collide.
 */
#include "html/rml/RmlLayoutReport.h"

#include <algorithm>
#include <cmath>

namespace qx::rml {

namespace {

IRmlLayoutReport* g_report = nullptr;

}  // namespace

void SetRmlLayoutReport(IRmlLayoutReport* report) { g_report = report; }

IRmlLayoutReport* GetRmlLayoutReport() { return g_report; }

bool TextCellsOverlap(const ReportRect& a, float baselineA, float sizeA, const ReportRect& b, float baselineB,
                      float sizeB) {
  if (std::fabs(baselineA - baselineB) < 0.5f) return false;
  // Negative when the cells lie apart, which then fails the test below without a case of its own.
  const float across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float upDown = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return across > 1.0f && upDown > std::max(1.0f, std::min(sizeA, sizeB) * 0.2f);
}

}  // namespace qx::rml
