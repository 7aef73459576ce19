#pragma once

#include <QString>

// The course pages' pictures, all in the module's resources.
namespace KyCourseImages {
inline const QString Close = QStringLiteral(":/kyremote/images/btn_close.svg");
inline const QString CloseHover = QStringLiteral(":/kyremote/images/btn_close_press.svg");
// Not shipped: no page uses the small close button.
inline const QString CloseSmall = QStringLiteral(":/kycourse/images/Close2.svg");
inline const QString Back = QStringLiteral(":/kycourse/images/back.svg");
inline const QString BackHover = QStringLiteral(":/kycourse/images/back_hover.svg");
// The base name of the back button family (back.svg, back_press.svg).
inline const QString BackBase = QStringLiteral(":/kycourse/images/back");
inline const QString Clear = QStringLiteral(":/kycourse/images/Close3.svg");
inline const QString Calendar = QStringLiteral(":/kycourse/images/Calendar.svg");
inline const QString ComboUp = QStringLiteral(":/kycourse/images/ComboboxUp3.svg");
inline const QString ComboDown = QStringLiteral(":/kycourse/images/ComboboxDown3.svg");
inline const QString RadioChecked = QStringLiteral(":/kycourse/images/RadioChecked.svg");
inline const QString RadioUnchecked = QStringLiteral(":/kycourse/images/RadioUnCheck.svg");
inline const QString Theme = QStringLiteral(":/kycourse/images/theme.svg");
inline const QString Speaker = QStringLiteral(":/kycourse/images/speaker.svg");
inline const QString Date = QStringLiteral(":/kycourse/images/date.svg");
inline const QString Time = QStringLiteral(":/kycourse/images/time.svg");
inline const QString Poster = QStringLiteral(":/kycourse/images/poster_temp.svg");
inline const QString Empty = QStringLiteral(":/kycourse/images/empty.svg");
// The base name of the keypad's delete key family.
inline const QString DeleteBase = QStringLiteral(":/kycourse/images/delete");
inline const QString Delete = QStringLiteral(":/kycourse/images/delete.svg");
// The base name of the course list button family.
inline const QString RemoteListBase = QStringLiteral(":/kycourse/images/remoteTeachingList");
} // namespace KyCourseImages
