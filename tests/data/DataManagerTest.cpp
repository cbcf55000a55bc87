/*
 * Covers how DataManager starts up and how its registry of data holders behaves. Start-up tests
 * write a configuration or a save file first, call init with the fixture's folders and then look
 * at the static members langKey, gd and sd, or at the StartupError that init throws. Registry
 * tests use FakeData, which writes its calls to a shared list, so the order of init and clear can
 * be compared as plain text. The registry is static, so loops that start it several times call
 * reset() before each round.
 */
#include "data/DataManager.h"

#include "data/StartupError.h"
#include "library/events/EventCenter.h"
#include "tests/data/DataFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace data {
namespace {

using DataManagerTest = DataFixture;

// Records its calls, to see what the registry runs and when.
class FakeData final : public IBaseData {
public:
    // The list is kept by reference so that several holders write into one sequence; it has to
    // outlive them.
    FakeData(std::string name, std::vector<std::string>& calls) : name(std::move(name)), calls(calls) {}
    std::string getName() const override { return name; }
    void init() override {
        // Looks itself up while init is running. The suffix appears only if the registry already
        // returns this very object, which shows that a holder is entered before its init is
        // called.
        calls.push_back("init " + name + (DataManager::getData(name).get() == this ? " registered" : ""));
    }
    void clear() override { calls.push_back("clear " + name); }

private:
    std::string name;
    std::vector<std::string>& calls;
};

// Writes a save file as an earlier run would have left it, through a StorageData of its own. The
// record needs a version because GameData refuses to encode itself without one. The ASSERT leaves
// this helper only, not the test that called it.
void saveLanguage(const std::filesystem::path& dataDir, const std::string& key) {
    StorageData storage("localStorageData", "tmp.vrx", dataDir);
    auto gd = std::make_shared<GameData>();
    gd->langKey = key;
    gd->gamePro = std::make_shared<SaveDataProtobuf::GameProgressInfo>();
    gd->gamePro->set_version("1");
    storage.BinEncoding = gd;
    storage.init();
    ASSERT_TRUE(storage.save());
}

TEST_F(DataManagerTest, LanguageAtStartUp) {
    struct Case {
        const char* name;
        const char* saved; // nullptr: no save file
        const char* expected;
        const char* kept; // the save record's key after loading
    };
    const Case cases[] = {
        {"no save file: the device language", nullptr, "de", ""},
        {"a saved key", "ja", "ja", "ja"},
        {"an empty saved key: the device language", "", "de", ""},
        // A key outside the 16 is dropped from the record as it loads.
        {"a saved key outside the 16: the device language", "klingon", "de", ""},
        {"keys are case-sensitive", "JA", "de", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both steps are needed: reset() drops the state in memory and remove_all the file of the
        // previous case. On the first round the folder does not exist, which remove_all accepts.
        DataManager::reset();
        std::filesystem::remove_all(dataDir());
        if (c.saved) {
            saveLanguage(dataDir(), c.saved);
        }
        DataManager::init(folders());
        EXPECT_EQ(DataManager::langKey, c.expected);
        // The device's key is not written back: the player has not chosen it.
        EXPECT_EQ(DataManager::gd->langKey, c.kept);
    }
}

TEST_F(DataManagerTest, InitRegistersTheSaveFileAndReadsTheDefaultConfiguration) {
    writeDefaultConfig("gameProVersion=3\ncdnPath = local\r\n");
    int raised = 0;
    // The listener must be in place before init, because the event is raised while init runs.
    library::EventCenter::addListener(
        "AddDataEvent",
        library::EventHandler::keyed(&raised, "count", [&](const std::string&, std::any&) { ++raised; }));
    DataManager::init(folders());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(DataManager::getData("localStorageData"), DataManager::sd);
    // These compare pointers: the registered storage, its record and gd have to be the same
    // objects, so that a change made through gd is what gets saved.
    EXPECT_EQ(DataManager::sd->BinEncoding, DataManager::gd);
    EXPECT_EQ(DataManager::saveRecord(), DataManager::gd);
    EXPECT_EQ(DataManager::sd->path(), saveFile());
    EXPECT_EQ(DataManager::getDefaultConfigValueByKey("cdnPath"), "local");
    EXPECT_EQ(DataManager::getDefaultConfigValueByKey("gameProVersion"), "3");
    EXPECT_FALSE(DataManager::getDefaultConfigValueByKey("pbPath"));
}

TEST_F(DataManagerTest, StartUpStopsWithoutAGameVersion) {
    // A missing key, a key with an empty value and an empty file all stop start-up with the same
    // complaint.
    const char* const configs[] = {"cdnPath=local\n", "gameProVersion=\n", ""};
    for (const char* config : configs) {
        SCOPED_TRACE(config);
        DataManager::reset();
        writeDefaultConfig(config);
        try {
            DataManager::init(folders());
            // Reached only if init returns normally, which would otherwise let the test pass
            // unnoticed.
            ADD_FAILURE() << "no StartupError";
        } catch (const StartupError& error) {
            EXPECT_NE(std::string(error.what()).find("\"gameProVersion\""), std::string::npos);
        }
    }
}

TEST_F(DataManagerTest, AMissingDefaultConfigurationOrAFolderInItsPlaceIsReportedAsSuch) {
    const auto file = assetsDir() / DataManager::defaultConfigName;
    for (const bool folderInPlace : {false, true}) {
        SCOPED_TRACE(folderInPlace ? "a folder in its place" : "missing");
        DataManager::reset();
        // Clears the way for either state: the file from SetUp has to go before a folder of that
        // name can be made.
        std::filesystem::remove_all(file);
        if (folderInPlace) {
            std::filesystem::create_directories(file);
        }
        try {
            DataManager::init(folders());
            ADD_FAILURE() << "no StartupError";
        } catch (const StartupError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(file.string()), std::string::npos) << what;
            EXPECT_NE(what.find(folderInPlace ? "is a folder, not a file" : "is missing"), std::string::npos)
                << what;
            // The version is missing in both situations too, but naming it would send the reader
            // to the wrong cause.
            EXPECT_EQ(what.find("gameProVersion"), std::string::npos) << what;
        }
    }
}

TEST_F(DataManagerTest, DefaultConfigurationValuesAreNotLogged) {
    writeDefaultConfig("gameProVersion=1\nsecretKey=hunter2\n");
    // Capturing starts before init, as the configuration is read and logged in there.
    tests::LogCapture log;
    DataManager::init(folders());
    EXPECT_TRUE(log.contains("secretKey"));
    EXPECT_FALSE(log.contains("hunter2"));
}

TEST_F(DataManagerTest, RegistryRules) {
    std::vector<std::string> calls;
    auto first = std::make_shared<FakeData>("a", calls);
    auto second = std::make_shared<FakeData>("a", calls);
    // Three holders are registered under two names. The list of calls must show three inits but a
    // single "clear a", which belongs to the replacement.
    DataManager::addData(first);
    DataManager::addData(std::make_shared<FakeData>("b", calls));
    // The replaced holder is not cleared; the new one is found by name during its own init.
    DataManager::addData(second);
    EXPECT_EQ(DataManager::getData("a"), second);
    EXPECT_FALSE(DataManager::getData("missing"));
    // An unknown name is accepted silently and adds nothing to the calls.
    DataManager::removeData("missing");
    DataManager::clear();
    EXPECT_TRUE(DataManager::datas().empty());
    const std::vector<std::string> expected{"init a registered", "init b registered", "init a registered",
                                            "clear a", "clear b"};
    EXPECT_EQ(calls, expected);
}

TEST_F(DataManagerTest, RemoveDataClearsTheHolder) {
    std::vector<std::string> calls;
    DataManager::addData(std::make_shared<FakeData>("a", calls));
    DataManager::removeData("a");
    EXPECT_FALSE(DataManager::getData("a"));
    EXPECT_EQ(calls.back(), "clear a");
}

} // namespace
} // namespace data
