#include "Component/KyCourseRollingUI.h"

#include "KyRemoteControls.h"
#include "theme/KyTheme.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
KyRemoteRollingUI *makeWheel(QWidget *parent, int count)
{
    auto *wheel = new KyRemoteRollingUI(parent);
    wheel->setWheelEnabled(true);
    wheel->setViewOptions(7, QString(), 2);
    wheel->setFixedSize(144, 290);
    QList<int> values;
    for (int i = 0; i < count; ++i)
        values.append(i);
    wheel->setValueList(values);
    wheel->setFontPixelSizes(20, 20);
    wheel->setColors(QColor(), Theme::color(Theme::Color::Text), Theme::color(Theme::Color::RollingOther));
    return wheel;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, const char *colours)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(126, 40);
    button->setStyleSheet(QStringLiteral("QPushButton{font-size: 18px;"
                                         "font-weight: 400;%1border-radius: 4px;border: 0px;outline:none;}")
                              .arg(Theme::sheet(QString::fromLatin1(colours))));
    return button;
}
} // namespace

KyCourseRollingUI::KyCourseRollingUI(QWidget *parent) : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("KyCourseRollingUI"));
    setFixedSize(289, 340);

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("widgetContainer"));
    container->setFixedSize(289, 340);
    container->setAttribute(Qt::WA_StyledBackground);
    container->setStyleSheet(Theme::sheet(u"QWidget#widgetContainer{background: @Field;border-radius: 4px;}"));
    outer->addWidget(container);
    auto *column = new QVBoxLayout(container);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *wheels = new QHBoxLayout;
    wheels->setContentsMargins(0, 0, 0, 0);
    wheels->setSpacing(0);
    m_hour = makeWheel(container, 24);
    m_minute = makeWheel(container, 60);
    wheels->addWidget(m_hour);
    wheels->addWidget(m_minute);
    column->addLayout(wheels);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 10, 0, 10);
    buttons->setSpacing(0);
    m_cancel = makeButton(container, "pbCancel", tr("Cancel"), "color: @Link;background: @Field;");
    m_submit = makeButton(container, "pbSubmit", tr("Confirm"), "color: @Text;background: @Action;");
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addSpacing(10);
    buttons->addWidget(m_submit);
    buttons->addStretch();
    column->addLayout(buttons);

    connect(m_cancel, &QPushButton::pressed, this, &KyCourseRollingUI::slotCancelClicked);
    connect(m_submit, &QPushButton::pressed, this, &KyCourseRollingUI::slotSubmitClicked);
    hide();
}

void KyCourseRollingUI::setHour(int hour)
{
    m_hour->setCurrentIndex(hour);
}

void KyCourseRollingUI::setMinute(int minute)
{
    m_minute->setCurrentIndex(minute);
}

void KyCourseRollingUI::slotCancelClicked()
{
    close();
    Q_EMIT signalCancel();
}

void KyCourseRollingUI::slotSubmitClicked()
{
    close();
    Q_EMIT signalSubmit(m_hour->currentValue(), m_minute->currentValue());
}

void KyCourseRollingUI::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    Q_EMIT signalCancel();
}
