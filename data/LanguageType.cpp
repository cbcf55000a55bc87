/*
 * Turns a language key into its enumerator by a linear search of kLanguageKeys.
 */
#include "data/LanguageType.h"

namespace data {

std::optional<LanguageType> languageTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kLanguageKeys.size(); ++i) {
        if (kLanguageKeys[i] == name) {
            // The index is the value because both lists share one order: "de" at 2 gives
            // LanguageType::de.
            return static_cast<LanguageType>(i);
        }
    }
    return std::nullopt;
}

} // namespace data
