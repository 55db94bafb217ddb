#include "scenes/UIMng.h"

namespace qx::scenes {

CUIMng& CUIMng::GetInstance() {
  static CUIMng manager;
  return manager;
}

}  // namespace qx::scenes
