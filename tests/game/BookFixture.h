/*
 * Installs a bundle made from two screen templates and the atlas files, opens a screen through the
 * UI manager, and lets a test find the cell of a list row, click it and read a sprite's name. The
 * bundle is in place once SetUp has run, so open belongs after it. Both open and tap advance one
 * step before they return.
 */
#pragma once

#include "engine/input/PointerEventData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "library/screens/UIManager.h"
#include "library/widgets/UIList.h"
#include "tests/game/GameFixture.h"

#include <filesystem>
#include <memory>
#include <string>

namespace screens::book {

// The two books from their real templates, with the generated interface atlas (the element
// pictures); rows are the tests' own.
class BookFixture : public flow::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto entries = tests::screenTemplates({"towerui", "monsterui"});
        for (const char* extension : {".asset", ".png"}) {
            entries[tests::resourcePath(std::string("image/uiAtlas") + extension)] = tests::fileBytes(
                std::filesystem::path(TALLOWFEN_GENERATED_IMAGES) / ("uiAtlas" + std::string(extension)));
        }
        bundles.add("books", entries);
        bundles.install();
    }

    template <class View>
    std::shared_ptr<View> open(const std::string& key) {
        const auto screen = library::UIManager::openUI(key);
        step();
        return screen->getComponent<View>();
    }

    // The cell showing row `index` of `list`; null when no cell shows it.
    template <class Cell>
    static std::shared_ptr<Cell> cellAt(const library::UIList& list, int index) {
        // Inactive cells are passed over even when their index matches, so a switched-off cell
        // with an old index is not taken for the row.
        for (std::size_t i = 0; i < list.transform().childCount(); ++i) {
            const auto object = list.transform().childObject(i);
            const auto cell = object ? object->getComponent<Cell>() : nullptr;
            if (cell && object->activeSelf() && cell->index == index) {
                return cell;
            }
        }
        return nullptr;
    }

    template <class Cell>
    void tap(const library::UIList& list, int index) {
        // A failed ASSERT_TRUE leaves only this function: the calling test records the failure and
        // goes on.
        const auto cell = cellAt<Cell>(list, index);
        ASSERT_TRUE(cell) << "no cell shows row " << index;
        engine::PointerEventData event;
        cell->OnPointerClick(event);
        step();
    }

    static std::string spriteName(const std::shared_ptr<engine::Image>& image) {
        return image && image->sprite ? image->sprite->name() : "";
    }
};

} // namespace screens::book
