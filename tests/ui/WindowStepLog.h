// The ui tests' observer of the window steps, registered for the whole test
// executable: "<id>.open" and "<id>.close" of every step in order, and the
// id whose create step fails.
#pragma once

#include <string>
#include <vector>

namespace qx::ui {

std::vector<std::string>& StubWindowStepLog();
// Makes the create step of the id fail (0 = none).
void SetFailingStubWindowId(unsigned id);

}  // namespace qx::ui
