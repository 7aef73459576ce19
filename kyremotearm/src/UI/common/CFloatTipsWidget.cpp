/*
 * Shows a short message that removes itself, and offers small helpers for dates, colours and long
 * texts. showTips sets the text, centres the widget and starts a one-shot timer; its timeout
 * starts the fade, whose end hides the widget and schedules its deletion. So a tip must live on
 * the heap, and no pointer to it may be used after the fade.
 */
#include "CFloatTipsWidget.h"

#include "KyRemoteStyle.h"
#include "theme/KyElide.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScreen>

CFloatTipsWidget::CFloatTipsWidget(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("CFloatTipsWidget"));
    setWindowTitle(tr("Form"));
    resize(287, 53);
    Row{Name{"horizontalLayout_2"}, Spacing{0}, Margins{0},
        widget(m_background, "FloatTipsWidgetBg", Theme::None,
            Row{Name{"horizontalLayout"}, Spacing{0}, Margins{30, 0, 30, 0},
                label(m_label, "labelTips", Theme::None, {}, Qt::AlignCenter)})}
        .attachTo(this);
    m_background->setAttribute(Qt::WA_StyledBackground);
    m_label->setMinimumSize(227, 53);
    setStyleSheet(KyRemoteStyle::floatTips());
    m_effect = new QGraphicsOpacityEffect(this);
    m_effect->setOpacity(1);
    setGraphicsEffect(m_effect);
    m_animation = new QPropertyAnimation(m_effect, "opacity", this);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    connect(m_animation, &QPropertyAnimation::finished, this, &CFloatTipsWidget::slotAnimationFinished);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &CFloatTipsWidget::slotTimeout);
    setAttribute(Qt::WA_TranslucentBackground);
}

QString CFloatTipsWidget::text() const
{
    return m_label->text();
}

double CFloatTipsWidget::opacity() const
{
    return m_effect->opacity();
}

void CFloatTipsWidget::showTips(const QString &text, int msec)
{
    m_durationMs = msec;
    m_timer->setInterval(msec / 2);
    // A new text during a fade brings the tip back to full opacity. stop() emits no finished(), so
    // the interrupted fade does not delete it.
    if (m_animation->state() == QAbstractAnimation::Running) {
        m_effect->setOpacity(1);
        m_animation->stop();
    }
    m_label->setText(text);
    show();
    raise();
    // Comes after the new text and before the centring, which uses the width and height set here.
    adjustSize();
    QWidget *p = parentWidget();
    if (!p) {
        QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QRect own = rect();
        own.moveCenter(area.center());
        move(own.topLeft());
    } else if ((windowFlags() & Qt::Tool) == Qt::Tool) {
        // A tool window moves in screen coordinates, a plain child in its parent's. Qt::Tool
        // consists of several bits, so the test compares them all.
        move(p->mapToGlobal(QPoint(0, 0)) + QPoint((p->width() - width()) / 2, (p->height() - height()) / 2));
    } else {
        QRect own = rect();
        own.moveCenter(p->rect().center());
        move(own.topLeft());
    }
    if (m_timer->isActive())
        m_timer->stop();
    m_timer->start();
}

void CFloatTipsWidget::slotTimeout()
{
    m_animation->setStartValue(1.0);
    m_animation->setEndValue(0.0);
    m_animation->setDuration(m_durationMs / 2);
    m_animation->start();
}

void CFloatTipsWidget::slotAnimationFinished()
{
    hide();
    m_effect->setOpacity(1);
    // Deferred, because m_animation is a child of this widget and is still emitting finished().
    deleteLater();
}

bool isBeforeToday(const QDateTime &value)
{
    // Whole dates count: yesterday at 23:59 gives 1, today gives 0.
    return value.date().daysTo(QDate::currentDate()) > 0;
}

QString colorToRgba(const QColor &color)
{
    // Alpha goes out as 0 to 255, not as a fraction: opaque black gives rgba(0,0,0,255).
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

void elideText(QString &text, const QFont &font, int width, Qt::TextElideMode mode)
{
    // A text that fits comes back unchanged; a long one is never measured whole.
    text = KyElide::text(QFontMetrics(font), text, mode, width);
}

void showFloatTips(const QString &text, QWidget *parent, bool stayOnTop, int msec)
{
    auto *tips = new CFloatTipsWidget(parent);
    // Set before showTips, which reads Qt::Tool to place the tip; changing the flags later would
    // hide it.
    tips->setWindowFlags(
        stayOnTop ? (Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) : Qt::FramelessWindowHint);
    tips->showTips(text, msec);
}
