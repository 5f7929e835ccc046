/*
 * Holds radio models in insertion order and answers lookups by index, name, code, or code together
 * with band. Each lookup is a linear scan that returns the first match.
 */
#include "radiomodellist.h"

const RadioModel* RadioModelList::item(int i) const {
    return i >= 0 && i < count() ? entries_[size_t(i)].get() : nullptr;
}

const RadioModel* RadioModelList::findByName(const QString& name) const {
    for (const auto& e : entries_)
        if (e->name == name) return e.get();
    return nullptr;
}

int RadioModelList::channelCountOf(const QString& code) const {
    for (const auto& e : entries_)
        if (e->code == code) return e->channelCount;
    return 0;
}

// The band must also be in the model's band list; this is what separates models that share a code.
const RadioModel* RadioModelList::findByCodeAndBand(const QString& code,
                                                    const QString& bandText) const {
    for (const auto& e : entries_)
        if (e->code == code && e->bands.contains(bandText)) return e.get();
    return nullptr;
}

void RadioModelList::fillNames(QStringList& names) const {
    names.clear();
    for (const auto& e : entries_)
        names.append(e->name);
}
