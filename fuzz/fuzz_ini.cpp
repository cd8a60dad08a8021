// Feeds arbitrary bytes to the INI layer as a settings file, then reads, writes and
// removes keys named by the input. Besides not crashing, a stored value must read back.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/Ini.h"
#include "platform/TextEncoding.h"

namespace {

const std::string& IniPath() {
    // The process id in the name keeps parallel fuzzing processes from sharing one file.
    static const std::string path = "/tmp/fuzz_ini_" + std::to_string(getpid()) + ".ini";
    return path;
}

// Limits the read-back check to strings of valid UTF-8 with at most 1000 bytes, no CR or LF, and
// no blank or tab at either end.
bool Plain(const std::string& s) {
    if (!lumeno::IsValidUtf8(s) || s.size() > 1000) return false;
    if (s.find_first_of("\r\n") != std::string::npos) return false;
    return s.empty() || (s.front() != ' ' && s.front() != '\t' && s.back() != ' ' && s.back() != '\t');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // The section, key and value take up to 32, 32 and 64 bytes; whatever is left becomes the
    // whole settings file.
    const std::string section = in.ConsumeRandomLengthString(32);
    const std::string key = in.ConsumeRandomLengthString(32);
    const std::string value = in.ConsumeRandomLengthString(64);
    const std::string file = in.ConsumeRemainingBytesAsString();
    {
        // The file is truncated, so each input starts from its own bytes only.
        std::ofstream out(IniPath(), std::ios::binary | std::ios::trunc);
        out << file;
    }

    (void)lumeno::ReadIniFile(IniPath(), section, key);
    (void)lumeno::IniToNumber(lumeno::ReadIniFile(IniPath(), "Debug", "debugcount"));

    // A write is always attempted, but only one reported as done, with all three strings plain,
    // must read back unchanged.
    if (lumeno::WriteIniFile(section, key, value, IniPath()) && Plain(section) && Plain(key) && Plain(value)) {
        if (lumeno::ReadIniFile(IniPath(), section, key) != value) __builtin_trap();
    }
    (void)lumeno::WriteIniFile("config", "language", "de", IniPath());
    (void)lumeno::WriteIniFile(section, key, std::nullopt, IniPath());
    (void)lumeno::ReadIniFile(IniPath(), section, key);
    std::remove(IniPath().c_str());
    return 0;
}
