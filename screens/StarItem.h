#pragma once

#include "engine/scene/Component.h"
#include "library/screens/TemplateLinks.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
}

namespace screens {

// A row of star marks: the first n shown, the rest hidden.
class StarItem final : public engine::Component {
public:
    void updateStar(int showNum);

    std::vector<std::shared_ptr<engine::Image>> stars;
    library::TemplateLinks links;

protected:
    void awake() override;
};

} // namespace screens
