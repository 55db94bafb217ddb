// check_layers: lists the includes of the client's and the tools' sources
// that point up a floor (see tools/layers/LayerCheck.h) and fails while any
// remains.
#include <iostream>
#include <string>
#include <vector>

#include "tools/layers/LayerCheck.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return qx::layers::RunCheckLayers(args, std::cout, std::cerr);
}
