#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testing_support {

/// A save folder of the running test's own, so that tests run side by side never share one.
inline std::filesystem::path TestSaveDir() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::path(::testing::TempDir()) / (std::string(info->test_suite_name()) + "." + info->name());
}

}  // namespace testing_support
