// Holds nothing of its own: its executable precompiles gtest's header, which
// the test executables reuse.
