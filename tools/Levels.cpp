/*
 * Exports the battle levels in turn to the directory given, printing each name once it is written.
 * The first failure ends the run with status 1.
 */
#include "content/levels/Levels.h"

#include "content/levels/LevelExport.h"
#include "platform/scene/Engine.h"

// Writes the files from which a server learns the battle levels.
int main(int argc, char** argv) {
    // A leading dash is refused, so an option such as --help is not taken for a directory.
    if (argc != 2 || argv[1][0] == '-') {
        fmt::print(stderr, "usage: quorvane-levels DIR\n");
        return 2;
    }
    for (const std::string_view level : qv::content::BattleLevels()) {
        try {
            // Each level gets an engine of its own, destroyed before the next begins.
            platform::Engine engine;
            qv::content::ExportLevel(engine, level, argv[1]);
        } catch (const std::exception& error) {
            fmt::print(stderr, "quorvane-levels: {}: {}\n", level, error.what());
            return 1;
        }
        fmt::print("{}\n", level);
    }
    return 0;
}
