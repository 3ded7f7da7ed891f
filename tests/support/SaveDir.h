#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace testing_support {

/// The save folder of a test of its own, so that tests run side by side never share one.
inline std::filesystem::path SaveDirOf(const ::testing::TestInfo& test) {
    return std::filesystem::path(::testing::TempDir()) / (std::string(test.test_suite_name()) + "." + test.name());
}

/// The running test's save folder.
inline std::filesystem::path TestSaveDir() {
    return SaveDirOf(*::testing::UnitTest::GetInstance()->current_test_info());
}

/// The running test's save folder, emptied of what an earlier run of the test may have left.
inline std::filesystem::path FreshTestSaveDir() {
    std::filesystem::path folder = TestSaveDir();
    std::filesystem::remove_all(folder);
    return folder;
}

/// Takes a test's save folder away when the test has passed, so that a run leaves none behind in the temporary
/// folder; a failed test's stays, to be looked at. The folder outlives every game of the test, as a test may launch
/// one game after another on it.
class SaveDirRemover : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (info.result() != nullptr && info.result()->Failed()) {
            return;
        }
        std::error_code ignored;
        std::filesystem::remove_all(SaveDirOf(info), ignored);
    }
};

/// Every program whose tests use a save folder appends the remover once, before its tests run.
inline const bool SaveDirsRemoved = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new SaveDirRemover);
    return true;
}();

}  // namespace testing_support
