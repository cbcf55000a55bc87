/*
 * Reads, edits and writes a content list whose order survives replacements. Text is split into
 * lines, parse turns them into entries, and add stores each in a slot while `index` maps its name
 * to that slot. Freed slots are kept as a stack, which is what lets add put a replacement where
 * the old entry was.
 */
#include "library/assets/AssetBundleConfig.h"

#include "engine/io/AtomicFile.h"

#include <spdlog/spdlog.h>

namespace library {

void AssetBundleConfig::parse(const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        auto info = AssetBundleInfo::parse(line);
        if (!info) {
            spdlog::error("content list: line '{}' has fewer than three fields; skipped", line);
            continue;
        }
        // Tested before add, which would replace the first entry instead.
        if (index.contains(info->name)) {
            spdlog::error("content list: bundle '{}' listed twice; the first entry is kept", info->name);
            continue;
        }
        add(std::move(*info));
    }
}

bool AssetBundleConfig::save(const std::filesystem::path& path) const {
    std::string text;
    for (const AssetBundleInfo* info : entries()) {
        text += info->toString() + "\n";
    }
    return engine::writeFileAtomically(path, text);
}

const AssetBundleInfo* AssetBundleConfig::find(const std::string& name) const {
    const auto it = index.find(name);
    return it == index.end() ? nullptr : &*slots[it->second];
}

void AssetBundleConfig::add(AssetBundleInfo info) {
    // With A, B, C in slots 0, 1, 2, adding B again frees slot 1 and takes it straight back, so
    // the order stays A, B, C.
    remove(info.name);
    std::size_t slot = slots.size();
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
        // The name has to be read before `info` is moved from.
        index[info.name] = slot;
        slots[slot] = std::move(info);
        return;
    }
    index[info.name] = slot;
    slots.emplace_back(std::move(info));
}

void AssetBundleConfig::remove(const std::string& name) {
    const auto it = index.find(name);
    if (it == index.end()) {
        return;
    }
    slots[it->second].reset();
    freeSlots.push_back(it->second);
    // Erased by iterator, since `name` may refer to the entry just reset.
    index.erase(it);
}

// The pointers lead into `slots`, so a later add or remove can invalidate them.
std::vector<const AssetBundleInfo*> AssetBundleConfig::entries() const {
    std::vector<const AssetBundleInfo*> out;
    out.reserve(index.size());
    for (const auto& slot : slots) {
        if (slot) {
            out.push_back(&*slot);
        }
    }
    return out;
}

std::vector<std::string> AssetBundleConfig::splitRemote(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The test allows start == size, so "a\n" gives "a" and an empty last line, and an empty text
    // gives one empty line.
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> AssetBundleConfig::splitLocal(const std::string& text) {
    auto lines = splitRemote(text);
    for (auto& line : lines) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
    }
    // A final line end does not start another line.
    if (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

} // namespace library
