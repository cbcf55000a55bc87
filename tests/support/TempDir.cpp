/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it again on
 * destruction.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace tests {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tallowfen-test-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place. On failure `root` stays empty, and the
    // destructor then removes nothing.
    if (mkdtemp(pattern.data()) != nullptr) {
        root = pattern;
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    if (!root.empty()) {
        // Passing `ec` keeps a filesystem error from being thrown out of the destructor.
        std::filesystem::remove_all(root, ec);
    }
}

} // namespace tests
