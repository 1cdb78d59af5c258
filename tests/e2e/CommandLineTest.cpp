/*
 * Runs the built game as a child process and judges it by its exit code and its output: 0 for an
 * answer or an orderly quit, 1 when it cannot start, 2 for arguments it refuses.
 */
#include "platform/core/Settings.h"
#include "support/GameProcess.h"

#include <gmock/gmock.h>

#include <fstream>

namespace qv {
namespace {

TEST(CommandLine, AnswersAndRefusesWithoutStartingTheGame) {
    const TemporaryFolder folder;
    const std::string wrongType = folder.Path() / "wrong.json";
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before a child reads it.
    std::ofstream(wrongType) << R"({"window": {"width": "wide"}})";
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        const char* output;
    } cases[] = {
        {{"--version"}, 0, "Quorvane 1.0"},
        {{"--help"}, 0, "--data-dir DIR"},
        {{"--fly"}, 2, "--fly"},
        {{"--settings", "/nowhere/settings.json"}, 2, "/nowhere/settings.json"},
        {{"--settings", wrongType}, 2, "\"window.width\" must be a whole number"},
        {{"--data-dir"}, 2, "--data-dir"},
        {{"--settings", "--version"}, 2, "--settings: 1 required FILE missing"},
    };
    for (const auto& [arguments, exitCode, output] : cases) {
        GameProcess game(arguments);
        EXPECT_EQ(game.Wait(), exitCode) << arguments[0];
        EXPECT_THAT(game.Output(), testing::HasSubstr(output));
        // A refusal has to be a single line, without a usage text behind it.
        if (exitCode != 0) {
            EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
        }
    }
}

TEST(CommandLine, WithoutAGlContextTheGameSaysSoAndFails) {
    const TemporaryFolder data;
    // The variable is set through env, so it reaches only the child.
    ChildProcess game(
        {"env", "SDL_VIDEODRIVER=dummy", Folders::Assets().parent_path() / "quorvane", "--data-dir", data.Path()});
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Output(), testing::HasSubstr("OpenGL ES 3.0"));
}

TEST(CommandLine, TerminationIsAnOrderlyQuit) {
    GameProcess game({});
    // Waiting for the banner makes sure the game is up before it is told to end.
    ASSERT_TRUE(game.ReadUntil("Quorvane 1.0")) << game.Output();
    game.Terminate();
    EXPECT_EQ(game.Wait(), 0) << game.Output();
}

} // namespace
} // namespace qv
