#include "KyApp/KyApp.h"

#include "KyApp/KyTextScroller.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

KyApp::KyApp(int &argc, char **argv) : QApplication(argc, argv), m_scrollTimer(new QTimer(this))
{
    QFont font(fontFamily());
    font.setPixelSize(18);
    setFont(font);
    m_scrollTimer->setInterval(ScrollIntervalMs);
    connect(m_scrollTimer, &QTimer::timeout, this, &KyApp::onTextTimeout);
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
    if (on)
        m_scrollTimer->start();
    else
        m_scrollTimer->stop();
    onTextTimeout();
}

void KyApp::onTextTimeout()
{
    QWidget *window = activeWindow();
    if (!window)
        return;
    using KyTextScroller::TextAccess;
    for (QPushButton *b : window->findChildren<QPushButton *>()) {
        int extra = b->parentWidget() && b->parentWidget()->objectName() == QLatin1String("buttonWidget") ? 72 : 0;
        extra += b->property("offsetW").toInt();
        KyTextScroller::step(
            b, TextAccess{[b] { return b->text(); }, [b](const QString &t) { b->setText(t); }}, m_fontScroll, extra);
    }
    for (QLabel *l : window->findChildren<QLabel *>())
        KyTextScroller::step(
            l, TextAccess{[l] { return l->text(); }, [l](const QString &t) { l->setText(t); }}, m_fontScroll, 0);
    for (QCheckBox *c : window->findChildren<QCheckBox *>())
        KyTextScroller::step(
            c, TextAccess{[c] { return c->text(); }, [c](const QString &t) { c->setText(t); }}, m_fontScroll, 0);
}
