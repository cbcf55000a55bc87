#pragma once

#include <cstdint>
#include <string>

namespace engine {

// What text layout needs to know of a character, from HarfBuzz's Unicode tables (the same ones
// SDL_ttf shapes with): its script, and whether it belongs to the character before it.

// The ISO 15924 tag of the script a character is written in ('Thai', 'Arab', 'Latn' as a
// big-endian number); kCommonScript for spaces, digits and punctuation that scripts share,
// kInheritedScript for marks that take their base's.
std::uint32_t scriptOf(char32_t c);
constexpr std::uint32_t kCommonScript = 0x5A797979;    // "Zyyy"
constexpr std::uint32_t kInheritedScript = 0x5A696E68; // "Zinh"
// True for the two above: a character whose script comes from its neighbours.
bool takesNeighboursScript(std::uint32_t script);
// "Thai" for 'Thai'.
std::string scriptName(std::uint32_t script);

// Marks drawn on the character before them (accents, Thai vowels and tones, Arabic vowels),
// variation selectors and joiners: a line never breaks before one, a font change never separates it
// from its base.
bool extendsCluster(char32_t c);

} // namespace engine
