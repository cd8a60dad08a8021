// Writes a synthetic header template for every model into the given folder.
// A file there that this tool did not write (a real template taken from a camera's
// own BEST SHOT file) is never replaced: the tool records what it wrote in
// "synthetic.lst" and only rewrites files whose content still matches that record.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/SetHeader.h"
#include "scenes/SyntheticTemplate.h"

namespace fs = std::filesystem;

namespace {

uint64_t Fnv1a(const std::vector<uint8_t>& data) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : data) h = (h ^ b) * 1099511628211ull;
    return h;
}

bool ReadFile(const fs::path& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

bool WriteFileAtomically(const fs::path& path, const std::vector<uint8_t>& data) {
    const fs::path tmp = path.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        if (!out.flush()) return false;
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_header_templates FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "make_header_templates: cannot create %s\n", folder.c_str());
        return 1;
    }

    const fs::path manifestPath = folder / "synthetic.lst";
    std::map<std::string, uint64_t> written;  // file name -> hash of what we wrote
    {
        std::ifstream in(manifestPath);
        std::string name;
        uint64_t hash;
        while (in >> name >> std::hex >> hash) written[name] = hash;
    }

    auto defs = std::make_unique<lumeno::CameraDefTable>();
    int failures = 0;
    for (int16_t code = 1; code <= lumeno::kCameraCount; ++code) {
        lumeno::SetCameraVariables(*defs, "de", code);
        const lumeno::CameraDef& def = (*defs)[code];
        const std::string name = lumeno::TemplateFileName(def);
        const fs::path path = folder / name;
        const std::vector<uint8_t> bytes = lumeno::MakeSyntheticTemplate(def);

        std::vector<uint8_t> existing;
        if (fs::exists(path)) {
            const auto it = written.find(name);
            if (!ReadFile(path, existing) || it == written.end() || Fnv1a(existing) != it->second) {
                written.erase(name);  // a user's own template: leave it alone
                continue;
            }
            if (existing == bytes) continue;
        }
        if (!WriteFileAtomically(path, bytes)) {
            std::fprintf(stderr, "make_header_templates: cannot write %s\n", path.c_str());
            ++failures;
            continue;
        }
        written[name] = Fnv1a(bytes);
    }

    std::ostringstream manifest;
    for (const auto& [name, hash] : written) manifest << name << ' ' << std::hex << hash << '\n';
    const std::string text = manifest.str();
    if (!WriteFileAtomically(manifestPath, std::vector<uint8_t>(text.begin(), text.end()))) ++failures;
    return failures ? 1 : 0;
}
