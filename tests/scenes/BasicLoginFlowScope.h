// Registers the scenes' basic login-flow service (the windows, the server
// list store, the saved logins and the scene machine) while it lives, as the
// boot registers the client's one; the slot's own default does none of that.
#pragma once

#include "scenes/BasicLoginFlowServices.h"

namespace qx::test {

class BasicLoginFlowScope {
 public:
  BasicLoginFlowScope() { scenes::SetLoginFlowServices(&services_); }
  ~BasicLoginFlowScope() { scenes::SetLoginFlowServices(nullptr); }
  BasicLoginFlowScope(const BasicLoginFlowScope&) = delete;
  BasicLoginFlowScope& operator=(const BasicLoginFlowScope&) = delete;

 private:
  scenes::BasicLoginFlowServices services_;
};

}  // namespace qx::test
