#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"
#include "library/screens/UIView.h"

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace screens {

class TechnologyItem;

// The technology screen ("technologyui"): stars buy levels of lasting boosts. The cells, and so
// the technologies offered, come from the template.
class TechnologyUI final : public library::UIView {
public:
    static constexpr int kFirstTechnology = 1001;

    void selectedConfig(const ConfigProtobuf::TechnologyConfig& config);
    void upgradeFun();
    void closeFun();
    void updateItem();
    void selectedTechnologyUpdateText();
    void langChangeFun(const std::string& eventName, std::any& data) override;

    // A row the screen can show: one value per boost and at least one price. A bad row is
    // logged and its cell left out.
    static bool checkRow(const ConfigProtobuf::TechnologyConfig& row);
    // The description's argument for a boost value: below 1 a whole per cent (halves to even).
    static float shownValue(float value);

    std::shared_ptr<engine::Button> closeBtn;
    std::shared_ptr<engine::Button> upgradeBtn;
    std::shared_ptr<engine::Text> titleText;
    std::shared_ptr<engine::Text> starNumText;
    std::shared_ptr<engine::Text> upgradeBtnText;
    std::shared_ptr<engine::Text> nameText;
    std::shared_ptr<engine::Text> descText;
    std::shared_ptr<engine::Text> lvText;
    std::shared_ptr<engine::Text> upgradeGoldText;
    std::vector<std::shared_ptr<TechnologyItem>> items;
    std::optional<ConfigProtobuf::TechnologyConfig> _tc;
    std::map<int, std::shared_ptr<TechnologyItem>> dic;
    std::vector<float> tmp;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void fill();
    std::string lang(const std::string& key) const;

    library::ScreenBindings bindings;
};

} // namespace screens
