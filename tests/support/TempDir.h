/*
 * Gives a test files on disk that are its own and that go away with it. A TempDir makes its folder
 * when constructed, hands out paths below it, writes text there and deletes the whole tree when
 * destroyed, so a path taken from it must not be used after it. The two free functions read and
 * write whole files as raw bytes, wherever their path points.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace testsupport {

// A folder of its own for one test, removed with everything in it afterwards.
class TempDir {
public:
    TempDir() {
        // mkdtemp fills in the six X in place, so it gets a local string; path takes that over on
        // success alone, and an empty path tells the destructor that there is nothing to remove.
        std::string pattern = (std::filesystem::temp_directory_path() / "game-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path; }
    std::string File(std::string_view name) const { return (std::filesystem::path(path) / name).string(); }
    // Writes a file below the folder, making its folders.
    void Write(std::string_view name, std::string_view text) const {
        const std::filesystem::path p = std::filesystem::path(path) / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
    }

private:
    std::string path;
};

inline std::string ReadFileBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // Reading through the stream buffer keeps whitespace and line ends; a file that cannot be
    // opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFileBytes(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace testsupport
