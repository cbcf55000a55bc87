#pragma once

#include <filesystem>

namespace tests {

// A fresh, empty folder for one test, removed with everything in it when the test ends.
class TempDir final {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return root; }

private:
    std::filesystem::path root;
};

} // namespace tests
