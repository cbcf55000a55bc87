/*
 * Gives a test a clean start for state that outlives it: the DataManager registry, the event
 * centre and the LANGUAGE variable of the process. SetUp clears the first two, remembers and
 * replaces the variable, and writes a minimal default configuration; TearDown undoes this.
 * DataManager::init is left to the test, which passes folders() once its files are in place.
 */
#pragma once

#include "data/DataManager.h"
#include "library/events/EventCenter.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace data {

// A fresh data registry over a temporary data folder and assets folder, with the device
// language fixed to German so the fallback is visible.
class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        DataManager::reset();
        library::EventCenter::clearup();
        // getenv gives null for an unset variable. The text is copied at once because the setenv
        // below may overwrite the storage it points to.
        if (const char* language = std::getenv("LANGUAGE")) {
            savedLanguage = language;
        }
        setenv("LANGUAGE", "de_DE", 1);
        // The folder has to exist before the configuration is written, since an ofstream does not
        // create folders.
        std::filesystem::create_directories(assetsDir());
        writeDefaultConfig("gameProVersion=1\n");
    }
    void TearDown() override {
        // An unset variable is removed again and not set to an empty text, which getenv would tell
        // apart.
        if (savedLanguage) {
            setenv("LANGUAGE", savedLanguage->c_str(), 1);
        } else {
            unsetenv("LANGUAGE");
        }
        DataManager::reset();
        library::EventCenter::clearup();
    }

    std::filesystem::path dataDir() const { return temp.path() / "data"; }
    std::filesystem::path assetsDir() const { return temp.path() / "assets"; }
    std::filesystem::path saveFile() const { return dataDir() / "tmp" / "tmp.vrx"; }
    DataFolders folders() const { return {dataDir(), assetsDir()}; }

    void writeDefaultConfig(const std::string& text) const {
        std::ofstream(assetsDir() / DataManager::defaultConfigName, std::ios::binary) << text;
    }
    static void writeFile(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    tests::TempDir temp;

private:
    std::optional<std::string> savedLanguage;
};

} // namespace data
