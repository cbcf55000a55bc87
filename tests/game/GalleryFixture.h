#pragma once

#include "engine/platform/Display.h"
#include "tests/game/ShippedContent.h"
#include "tests/support/TestDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>

namespace battle {

// The galleries' stage over the battle fixture `Base` (BattleMapFixture or one built on it): the
// galleries' templates installed, and by openGallery, once the test's rows are in, a level on a
// straight road whose one wave never comes and which cannot be lost, a headless display at the
// game's 1280 x 720 and the folder the pictures go to.
template <class Base>
class GalleryFixture : public Base {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    void SetUp() override {
        Base::SetUp();
        this->bundles.add("gallery", tests::galleryEntries());
        this->bundles.install();
    }

    // The level on a road from x `roadStart` to `roadEnd`, drawn once; the pictures go under
    // `pictures`. Call at the end of SetUp.
    void openGallery(float roadStart, float roadEnd, const std::filesystem::path& pictures) {
        auto& map = this->testMap();
        Base::straightRoad(map, roadStart, roadEnd);
        map.mutable_waves()->add_data()->set_delay(std::numeric_limits<int>::max());
        map.set_life(100000);
        display = tests::openTestDisplay(kWidth, kHeight);
        ASSERT_NE(display, nullptr);
        ASSERT_TRUE(this->buildMap());
        this->frame();
        folder = pictures;
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        ASSERT_FALSE(error) << folder;
    }

    // `count` logic steps, each followed by a rendered frame.
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            this->logicStep();
            this->frame();
        }
    }

    std::unique_ptr<engine::Display> display;
    std::filesystem::path folder;
};

} // namespace battle
