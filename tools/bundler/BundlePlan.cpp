/*
 * Groups asset files into bundles in memory, works out which bundles need which, and writes the
 * result. `collect` reads the files and finishes with `resolveDependencies`, so a plan it returns
 * is ready for `write`. `write` changes nothing in the plan; it stores the archives first, then
 * the manifest, and last the list, which needs the hashes of both. Resource paths are lower-cased
 * on the way in, and later lookups rely on that.
 */
#include "tools/bundler/BundlePlan.h"

#include "engine/assets/BundleArchive.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/SafePath.h"
#include "engine/io/Sha256.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <set>

namespace tools {
namespace {

namespace fs = std::filesystem;

// The lambda takes `unsigned char` because `std::tolower` is undefined for negative values, which
// a plain `char` above 127 can have.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Compares in lower case, which fits the resource names `collect` builds. The length test comes
// first, or the subtraction would wrap around for a name shorter than the extension.
bool isText(const std::string& resource) {
    for (const char* ext : {".json", ".txt", ".txtpb"}) {
        const std::string e(ext);
        if (resource.size() >= e.size() && resource.compare(resource.size() - e.size(), e.size(), e) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

// A problem clears `ok` and the loop goes on, so one run reports as many faults as it can before
// the plan is dropped.
std::optional<BundlePlan> BundlePlan::collect(const std::vector<fs::path>& roots) {
    BundlePlan plan;
    // Maps a bundle to its index in `planned`. A pointer would dangle when `push_back` moves the
    // elements.
    std::map<std::string, std::size_t> byName;
    std::map<std::string, std::string> origin; // resource to source file, to report clashes
    bool ok = true;
    for (const auto& root : roots) {
        std::error_code ec;
        if (!fs::is_directory(root, ec)) {
            std::cerr << root.string() << ": not a folder of assets\n";
            ok = false;
            continue;
        }
        std::vector<fs::path> files;
        for (auto it = fs::recursive_directory_iterator(root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file()) {
                files.push_back(it->path());
            }
        }
        // Directory order is unspecified. Sorting makes the order of the bundles, and which of two
        // clashing files gets reported, the same on every run.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            const std::string relative = fs::relative(file, root).generic_string();
            const std::size_t slash = relative.find('/');
            if (slash == std::string::npos) {
                std::cerr << file.string() << ": assets belong in a folder named after their bundle\n";
                ok = false;
                continue;
            }
            // `UI/Icons/A.png` gives the bundle `ui` and the resource
            // `assets/gamelogic/res/icons/a.png`.
            const std::string resource = kResourcePrefix + lower(relative.substr(slash + 1));
            if (!engine::isSafeRelativePath(resource)) {
                std::cerr << file.string() << ": unsafe asset name\n";
                ok = false;
                continue;
            }
            // The bundle's name is no part of the resource, so `ui/a.png` and `map/A.png` clash,
            // within one root or across two.
            if (const auto seen = origin.find(resource); seen != origin.end()) {
                std::cerr << file.string() << ": resource " << resource << " also comes from " << seen->second
                          << "\n";
                ok = false;
                continue;
            }
            origin[resource] = file.string();
            auto bytes = engine::readFileBytes(file);
            if (!bytes) {
                std::cerr << file.string() << ": unreadable\n";
                ok = false;
                continue;
            }
            const std::string bundle = lower(relative.substr(0, slash));
            // The current size is the index a new bundle is about to get. For a known bundle
            // `try_emplace` keeps the old index, so equally named folders in different roots fill
            // one bundle.
            auto [at, added] = byName.try_emplace(bundle, plan.planned.size());
            if (added) {
                plan.planned.push_back({bundle, "bundles/" + bundle + ".bundle", {}, {}});
            }
            plan.planned[at->second].entries[resource] = std::move(*bytes);
        }
    }
    if (!ok) {
        return std::nullopt;
    }
    plan.resolveDependencies();
    return plan;
}

// Works in three passes: who owns each resource, which bundles mention each other directly, and
// then everything reachable through those links. The owners must be complete first, since a text
// may mention a bundle that comes later.
void BundlePlan::resolveDependencies() {
    std::map<std::string, std::string> owner; // resource to bundle name
    for (const auto& b : planned) {
        for (const auto& [resource, bytes] : b.entries) {
            owner[resource] = b.name;
        }
    }
    std::map<std::string, std::set<std::string>> direct;
    for (const auto& b : planned) {
        for (const auto& [resource, bytes] : b.entries) {
            if (!isText(resource)) {
                continue;
            }
            const std::string text(bytes.begin(), bytes.end());
            // A mention is a resource path, possibly followed by "#sprite" inside an atlas.
            for (std::size_t at = text.find(kResourcePrefix); at != std::string::npos;
                 at = text.find(kResourcePrefix, at + 1)) {
                std::size_t end = at;
                while (end < text.size() && text[end] != '"' && text[end] != '#' && text[end] != '\'' &&
                       !std::isspace(static_cast<unsigned char>(text[end]))) {
                    ++end;
                }
                // A path that no bundle holds is ignored, and so is a mention of the bundle's own
                // resources.
                const auto hit = owner.find(lower(text.substr(at, end - at)));
                if (hit != owner.end() && hit->second != b.name) {
                    direct[b.name].insert(hit->second);
                }
            }
        }
    }
    // Follows the direct links with a work list. If a needs b and b needs c, then a lists b and c.
    for (auto& b : planned) {
        std::set<std::string> all;
        std::vector<std::string> work(direct[b.name].begin(), direct[b.name].end());
        while (!work.empty()) {
            const std::string next = work.back();
            work.pop_back();
            // Skipping known names ends the walk when bundles depend on each other in a circle,
            // and the first test keeps a bundle out of its own list.
            if (next == b.name || !all.insert(next).second) {
                continue;
            }
            work.insert(work.end(), direct[next].begin(), direct[next].end());
        }
        b.dependencies.assign(all.begin(), all.end());
    }
}

// Stops at the first failure and leaves the files written so far. The list comes last, so it is
// not written unless every archive was stored and read back.
bool BundlePlan::write(const fs::path& out, const std::string& platform) const {
    std::string list = "# name,path,sha256,resources... (written by the bundle packer)\n";
    nlohmann::json manifest = nlohmann::json::object();
    for (const auto& b : planned) {
        const fs::path file = out / b.path;
        if (!engine::BundleArchive::write(file, b.entries)) {
            return false;
        }
        // The hash must cover the archive as stored, so the file is read back instead of hashing
        // the entries.
        const auto bytes = engine::readFileBytes(file);
        if (!bytes) {
            return false;
        }
        list += b.name + "," + b.path + "," + engine::sha256Hex(*bytes);
        for (const auto& [resource, data] : b.entries) {
            list += "," + resource;
        }
        list += "\n";
        manifest[b.name] = b.dependencies;
    }
    const std::string manifestPath = platform + "/" + platform;
    const std::string manifestText = manifest.dump(2);
    // The manifest, a JSON object from bundle name to dependencies, is itself packed as an archive
    // with a single entry. For `Android` it lands at `Android/Android`.
    if (!engine::BundleArchive::write(
            out / manifestPath, {{"AssetBundleManifest", {manifestText.begin(), manifestText.end()}}})) {
        return false;
    }
    const auto manifestBytes = engine::readFileBytes(out / manifestPath);
    if (!manifestBytes) {
        return false;
    }
    // Written as the game writes its local list (a trailing ',' for no resources), so the two
    // compare equal and the manifest is not fetched again at every start.
    list += platform + "," + manifestPath + "," + engine::sha256Hex(*manifestBytes) + ",\n";
    return engine::writeFileAtomically(out / "remoteFileListConfig.bytes", list);
}

} // namespace tools
