/*
 * Builds the scrolling list that the books share and keeps their cell pictures, captions and
 * element sprites up to date. makeBookList hangs a content object with a UIList under the
 * template's view and gives that list a function that clones the template cell when a new cell is
 * wanted. BookCaptions and the sprite arrays are filled from template properties first and used
 * later, when labels or rows are shown. Missing template parts are tolerated: most helpers skip a
 * null image, label or list.
 */
#include "screens/books/BookList.h"

#include "engine/assets/AssetResolver.h"
#include "engine/assets/PropertyReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "library/widgets/UIList.h"
#include "screens/UIClone.h"
#include "screens/battle/IconAtlas.h"

#include <spdlog/spdlog.h>

#include <string>

namespace screens::book {

std::shared_ptr<library::UIList> makeBookList(engine::GameObject& view,
                                              const std::shared_ptr<engine::GameObject>& cell, float gap,
                                              std::function<void(engine::GameObject&)> addCell) {
    engine::RectTransform& viewRect = engine::requireRectTransform(view);
    // A view that already has a mask keeps it, so the template may bring its own.
    if (!view.getComponent<engine::RectMask>()) {
        view.addComponent<engine::RectMask>();
    }
    const auto scroll = view.addComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;
    scroll->viewport = view.getComponent<engine::RectTransform>();
    const auto content = engine::GameObject::create("Content");
    content->transform().setParent(&view.transform(), false);
    engine::RectTransform& contentRect = engine::requireRectTransform(*content);
    // Anchors and pivot all sit at the top left, so the content starts in the view's corner and
    // extends down from it. With both anchors equal, the size delta is the size itself: the width
    // is the view's at this moment and does not follow a later resize.
    contentRect.setAnchors({0, 1}, {0, 1});
    contentRect.setPivot({0, 1});
    contentRect.setAnchoredPosition({});
    contentRect.setSizeDelta({viewRect.rect().size().x, 0});
    scroll->content = content->getComponent<engine::RectTransform>();
    const auto list = content->addComponent<library::UIList>();
    list->scrollRect = scroll;
    const auto cellRect = cell->getComponent<engine::RectTransform>();
    // A cell without a rect falls back to 100 by 100.
    list->setCellSize(cellRect ? cellRect->sizeDelta() : engine::Vector2{100, 100});
    list->setSpacing({gap, gap});
    // The content owns the list and the list owns the function below, so a strong pointer to the
    // content would form a cycle and neither would be freed. The function therefore locks both
    // objects on each call and returns null once either is gone.
    const std::weak_ptr<engine::GameObject> source = cell;
    const std::weak_ptr<engine::GameObject> parent = content;
    // Copies are named in the order they are made ("Cell0", "Cell1"...), which is the order of the
    // first rows they show, so a scripted player can tap them by path.
    list->itemTemplate = [source, parent, addCell,
                          made = 0]() mutable -> std::shared_ptr<engine::GameObject> {
        const auto from = source.lock();
        const auto into = parent.lock();
        if (!from || !into) {
            return nullptr;
        }
        auto copy = UIClone::copy(*from, into->transform());
        copy->setName(from->name() + std::to_string(made++));
        // linkBookList hides the template cell, so each copy has to be switched on explicitly.
        copy->setActive(true);
        addCell(*copy);
        return copy;
    };
    return list;
}

void releaseList(const std::shared_ptr<library::UIList>& list) {
    // The list is null when linkBookList did not find the view or the cell, and a book may still
    // be destroyed in that state.
    if (list) {
        list->SelectedIndexChange = nullptr;
    }
}

void linkCellImages(const engine::GameObject& cell, std::shared_ptr<engine::Image>& icon,
                    std::shared_ptr<engine::Image>& select, std::shared_ptr<engine::Image>& lock) {
    const auto imageAt = [&cell](const char* name) -> std::shared_ptr<engine::Image> {
        engine::Transform* child = cell.transform().find(name);
        return child != nullptr ? child->gameObject().getComponent<engine::Image>() : nullptr;
    };
    icon = imageAt("icon");
    select = imageAt("select");
    lock = imageAt("lock");
}

void showCell(const std::shared_ptr<engine::Image>& icon, const std::shared_ptr<engine::Image>& lock,
              const std::shared_ptr<library::TextureAtals>& atlas, int id, bool unlocked) {
    // The visibility calls come after the picture is set, so `unlocked` has the last word on
    // whether the icon's object is active. A locked cell already holds its picture, merely hidden.
    IconAtlas::show(icon, atlas, id);
    showImage(icon, unlocked);
    showImage(lock, !unlocked);
}

void showImage(const std::shared_ptr<engine::Image>& image, bool on) {
    if (image) {
        image->gameObject().setActive(on);
    }
}

void BookCaptions::read(const engine::PropertyReader& properties) {
    const nlohmann::json* raw = properties.raw("captions");
    // Without a "captions" object the entries stay as they are. Pairs whose value is not a string
    // are skipped, and reading appends, so a second read would add the same captions again.
    if (raw == nullptr || !raw->is_object()) {
        return;
    }
    for (const auto& [path, key] : raw->items()) {
        if (key.is_string()) {
            entries.emplace_back(path, key.get<std::string>());
        }
    }
}

void BookCaptions::relabel(const engine::Component& owner) const {
    for (const auto& [path, key] : entries) {
        engine::Transform* found = owner.transform().find(path);
        const auto label = found != nullptr ? found->gameObject().getComponent<engine::Text>() : nullptr;
        // One missing label is logged by path and the remaining captions are still set.
        if (!label) {
            spdlog::error("{}: no caption label at {}", owner.gameObject().name(), path);
            continue;
        }
        label->text = flow::GameControl::getLang(key);
    }
}

void readSprites(const engine::PropertyReader& properties, const char* key,
                 std::array<std::shared_ptr<engine::Sprite>, 5>& slot) {
    if (!properties.has(key) || properties.resolver() == nullptr) {
        return;
    }
    const std::vector<std::string> paths = properties.texts(key);
    // Stops at the shorter of the two: seven paths fill five slots and drop two, while three paths
    // leave the last two slots untouched.
    for (std::size_t i = 0; i < paths.size() && i < slot.size(); ++i) {
        slot[i] = properties.resolver()->loadSprite(paths[i]);
    }
}

void ElementSprites::show(const std::shared_ptr<engine::Image>& image, int wuXing, int rowId) {
    if (!image) {
        return;
    }
    // Ids 1 to 5 map to indexes 0 to 4, and the check must precede the subtraction because id 0
    // would index far past the array. The flag limits the log to the first bad row; later ones are
    // hidden silently.
    if (wuXing < 1 || wuXing > static_cast<int>(sprites.size())) {
        if (!logged) {
            logged = true;
            spdlog::error("row {}: element {} is outside 1..5; no element picture", rowId, wuXing);
        }
        image->sprite = nullptr;
        showImage(image, false);
        return;
    }
    image->sprite = sprites[static_cast<std::size_t>(wuXing - 1)];
    showImage(image, true);
}

} // namespace screens::book
