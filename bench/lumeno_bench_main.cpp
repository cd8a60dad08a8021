// lumeno-bench: console measurements of the program's picture code, one subcommand each
// (see BenchCommand.h). Needs no display.
#include <cstdio>

#include "BenchCommand.h"

int main(int argc, char** argv) {
    using lumeno::bench::BenchCommand;
    const auto& commands = BenchCommand::All();
    if (argc >= 2) {
        if (auto it = commands.find(argv[1]); it != commands.end())
            return it->second(std::vector<std::string>(argv + 2, argv + argc));
    }
    std::fprintf(stderr, "usage: lumeno-bench COMMAND ARGS...\ncommands:");
    for (const auto& [name, run] : commands) std::fprintf(stderr, " %s", name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
}
