/*
 * Runs the start-up content update against a temporary source folder, read either directly or
 * through a local HTTP server, and checks what reaches the data folder. `Source` writes the
 * bundles and a list with their hashes; the fixture starts the update and steps frames until it
 * completes or a fetch fails. The update compares that list with the local one, fetches what
 * differs and reports the number of files left through events. Its state is static, so `reset`
 * stands for a restart of the game: memory is cleared while the data folder stays. Bad bodies and
 * misplaced paths must leave existing files as they were.
 */
#include "library/assets/AssetBundleUpdate.h"

#include "engine/assets/BundleArchive.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/SafePath.h"
#include "engine/io/Sha256.h"
#include "engine/platform/Paths.h"
#include "library/assets/AssetBundleConst.h"
#include "library/assets/AssetBundleLoader.h"
#include "library/assets/AssetErrors.h"
#include "library/assets/AssetKinds.h"
#include "library/events/EventCenter.h"
#include "library/events/GameEventConst.h"
#include "library/framework/Loom.h"
#include "tests/support/ContentServer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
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
    // The folder is not touched here; it gets its first files when `bundle` or `entry` is called.
    explicit Source(fs::path root) : root(std::move(root)) {}

    // Each bundle holds one resource. Calling this again with the same name replaces the content,
    // which is how a test publishes a new version; unless a stamp was set by hand, the hash in the
    // list follows.
    void bundle(const std::string& name, const std::string& resource, const std::string& text) {
        bundles[name] = {resource, text};
        write();
    }
    // An entry as a hostile list may give it: any path, with a file there when the path allows.
    void entry(const std::string& name, const std::string& path, const std::string& resource) {
        const fs::path file = root / path;
        std::error_code ec;
        // The target must pass the path check and must not be a folder, so an entry such as
        // "../above.bundle" appears in the list without a file being written outside the source
        // folder.
        if (engine::isSafeRelativePath(path) && !fs::is_directory(file, ec)) {
            fs::create_directories(file.parent_path(), ec);
            std::ofstream(file) << "HOSTILE " << name;
        }
        // The hash is that of the text written above, so a file left in place matches its stamp
        // and a hash mismatch cannot be what gets the entry refused. The list entry is the
        // exception: `write` then puts the real list over that file.
        extra +=
            name + "," + path + "," + engine::sha256Hex(bytesOf("HOSTILE " + name)) + "," + resource + "\n";
        write();
    }
    // Rewrites the stamp of one bundle in the list, leaving its file as it is.
    void stamp(const std::string& name, const std::string& value) {
        // A stamp set here stays in force through later writes until it is set again, even when
        // the bundle's content changes.
        stamps[name] = value;
        write();
    }
    fs::path file(const std::string& name) const { return root / ("bundles/" + name + ".bundle"); }

    fs::path root;

private:
    // Writes everything anew on each change: first the archives, then the list, because the hashes
    // are read back from the files on disk. It also overwrites any bytes a test has put into a
    // bundle file by hand, so such a test must change the stamp first and the file afterwards.
    void write() {
        std::string list;
        for (const auto& [name, content] : bundles) {
            const std::string path = "bundles/" + name + ".bundle";
            EXPECT_TRUE(
                engine::BundleArchive::write(root / path, {{content.first, bytesOf(content.second)}}));
            const auto stamped = stamps.find(name);
            list += name + "," + path + "," +
                    (stamped != stamps.end() ? stamped->second
                                             : engine::sha256Hex(*engine::readFileBytes(root / path))) +
                    "," + content.first + "\n";
        }
        // The manifest is empty, so no bundle has dependencies. It is an archive of its own with a
        // list entry, and therefore counts as one more file to fetch.
        EXPECT_TRUE(
            engine::BundleArchive::write(root / "Android/Android", {{"AssetBundleManifest", bytesOf("{}")}}));
        list += "Android,Android/Android," +
                engine::sha256Hex(*engine::readFileBytes(root / "Android/Android")) + ",\n";
        // Entries added through `entry` go behind the proper ones, so the proper ones are listed
        // first.
        EXPECT_TRUE(engine::writeFileAtomically(root / "remoteFileListConfig.bytes", list + extra));
    }
    // The map is sorted by name, so the list order is "config", "ui" whatever the order of the
    // calls.
    std::map<std::string, std::pair<std::string, std::string>> bundles;
    std::map<std::string, std::string> stamps;
    std::string extra;
};

class AssetBundleUpdateTest : public tests::EngineFixture {
protected:
    // Two folders with separate roles: "data" is what the update writes to, "cdn" is both the
    // packaged folder and the place where `source` publishes.
    AssetBundleUpdateTest() : source(dir.path() / "cdn") {
        engine::AppPaths::set(dir.path() / "data", dir.path() / "cdn");
        fs::create_directories(dir.path() / "data");
        reset();
        for (const auto& [event, word] : {std::pair{GameEventConst::GAME_LOAD_RES_START, "start "},
                                          std::pair{GameEventConst::GAME_LOAD_RES_PROGRESS, "progress "}}) {
            const std::string prefix = word;
            EventCenter::addListener(
                event, EventHandler::keyed(this, event, [this, prefix](const std::string&, std::any& d) {
                    // The cast throws when the payload is not an int, so the handlers check its
                    // type as well. An entry reads like "start 3" or "progress 2", and comparing
                    // the whole vector also checks the order of the events.
                    events.push_back(prefix + std::to_string(std::any_cast<int>(d)));
                }));
        }
        source.bundle("config", "assets/gamelogic/res/config/pb.bytes", "blob v1");
        source.bundle("ui", "assets/gamelogic/res/prefab/ui/mainui.prefab", "{\"name\": \"mainui\"}");
    }
    ~AssetBundleUpdateTest() override {
        // The completion callback and the listeners capture `this`, so the static state that can
        // reach them is cleared before the members go away.
        reset();
        EventCenter::clearup();
    }
    // Clears memory but no files, so a `start` after it finds the bundles and the local list of
    // the run before. The counter and the events are emptied too, which lets a test compare the
    // second run by itself.
    void reset() {
        AssetBundleUpdate::reset();
        AssetBundleLoader::reset();
        Loom::reset();
        completed = 0;
        events.clear();
    }
    void start(const std::string& cdn) {
        // The source address and the callback are set before `init`, since that call begins the
        // update which uses them.
        AssetBundleConst::cdnPath = cdn;
        AssetBundleUpdate::updateComplete = [this] {
            ++completed;
        };
        AssetBundleUpdate::init();
    }
    // Steps frames (with real time for the fetch threads) until `done` or about `seconds` of game time.
    bool runUntil(const std::function<bool()>& done, float seconds = 5) {
        // Five seconds make 150 steps, each with a 3 ms pause, so the fetch threads get at least
        // 450 ms of real time. `done` is tested before the first step and once more at the end, so
        // a condition met in the last step still counts.
        for (int i = 0; i < static_cast<int>(seconds * 30) && !done(); ++i) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return done();
    }
    fs::path data() const { return dir.path() / "data"; }
    std::optional<std::vector<std::uint8_t>> dataFile(const std::string& path) const {
        // The result is empty for a file that cannot be read, so comparing two results also
        // notices a file that has vanished.
        return engine::readFileBytes(data() / path);
    }
    // Temporary files a download left behind anywhere in the data folder.
    std::vector<fs::path> leftovers() const {
        std::vector<fs::path> found;
        // The iterator does not follow folder links by default, so a link inside the data folder
        // is not searched.
        for (const auto& entry : fs::recursive_directory_iterator(data())) {
            if (entry.path().extension() == ".tmp") {
                found.push_back(entry.path());
            }
        }
        return found;
    }
    std::string localList() const {
        const auto bytes = engine::readFileBytes(dir.path() / "data" / AssetBundleUpdate::localPath);
        // A missing list reads as an empty string, so a search for an entry simply finds nothing.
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
    // Three files are fetched: "config", "ui" and the manifest bundle. Each progress event carries
    // the number still to go, so the last one is 0.
    EXPECT_EQ(events, (std::vector<std::string>{"start 3", "progress 2", "progress 1", "progress 0"}));
    EXPECT_TRUE(fs::exists(dir.path() / "data" / "bundles" / "ui.bundle"));
    EXPECT_NE(localList().find("ui,bundles/ui.bundle,"), std::string::npos);
    const auto blob = AssetBundleLoader::Load<TextAsset>(nullptr, "assets/gamelogic/res/config/pb.bytes");
    EXPECT_EQ(blob->text(), "blob v1");

    // The next start finds everything current: nothing fetched, nothing rewritten.
    reset();
    // An unchanged write time shows more than unchanged content would: the list was not even
    // written again with the same text.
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
    // Every archive is written again, but only the content of "config" differs, so only its hash
    // moves. Hence one file to fetch: "start 1", then "progress 0".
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
    // Only the list request fails, and nothing else can be fetched before the list is known, so
    // the whole start-up waits on it.
    server.fault("/remoteFileListConfig.bytes", "500");
    start(server.baseUrl());
    // The start-up card says what is awaited and when the next try comes.
    EXPECT_EQ(AssetBundleUpdate::waitingFor(),
              "the content list from " + server.baseUrl() + "/remoteFileListConfig.bytes");
    // Stepping stops as soon as the first failure is counted, while the wait for the next try is
    // still running, so the note can be read before it changes.
    ASSERT_TRUE(runUntil([] { return AssetBundleUpdate::failedAttempts() >= 1; }));
    EXPECT_EQ(AssetBundleUpdate::retryNote(), "attempt 1 failed (HTTP status 500); retrying in 1 s");
    ASSERT_TRUE(runUntil([] { return AssetBundleUpdate::failedAttempts() >= 2; }));
    EXPECT_EQ(AssetBundleUpdate::retryNote(), "attempt 2 failed (HTTP status 500); retrying in 2 s");
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(AssetBundleUpdate::phase(), AssetBundleUpdate::Phase::WaitingToRetry);
    // The delay doubles from 1 s: the third failure gives 4 s. The tenth would give 512 s, but the
    // delay is capped at 30 s.
    EXPECT_EQ(AssetBundleUpdate::retryDelay(1), 1.0f);
    EXPECT_EQ(AssetBundleUpdate::retryDelay(3), 4.0f);
    EXPECT_EQ(AssetBundleUpdate::retryDelay(10), 30.0f);
    server.fault("/remoteFileListConfig.bytes", "none");
    // The allowance has to cover what is left of the 2 s back-off as well as the fetches, so it is
    // longer than the default.
    ASSERT_TRUE(runUntil([&] { return completed > 0; }, 10));
    // Success clears the failure count and both texts, so no old error stays on display.
    EXPECT_EQ(AssetBundleUpdate::failedAttempts(), 0);
    EXPECT_EQ(AssetBundleUpdate::waitingFor(), "");
    EXPECT_EQ(AssetBundleUpdate::retryNote(), "");
}

// Each way a body can be bad is refused: the old bundle stays, nothing is recorded, no temporary
// file is left, and the update waits to try again.
TEST_F(AssetBundleUpdateTest, EveryBadBodyIsRefusedAndTheOldBundleKept) {
    // A good first run puts an old bundle and a list in place; without them there would be nothing
    // to compare with after each refusal.
    start(source.root.string());
    ASSERT_TRUE(runUntil([&] { return completed > 0; }));
    const auto oldBytes = dataFile("bundles/config.bundle");
    const std::string oldList = localList();

    tests::ContentServer server(source.root);
    ASSERT_TRUE(server.running());
    // 1 << 20 is 1048576, the number the "endless" case expects in its message. With the lower
    // bound that case ends after about a megabyte.
    AssetBundleUpdate::maxBundleBytes = 1 << 20;
    source.bundle("config", "assets/gamelogic/res/config/pb.bytes", std::string(50000, 'x'));
    const auto whole = *engine::readFileBytes(source.file("config"));
    const std::string upper = [&] {
        std::string stamp = engine::sha256Hex(whole);
        // The lambda takes an unsigned char because toupper has undefined behaviour for negative
        // values, which a plain char may hold.
        std::transform(stamp.begin(), stamp.end(), stamp.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        return stamp;
    }();
    const std::vector<std::uint8_t> half(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
    struct Case {
        const char* name;
        const char* fault;
        std::string stamp; // empty: the true lower-case SHA-256
        std::vector<std::uint8_t> served;
        const char* says;
    };
    // The first three cases spoil the transfer while the file is whole; the last three send a bad
    // file without a fault. Two of those fail on the hash, which also shows that an upper-case
    // stamp is still checked. "v2" is no SHA-256, so no hash can be compared and the half file is
    // caught only when it is opened as a bundle.
    const Case cases[] = {
        {"cut short in transit", "truncate", "", whole, "ended after"},
        {"longer than announced", "longer", "", whole, "runs past the"},
        {"beyond the size bound", "endless", "", whole, "runs past the 1048576 bytes allowed"},
        {"another body", "none", "", bytesOf("forged"), "do not match the SHA-256"},
        {"truncated file, upper-case stamp", "none", upper, half, "do not match the SHA-256"},
        {"truncated file, stamp not a hash", "none", "v2", half, "does not open as a bundle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same data folder. Because the case before left it unchanged,
        // `oldBytes` and `oldList` hold for all of them.
        reset();
        source.stamp("config", c.stamp.empty() ? engine::sha256Hex(whole) : c.stamp);
        // This must follow the stamp call, which writes the true archive again and would replace
        // the bytes meant to be served.
        ASSERT_TRUE(engine::writeFileAtomically(source.file("config"), c.served));
        server.fault("/bundles/config.bundle", c.fault);
        tests::LogCapture log;
        start(server.baseUrl());
        ASSERT_TRUE(runUntil([] { return AssetBundleUpdate::failedAttempts() >= 1; }));
        EXPECT_EQ(completed, 0);
        EXPECT_TRUE(log.contains("bundle 'config' not fetched")) << c.says;
        EXPECT_TRUE(log.contains(c.says)) << c.says;
        EXPECT_EQ(AssetBundleUpdate::phase(), AssetBundleUpdate::Phase::WaitingToRetry);
        // The three checks cover separate steps: the old file was not replaced, the list does not
        // claim the new version, and no partial download remains.
        EXPECT_EQ(dataFile("bundles/config.bundle"), oldBytes);
        EXPECT_EQ(localList(), oldList);
        EXPECT_EQ(leftovers(), std::vector<fs::path>{});
    }

    // The whole bundle under its upper-case stamp is taken: the stamp is a SHA-256 either way.
    reset();
    source.stamp("config", upper);
    ASSERT_TRUE(engine::writeFileAtomically(source.file("config"), whole));
    server.fault("/bundles/config.bundle", "none");
    start(server.baseUrl());
    ASSERT_TRUE(runUntil([&] { return completed > 0; }));
    EXPECT_EQ(dataFile("bundles/config.bundle"), whole);
    // The local list records the stamp as the source spelled it, not a lower-case form, so it
    // matches the remote line by plain comparison at the next start.
    EXPECT_NE(localList().find("config,bundles/config.bundle," + upper), std::string::npos);
    // The bound is static and outlives this test, so it goes back to the default for the tests
    // that follow.
    AssetBundleUpdate::maxBundleBytes = AssetBundleUpdate::kMaxBundleBytes;
}

// A list may aim entries at any file of the data folder; each is refused with one line and the
// rest of the list is fetched as usual.
TEST_F(AssetBundleUpdateTest, EntriesAimedOutsideTheBundleAreaAreRefused) {
    const std::map<std::string, std::string> kept{
        {"tmp/tmp.vrx", "save"},
        {"tmp/tmp.vrx.bak", "backup"},
        {"tmp/mapdatas.bytes", "maps"},
        {"logs/tallowfen.log", "log"},
        {"localFileListConfig.bytes", "# local list\n"},
        {"analytics.jsonl", "{}"},
    };
    // The files exist before the update runs, so an overwrite or a deletion would show up in the
    // comparison further down.
    for (const auto& [path, text] : kept) {
        ASSERT_TRUE(engine::writeFileAtomically(data() / path, std::string_view(text)));
    }
    fs::create_directories(data() / "bundles");
    // The link's target is relative to "bundles", so it leads to the data folder's "tmp". The path
    // "bundles/link/tmp.vrx" looks as if it lay in the bundle area but reaches the save file, and
    // only resolving the link reveals that.
    fs::create_directory_symlink("../tmp", data() / "bundles" / "link");
    struct Case {
        const char* name;
        const char* path;
    };
    // The paths go wrong in different ways: files elsewhere in the data folder, a step above it, a
    // ".." in the middle, an absolute path, a link, and the bundle folder itself.
    const Case cases[] = {
        {"save", "tmp/tmp.vrx"},
        {"backup", "tmp/tmp.vrx.bak"},
        {"maps", "tmp/mapdatas.bytes"},
        {"log", "logs/tallowfen.log"},
        {"locallist", "localFileListConfig.bytes"},
        {"remotelist", "remoteFileListConfig.bytes"},
        {"analytics", "analytics.jsonl"},
        {"above", "../above.bundle"},
        {"dotted", "bundles/../tmp/tmp.vrx"},
        {"absolute", "/tmp/absolute.bundle"},
        {"throughlink", "bundles/link/tmp.vrx"},
        {"area", "bundles"},
    };
    for (const Case& c : cases) {
        source.entry(c.name, c.path, std::string("assets/hostile/") + c.name);
    }
    tests::LogCapture log;
    start(source.root.string());
    ASSERT_TRUE(runUntil([&] { return completed > 0; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count is exact: a refused entry is reported once, neither silently dropped nor
        // repeated.
        EXPECT_EQ(log.count("content list: bundle '" + std::string(c.name) + "' refused"), 1u);
        // A refused entry must not reach the loader either, so its resource is as unknown as one
        // that was never listed.
        EXPECT_THROW(AssetBundleLoader::Load<TextAsset>(nullptr, std::string("assets/hostile/") + c.name),
                     MissingResourceError);
    }
    for (const auto& [path, text] : kept) {
        SCOPED_TRACE(path);
        const auto now = dataFile(path);
        ASSERT_TRUE(now);
        // The update rewrites its own list in the normal course, so that file only has to exist;
        // the others must hold their old text.
        if (path != "localFileListConfig.bytes") {
            EXPECT_EQ(std::string(now->begin(), now->end()), text);
        }
    }
    EXPECT_EQ(localList().find("HOSTILE"), std::string::npos);
    EXPECT_EQ(localList().find("tmp/"), std::string::npos);
    EXPECT_FALSE(fs::exists(data() / "remoteFileListConfig.bytes"));
    EXPECT_FALSE(fs::exists(dir.path() / "above.bundle"));
    // The twelve refused entries are left out of the count: only "config", "ui" and the manifest
    // bundle remain.
    EXPECT_EQ(events.front(), "start 3");
    EXPECT_EQ(AssetBundleLoader::Load<TextAsset>(nullptr, "assets/gamelogic/res/config/pb.bytes")->text(),
              "blob v1");
}

// A local list written by an older game may name any file as a bundle's old copy: when that
// bundle moves, only a copy inside the bundle area is deleted.
TEST_F(AssetBundleUpdateTest, AnOldCopyOutsideTheBundleAreaIsNeverDeleted) {
    ASSERT_TRUE(engine::writeFileAtomically(data() / "tmp" / "tmp.vrx", std::string_view("save")));
    // The local line differs from the remote one in both path and stamp, so "config" is fetched to
    // its new place and its old copy comes up for deletion. That copy is the save file.
    ASSERT_TRUE(engine::writeFileAtomically(
        data() / AssetBundleUpdate::localPath,
        std::string_view("config,tmp/tmp.vrx,old,assets/gamelogic/res/config/pb.bytes\n")));
    tests::LogCapture log;
    start(source.root.string());
    ASSERT_TRUE(runUntil([&] { return completed > 0; }));
    EXPECT_EQ(dataFile("tmp/tmp.vrx"), bytesOf("save"));
    EXPECT_TRUE(log.contains("the old copy of bundle 'config' at 'tmp/tmp.vrx' is left alone"));
    // Leaving the old copy alone does not hold up the move: the local list now names the new path.
    EXPECT_NE(localList().find("config,bundles/config.bundle,"), std::string::npos);
}

} // namespace
} // namespace library
