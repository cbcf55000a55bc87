#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace data {

// The language keys; the value is the column of the language table and the name is the key
// kept in DataManager::langKey and in the save file.
enum class LanguageType { zh, en, de, fr, it, es, ru, tr, th, id, vi, ja, ko, ar, pt, zhtw };

inline constexpr std::array<std::string_view, 16> kLanguageKeys{
    "zh", "en", "de", "fr", "it", "es", "ru", "tr", "th", "id", "vi", "ja", "ko", "ar", "pt", "zhtw"};

// Exact and case-sensitive; nullopt for any other text.
std::optional<LanguageType> languageTypeFromName(std::string_view name);

} // namespace data
