/*
 * Answers text layout's questions about single characters by asking HarfBuzz's default Unicode
 * functions, keeping no state of its own.
 */
#include "engine/render/UnicodeProperties.h"

#include <hb.h>

namespace engine {

// takesNeighboursScript compares tags from scriptOf with these constants, so they must equal
// HarfBuzz's values.
static_assert(kCommonScript == HB_SCRIPT_COMMON && kInheritedScript == HB_SCRIPT_INHERITED);

std::uint32_t scriptOf(char32_t c) {
    return hb_script_to_iso15924_tag(hb_unicode_script(hb_unicode_funcs_get_default(), c));
}

bool takesNeighboursScript(std::uint32_t script) {
    return script == kCommonScript || script == kInheritedScript;
}

std::string scriptName(std::uint32_t script) {
    char name[4];
    hb_tag_to_string(script, name);
    // hb_tag_to_string writes four characters and no terminator, so the length is given.
    return std::string(name, 4);
}

bool extendsCluster(char32_t c) {
    constexpr char32_t kZeroWidthNonJoiner = 0x200C;
    constexpr char32_t kZeroWidthJoiner = 0x200D;
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        return true;
    default:
        // The joiners are format characters, not marks, so the categories above miss them.
        return c == kZeroWidthNonJoiner || c == kZeroWidthJoiner;
    }
}

} // namespace engine
