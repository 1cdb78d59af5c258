#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

/// Tests that make no engine must not leave their statics to the next one either.
class RunLocalReset : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { platform::ResetRunLocals(); }
};

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    platform::Log::SetTerminalOutput(std::getenv("QV_TEST_LOG") != nullptr);

    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new RunLocalReset);
    return RUN_ALL_TESTS();
}
