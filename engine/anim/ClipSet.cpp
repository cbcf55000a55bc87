/*
 * Reads clip sets from JSON and keeps the clips in a map by name. load() parses a file and passes
 * the document to fromJson(), which takes each entry through readClip() and adds the result. The
 * small readers throw BadClip with the bare fault, readClip() puts the clip's name before faults
 * in its lists, and fromJson() logs the message and returns nothing, so one bad entry rejects the
 * whole set.
 */
#include "engine/anim/ClipSet.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace engine {
namespace {

using nlohmann::json;

// Raised while reading one clip; fromJson turns it into the log line.
struct BadClip : std::runtime_error {
    using std::runtime_error::runtime_error;
};

float number(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) {
        throw BadClip(std::string("\"") + key + "\" must be a number");
    }
    return it->get<float>();
}

std::string text(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
        throw BadClip(std::string("\"") + key + "\" must be a non-empty string");
    }
    return it->get<std::string>();
}

Vector3 vector(const json& object) {
    const auto it = object.find("value");
    if (it == object.end() || !it->is_array() || it->size() < 2 || it->size() > 3 ||
        !std::all_of(it->begin(), it->end(), [](const json& v) { return v.is_number(); })) {
        throw BadClip("\"value\" must be an array of 2 or 3 numbers");
    }
    // A missing third number becomes 0: [1, 2] reads as (1, 2, 0).
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), it->size() == 3 ? (*it)[2].get<float>() : 0.0f};
}

Color color(const json& object) {
    Color c;
    if (!Color::TryParseHtml(text(object, "color"), c)) {
        throw BadClip("\"color\" must be #RGB, #RRGGBB or #RRGGBBAA");
    }
    return c;
}

// Reads the optional list `key`, each entry through `read`, checks the times and sorts by them.
template <class T, class Read>
std::vector<T> timed(const json& clip, const char* key, float duration, Read read) {
    std::vector<T> out;
    const auto it = clip.find(key);
    if (it == clip.end()) {
        return out;
    }
    if (!it->is_array()) {
        throw BadClip(std::string("\"") + key + "\" must be an array");
    }
    for (const json& entry : *it) {
        if (!entry.is_object()) {
            throw BadClip(std::string("entries of \"") + key + "\" must be objects");
        }
        // The readers build their item with time 0 as a filler; the real time is put in here, so
        // the check on times stands in one place.
        T item = read(entry);
        item.time = number(entry, "time");
        // Both ends are allowed: in a clip of 0.6, times 0 and 0.6 pass and 0.7 is refused.
        if (item.time < 0 || item.time > duration) {
            throw BadClip(std::string("a time in \"") + key + "\" lies outside the clip");
        }
        out.push_back(std::move(item));
    }
    // ClipPlayer stops at the first event past its range, so the order matters. The stable sort
    // keeps entries with equal times in the order of the document.
    std::stable_sort(out.begin(), out.end(), [](const T& a, const T& b) { return a.time < b.time; });
    return out;
}

Clip readClip(const json& entry) {
    if (!entry.is_object()) {
        throw BadClip("a clip must be an object");
    }
    Clip clip;
    clip.name = text(entry, "name");
    clip.duration = number(entry, "duration");
    if (!(clip.duration > 0)) {
        throw BadClip("clip \"" + clip.name + "\": \"duration\" must be above 0");
    }
    try {
        clip.frames = timed<ClipFrame>(entry, "frames", clip.duration, [](const json& e) {
            return ClipFrame{0, text(e, "sprite")};
        });
        clip.tint = timed<ClipKey<Color>>(entry, "tint", clip.duration, [](const json& e) {
            return ClipKey<Color>{0, color(e)};
        });
        clip.offset = timed<ClipKey<Vector3>>(entry, "offset", clip.duration, [](const json& e) {
            return ClipKey<Vector3>{0, vector(e)};
        });
        clip.scale = timed<ClipKey<Vector3>>(entry, "scale", clip.duration, [](const json& e) {
            return ClipKey<Vector3>{0, vector(e)};
        });
        clip.events = timed<ClipEvent>(entry, "events", clip.duration, [](const json& e) {
            return ClipEvent{0, text(e, "name")};
        });
    } catch (const BadClip& e) {
        throw BadClip("clip \"" + clip.name + "\": " + e.what());
    }
    return clip;
}

} // namespace

std::optional<ClipSet> ClipSet::fromJson(const json& document, const std::string& where) {
    // Both branches give an iterator of the same document, so the comparison with end() holds even
    // when the document is not an object.
    const auto list = document.is_object() ? document.find("clips") : document.end();
    if (list == document.end() || !list->is_array()) {
        spdlog::error("{}: clip set needs an array \"clips\"", where);
        return std::nullopt;
    }
    ClipSet set;
    try {
        for (const json& entry : *list) {
            Clip clip = readClip(entry);
            // Checked before add(), which would silently replace the earlier clip.
            if (set.find(clip.name) != nullptr) {
                throw BadClip("clip \"" + clip.name + "\" appears twice");
            }
            set.add(std::move(clip));
        }
    } catch (const BadClip& e) {
        spdlog::error("{}: {}", where, e.what());
        return std::nullopt;
    }
    return set;
}

std::optional<ClipSet> ClipSet::load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        spdlog::error("{}: cannot open clip set", path.string());
        return std::nullopt;
    }
    // The false turns off parse exceptions; bad input comes back as a discarded value, tested
    // next.
    json document = json::parse(in, nullptr, false);
    if (document.is_discarded()) {
        spdlog::error("{}: clip set is not valid JSON", path.string());
        return std::nullopt;
    }
    return fromJson(document, path.string());
}

// The name is copied first, so the key does not refer into the clip being moved. Replacing assigns
// into the existing map entry: a pointer got earlier from find() stays valid but then shows the
// new clip.
void ClipSet::add(Clip clip) {
    std::string name = clip.name;
    clips.insert_or_assign(std::move(name), std::move(clip));
}

std::vector<const Clip*> ClipSet::all() const {
    std::vector<const Clip*> list;
    list.reserve(clips.size());
    for (const auto& [name, clip] : clips) {
        list.push_back(&clip);
    }
    return list;
}

// The map's transparent std::less<> lets a string_view be looked up without building a string.
const Clip* ClipSet::find(std::string_view name) const {
    const auto it = clips.find(name);
    return it == clips.end() ? nullptr : &it->second;
}

} // namespace engine
