/*
 * Keeps one participant's entry and shows what it says: a name, and a page that covers the tile
 * when there is no picture. A touch on the toggle and setMaximised meet in
 * slotFullScreenButtonToggle, which emits sigIsFullScreenShow; the receiver does the actual
 * resizing.
 */
#include "Video/KyVideoItemWidget.h"

#include "KyRemoteButtons.h"

#include <QLabel>
#include <QStackedWidget>

KyVideoItemWidget::KyVideoItemWidget(QWidget *parent) : QWidget(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.fullScreenButton, &QPushButton::toggled, this, &KyVideoItemWidget::slotFullScreenButtonToggle);
}

void KyVideoItemWidget::setData(const QVariantMap &map)
{
    m_entry = map;
    m_ui.nameLabel->setText(map.value(QStringLiteral("name")).toString());
    // An entry without a "video" value counts as having no picture, since a missing value converts
    // to false.
    const bool noPicture
        = map.value(QStringLiteral("muteVideo")).toBool() || !map.value(QStringLiteral("video")).toBool();
    if (noPicture) {
        m_ui.pageStack->setCurrentIndex(0);
        m_ui.pageStack->show();
    } else {
        m_ui.pageStack->hide();
    }
}

QString KyVideoItemWidget::userId() const
{
    return m_entry.value(QStringLiteral("userId")).toString();
}

void KyVideoItemWidget::setHasVideo(bool has)
{
    m_ui.noSignalLabel->setVisible(!has);
}

void KyVideoItemWidget::setMaximised(bool maximised)
{
    m_maximised = maximised;
    m_ui.fullScreenButton->setChecked(maximised);
}

bool KyVideoItemWidget::isTeacher() const
{
    return m_entry.value(QStringLiteral("role")).toInt() == 1;
}

void KyVideoItemWidget::setFullScreenButtonVisible(bool visible)
{
    m_ui.fullScreenButton->setVisible(visible);
}

void KyVideoItemWidget::setContentSize(int w, int h)
{
    m_ui.container->setFixedSize(w, h);
}

void KyVideoItemWidget::slotFullScreenButtonToggle(bool bChecked)
{
    m_maximised = bChecked;
    if (bChecked) {
        // Taken before the signal below, whose receiver may resize the tile at once. Until a first
        // maximise the saved size is invalid and a restore leaves the sizes alone.
        m_savedSize = size();
    } else if (m_savedSize.isValid()) {
        setFixedSize(m_savedSize);
        m_ui.container->setFixedSize(m_savedSize);
        m_ui.fullScreenButton->show();
    }
    Q_EMIT sigIsFullScreenShow(bChecked, userId(), m_second, false);
}
