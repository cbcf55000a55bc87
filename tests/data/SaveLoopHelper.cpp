// Saves progress in an endless loop for the crash test, which kills it at random moments.
// Each completed save prints its diamond count on a line of its own. With "--background" the
// saves go through the save worker, as the game's periodic save does: snapshots taken on the
// main thread, written on the worker.
#include "data/GameData.h"
#include "data/SaveWriter.h"
#include "data/StorageData.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

namespace {

// The diamond count a written snapshot holds.
int diamondsIn(const data::StorageData::Snapshot& snapshot) {
    data::GameData decoded;
    decoded.UnmarshalBinary(snapshot.bytes);
    return decoded.gamePro ? decoded.gamePro->diamond() : -1;
}

void report(int diamonds) {
    std::printf("%d\n", diamonds);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    const bool background = argc == 3 && std::string(argv[2]) == "--background";
    if (argc != 2 && !background) {
        std::fprintf(stderr, "usage: save_loop_helper DATA_FOLDER [--background]\n");
        return 2;
    }
    spdlog::set_level(spdlog::level::off);
    data::StorageData storage("localStorageData", "tmp.vrx", argv[1]);
    auto gd = std::make_shared<data::GameData>();
    storage.BinEncoding = gd;
    storage.init();
    if (!gd->gamePro) {
        gd->gamePro = std::make_shared<SaveDataProtobuf::GameProgressInfo>();
        gd->gamePro->set_version("1");
        // Enough bytes that a kill can land inside a write.
        for (int id = 1; id <= 500; ++id) {
            auto* level = gd->gamePro->add_levels();
            level->set_id(id);
            level->set_star(3);
        }
    }
    data::SaveWriter writer([](const data::StorageData::Snapshot& snapshot, bool written) {
        if (written) {
            report(diamondsIn(snapshot));
        }
    });
    for (;;) {
        gd->gamePro->set_diamond(gd->gamePro->diamond() + 1);
        if (!background) {
            if (storage.save()) {
                report(gd->gamePro->diamond());
            }
            continue;
        }
        if (auto snapshot = storage.snapshot()) {
            writer.submit(std::move(*snapshot));
        }
        // About a frame's worth of other work between two saves.
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
}
