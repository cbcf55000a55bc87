// Saves progress in an endless loop for the crash test, which kills it at random moments.
// Each completed save prints its diamond count on a line of its own.
#include "data/GameData.h"
#include "data/StorageData.h"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_loop_helper DATA_FOLDER\n");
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
    for (;;) {
        gd->gamePro->set_diamond(gd->gamePro->diamond() + 1);
        if (storage.save()) {
            std::printf("%d\n", gd->gamePro->diamond());
            std::fflush(stdout);
        }
    }
}
