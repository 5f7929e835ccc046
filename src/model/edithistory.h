#pragma once

#include "imageedit.h"

#include <QString>
#include <vector>

// The undo history of the image: each step is the bytes one user action replaced, before
// and after, under the name the menu shows ("RX Frequency, channel 3"). The clean index
// is the step at which the document matches its file; -1 when no step does (a read that
// was never saved).
class EditHistory {
public:
    struct Range {
        int address = 0;
        QByteArray before;
        QByteArray after;
    };
    struct Step {
        QString what;
        std::vector<Range> ranges;
    };

    // Drops the steps that could have been redone.
    void push(Step step);
    void clear(bool clean);
    void markClean() { clean_ = index_; }

    bool canUndo() const { return index_ > 0; }
    bool canRedo() const { return index_ < int(steps_.size()); }
    // The step that Undo takes back / Redo puts again; only when canUndo / canRedo.
    const Step& undoStep() const { return steps_[size_t(index_ - 1)]; }
    const Step& redoStep() const { return steps_[size_t(index_)]; }
    void stepBack() { --index_; }
    void stepForward() { ++index_; }

    bool isClean() const { return index_ == clean_; }

private:
    std::vector<Step> steps_;
    int index_ = 0;
    int clean_ = 0;
};
