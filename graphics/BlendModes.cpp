#include "graphics/BlendModes.h"

namespace qx::client::graphics {

// clang-format off
const BlendModeState kBlendModeStates[kBlendModeCount] = {
  // mode              blend  source                   destination              cull   depth write                    alpha  tex   fog
  {kBlendOpaque,       false, GL_ONE,                  GL_ZERO,                 true,  DepthWriteRule::kOn,           false, true, true},
  {kBlendMultiply,     true,  GL_ZERO,                 GL_SRC_COLOR,            true,  DepthWriteRule::kOn,           false, true, true},
  {kBlendAlphaTest,    true,  GL_SRC_ALPHA,            GL_ONE_MINUS_SRC_ALPHA,  false, DepthWriteRule::kOnWhenAsked,  true,  true, true},
  {kBlendAdditive,     true,  GL_ONE,                  GL_ONE,                  false, DepthWriteRule::kOff,          false, true, false},
  {kBlendSubtract,     true,  GL_ZERO,                 GL_ONE_MINUS_SRC_COLOR,  false, DepthWriteRule::kOff,          false, true, true},
  {kBlendInverseAdd,   true,  GL_ONE_MINUS_SRC_COLOR,  GL_ONE,                  false, DepthWriteRule::kOff,          false, true, true},
  {kBlendAlpha,        true,  GL_SRC_ALPHA,            GL_ONE_MINUS_SRC_ALPHA,  false, DepthWriteRule::kOff,          false, true, true},
  {kBlendScreen,       true,  GL_ONE,                  GL_ONE_MINUS_SRC_COLOR,  false, DepthWriteRule::kOff,          false, true, true},
};
// clang-format on

}  // namespace qx::client::graphics
