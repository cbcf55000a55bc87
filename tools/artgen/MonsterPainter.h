#pragma once

#include "tools/artgen/ArtContent.h"
#include "tools/artgen/Canvas.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tools {

// Monsters in a 64 x 64 unit box, coloured by their element. The kind comes from words of the
// row's name ("Robot", "Bat", "Spider", "Tank"...), so each kind has its own silhouette; rows that
// share a name differ in headgear by id. Gold studs in the corner tell the armour (one per 20),
// and a crown marks the bosses.
class MonsterPainter final {
public:
    static void paint(Canvas& canvas, const ArtContent::Monster& monster);
    // The pieces a kind's template shows beside its body, 64 x 64 each, by sprite name: the
    // tree's ball "qiu<id>", the shield "go<id>", and the frames "sa<id>_<n>" of the shamans'
    // and the ball robot's flip-books. None for the other kinds.
    static std::vector<std::pair<std::string, Canvas>> parts(const ArtContent::Monster& monster);
    // The mesh flip-book sheet of a kind, 64-pixel frames side by side: the balloon's gas puff
    // (four frames, the last one empty so the book rests on nothing), the airship's gondola
    // in the eight directions of the turrets. None for the other kinds.
    static std::optional<Canvas> sheet(const ArtContent::Monster& monster);
};

} // namespace tools
