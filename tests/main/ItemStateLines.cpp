#include "tests/main/ItemStateLines.h"

#include <cctype>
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

namespace {

// The line without its "life a/b; " part. The client writes its line when an
// answer moves the bag or the money, the server after each item answer: the
// life each line holds is the life at that moment, and where a monster
// strikes the hero or he rests in between, the two differ though the bag and
// money agree.
std::string WithoutLife(const std::string& line) {
  const size_t at = line.find("; life ");
  if (at == std::string::npos) return line;
  const size_t end = line.find("; ", at + 2);
  return line.substr(0, at) + (end == std::string::npos ? std::string() : line.substr(end));
}

bool NamesALife(const std::string& part) {
  const size_t at = part.find("life ");
  return at != std::string::npos && at + 5 < part.size() && std::isdigit(static_cast<unsigned char>(part[at + 5]));
}

}  // namespace

bool WaitForBagsToAgree(const std::function<std::string()>& clientLog, const std::function<std::string()>& serverLog,
                        const std::string& part, std::chrono::milliseconds limit, std::string& client,
                        std::string& server) {
  const bool withLife = NamesALife(part);
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // Each line from its "zen ", so a part may name the whole amount.
    client = "zen " + TextAfterLast(clientLog(), "[ITEMS] zen ");
    server = "zen " + TextAfterLast(serverLog(), "hero state: zen ");
    const bool agree = withLife ? client == server : WithoutLife(client) == WithoutLife(server);
    if (client.size() > 4 && agree && client.find(part) != std::string::npos) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace qx::test
