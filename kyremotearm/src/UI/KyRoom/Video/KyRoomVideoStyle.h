#pragma once

#include "theme/KyTheme.h"

#include <QString>

// Pictures and sheets of the room's video area, named once.
namespace KyRoomVideoStyle {

inline const QString NoPictureImage = QStringLiteral(":/kyroom/images/no_picture.svg");
inline const QString WaitingImage = QStringLiteral(":/kyroom/images/coffee.svg");
// A picture family: full_screen.svg, full_screen_check.svg (the toggle on: leave full screen).
inline const QString FullScreenImage = QStringLiteral(":/kyroom/images/full_screen");

inline QString userInfoBar()
{
    return Theme::sheet(u"QWidget#widgetUserInfo{background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                        "stop:0 transparent, stop:1.0 @VideoNameShade);}");
}

} // namespace KyRoomVideoStyle
