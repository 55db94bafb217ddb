/*
 * Keeps one shared pointer to the pass services, which starts at a do-nothing object and returns
 * to it on null, so callers need no null check.
 */
#include "graphics/postprocess/PostProcessPassServices.h"

namespace qx::client::graphics {

namespace {
IPostProcessPassServices g_nullPostProcessPasses;
IPostProcessPassServices* g_postProcessPasses = &g_nullPostProcessPasses;
}  // namespace

void SetPostProcessPassServices(IPostProcessPassServices* services) {
  g_postProcessPasses = services != nullptr ? services : &g_nullPostProcessPasses;
}

IPostProcessPassServices& PostProcessPassServices() { return *g_postProcessPasses; }

bool PostProcessPassServicesRegistered() { return g_postProcessPasses != &g_nullPostProcessPasses; }

void RegisterClientPostProcessPasses() {
  // Built on the first call and kept until program exit, so the unowned pointer stays valid.
  static ClientPostProcessPasses passes;
  SetPostProcessPassServices(&passes);
}

}  // namespace qx::client::graphics
