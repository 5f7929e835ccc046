#include "edithistory.h"

void EditHistory::push(Step step) {
    steps_.resize(size_t(index_));
    // a clean state among the dropped steps can never come back
    if (clean_ > index_) clean_ = -1;
    steps_.push_back(std::move(step));
    ++index_;
}

void EditHistory::clear(bool clean) {
    steps_.clear();
    index_ = 0;
    clean_ = clean ? 0 : -1;
}
