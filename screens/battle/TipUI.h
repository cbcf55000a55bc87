#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"
#include "library/screens/UIView.h"

#include <any>
#include <memory>
#include <string>

namespace data {
class PBData;
}

namespace engine {
class Button;
class Text;
} // namespace engine

namespace screens {

// The monster tip dialog ("tipui") a new-monster notice opens: the monster's name and its
// strengths graded in coloured words (health, armour, magic armour, dodge, speed, attack) with
// the castle life it costs.
class TipUI final : public library::UIView {
public:
    // A graded word: the label key and its colour.
    struct Grade {
        const char* key;
        const char* colour;
        bool operator==(const Grade&) const = default;
    };
    static constexpr Grade kLow{"tipui_monster_tip3", "#8AA452"};
    static constexpr Grade kMedium{"tipui_monster_tip2", "#428D6B"};
    static constexpr Grade kHigh{"tipui_monster_tip1", "#D44C52"};
    static constexpr Grade kFast{"tipui_monster_tip4", "#D44C52"};
    static constexpr Grade kSlow{"tipui_monster_tip5", "#8AA452"};
    static constexpr Grade kWeak{"tipui_monster_tip6", "#8AA452"};
    // Attack sums from here up grade high; from 200 below that, medium.
    static constexpr int kHighAttack = 400;

    // Low below `lo`, high from `hi` up, medium between.
    static Grade grade(double v, double lo, double hi);
    static Grade speedGrade(float speed);
    // Of MinAttack + MaxAttack.
    static Grade attackGrade(double sum);

    // Fills the dialog for the monster; an id without a row is logged and leaves it as it was.
    void setData(int monsterId);
    void closeFun();
    // The title, and the shown monster's texts, in the current language.
    void langChangeFun(const std::string& eventName, std::any& data) override;

    std::shared_ptr<engine::Text> titleText;
    std::shared_ptr<engine::Button> closeBtn;
    std::shared_ptr<engine::Text> nameText;
    std::shared_ptr<engine::Text> descText;
    std::shared_ptr<data::PBData> _pb;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    // "<color=#8AA452>Low</color>" in the current language.
    std::string graded(const Grade& g) const;
    void describe(const ConfigProtobuf::MonsterConfig& row);

    int _monsterId = 0;
    library::ScreenBindings bindings;
};

} // namespace screens
