// Each reader of a deployment.ini section ([Net] and [Data], [Model],
// [CustomData]) over arbitrary text, and over a valid file with the bytes
// laid into one of its lines, so the key checks of every section are
// reached: a reader accepts or refuses with a reason, never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/CustomDataKeys.h"
#include "app/DeploymentSettings.h"
#include "assets/ModelCipherKeys.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tools/writers/GameFolderWriter.h"

namespace {

void CheckDeploymentText(const std::string& text) {
  std::string error;
  qx::client::DeploymentSettings deployment;
  if (!qx::client::ParseDeploymentSettings(text, deployment, error) && error.empty()) std::abort();
  error.clear();
  qx::assets::ModelCipherKeys model;
  if (!qx::assets::ParseModelCipherKeys(text, model, error) && error.empty()) std::abort();
  error.clear();
  qx::client::CustomDataKeys custom;
  if (!qx::client::ParseCustomDataKeys(text, custom, error) && error.empty()) std::abort();
}

}  // namespace

QX_FUZZ_TARGET(FuzzDeploymentSections)(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckDeploymentText(bytes);
  // The bytes in place of the value of the line the first byte picks.
  static const std::string valid = qx::test::DeploymentIniText();
  std::string text = valid;
  size_t line = 0;
  const int target = size > 0 ? data[0] : 0;
  for (int n = 0; n < target; ++n) {
    const size_t next = text.find('\n', line);
    if (next == std::string::npos) break;
    line = next + 1;
  }
  const size_t equals = text.find('=', line);
  const size_t end = text.find('\n', line);
  if (equals != std::string::npos && (end == std::string::npos || equals < end)) {
    text.replace(equals + 1, (end == std::string::npos ? text.size() : end) - equals - 1, bytes.substr(size > 0 ? 1 : 0));
  } else {
    text.insert(line, bytes);
  }
  CheckDeploymentText(text);
  return 0;
}
