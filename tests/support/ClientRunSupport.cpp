#include "tests/support/ClientRunSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace qx::test {

std::map<std::string, std::string> ClientRunEnvironment(const TempGameFolder& folder) {
  return {{"QX_HEADLESS_DIALOGS", "1"}, {"QX_REGISTRY_FILE", folder.PathOf("registry.ini")},
          {"SDL_AUDIODRIVER", "dummy"}};
}

namespace {

// The game-server ports whose bytes are scrambled.
constexpr uint16_t kScrambledPortFirst = 55901, kScrambledPortLast = 56000;

// A port the OS hands out for 127.0.0.1 at this moment; 0 when none.
uint16_t PortTheSystemPicks() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  if (probe < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  uint16_t port = 0;
  if (bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  close(probe);
  return port;
}

}  // namespace

uint16_t FreeLocalPort() {
  // Never one of the scrambled range: the peers and demo servers that need
  // the stream scramble take the first free port there, and the chat server
  // listens on 55980, so a port handed out here could meet one of them.
  for (int attempt = 0; attempt < 64; ++attempt) {
    const uint16_t port = PortTheSystemPicks();
    if (port == 0 || port < kScrambledPortFirst || port > kScrambledPortLast) return port;
  }
  return 0;
}

std::string ClientRunLog(const TempGameFolder& folder) { return folder.ReadText("QxError.log"); }

size_t ClientLogCount(const TempGameFolder& folder, const std::string& text) {
  const std::string log = ClientRunLog(folder);
  size_t n = 0;
  for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++n;
  return n;
}

std::string ClientLogLineWith(const TempGameFolder& folder, const std::string& text) {
  const std::string log = ClientRunLog(folder);
  const size_t at = log.find(text);
  if (at == std::string::npos) return {};
  const size_t begin = log.rfind('\n', at);
  const size_t start = begin == std::string::npos ? 0 : begin + 1;
  const size_t end = log.find_first_of("\r\n", at);
  return log.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool WaitForClientLogCount(const TempGameFolder& folder, const std::string& text, size_t count,
                           std::chrono::milliseconds limit, ChildProcess* client) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (ClientLogCount(folder, text) > count) return true;
    if (client != nullptr && client->WaitFor(std::chrono::milliseconds(0)))
      return ClientLogCount(folder, text) > count;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

bool WaitForClientLog(const TempGameFolder& folder, const std::string& text, std::chrono::milliseconds limit,
                      ChildProcess* client) {
  return WaitForClientLogCount(folder, text, 0, limit, client);
}

void EnableLayoutCheck(const TempGameFolder& folder) {
  // A section named twice is read as one.
  folder.WriteText("Data/Custom/config.ini",
                   folder.ReadText("Data/Custom/config.ini") + "\r\n[Debug]\r\nLayoutCheck=1\r\n");
}

std::string LayoutCheckLines(const std::string& log) {
  std::string lines;
  // What the check saw drawn out of place, the numbers the client asked
  // the text table for in vain (shown or not, a window would show them), and
  // a sample document's move or turn the page could not draw.
  for (const char* mark : {"[LAYOUT]", "[TEXT] no text ", "[RML] transform not drawn"}) {
    for (size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) {
      const size_t end = log.find('\n', at);
      std::string line = log.substr(at, end == std::string::npos ? std::string::npos : end - at);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines += line + "\n";
    }
  }
  return lines;
}

}  // namespace qx::test
