#include "tests/app/RunFixture.h"

#include <gtest/gtest.h>

#include <string>

// The map editor through the executable, as a player or a designer uses it.
namespace {

using namespace tests;

class MapEditorRunTest : public RunFixture {
protected:
    // A headless run of the script with the editor's button shown in the settings.
    RunResult runEditorScript(const std::string& text) const {
        return runScript(writeScript(dir, text), "--map-editor");
    }
};

} // namespace
