#pragma once

#include "screens/SkillCell.h"

namespace screens {

class SkillUI;

// A cell of the skill book: picking it shows the skill's detail.
class SkillIcon final : public SkillCell {
public:
    void setData(const std::shared_ptr<SkillUI>& view, const ConfigProtobuf::SkillConfig& config);
    void changeFun(bool on) override;

    std::weak_ptr<SkillUI> ui;
};

} // namespace screens
