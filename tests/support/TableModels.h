// Generated models put straight into numbered slots of the model table.
#pragma once

#include <cstdint>
#include <vector>

#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "tools/writers/ModelFileWriter.h"

namespace qx::test {

// Replaces model slot n with the described model, marked loaded; null when the
// slot does not exist or the model does not read back.
inline assets::BMD* PutTableModel(int n, const ModelSpec& spec) {
  assets::BMD* m = assets::CGMModelManager::GetInstance().TableRecord(n);
  if (m == nullptr) return nullptr;
  m->Release();
  const std::vector<uint8_t> body = WriteModelBody(spec);
  if (!m->ReadBody(body.data(), 0, body.size())) return nullptr;
  m->Loaded = true;
  m->ModelIndex = n;
  return m;
}

}  // namespace qx::test
