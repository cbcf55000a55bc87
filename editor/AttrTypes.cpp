/*
 * Ties template type names to component classes in ComponentRegistry, most of them with a reader
 * that copies template properties into the component. Readers take plain values and link keys; the
 * objects behind the links are looked up later by the component itself, as ColorPickUI and
 * MapAttrTowerIcon do in awake. The keys listed here must therefore match the ones used there.
 */
#include "editor/AttrTypes.h"

#include "editor/ColorPickUI.h"
#include "editor/LanguageText.h"
#include "editor/MapAttrTowerIcon.h"
#include "editor/MapAttrUI.h"
#include "editor/MapPlane.h"
#include "editor/WaveMonsterAttr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/InputField.h"
#include "library/widgets/ColorPick.h"
#include "library/widgets/ColorPickClick.h"

namespace editor {

void registerAttrTypes() {
    using engine::ComponentRegistry;
    using engine::PropertyReader;
    ComponentRegistry::add<WaveMonsterAttr>("WaveMonsterAttr", [](WaveMonsterAttr& field,
                                                                  const PropertyReader& p) {
        field.links.read(p, {"input", "add1Btn", "label1", "add10Btn", "label10", "add100Btn", "label100"});
        // Each number passes the field's current value as the fallback, so a template needs to
        // give only the numbers it changes.
        field.maxNum = p.integer("maxNum", field.maxNum);
        field.minNum = p.integer("minNum", field.minNum);
        field.num1 = p.integer("num1", field.num1);
        field.num2 = p.integer("num2", field.num2);
        field.num3 = p.integer("num3", field.num3);
    });
    ComponentRegistry::add<LanguageText>("LanguageText", [](LanguageText& filler, const PropertyReader& p) {
        filler.prefix = p.text("prefix");
    });
    // Its labels are its children "Text" and "Placeholder", linked by the panels that hold it.
    ComponentRegistry::add<engine::InputField>(
        "InputField", [](engine::InputField& field, const PropertyReader& p) {
            // The comparison is exact: "DecimalNumber" picks the decimal type, while a missing,
            // misspelled or differently cased name ends up as Standard.
            const std::string type = p.text("contentType");
            field.contentType = type == "IntegerNumber"   ? engine::InputField::ContentType::IntegerNumber
                                : type == "DecimalNumber" ? engine::InputField::ContentType::DecimalNumber
                                                          : engine::InputField::ContentType::Standard;
            field.characterLimit = p.integer("characterLimit", field.characterLimit);
        });
    // Neither picker class has a reader. ColorPickUI::wirePicker finds the picker's parts by child
    // name and connects the clicks.
    ComponentRegistry::add<library::ColorPick>("ColorPick");
    ComponentRegistry::add<library::ColorPickClick>("ColorPickClick");
    ComponentRegistry::add<ColorPickUI>("ColorPickUI", [](ColorPickUI& ui, const PropertyReader& p) {
        ui.links.read(p, {"cp", "closeBtn"});
    });
    // Cells made by MapAttrTowerIcon::copyAsSibling do not pass through this reader; they are
    // linked by child name instead.
    ComponentRegistry::add<MapAttrTowerIcon>("MapAttrTowerIcon",
                                             [](MapAttrTowerIcon& cell, const PropertyReader& p) {
                                                 cell.links.read(p, {"icon", "t"});
                                             });
    ComponentRegistry::add<MapPlane>("MapPlane");
    ComponentRegistry::add<MapAttrUI>("MapAttrUI", [](MapAttrUI& panel, const PropertyReader& p) {
        panel.links.read(p, {"mapImage", "mapIDText", "roadImage", "roadColorBtn", "okBtn", "goldAttr",
                             "limitTowerLv", "temp", "cpUI", "ASTs"});
    });
}

} // namespace editor
