#include "KyApp/KyApp.h"

#include <QFontDatabase>

KyApp::KyApp(int &argc, char **argv) : QApplication(argc, argv)
{
    QFont font(fontFamily());
    font.setPixelSize(18);
    setFont(font);
}

QString KyApp::fontFamily()
{
    const QStringList families = QFontDatabase().families();
    for (const char *name : {"Microsoft YaHei", "Noto Sans CJK SC", "Noto Sans SC"}) {
        if (families.contains(QLatin1String(name)))
            return QLatin1String(name);
    }
    return QStringLiteral("Microsoft YaHei");
}

void KyApp::setFontScroll(bool on)
{
    m_fontScroll = on;
}
