#include "text/GlobalRenderText.h"

#include <algorithm>

namespace qx::text {

GlobalRenderText& GlobalRenderText::GetInstance() {
  static GlobalRenderText instance;
  return instance;
}

void GlobalRenderText::ResetInstances(int size) {
  ++resetCount_;
  if (active_) defaultSize_ = std::max(size, 1);
}

void GlobalRenderText::Activate(int size) {
  active_ = true;
  defaultSize_ = std::max(size, 1);
}

}  // namespace qx::text
