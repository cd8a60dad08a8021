// Small file helpers for the platform tests: a temporary folder and whole-file I/O.
#pragma once

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <string>

namespace lumeno::test {

class TempFolder {
public:
    std::string Path(const std::string& name = {}) const {
        const std::string root = dir_.path().toStdString();
        return name.empty() ? root : root + "/" + name;
    }

private:
    QTemporaryDir dir_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace lumeno::test
