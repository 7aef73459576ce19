#include "Component/KyCourseTitleBar.h"

#include "Component/KyCourseButton.h"
#include "Component/KyCourseImages.h"
#include "KyRemoteButtons.h"
#include "theme/KyTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

KyCourseTitleBar::KyCourseTitleBar(QWidget *mainWidget) : QWidget(mainWidget), m_mainWidget(mainWidget)
{
    setFixedHeight(52);
    setStyleSheet(Theme::sheet(u"QLabel{font-size: 18px;color: @Text;}"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("titleBarInner"));
    inner->setAttribute(Qt::WA_StyledBackground);
    inner->setStyleSheet(Theme::sheet(u"QWidget#titleBarInner{background: @CourseBackdrop;}"));
    outer->addWidget(inner);

    auto *row = new QHBoxLayout(inner);
    row->setContentsMargins(20, 0, 20, 0);
    m_back = new KyCourseButton(inner, 9);
    m_back->setFixedSize(15, 15);
    row->addWidget(m_back);
    row->addSpacing(0);
    // Fixed texts of this strip, the same in every language.
    row->addWidget(new QLabel(QStringLiteral("返回"), inner));
    row->addStretch();
    m_remoteList = new KySuperButton(KyCourseImages::RemoteListBase, inner);
    m_remoteList->setText(QStringLiteral("远程教学列表"));
    row->addWidget(m_remoteList);
    row->addSpacing(310);

    connect(m_back, &QPushButton::pressed, this, &KyCourseTitleBar::slotBack);
    connect(m_remoteList, &QPushButton::clicked, this, &KyCourseTitleBar::slotRemoteListButtonClicked);
}

void KyCourseTitleBar::slotBack()
{
    Q_EMIT signalBack();
}

void KyCourseTitleBar::slotRemoteListButtonClicked()
{
    Q_EMIT sigRemoteListButtonClicked(m_remoteList, m_mainWidget);
}

void KyCourseTitleBar::mousePressEvent(QMouseEvent *event)
{
    // The back arrow is small; the whole corner around it counts.
    if (QRect(0, 0, 100, 30).contains(event->pos()))
        Q_EMIT signalBack();
    QWidget::mousePressEvent(event);
}
