#include "library/assets/AssetBundleUpdate.h"

#include "engine/assets/BundleArchive.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Sha256.h"
#include "engine/platform/Paths.h"
#include "library/assets/AssetBundleConst.h"
#include "library/assets/AssetBundleLoader.h"
#include "library/assets/AssetKinds.h"
#include "library/events/EventCenter.h"
#include "library/events/GameEventConst.h"
#include "library/framework/Loom.h"
#include "tests/support/ContentServer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <thread>

namespace library {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

// A content source folder: bundles, their manifest and a list carrying each bundle's SHA-256.
class Source {
public:
    explicit Source(fs::path root) : root(std::move(root)) {}

    void bundle(const std::string& name, const std::string& resource, const std::string& text) {
        bundles[name] = {resource, text};
        write();
    }

    fs::path root;

private:
    void write() {
        std::string list;
        for (const auto& [name, content] : bundles) {
            const std::string path = "bundles/" + name + ".bundle";
            EXPECT_TRUE(
                engine::BundleArchive::write(root / path, {{content.first, bytesOf(content.second)}}));
            list += name + "," + path + "," + engine::sha256Hex(*engine::readFileBytes(root / path)) + "," +
                    content.first + "\n";
        }
        EXPECT_TRUE(
            engine::BundleArchive::write(root / "Android/Android", {{"AssetBundleManifest", bytesOf("{}")}}));
        list += "Android,Android/Android," +
                engine::sha256Hex(*engine::readFileBytes(root / "Android/Android")) + ",\n";
        EXPECT_TRUE(engine::writeFileAtomically(root / "remoteFileListConfig.bytes", list));
    }
    std::map<std::string, std::pair<std::string, std::string>> bundles;
};

class AssetBundleUpdateTest : public tests::EngineFixture {
protected:
    AssetBundleUpdateTest() : source(dir.path() / "cdn") {
        engine::AppPaths::set(dir.path() / "data", dir.path() / "cdn");
        fs::create_directories(dir.path() / "data");
        reset();
        for (const auto& [event, word] : {std::pair{GameEventConst::GAME_LOAD_RES_START, "start "},
                                          std::pair{GameEventConst::GAME_LOAD_RES_PROGRESS, "progress "}}) {
            const std::string prefix = word;
            EventCenter::addListener(
                event, EventHandler::keyed(this, event, [this, prefix](const std::string&, std::any& d) {
                    events.push_back(prefix + std::to_string(std::any_cast<int>(d)));
                }));
        }
        source.bundle("config", "assets/gamelogic/res/config/pb.bytes", "blob v1");
        source.bundle("ui", "assets/gamelogic/res/prefab/ui/mainui.prefab", "{\"name\": \"mainui\"}");
    }
    ~AssetBundleUpdateTest() override {
        reset();
        EventCenter::clearup();
    }
    void reset() {
        AssetBundleUpdate::reset();
        AssetBundleLoader::reset();
        Loom::reset();
        completed = 0;
        events.clear();
    }
    void start(const std::string& cdn) {
        AssetBundleConst::cdnPath = cdn;
        AssetBundleUpdate::updateComplete = [this] {
            ++completed;
        };
        AssetBundleUpdate::init();
    }
    // Steps frames (with real time for the fetch threads) until `done` or about `seconds` of game time.
    bool runUntil(const std::function<bool()>& done, float seconds = 5) {
        for (int i = 0; i < static_cast<int>(seconds * 30) && !done(); ++i) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return done();
    }
    std::string localList() const {
        const auto bytes = engine::readFileBytes(dir.path() / "data" / AssetBundleUpdate::localPath);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }

    tests::TempDir dir;
    Source source;
    int completed = 0;
    std::vector<std::string> events;
};

TEST_F(AssetBundleUpdateTest, FirstStartFromThePackagedFolderCopiesEveryBundle) {
    start(source.root.string());
    ASSERT_TRUE(runUntil([&] { return completed > 0; }));
    EXPECT_EQ(events, (std::vector<std::string>{"start 3", "progress 2", "progress 1", "progress 0"}));
    EXPECT_TRUE(fs::exists(dir.path() / "data" / "bundles" / "ui.bundle"));
    EXPECT_NE(localList().find("ui,bundles/ui.bundle,"), std::string::npos);
    const auto blob = AssetBundleLoader::Load<TextAsset>(nullptr, "assets/gamelogic/res/config/pb.bytes");
    EXPECT_EQ(blob->text(), "blob v1");

    // The next start finds everything current: nothing fetched, nothing rewritten.
    reset();
    const auto listBefore = fs::last_write_time(dir.path() / "data" / AssetBundleUpdate::localPath);
    start(source.root.string());
    ASSERT_TRUE(runUntil([&] { return completed > 0; }));
    EXPECT_EQ(events, (std::vector<std::string>{"start 0"}));
    EXPECT_EQ(fs::last_write_time(dir.path() / "data" / AssetBundleUpdate::localPath), listBefore);
}

TEST_F(AssetBundleUpdateTest, LoopbackServerFetchesOnlyWhatChanged) {
    tests::ContentServer server(source.root);
    ASSERT_TRUE(server.running());
    start(server.baseUrl());
    ASSERT_TRUE(runUntil([&] { return completed > 0; }));
    reset();
    source.bundle("config", "assets/gamelogic/res/config/pb.bytes", "blob v2");
    start(server.baseUrl());
    ASSERT_TRUE(runUntil([&] { return completed > 0; }));
    EXPECT_EQ(events, (std::vector<std::string>{"start 1", "progress 0"}));
    EXPECT_EQ(AssetBundleLoader::Load<TextAsset>(nullptr, "assets/gamelogic/res/config/pb.bytes")->text(),
              "blob v2");
}

TEST_F(AssetBundleUpdateTest, UnreachableSourceMakesStartUpWaitAndRetryWithBackOff) {
    tests::ContentServer server(source.root);
    ASSERT_TRUE(server.running());
    server.fault("/remoteFileListConfig.bytes", "500");
    start(server.baseUrl());
    ASSERT_TRUE(runUntil([] { return AssetBundleUpdate::failedAttempts() >= 2; }));
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(AssetBundleUpdate::phase(), AssetBundleUpdate::Phase::WaitingToRetry);
    EXPECT_EQ(AssetBundleUpdate::retryDelay(1), 1.0f);
    EXPECT_EQ(AssetBundleUpdate::retryDelay(3), 4.0f);
    EXPECT_EQ(AssetBundleUpdate::retryDelay(10), 30.0f);
    server.fault("/remoteFileListConfig.bytes", "none");
    ASSERT_TRUE(runUntil([&] { return completed > 0; }, 10));
    EXPECT_EQ(AssetBundleUpdate::failedAttempts(), 0);
}

TEST_F(AssetBundleUpdateTest, ShortOrWrongBodyIsRejectedAndTheOldBundleKept) {
    start(source.root.string());
    ASSERT_TRUE(runUntil([&] { return completed > 0; }));
    const auto oldBytes = engine::readFileBytes(dir.path() / "data" / "bundles" / "config.bundle");
    reset();

    tests::ContentServer server(source.root);
    ASSERT_TRUE(server.running());
    source.bundle("config", "assets/gamelogic/res/config/pb.bytes", std::string(50000, 'x'));
    server.fault("/bundles/config.bundle", "truncate");
    tests::LogCapture log;
    start(server.baseUrl());
    ASSERT_TRUE(runUntil([] { return AssetBundleUpdate::failedAttempts() >= 1; }));
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(engine::readFileBytes(dir.path() / "data" / "bundles" / "config.bundle"), oldBytes);
    EXPECT_TRUE(log.contains("bundle 'config' not fetched"));

    // A body that arrives whole but is not the listed one is refused too.
    const auto goodBytes = engine::readFileBytes(source.root / "bundles" / "config.bundle");
    ASSERT_TRUE(
        engine::writeFileAtomically(source.root / "bundles" / "config.bundle", std::string_view("forged")));
    server.fault("/bundles/config.bundle", "none");
    ASSERT_TRUE(runUntil([] { return AssetBundleUpdate::failedAttempts() >= 2; }, 5));
    EXPECT_TRUE(log.contains("do not match the SHA-256"));
    EXPECT_EQ(engine::readFileBytes(dir.path() / "data" / "bundles" / "config.bundle"), oldBytes);

    ASSERT_TRUE(engine::writeFileAtomically(source.root / "bundles" / "config.bundle", *goodBytes));
    ASSERT_TRUE(runUntil([&] { return completed > 0; }, 10));
    EXPECT_EQ(engine::readFileBytes(dir.path() / "data" / "bundles" / "config.bundle"), goodBytes);
}

} // namespace
} // namespace library
