#include "KyApp/KyApp.h"

#include "KyApp/KyTextScroller.h"
#include "theme/KyScrollBarStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace {

void dimHint(QWidget *field)
{
    QPalette palette = field->palette();
    bool changed = false;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = palette.color(group, QPalette::Text);
        // Only a hint that a sheet made equal to the text; any other stays as it was, and the
        // one set here differs from the text, so its own palette change ends here. A field
        // that dims its own text while empty already shows a hint at half opacity.
        if (palette.color(group, QPalette::PlaceholderText) != text || text.alphaF() <= 0.5)
            continue;
        QColor hint = text;
        hint.setAlphaF(0.5);
        palette.setColor(group, QPalette::PlaceholderText, hint);
        changed = true;
    }
    if (changed)
        field->setPalette(palette);
}

} // namespace

KyApp::KyApp(int &argc, char **argv) : QApplication(argc, argv), m_scrollTimer(new QTimer(this))
{
    // The forms' sheets name the Windows face by its English and its Chinese name; where it is
    // not installed, both mean the program's own face, not whatever the system falls back to.
    const QString family = fontFamily();
    for (const QString &named : {QStringLiteral("Microsoft YaHei"), QStringLiteral("微软雅黑")}) {
        if (family != named)
            QFont::insertSubstitution(named, family);
    }
    QFont font(family);
    font.setPixelSize(18);
    setFont(font);
    // Scroll bars wherever they live; a form's own sheet may still draw its bars otherwise.
    setStyle(new KyScrollBarStyle);
    m_scrollTimer->setInterval(ScrollIntervalMs);
    connect(m_scrollTimer, &QTimer::timeout, this, &KyApp::onTextTimeout);
    installEventFilter(this);
}

bool KyApp::eventFilter(QObject *watched, QEvent *event)
{
    // A sheet sets its colours through the palette, when a widget is polished and each time
    // a sheet changes.
    if (event->type() == QEvent::PaletteChange
        && (qobject_cast<QLineEdit *>(watched) || qobject_cast<QPlainTextEdit *>(watched)
            || qobject_cast<QTextEdit *>(watched) || qobject_cast<QComboBox *>(watched)))
        dimHint(static_cast<QWidget *>(watched));
    return QApplication::eventFilter(watched, event);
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
