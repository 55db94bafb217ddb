// The source files the build writes to carry pictures inside the program:
// byte arrays written as C++ and the whole file put in place through a
// temporary name, so a build stopped halfway leaves no half-written source.
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace qx::tools {

// "const uint8_t name[] = {...};" of the bytes, 24 to a line.
inline void WriteByteArray(std::ofstream& out, const char* name, const std::vector<uint8_t>& bytes) {
  out << "const uint8_t " << name << "[] = {";
  for (size_t i = 0; i < bytes.size(); ++i) out << (i % 24 == 0 ? "\n    " : "") << static_cast<int>(bytes[i]) << ",";
  out << "\n};\n";
}

// Writes the source through write (given the open temporary file) and
// renames it over path; false, with a line on standard error, when it
// cannot be written.
template <class Writer>
bool WriteSourceFile(const char* tool, const std::string& path, Writer write) {
  std::ofstream out(path + ".tmp", std::ios::trunc);
  write(out);
  out.close();
  if (!out || std::rename((path + ".tmp").c_str(), path.c_str()) != 0) {
    std::fprintf(stderr, "%s: cannot write %s\n", tool, path.c_str());
    return false;
  }
  return true;
}

}  // namespace qx::tools
