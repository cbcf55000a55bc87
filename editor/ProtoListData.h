#pragma once

#include "library/widgets/ListData.h"

#include <google/protobuf/repeated_ptr_field.h>

#include <any>
#include <functional>
#include <utility>

namespace editor {

// A repeated message field as a list widget's rows. The field is looked up again at every call,
// so a list never outlives the record it shows: once the owner is gone the rows read as empty
// and edits do nothing. Rows are handed out as pointers, which gives them an identity.
template <class Element>
class ProtoListData final : public library::ListData {
public:
    using Field = google::protobuf::RepeatedPtrField<Element>;

    explicit ProtoListData(std::function<Field*()> resolve) : resolve(std::move(resolve)) {}

    int count() const override {
        const Field* field = resolve();
        return field == nullptr ? 0 : field->size();
    }
    library::ListEntry entry(int index) const override {
        return library::ListEntry::of(resolve()->Mutable(index));
    }
    // Takes a copy of an Element.
    bool append(const std::any& element) override {
        Field* field = resolve();
        const auto* typed = std::any_cast<Element>(&element);
        if (field == nullptr || typed == nullptr) {
            return false;
        }
        field->Add()->CopyFrom(*typed);
        return true;
    }
    // Found by address: two equal records are still two rows.
    int indexOf(const std::any& element) const override {
        const Field* field = resolve();
        const auto* typed = std::any_cast<Element*>(&element);
        if (field == nullptr || typed == nullptr) {
            return -1;
        }
        for (int i = 0; i < field->size(); ++i) {
            if (&field->Get(i) == *typed) {
                return i;
            }
        }
        return -1;
    }
    void removeAt(int index) override {
        if (Field* field = resolve()) {
            field->DeleteSubrange(index, 1);
        }
    }
    void swap(int a, int b) override {
        if (Field* field = resolve()) {
            field->SwapElements(a, b);
        }
    }

private:
    std::function<Field*()> resolve;
};

} // namespace editor
