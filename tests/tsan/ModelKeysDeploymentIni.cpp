// The model load's run under ThreadSanitizer reads only the model keys of
// the deployment file: the whole file's writer (and every writer it calls)
// stays out of that build.
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/IniWriter.h"
#include "tools/writers/ModelTestKeys.h"

namespace qx::test {

std::string DeploymentIniText() {
  IniWriter ini;
  WriteModelKeysSection(ini);
  return ini.Text();
}

}  // namespace qx::test
