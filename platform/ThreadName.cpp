/*
 * Gives a joinable thread its name; an unjoinable thread or a null name is left as it is.
 */
#include "platform/ThreadName.h"

#include <pthread.h>

#include <string>

namespace qx::client::platform {

void NameThread(std::thread& thread, const char* name) {
  if (!thread.joinable() || name == nullptr) return;
  // The limit is 16 bytes with the closing zero, and a longer name would be rejected whole.
  pthread_setname_np(thread.native_handle(), std::string(name).substr(0, 15).c_str());
}

}  // namespace qx::client::platform
