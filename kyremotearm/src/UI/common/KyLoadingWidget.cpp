/*
 * Draws a turning ring of dots, alone or in a box above a line of text. startLoading starts a
 * repeating timer, each timeout advances the angle and requests a repaint, and paintEvent draws
 * the ring at that angle. The text dialog starts its spinner in its constructor.
 */
#include "KyLoadingWidget.h"

#include "KyRemoteStyle.h"
#include "scaling/KyScaling.h"
#include "theme/KyTheme.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

KyLoadingWidget::KyLoadingWidget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    setFixedSize(167, 167);
    connect(&m_timer, &QTimer::timeout, this, &KyLoadingWidget::slotTimeout);
}

void KyLoadingWidget::startLoading()
{
    m_timer.start(100);
    // Centred once, at the call; a later resize of the parent does not move it.
    if (QWidget *p = parentWidget())
        move((p->width() - width()) / 2, (p->height() - height()) / 2);
}

void KyLoadingWidget::setBackgroundOpacity(double opacity)
{
    m_backgroundOpacity = opacity;
    update();
}

void KyLoadingWidget::slotTimeout()
{
    // Nine ticks of 40 degrees make a turn: 320 becomes 360 and wraps to 0, so at 100 ms a turn
    // takes 0.9 s.
    m_angle += 40;
    if (m_angle >= 360)
        m_angle = 0;
    update();
}

void KyLoadingWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    const int side = qMin(width(), height());
    painter.save();
    painter.setOpacity(m_backgroundOpacity);
    painter.setBrush(Theme::color(Theme::Color::LoadingBox));
    painter.drawRoundedRect(rect(), 15, 15);
    // Ends the box's opacity, so that the dots stay solid even over a box of opacity 0.
    painter.restore();
    painter.translate(width() / 2, height() / 2);
    // From here the side counts 100 units about the centre: at 167 px the dot distance of 30
    // becomes about 50 px.
    painter.scale(side / 100.0, side / 100.0);
    painter.rotate(m_angle);
    painter.setBrush(Qt::white);
    for (int radius : {3, 3, 4, 4, 5, 5, 6}) {
        painter.drawEllipse(QPointF(m_dotDistance, 0), radius, radius);
        painter.rotate(45);
    }
}

KyLoadingWithTextDialog::KyLoadingWithTextDialog(QWidget *parent) : KyBaseStyleWidget(parent)
{
    setFixedSize(156, 156);
    setWindowFlags(windowFlags() | Qt::Dialog);
    setObjectName(QStringLiteral("kyloadingwithtext"));
    setStyleSheet(Theme::sheet(QString::fromLatin1(KyRemoteStyle::LoadingBoxSheet)));
    m_spinner = new KyLoadingWidget(nullptr);
    m_spinner->setFixedSize(100, 100);
    m_spinner->setBackgroundOpacity(0);
    // The spinner has no parent yet, so this only starts the timer; the layout places it, and
    // setLayout makes the dialog its owner.
    m_spinner->startLoading();
    m_label = new QLabel;
    m_label->setStyleSheet(Theme::sheet(u"font-size: 16px;color: @Text;"));
    auto *box = new QVBoxLayout;
    box->setContentsMargins(0, 15, 0, 16);
    box->setSpacing(3);
    box->addWidget(m_spinner, 0, Qt::AlignHCenter);
    box->addWidget(m_label, 0, Qt::AlignHCenter);
    setLayout(box);
    KyScaling::apply(this);
}

void KyLoadingWithTextDialog::setText(const QString &text)
{
    if (m_label)
        m_label->setText(text);
}

QString KyLoadingWithTextDialog::text() const
{
    return m_label ? m_label->text() : QString();
}
