#pragma once

#include "model/radiodata.h"

#include <QString>
#include <QStringList>

// The NAME=VALUE assignments of `k904-cli set`, applied left to right to an image. What a
// window would correct with a message or a substitute is refused here instead; a
// frequency off the raster is snapped with a note.
struct AssignmentOutcome {
    QString error;     // the first refusal; empty when every assignment applied
    QStringList notes; // what was adjusted on the way (a snapped frequency)
    bool ok() const { return error.isEmpty(); }
};

// Applies every assignment to `data`'s image; on a refusal the image may be half changed,
// so the caller works on a copy it can throw away.
AssignmentOutcome applyAssignments(RadioData& data, const QStringList& assignments);
