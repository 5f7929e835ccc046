#pragma once

#include "model/radiodata.h"

#include <QJsonObject>

// The model, band, identity texts, channels in use and general settings of the current
// image, as `k904-cli info` reports them.
QJsonObject imageToJson(RadioData& data);
