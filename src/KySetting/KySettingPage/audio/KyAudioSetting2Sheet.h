#pragma once

#include <QString>

// The audio page's sheet: panels, section titles, port boxes, switch strips, sliders, the
// level bar and the two combo boxes.
namespace KyAudioSetting2Sheet {
QString sheet();
}
