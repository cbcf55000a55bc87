/*
 * Tests how PBData loads at start-up, answers lookups and saves. Packaged bytes come from the
 * in-memory `assets` through the loadBytes service, while the editor's map file and the saves lie
 * in the fixture's data folder. A test arranges these, calls start(), which initialises
 * DataManager and registers a new store, and then queries that store. DataManager is static, so a
 * further start in the same test is preceded by DataManager::reset().
 */
#include "data/PBData.h"

#include "data/LanguageType.h"
#include "data/MapBounds.h"
#include "data/ProtoCodec.h"
#include "data/StartupError.h"
#include "engine/io/AtomicFile.h"
#include "tests/data/DataFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace data {
namespace {

// The entry's key and the map's own id are both `id`, so a test can tell from the id which source
// was loaded.
ConfigProtobuf::MapDatas mapsWithId(int id) {
    ConfigProtobuf::MapDatas maps;
    auto* entry = maps.add_data();
    entry->set_key(id);
    entry->mutable_value()->set_id(id);
    return maps;
}

// A small blob: a label "hello" whose text in column i is "t<i>", a label with only the
// Chinese text, one tower and one decoration.
ConfigProtobuf::Configs smallConfigs() {
    ConfigProtobuf::Configs configs;
    auto* hello = configs.add_languageconfigs();
    hello->set_key("hello");
    const auto* descriptor = hello->value().GetDescriptor();
    for (int i = 0; i < 16; ++i) {
        // The 16 columns are set by field number through reflection, beginning at field 2: column
        // 0 is field 2 and column 15 is field 17, which gets "t15".
        hello->mutable_value()->GetReflection()->SetString(
            hello->mutable_value(), descriptor->FindFieldByNumber(i + 2), "t" + std::to_string(i));
    }
    auto* chineseOnly = configs.add_languageconfigs();
    chineseOnly->set_key("chineseOnly");
    chineseOnly->mutable_value()->set_zhcn("只有中文");
    auto* tower = configs.add_towerconfigs();
    tower->set_key(10011);
    tower->mutable_value()->set_id(10011);
    auto* part = configs.add_mappartconfigs();
    part->set_key("tree");
    part->mutable_value()->set_path("assets/tree.prefab");
    return configs;
}

class PBDataTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // These are defaults only. A test may replace or erase an entry up to its call of start(),
        // because loadBytes looks into `assets` when it is called.
        assets[PBData::defaultPbPath] = ProtoCodec::serialize(smallConfigs());
        assets[PBData::packagedMapsPath] = ProtoCodec::serialize(mapsWithId(1));
    }

    std::shared_ptr<PBData> start() {
        DataManager::init(folders());
        PBData::Services services;
        // A path that is not in `assets` gives nullopt, which stands for a missing file; an empty
        // string stands for a file without content. The tests below treat the two as separate
        // cases.
        services.loadBytes = [this](const std::string& path) -> std::optional<std::string> {
            const auto it = assets.find(path);
            return it == assets.end() ? std::nullopt : std::optional(it->second);
        };
        // Only notes its arguments, so that a test can check which store was handed over and with
        // which volumes.
        services.install = [this](PBData& store, float music, float sound) {
            installed = &store;
            volumes = {music, sound};
        };
        auto store = std::make_shared<PBData>(services, dataDir());
        DataManager::addData(store);
        return store;
    }
    std::filesystem::path editorFile() const { return dataDir() / "tmp" / "mapdatas.bytes"; }

    // Packaged, `maps` stop start-up with `located` in the error; as the editor's, they are set
    // aside, `located` is logged and the packaged maps are played.
    void expectRefusedWhereverTheyComeFrom(const ConfigProtobuf::MapDatas& maps, const std::string& located) {
        // The reset drops the state of an earlier start, and emptying the folder removes an editor
        // file or a ".bad" file left there, which would disturb the checks below.
        DataManager::reset();
        std::filesystem::remove_all(dataDir());
        assets[PBData::packagedMapsPath] = ProtoCodec::serialize(maps);
        try {
            start();
            ADD_FAILURE() << "the packaged maps were taken";
        } catch (const StartupError& e) {
            // The exception is caught by hand because its message has to be searched for the place
            // of the fault, not just its type checked.
            EXPECT_NE(std::string(e.what()).find(located), std::string::npos) << e.what();
        }
        DataManager::reset();
        // The packaged maps are now sound and hold only map 2, so finding that map below proves
        // that the editor's maps were passed over.
        assets[PBData::packagedMapsPath] = ProtoCodec::serialize(mapsWithId(2));
        writeFile(editorFile(), ProtoCodec::serialize(maps));
        // The capture has to exist before start(), since the message is logged during loading.
        tests::LogCapture log;
        const auto store = start();
        EXPECT_TRUE(log.contains(located));
        ASSERT_EQ(store->getMapCount(), 1);
        EXPECT_EQ(store->getMapData(2).id(), 2);
        EXPECT_FALSE(std::filesystem::exists(editorFile()));
        EXPECT_TRUE(std::filesystem::exists(editorFile().string() + ".bad"));
    }

    // Asset path to file content, as served by loadBytes.
    std::map<std::string, std::string> assets;
    // Stays null until the install service is called.
    const PBData* installed = nullptr;
    std::pair<float, float> volumes;
};

TEST_F(PBDataTest, MapSources) {
    const std::string editorMaps = ProtoCodec::serialize(mapsWithId(7));
    struct Case {
        const char* name;
        // Without a value no file is written; an empty string writes an empty file.
        std::optional<std::string> editorFile;
        std::optional<std::string> packaged;
        int expectedMap; // 0: no maps
        bool editorFileKept;
        bool editorFileAside;
    };
    const Case cases[] = {
        {"no editor file: packaged", std::nullopt, ProtoCodec::serialize(mapsWithId(1)), 1, false, false},
        {"empty editor file: packaged, file left alone", "", ProtoCodec::serialize(mapsWithId(1)), 1, true,
         false},
        {"corrupt editor file: packaged, file aside", "\xff\xff\xff", ProtoCodec::serialize(mapsWithId(1)), 1,
         false, true},
        {"editor file preferred", editorMaps, ProtoCodec::serialize(mapsWithId(1)), 7, true, false},
        {"no packaged asset: no maps", std::nullopt, std::nullopt, 0, false, false},
        {"empty packaged asset: no maps", std::nullopt, "", 0, false, false},
        {"corrupt editor file, no packaged asset", "\xff\xff\xff", std::nullopt, 0, false, true},
        // Only a field the collection does not know: it parses, and holds no map.
        {"editor file of no maps: packaged, file aside", "\x10\x01", ProtoCodec::serialize(mapsWithId(1)), 1,
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataManager::reset();
        // A ".bad" file left by a corrupt case would otherwise fail the checks of the cases after
        // it.
        std::filesystem::remove_all(dataDir());
        if (c.editorFile) {
            writeFile(editorFile(), *c.editorFile);
        }
        if (c.packaged) {
            assets[PBData::packagedMapsPath] = *c.packaged;
        } else {
            // The entry has to go rather than be emptied, because a missing asset and an empty one
            // are different cases.
            assets.erase(PBData::packagedMapsPath);
        }
        const auto store = start();
        // Zero is free to mean "no maps" because the maps in these cases have the ids 1 and 7.
        if (c.expectedMap == 0) {
            EXPECT_EQ(store->getMapCount(), 0);
        } else {
            ASSERT_EQ(store->getMapCount(), 1);
            EXPECT_EQ(store->getMapData(c.expectedMap).id(), c.expectedMap);
        }
        EXPECT_EQ(std::filesystem::exists(editorFile()), c.editorFileKept);
        EXPECT_EQ(std::filesystem::exists(editorFile().string() + ".bad"), c.editorFileAside);
    }
}

// Map 1 of the collection with a graph whose field `which` names node 5 of three.
ConfigProtobuf::MapDatas mapsLeadingOutside(const std::string& which) {
    ConfigProtobuf::MapDatas maps = mapsWithId(1);
    // The three nodes form a chain, 0 to 1 to 2, so the valid indices are 0 to 2 and 5 lies
    // outside. The root is a copy of node 0, not a reference to it.
    auto& graph = *maps.mutable_data(0)->mutable_value()->mutable_graph();
    for (int i = 0; i < 3; ++i) {
        auto& node = *graph.add_nodes();
        if (i < 2) {
            node.add_childnodes(i + 1);
        }
    }
    *graph.add_roots() = graph.nodes(0);
    if (which == "child") {
        // Node 1 already leads to node 2, so the 5 lands at childNodes[1], the place named in the
        // expected text.
        graph.mutable_nodes(1)->add_childnodes(5);
    } else if (which == "parent") {
        graph.mutable_nodes(2)->add_parentnodes(5);
    } else {
        // Overwrites the link to node 1 in the root's copy. Node 0 in the list keeps its sound
        // link, so the root alone is at fault.
        graph.mutable_roots(0)->set_childnodes(0, 5);
    }
    return maps;
}

TEST_F(PBDataTest, AGraphLeadingOutsideItsNodesIsRefusedWhereverTheMapsComeFrom) {
    struct Case {
        const char* which;
        const char* located;
    };
    for (const Case& c : {Case{"child", "map 1: graph.nodes[1].childNodes[1]: 5 is not a node index"},
                          Case{"parent", "map 1: graph.nodes[2].parentNodes[0]: 5 is not a node index"},
                          Case{"root", "map 1: graph.roots[0].childNodes[0]: 5 is not a node index"}}) {
        SCOPED_TRACE(c.which);
        expectRefusedWhereverTheyComeFrom(mapsLeadingOutside(c.which), c.located);
    }
}

TEST_F(PBDataTest, AMapPastABoundIsRefusedWhereverTheMapsComeFrom) {
    ConfigProtobuf::MapDatas maps = mapsWithId(1);
    *maps.add_data() = mapsWithId(3).data(0);
    // The loop adds 201 sites, one over the limit, to the second map of the collection. That map
    // has id 3 and the one before it is sound, so the expected text shows that a map is named by
    // its id and not by its position.
    for (int i = 0; i <= MapBounds::kMostTowerSites; ++i) {
        maps.mutable_data(1)->mutable_value()->add_towerpos();
    }
    expectRefusedWhereverTheyComeFrom(maps, "map 3: towerPos: 201 is more than the 200 allowed");
}

TEST_F(PBDataTest, ATowerRowTooQuickForItsAttackIsLoggedOnceAsTheRowsLoad) {
    struct Case {
        float interval;
        const char* logged; // empty: nothing
    };
    // The interval is counted in steps, of which there must be at least 3: 0.05 gives 2 and is
    // raised, while 0.1 is long enough and logs nothing.
    const Case cases[] = {
        {0.05f, "Tower 10011: AttackInterval 0.05 gives 2 steps; raised to 3"},
        {0.0f, "Tower 10011: AttackInterval 0 gives 0 steps; raised to 3"},
        {0.1f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        DataManager::reset();
        ConfigProtobuf::Configs configs = smallConfigs();
        configs.mutable_towerconfigs(0)->mutable_value()->set_attackinterval(c.interval);
        assets[PBData::defaultPbPath] = ProtoCodec::serialize(configs);
        tests::LogCapture log;
        start();
        // Counting the lines, and not just searching for the text, proves that a row is logged
        // once. `*c.logged` is the first character, which is zero for the empty string.
        EXPECT_EQ(log.count("AttackInterval"), *c.logged ? 1u : 0u);
        if (*c.logged) {
            EXPECT_TRUE(log.contains(c.logged));
        }
    }
}

TEST_F(PBDataTest, AnEditorFileLargerThanTheBoundIsSetAsideUnread) {
    // Map 7 is written here so that finding map 1 below shows that the file was not used.
    writeFile(editorFile(), ProtoCodec::serialize(mapsWithId(7)));
    // Sparse: the size counts, not what is written.
    std::filesystem::resize_file(editorFile(), PBData::kMostEditorMapBytes + 1);
    tests::LogCapture log;
    const auto store = start();
    // The limit is 64 * 1024 * 1024 bytes. The number before "bytes" is the file's size and is
    // left out of the search.
    EXPECT_TRUE(log.contains("bytes, more than the 67108864 allowed"));
    EXPECT_EQ(store->getMapData(1).id(), 1) << "the packaged maps";
    EXPECT_TRUE(std::filesystem::exists(editorFile().string() + ".bad"));
}

TEST_F(PBDataTest, CorruptPackagedMapsStopStartUp) {
    // A corrupt editor file falls back to the packaged maps, but behind these there is nothing, so
    // the start has to fail. Missing or empty packaged maps do not stop it, as MapSources shows.
    assets[PBData::packagedMapsPath] = "\xff\xff\xff";
    EXPECT_THROW(start(), StartupError);
}

TEST_F(PBDataTest, EditorMapsWrittenAreReadAtTheNextStart) {
    auto store = start();
    // Changes the maps in memory only; writeMapDatas puts them into the editor's file, which the
    // next start prefers to the packaged map 1.
    store->mapDatas = mapsWithId(9);
    ASSERT_TRUE(store->writeMapDatas());
    DataManager::reset();
    EXPECT_EQ(start()->getMapData(9).id(), 9);
}

TEST_F(PBDataTest, LabelsInEveryLanguage) {
    const auto store = start();
    for (std::size_t i = 0; i < kLanguageKeys.size(); ++i) {
        SCOPED_TRACE(kLanguageKeys[i]);
        // The language is changed without a new start, so the store has to look at this static key
        // on each lookup.
        DataManager::langKey = std::string(kLanguageKeys[i]);
        EXPECT_EQ(store->getLanguage("hello"), "t" + std::to_string(i));
        // A label without a text in the chosen language reads as empty. It does not fall back to
        // Chinese, while a key that is absent altogether gives a message naming it.
        EXPECT_EQ(store->getLanguage("chineseOnly"), i == 0 ? "只有中文" : "");
        EXPECT_EQ(store->getLanguage("absent"), "没有这个key：absent的语言配置");
    }
}

TEST_F(PBDataTest, LanguageKeyOutsideTheSixteenReadsEnglish) {
    const auto store = start();
    // Column 1, "t1", is the English text. "EN" is among the unknown keys because language keys
    // are matched by case.
    for (const char* key : {"", "EN", "xx"}) {
        SCOPED_TRACE(key);
        DataManager::langKey = key;
        EXPECT_EQ(store->getLanguage("hello"), "t1");
    }
}

TEST_F(PBDataTest, CheckLangKeyIsTrueForTheTableKeysOnly) {
    const auto store = start();
    EXPECT_TRUE(store->checkLangKey("hello"));
    // The check asks for the key and not for a text, so a label with a single translation counts
    // too.
    EXPECT_TRUE(store->checkLangKey("chineseOnly"));
    EXPECT_FALSE(store->checkLangKey("Hello"));
    EXPECT_FALSE(store->checkLangKey(""));
}

TEST_F(PBDataTest, GameProIsSharedWithTheSaveRecord) {
    const auto store = start();
    EXPECT_FALSE(store->GamePro());
    auto record = std::make_shared<SaveDataProtobuf::GameProgressInfo>();
    record->set_version("1");
    store->setGamePro(record);
    // The very same pointer is expected, not an equal record, because later changes are made
    // through `record` and have to reach the save.
    EXPECT_EQ(DataManager::gd->gamePro, record);

    // Filled in place, as the game controller does before a save.
    record->set_diamond(12);
    ASSERT_TRUE(store->saveGameProgress());
    // The saved record has to be complete before the restart below reads it back.
    store->waitForSaves();
    DataManager::reset();
    const auto restarted = start();
    ASSERT_TRUE(restarted->GamePro());
    EXPECT_EQ(restarted->GamePro(), DataManager::gd->gamePro);
    EXPECT_EQ(restarted->GamePro()->diamond(), 12);

    // Setting null through the store also empties the shared pointer in `gd`, and without a record
    // there is nothing to save, so saving returns false.
    restarted->setGamePro(nullptr);
    EXPECT_FALSE(DataManager::gd->gamePro);
    EXPECT_FALSE(restarted->saveGameProgress());
}

TEST_F(PBDataTest, InstallGetsTheSavedVolumes) {
    // DataManager alone is enough to write a save, so no store is started before the volumes are
    // stored. Music volume 0 has to come back as 0 and not be taken for a value that was never
    // set.
    DataManager::init(folders());
    DataManager::gd->bgV = 0;
    DataManager::gd->soundV = 0.5f;
    DataManager::gd->gamePro = std::make_shared<SaveDataProtobuf::GameProgressInfo>();
    DataManager::gd->gamePro->set_version("1");
    ASSERT_TRUE(DataManager::sd->save());
    DataManager::reset();
    const auto store = start();
    EXPECT_EQ(installed, store.get());
    EXPECT_EQ(volumes, std::make_pair(0.0f, 0.5f));
}

TEST_F(PBDataTest, BlobPath) {
    // This configuration names no pbPath, so the default path is used and the log says so.
    writeDefaultConfig("gameProVersion=1\n");
    tests::LogCapture log;
    start();
    EXPECT_TRUE(log.contains("游戏配置文件 pb.bytes 路径没有在默认配置文件里设置 现在取用默认配置："
                             "assets/gamelogic/res/config/pb.bytes"));

    DataManager::reset();
    writeDefaultConfig("gameProVersion=1\npbPath=other/pb.bytes\n");
    // The blob is moved, not copied: with the default entry erased, the label can be found only if
    // the configured path was followed.
    assets["other/pb.bytes"] = assets[PBData::defaultPbPath];
    assets.erase(PBData::defaultPbPath);
    EXPECT_TRUE(start()->checkLangKey("hello"));
}

TEST_F(PBDataTest, BadBlobStopsStartUpNamingTheFile) {
    // Missing, empty and corrupt blobs all stop the start, unlike packaged maps, where only
    // corrupt ones do.
    const std::optional<std::string> blobs[] = {std::nullopt, "", "\xff\xff\xff"};
    for (const auto& blob : blobs) {
        SCOPED_TRACE(blob ? "bytes " + std::to_string(blob->size()) : "missing");
        DataManager::reset();
        if (blob) {
            assets[PBData::defaultPbPath] = *blob;
        } else {
            assets.erase(PBData::defaultPbPath);
        }
        try {
            start();
            ADD_FAILURE() << "no StartupError";
        } catch (const StartupError& error) {
            EXPECT_NE(std::string(error.what()).find(PBData::defaultPbPath), std::string::npos);
        }
    }
}

TEST_F(PBDataTest, Lookups) {
    const auto store = start();
    EXPECT_EQ(store->GetTowerConfig(10011).id(), 10011);
    EXPECT_THROW(store->GetTowerConfig(1), KeyNotFoundError);
    EXPECT_THROW(store->getMapData(2), KeyNotFoundError);
    ASSERT_TRUE(store->getMapPartConfig("tree"));
    EXPECT_EQ(store->getMapPartConfig("tree")->path(), "assets/tree.prefab");
    // An unknown part gives null, while unknown towers and maps throw, so callers have to handle
    // the two kinds differently.
    EXPECT_EQ(store->getMapPartConfig("rock"), nullptr);
}

TEST_F(PBDataTest, ClearDropsOnlyTheTables) {
    const auto store = start();
    store->clear();
    // Tower 10011 was there before clear(), and the error type tells "tables not loaded" apart
    // from "no such key". The maps and the set of label keys outlive the call.
    EXPECT_THROW(store->GetTowerConfig(10011), ConfigsNotLoadedError);
    EXPECT_EQ(store->getMapCount(), 1);
    EXPECT_TRUE(store->checkLangKey("hello"));
}

// The files this build ships, through the same loader seam the asset loader will fill.
TEST_F(PBDataTest, LoadsTheShippedContent) {
    for (const std::string& path : {PBData::defaultPbPath, PBData::packagedMapsPath}) {
        // Only the file name of the asset path is used, as the content folder of the build holds
        // these files without the path's directories.
        const auto file =
            std::filesystem::path(TALLOWFEN_CONTENT_BINARY_DIR) / std::filesystem::path(path).filename();
        const auto bytes = engine::readFileBytes(file);
        ASSERT_TRUE(bytes) << file;
        assets[path] = std::string(bytes->begin(), bytes->end());
    }
    const auto store = start();
    EXPECT_GT(store->getMapCount(), 0);
    EXPECT_FALSE(store->getTowers().empty());
    // The key is taken from the loaded table itself, so the test does not depend on a particular
    // label being shipped.
    EXPECT_FALSE(store->getLanguageConfig(store->configs->languageconfigs(0).key()).zhcn().empty());
}

} // namespace
} // namespace data
