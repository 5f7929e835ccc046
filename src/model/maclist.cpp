/*
 * A list of models owned through unique pointers. Each search walks the entries in insertion order
 * and returns the first match, or nullptr or 0 when nothing matches.
 */
#include "maclist.h"

const MacType* MacList::Item(int i) const {
    return i >= 0 && i < Count() ? entries_[size_t(i)].get() : nullptr;
}

const MacType* MacList::FindByName(const QString& name) const {
    for (const auto& e : entries_)
        if (e->Name == name) return e.get();
    return nullptr;
}

int MacList::ChannelCountOf(const QString& code) const {
    for (const auto& e : entries_)
        if (e->Code == code) return e->ChannelCount;
    return 0;
}

const MacType* MacList::FindByCodeAndBand(const QString& code, const QString& bandText) const {
    for (const auto& e : entries_)
        if (e->Code == code && e->Bands.contains(bandText)) return e.get();
    return nullptr;
}

// names is cleared first, so it ends up with exactly one name per entry, in list order.
void MacList::FillNames(QStringList& names) const {
    names.clear();
    for (const auto& e : entries_)
        names.append(e->Name);
}
