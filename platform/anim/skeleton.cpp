/*
 * Finds a bone's or slot's index by comparing names exactly from the front, so the cost grows with
 * the list's length.
 */
#include "platform/anim/skeleton.h"

namespace engine {

namespace {
template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return int(i);
    return -1;
}
}  // namespace

int Skeleton::FindBone(std::string_view name) const {
    return IndexOf(bones, name);
}
int Skeleton::FindSlot(std::string_view name) const {
    return IndexOf(slots, name);
}

}  // namespace engine
