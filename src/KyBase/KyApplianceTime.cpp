#include "KyApplianceTime.h"

#include <QCoreApplication>

namespace KyApplianceTime {

namespace {

QTimeZone namedZone()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app ? QTimeZone(app->property("app_timezone").toString().toUtf8()) : QTimeZone();
}

} // namespace

QTimeZone zone()
{
    const QTimeZone named = namedZone();
    return named.isValid() ? named : QTimeZone::systemTimeZone();
}

QDateTime fromSecsSinceEpoch(qint64 secs)
{
    const QTimeZone named = namedZone();
    const QDateTime instant = QDateTime::fromSecsSinceEpoch(secs);
    return named.isValid() ? instant.toTimeZone(named) : instant;
}

} // namespace KyApplianceTime
