#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "support/LogCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

/// Tests that make no engine must not leave their statics to the next one either.
class RunLocalReset : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { platform::ResetRunLocals(); }
};

/// Fails a test whose log holds a failure that it did not declare, once its fixture and engine have gone.
class LogCheckAtEnd : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { qv::test::LogCheck::Begin(); }
    void OnTestEnd(const testing::TestInfo& test) override {
        if (const std::string problems = qv::test::LogCheck::End(); !problems.empty())
            ADD_FAILURE_AT(test.file(), test.line()) << problems;
    }
};

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    platform::Log::SetTerminalOutput(std::getenv("QV_TEST_LOG") != nullptr);

    testing::InitGoogleTest(&argc, argv);
    // Listeners hear of a test's end in the reverse order, so the check comes after the reset.
    testing::UnitTest::GetInstance()->listeners().Append(new LogCheckAtEnd);
    testing::UnitTest::GetInstance()->listeners().Append(new RunLocalReset);
    return RUN_ALL_TESTS();
}
