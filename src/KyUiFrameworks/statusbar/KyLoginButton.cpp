/*
 * Shows a greeting and a round picture once a name is set, and a plain push button before that.
 * setUserInfo writes the text into the label of each live button, while the picture is kept once
 * for all of them and read at paint time. An event filter draws it on a plain child widget, which
 * so needs no class of its own.
 */
#include "statusbar/KyLoginButton.h"

#include "theme/KyTheme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
QPixmap &avatar()
{
    static QPixmap picture;
    return picture;
}
} // namespace

KyLoginButton::KyLoginButton(QWidget *parent) : QPushButton(parent), m_label(new QLabel), m_avatar(new QWidget)
{
    setStyleSheet(Theme::Sheet::tipButton());
    m_label->setObjectName(QStringLiteral("nameLabel"));
    // A user name from the cloud is shown as it is, never as markup.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setStyleSheet(Theme::sheet(QStringLiteral("font-size: 20px;color: @Text;")));
    m_avatar->setFixedWidth(58);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout is already set on this button, so it makes both parentless widgets children of
    // the button, which deletes them.
    layout->addWidget(m_label);
    layout->addWidget(m_avatar);
    m_avatar->installEventFilter(this);
    setFixedHeight(58);
    m_label->hide();
    m_avatar->hide();
}

void KyLoginButton::setUserInfo(const QString &name, const QPixmap &picture)
{
    const double s = Theme::scale();
    if (name.isEmpty()) {
        avatar() = QPixmap();
        forEach([s](KyLoginButton *b) {
            b->m_label->hide();
            b->m_avatar->hide();
            // paintEvent tests the label's text, so hiding the label is not enough.
            b->m_label->clear();
            b->setFixedWidth(int(100 * s));
        });
        return;
    }
    const QString text = tr("hello") + QLatin1Char(',') + name;
    QFont font;
    font.setPixelSize(int(20 * s));
    const int w = int(20 * s + QFontMetrics(font).horizontalAdvance(text));
    forEach([&](KyLoginButton *b) {
        b->setFixedWidth(int(58 * s + w));
        b->m_label->setText(text);
        b->m_label->show();
        b->m_avatar->show();
    });
    // A null picture leaves the earlier avatar in place; only an empty name removes it.
    if (!picture.isNull()) {
        avatar() = picture.scaled(int(48 * s), int(48 * s), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        updateAll();
    }
}

bool KyLoginButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_avatar && event->type() == QEvent::Paint) {
        const double s = Theme::scale();
        QPainter painter(m_avatar);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(QLatin1String(Theme::Color::Pressed)));
        const QPointF c = QRectF(m_avatar->rect()).center();
        // At scale 1 the disc is 58 across and the picture at most 48, which leaves a rim of 5.
        painter.drawEllipse(c, 29 * s, 29 * s);
        const QPixmap &picture = avatar();
        if (!picture.isNull()) {
            QRectF target(QPointF(), picture.size());
            target.moveCenter(c);
            QPainterPath clip;
            clip.addEllipse(target);
            painter.setClipPath(clip);
            painter.drawPixmap(target.topLeft(), picture);
        }
    }
    return QPushButton::eventFilter(watched, event);
}

void KyLoginButton::paintEvent(QPaintEvent *event)
{
    // With a name or picture set, the button's own frame is left out and only the children show.
    if (avatar().isNull() && m_label->text().isEmpty())
        QPushButton::paintEvent(event);
}
