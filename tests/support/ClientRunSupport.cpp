#include "tests/support/ClientRunSupport.h"

#include <thread>

namespace qx::test {

std::map<std::string, std::string> ClientRunEnvironment(const TempGameFolder& folder) {
  return {{"QX_HEADLESS_DIALOGS", "1"}, {"QX_REGISTRY_FILE", folder.PathOf("registry.ini")},
          {"SDL_AUDIODRIVER", "dummy"}};
}

std::string ClientRunLog(const TempGameFolder& folder) { return folder.ReadText("QxError.log"); }

bool WaitForClientLog(const TempGameFolder& folder, const std::string& text, std::chrono::milliseconds limit,
                      ChildProcess* client) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (ClientRunLog(folder).find(text) != std::string::npos) return true;
    if (client != nullptr && client->WaitFor(std::chrono::milliseconds(0)))
      return ClientRunLog(folder).find(text) != std::string::npos;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace qx::test
