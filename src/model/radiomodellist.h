#pragma once

#include "radiomodel.h"

#include <memory>
#include <vector>

// The models in the order they were added. Codes need not be unique: both built-in
// models share one code and differ by band, so lookups return the first match.
class RadioModelList {
public:
    void add(std::unique_ptr<RadioModel> entry) { entries_.push_back(std::move(entry)); }
    int count() const { return int(entries_.size()); }
    const RadioModel* item(int i) const;
    const RadioModel* findByName(const QString& name) const;
    // 0 when no model has the code, so a result other than 0 means the code is known.
    int channelCountOf(const QString& code) const;
    const RadioModel* findByCodeAndBand(const QString& code, const QString& bandText) const;
    void fillNames(QStringList& names) const;

private:
    std::vector<std::unique_ptr<RadioModel>> entries_;
};
