#include "KyTestSupport.h"
#include "KyTranslators.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <QWidget>

namespace KyTest {

bool useLanguage(const QString &language)
{
    return KyTranslators::install(language);
}

QString screenshot(QWidget *widget, const QString &name)
{
    const QString dir = QStringLiteral(KY_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    widget->grab().save(path);
    return path;
}

QStringList languages()
{
    return {QStringLiteral("zh_CN"), QStringLiteral("en_US"), QStringLiteral("it_IT"), QStringLiteral("ja_JP"),
        QStringLiteral("ko_KR")};
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(1);
    }
    return true;
}

} // namespace KyTest
