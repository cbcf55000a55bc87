#pragma once

#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"
#include "library/screens/UIView.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class Text;
class Toggle;
} // namespace engine

namespace screens {

// The settings screen ("setui"), opened from the hub: sound on or off, the 16 languages, the
// progress reset (after a confirmation), the map-editor entry and three store pages of our other
// games. Language and sound are written to the save file at once.
class SetUI final : public library::UIView {
public:
    // Whether the screen shows its map-editor button; set once at start-up from the command line.
    static inline bool showEditorBtn = false;
    // The default-configuration keys of the three store links, for gameBtn1 to gameBtn3.
    static constexpr std::array<const char*, 3> gameLinkKeys{"gameLink1", "gameLink2", "gameLink3"};

    // A language toggle changed: the one that is on becomes the language, saved at once.
    void langChangeFun(bool on);
    // `on` means sound off: both volumes become 0, else 1, saved at once.
    void soundChangeFun(bool on);
    void closeFun();
    // Asks first; only the message box's OK resets the progress and closes the screen.
    void resetFun();
    void openEditorFun();
    void game1Fun();
    void game2Fun();
    void game3Fun();
    // The relabelling, also on "languageChangeEvent".
    void langChangeFun(const std::string& eventName, std::any& data) override;

    std::shared_ptr<engine::Button> editorBtn;
    std::shared_ptr<engine::Text> titleText;
    std::shared_ptr<engine::Text> soundText;
    std::shared_ptr<engine::Text> langText;
    std::shared_ptr<engine::Text> soundTText;
    std::shared_ptr<engine::Button> closeBtn;
    std::shared_ptr<engine::Toggle> soundT;
    std::vector<std::shared_ptr<engine::Toggle>> ts;
    std::shared_ptr<engine::Button> resetBtn;
    std::shared_ptr<engine::Text> resetBtnText;
    std::shared_ptr<engine::Text> resetLabel;
    std::shared_ptr<engine::Button> gameBtn1;
    std::shared_ptr<engine::Button> gameBtn2;
    std::shared_ptr<engine::Button> gameBtn3;
    std::vector<std::string> langs;
    // Captions of the editor button and of the store buttons' row.
    std::shared_ptr<engine::Text> editorBtnText;
    std::shared_ptr<engine::Text> gamesText;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void relabel();
    void listenTo(const std::shared_ptr<engine::Toggle>& toggle, void (SetUI::*handler)(bool));
    // Opens the configured link of store button `index` (0 to 2); a missing one is logged.
    static void openGameLink(std::size_t index);

    library::ScreenBindings bindings;
    std::vector<std::pair<std::shared_ptr<engine::Toggle>, int>> toggleListeners;
};

} // namespace screens
