#pragma once

#include "data/ProtoCodec.h"
#include "editor/EditorTypes.h"
#include "editor/MapEditorControl.h"
#include "editor/MapEditorUI.h"
#include "editor/MapListUI.h"
#include "engine/io/AtomicFile.h"
#include "library/widgets/UIList.h"
#include "tests/game/GameFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace editor {

// The editor's screen over the shipped configuration and map collection, with the game's
// editor and map templates, a fresh data folder and the log captured. The store starts with
// `maps` as it stands once SetUp returns: change `maps` first, then call startStore().
class EditorFixture : public flow::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        MapEditorControl::reset();
        // The shipped maps are playable.
        flow::GameControl::checkPlayableMaps = true;
        EditorTypes::registerAll();
        configs = parseFile<ConfigProtobuf::Configs>(TALLOWFEN_CONFIG_BLOB);
        maps = parseFile<ConfigProtobuf::MapDatas>(TALLOWFEN_MAP_BLOB);
        auto entries = tests::screenTemplates({"mapeditorui"});
        const auto taken = templates();
        for (auto& [path, bytes] : tests::contentEntries("map")) {
            if (!taken.contains(path)) {
                entries[path] = bytes;
            }
        }
        bundles.add("editor", std::move(entries));
        bundles.install();
    }
    void TearDown() override {
        GameFixture::TearDown();
        MapEditorControl::reset();
    }

    template <class M>
    static M parseFile(const std::filesystem::path& file) {
        const auto bytes = tests::fileBytes(file);
        auto parsed = data::ProtoCodec::parse<M>(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        EXPECT_TRUE(parsed) << file;
        return parsed.value_or(M{});
    }

    // The store over `configs` and `maps`, and a started game showing the hub.
    void startStore() { startGame(); }

    // The editor opened from the hub, after its first frame; null when it did not open.
    std::shared_ptr<MapEditorUI> openEditor() {
        flow::GameControl::switchMapEditor();
        step();
        return shell();
    }
    std::shared_ptr<MapEditorUI> shell() const {
        const auto screen = library::UIManager::getUI("mapeditorui");
        return screen ? screen->getComponent<MapEditorUI>() : nullptr;
    }
    std::shared_ptr<MapListUI> mapList() const {
        const auto editor = shell();
        return editor ? editor->mapListUI : nullptr;
    }
    // Selects the row of map `id` (a failure when there is none).
    void selectMap(int id) {
        const auto list = mapList();
        ASSERT_TRUE(list && list->list);
        const auto row = std::find(list->rows->begin(), list->rows->end(), id);
        ASSERT_NE(row, list->rows->end()) << "no row of map " << id;
        list->list->setSelectIndex(static_cast<int>(row - list->rows->begin()));
    }
    // Selects map `id` and presses Open.
    void openMap(int id) {
        selectMap(id);
        mapList()->openFun();
        step();
    }

    std::filesystem::path editorFile() const { return dataDir() / "tmp" / "mapdatas.bytes"; }
    // The collection as the editor's file holds it; none when there is no file or it does not parse.
    std::optional<ConfigProtobuf::MapDatas> storedMaps() const {
        const auto bytes = engine::readFileBytes(editorFile());
        if (!bytes) {
            return std::nullopt;
        }
        return data::ProtoCodec::parse<ConfigProtobuf::MapDatas>(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    }

    tests::LogCapture log;
};

} // namespace editor
