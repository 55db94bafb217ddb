#include "net/SocketErrors.h"

namespace qx::network {

namespace {
thread_local int t_lastSocketError = 0;
}  // namespace

int SystemLastSocketError() { return t_lastSocketError; }
void SetSystemLastSocketError(int error) { t_lastSocketError = error; }

}  // namespace qx::network
