
#include "app/CommandLine.h"
#include "app/FirstScene.h"
#include "app/StartupStatus.h"
#include "app/TitleCard.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Random.h"
#include "engine/input/InputScriptRunner.h"
#include "engine/platform/Display.h"
#include "engine/platform/Logging.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Paths.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/Scene.h"
#include "flow/GameControl.h"
#include "flow/GameServices.h"
#include "library/framework/GameFramework.h"
#include "screens/SetUI.h"

#include <spdlog/spdlog.h>

#include <iostream>
#include <system_error>

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::parseCommandLine(argc, argv);
    if (!parsed.options) {
        return parsed.exitCode;
    }
    const app::Options& options = *parsed.options;

    const auto dataDir = options.dataDir.empty() ? engine::defaultDataDir() : options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::cerr << "tallowfen: cannot create the data folder " << dataDir << ": " << ec.message() << "\n";
        return 1;
    }
    engine::initLogging(dataDir, options.verbose);
    engine::AppPaths::set(dataDir,
                          options.assetsDir.empty() ? engine::defaultAssetsDir() : options.assetsDir);
    if (options.seed) {
        engine::Random::seed(*options.seed);
    }
    // Every battle's own stream starts from it, so a seed and a save replay a battle exactly.
    flow::GameControl::setBattleSeed(options.seed);
    screens::SetUI::showEditorBtn = options.mapEditor;
    // Headless runs log a link instead of starting a browser.
    engine::UrlOpener::setHeadless(options.headless);

    std::string error;
    auto display = engine::Display::create({options.headless, 1280, 720, "Tallowfen"}, error);
    if (!display) {
        std::cerr << "tallowfen: " << error << "\n";
        return 1;
    }

    // Silent in headless runs; a machine without sound output falls back to silence too.
    const auto audio = engine::AudioDevice::open(options.headless);

    engine::Scene scene;
    library::GameFramework::install(std::make_shared<flow::GameServices>(options.lang));
    app::buildFirstScene();
    // Escape arrives as the back key, which quits only on Android: here it does nothing, and closing
    // the window quits (and saves).
    engine::MainLoop loop(scene, display.get());
    std::optional<engine::InputScriptRunner> script;
    if (options.inputScript) {
        script.emplace(*options.inputScript);
    }
    // The start-up card stands until the game controller has opened its first screen.
    loop.onRender = [&](engine::Renderer& renderer) {
        if (!flow::GameControl::started()) {
            app::drawTitleCard(renderer);
        }
        if (script) {
            script->afterFrame(loop, display.get());
        }
    };
    const int code = loop.run({options.frames, options.screenshot});
    const bool scriptFailed = script && !script->finish();
    // A run that ends with start-up failed, or whose frames ran out before the game started, must
    // not look like success to a script or CI.
    if (library::GameFramework::state() == library::GameFramework::State::Failed) {
        return 3;
    }
    if (options.frames > 0 && !loop.quitting() && !flow::GameControl::started()) {
        const app::StartupStatus status = app::startupStatus();
        std::cerr << "tallowfen: start-up did not finish within " << options.frames << " frames; "
                  << (status.detail.empty() ? status.headline : status.detail) << "\n";
        return 3;
    }
    return scriptFailed ? 4 : code;
}
