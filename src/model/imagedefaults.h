#pragma once

#include "radiodata.h"

#include <QDateTime>

// Writes "P", the model code and the band code of `model` into an image.
void stampModelIdentity(const ModelIdentity& model, Image& image);
// The write time (and in factory mode the leave-factory time) of an image.
void stampWriteTime(Image& image, const QDateTime& now);

// Brings settings bytes that lie outside their range back to their defaults and the band
// code in line with the model's band. Runs after every image that was built, opened or
// read.
void normaliseImage(RadioData& data);

// The image New starts from: all FF, the model identity, the write time, a few defaults,
// then normalised. The long-press time goes back to its default; the rest of the spare
// block and the password are left alone; the new password is no longer in use.
void buildNewImage(RadioData& data, const QDateTime& now);

// The write time field's text form of a moment, "yyyy-MM-dd HH:mm:ss".
QString dateTimeText(const QDateTime& moment);
