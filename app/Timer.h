// The shared elapsed-time timer of scenes and windows.
#pragma once

namespace qx::client {

class CTimer {};

}  // namespace qx::client
