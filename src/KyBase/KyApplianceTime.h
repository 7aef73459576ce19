#pragma once

#include <QDateTime>
#include <QTimeZone>

// Times shown to the user are the appliance's wall time, so that a file's date and the status
// bar's clock agree even when this PC is set to another zone.
namespace KyApplianceTime {

// The zone that the application property app_timezone names, or this PC's zone when that name
// is empty or unknown.
QTimeZone zone();

// An instant in the appliance's zone; in local time when the zone is unknown.
QDateTime fromSecsSinceEpoch(qint64 secs);

} // namespace KyApplianceTime
