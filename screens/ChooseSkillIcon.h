#pragma once

#include "screens/SkillCell.h"

namespace screens {

class ChooseSkillUI;

// A cell of the skill choice: picking it makes its skill the choice.
class ChooseSkillIcon final : public SkillCell {
public:
    void setData(const std::shared_ptr<ChooseSkillUI>& view, const ConfigProtobuf::SkillConfig& config);
    void changeFun(bool on) override;

    std::weak_ptr<ChooseSkillUI> ui;
};

} // namespace screens
