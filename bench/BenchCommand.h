// Subcommands of lumeno-bench. Each lives in its own bench/lumeno_bench_<name>.cpp and
// registers itself with one line:  static const BenchCommand command{"name", Run};
#pragma once

#include <map>
#include <string>
#include <vector>

namespace lumeno::bench {

using BenchRun = int (*)(const std::vector<std::string>& args);

class BenchCommand {
public:
    BenchCommand(const char* name, BenchRun run) { All()[name] = run; }
    static std::map<std::string, BenchRun>& All() {
        static std::map<std::string, BenchRun> commands;
        return commands;
    }
};

}  // namespace lumeno::bench
