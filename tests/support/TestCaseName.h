// Names a parameterised test case after the `name` field of its parameter.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace qx::test {

struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& entry) const {
    return entry.param.name;
  }
};

}  // namespace qx::test
