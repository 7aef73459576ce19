/*
 * A message is shortened, measured and styled, and then the strip is sized, placed and shown
 * before a single-shot timer closes it. Label and timer are reused from one message to the next,
 * so each call sets width, text, colours and time again.
 */
#include "overlays/KyToast.h"

#include "theme/KyElide.h"
#include "theme/KyTheme.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

KyToast::KyToast(QWidget *parent) : QWidget(parent), m_label(new QLabel(this)), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("KyToast"));
    m_label->setObjectName(QStringLiteral("toastLabel"));
    // Appliance and user texts are shown as they are, never as markup.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    setFixedHeight(80);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QWidget::close);
}

void KyToast::showMessage(const QString &text, const QString &background, const QString &color, int msec)
{
    const double s = Theme::scale();
    QFont font = QApplication::font();
    font.setPixelSize(int(20 * s));
    // A toast may carry the appliance's own words, of any length.
    const QString shown = KyElide::bounded(text);
    const int textWidth = QFontMetrics(font).horizontalAdvance(shown);
    // At scale 1 a text 200 pixels wide gives a strip of 296, which leaves 48 on each side.
    setFixedWidth(int(textWidth + 96 * s));
    m_label->setText(shown);
    m_label->setStyleSheet(Theme::Sheet::toast(background, color, 20 * s));
    m_label->setAlignment(Qt::AlignCenter);

    QRect r(0, 0, width(), 80);
    if (QWidget *main = parentWidget()) {
        r.moveCenter(main->rect().center());
        // moveCenter() settles the horizontal place; this replaces only the vertical one.
        r.moveTop(int(main->rect().top() + 100 * s));
    }
    move(r.topLeft());
    show();
    raise();
    // Starting a running timer restarts it, so a replacing message gets its full time.
    m_timer->start(msec);
}

void KyToast::closeToast()
{
    m_timer->stop();
    close();
}

QString KyToast::text() const
{
    return m_label->text();
}
