#include "editor/AttrTypes.h"

#include "editor/LanguageText.h"
#include "editor/WaveMonsterAttr.h"
#include "engine/assets/ComponentRegistry.h"

namespace editor {

void registerAttrTypes() {
    using engine::ComponentRegistry;
    using engine::PropertyReader;
    ComponentRegistry::add<WaveMonsterAttr>("WaveMonsterAttr", [](WaveMonsterAttr& field,
                                                                  const PropertyReader& p) {
        field.links.read(p, {"input", "add1Btn", "label1", "add10Btn", "label10", "add100Btn", "label100"});
        field.maxNum = p.integer("maxNum", field.maxNum);
        field.minNum = p.integer("minNum", field.minNum);
        field.num1 = p.integer("num1", field.num1);
        field.num2 = p.integer("num2", field.num2);
        field.num3 = p.integer("num3", field.num3);
    });
    ComponentRegistry::add<LanguageText>("LanguageText", [](LanguageText& filler, const PropertyReader& p) {
        filler.prefix = p.text("prefix");
    });
}

} // namespace editor
