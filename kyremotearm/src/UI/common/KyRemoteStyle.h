#pragma once

#include "theme/KyLayout.h"

#include <QString>

// The remote classroom's own look: darker panels than the host's pages, blue for the action.
// Kept here so that the module's widgets share one set of sheets.
namespace KyRemoteStyle {

QString messageDialog();
QString floatTips();
inline const char *LoadingBoxSheet = "#kyloadingwithtext{background: @LoadingBox;border-radius: 8px;}";

} // namespace KyRemoteStyle
