#include "tests/main/ItemStateLines.h"

#include <thread>

namespace qx::test {

void SwitchOnItemStateLog(TempGameFolder& folder) {
  folder.WriteText("Data/Custom/config.ini",
                   folder.ReadText("Data/Custom/config.ini") + "\r\n[Debug]\r\nItemStateLog=1\r\n");
}

std::string TextAfterLast(const std::string& log, const std::string& head) {
  const size_t at = log.rfind(head);
  if (at == std::string::npos) return {};
  const size_t from = at + head.size();
  return log.substr(from, log.find_first_of("\r\n", from) - from);
}

bool WaitForBagsToAgree(const std::function<std::string()>& clientLog, const std::function<std::string()>& serverLog,
                        const std::string& part, std::chrono::milliseconds limit, std::string& client,
                        std::string& server) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // Each line from its "zen ", so a part may name the whole amount.
    client = "zen " + TextAfterLast(clientLog(), "[ITEMS] zen ");
    server = "zen " + TextAfterLast(serverLog(), "hero state: zen ");
    if (client.size() > 4 && client == server && client.find(part) != std::string::npos) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace qx::test
