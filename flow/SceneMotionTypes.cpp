/*
 * Teaches the component registry how to build the decoration components from template data.
 * registerAll pairs each type name with a function that copies properties into a new component.
 * Those functions pass the field's present value as the fallback, so the defaults live in the
 * component classes and not here.
 */
#include "flow/SceneMotionTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTemplate.h"
#include "flow/RandomLayout.h"
#include "flow/SimpleBillboard.h"
#include "flow/SimpleScale.h"
#include "flow/YFloatAnimation.h"
#include "flow/YRotationAnimation.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace flow {
namespace {

using engine::ComponentRegistry;
using engine::PropertyReader;

// [x, z, width, depth] on the ground.
engine::Rect groundRect(const PropertyReader& p, const std::string& key, engine::Rect fallback) {
    // A missing key quietly gives the fallback, while a malformed value logs an error first. [-20,
    // -15, 40, 30] covers x from -20 to 20 and z from -15 to 15.
    const nlohmann::json* value = p.raw(key);
    if (value == nullptr) {
        return fallback;
    }
    // All four elements are checked before the conversions below, because get<float> throws on a
    // value such as a string.
    if (!value->is_array() || value->size() != 4 ||
        !std::all_of(value->begin(), value->end(), [](const nlohmann::json& n) { return n.is_number(); })) {
        spdlog::error("{}: \"{}\" must be [x, z, width, depth]", p.context(), key);
        return fallback;
    }
    return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>(),
            (*value)[3].get<float>()};
}

void applyYFloat(YFloatAnimation& a, const PropertyReader& p) {
    a.lifeFrame = p.integer("lifeFrame", a.lifeFrame);
    a.distance = p.number("distance", a.distance);
    a.speed = p.number("speed", a.speed);
    a.axis = p.integer("axis", a.axis);
    a.dir = p.integer("dir", a.dir);
}

void applyYRotation(YRotationAnimation& a, const PropertyReader& p) {
    a.lifeFrame = p.integer("lifeFrame", a.lifeFrame);
    a.angle = p.number("angle", a.angle);
    a.axis = p.integer("axis", a.axis);
}

void applyScale(SimpleScale& s, const PropertyReader& p) {
    s.speed = p.number("speed", s.speed);
    s.scaleX = p.number("scaleX", s.scaleX);
    s.scaleY = p.number("scaleY", s.scaleY);
    s.scaleZ = p.number("scaleZ", s.scaleZ);
}

// "tmp": the templates to copy, each an object tree written in place.
void applyLayout(RandomLayout& layout, const PropertyReader& p) {
    layout.minRect = groundRect(p, "minRect", layout.minRect);
    layout.maxRect = groundRect(p, "maxRect", layout.maxRect);
    layout.num = p.integer("num", layout.num);
    const nlohmann::json* templates = p.raw("tmp");
    // A missing or malformed "tmp" leaves the current templates alone; a list, even an empty one,
    // replaces them.
    if (templates == nullptr) {
        return;
    }
    if (!templates->is_array()) {
        spdlog::error("{}: \"tmp\" must be a list of object trees", p.context());
        return;
    }
    layout.tmp.clear();
    int index = 0;
    for (const auto& entry : *templates) {
        // The index advances for every entry, including those that fail to parse, so the name in a
        // message matches the position in the list.
        const std::string name = p.context() + " tmp " + std::to_string(index++);
        // parse takes text, so the entry is written back to JSON first. An entry that does not
        // parse is left out and the rest still load.
        if (auto parsed = engine::ObjectTemplate::parse(entry.dump(), name)) {
            layout.tmp.push_back(std::make_shared<const engine::ObjectTemplate>(std::move(*parsed)));
        }
    }
}

} // namespace

void SceneMotionTypes::registerAll() {
    // Registered without a property function, as no properties are read for it here.
    ComponentRegistry::add<SimpleBillboard>("SimpleBillboard");
    ComponentRegistry::add<YFloatAnimation>("YFloatAnimation", applyYFloat);
    ComponentRegistry::add<YRotationAnimation>("YRotationAnimation", applyYRotation);
    ComponentRegistry::add<SimpleScale>("SimpleScale", applyScale);
    ComponentRegistry::add<RandomLayout>("RandomLayout", applyLayout);
}

} // namespace flow
