/*
 * Looks up a label by key in the registered PBData store. If the store is missing or of another
 * type the cast gives null, and the key stands in for the text.
 */
#include "screens/UIViewExtended.h"

#include "data/DataManager.h"
#include "data/PBData.h"
#include "library/screens/UIView.h"

#include <spdlog/spdlog.h>

namespace screens {

std::string UIViewExtended::GetLang(const library::UIView& view, const std::string& key) {
    const auto store =
        std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    if (!store) {
        spdlog::error("{}: no configuration store for the label {}", view.gameObject().name(), key);
        return key;
    }
    return store->getLanguage(key);
}

} // namespace screens
