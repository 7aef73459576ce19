/*
 * Joins a month grid, an hour wheel and a minute wheel into one frameless popup and turns the
 * three choices into a single date and time. The constructor fills the wheels, wires the arrow
 * buttons to the grid and starts from the appliance's current time; setDateTime can then preset
 * another moment. OK builds the result with pickedDateTime, emits it and closes, while Cancel
 * closes without emitting.
 */
#include "calendar/KyCalendarWidget.h"
#include "theme/KyTheme.h"

#include "KyApplianceTime.h"
#include "calendar/KyCalendar.h"
#include "calendar/KyCalendarWidgetForm.h"
#include "calendar/RollingUI.h"
#include "scaling/KyScaling.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

KyCalendarWidget::KyCalendarWidget(QWidget *parent) : QWidget(parent), ui(std::make_unique<KyCalendarWidgetForm>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    for (RollingUI *wheel : {ui->widgetHour, ui->widgetMinute}) {
        wheel->setWheelEnabled(true);
        // The wheel adds one to the 7, so it shows eight cells, and orientation 0 makes it roll
        // vertically.
        wheel->setViewOptions(7, QString(), 0);
        wheel->setFontPixelSizes(20, 20);
        wheel->setColors(QColor(), Theme::color(Theme::Color::Text), Theme::color(Theme::Color::OtherMonth));
        // The wheel sends this when a glide ends, so the time label follows the settled value and
        // not each step of a drag.
        connect(wheel, &RollingUI::sigValueChanged, this, &KyCalendarWidget::slotRollValueChanged);
    }
    QList<int> hours, minutes;
    for (int i = 0; i < 60; ++i) {
        minutes << i;
        if (i < 24)
            hours << i;
    }
    // The lists must be in place before setCurrentValue below, which looks the value up and
    // ignores one it can't find.
    ui->widgetHour->setValueList(hours);
    ui->widgetMinute->setValueList(minutes);
    connect(ui->btnLeftMonth, &QPushButton::clicked, ui->widgetCalendar, &KyCalendar::prevMonth);
    connect(ui->btnRightMonth, &QPushButton::clicked, ui->widgetCalendar, &KyCalendar::nextMonth);
    connect(ui->btnLeftYear, &QPushButton::clicked, ui->widgetCalendar, &KyCalendar::prevYear);
    connect(ui->btnRightYear, &QPushButton::clicked, ui->widgetCalendar, &KyCalendar::nextYear);
    connect(ui->widgetCalendar, &KyCalendar::dateChanged, ui->dateEdit, &QDateEdit::setDate);
    connect(ui->btnOk, &QPushButton::clicked, this, [this] {
        Q_EMIT sigDateTimeSelected(pickedDateTime());
        close();
    });
    connect(ui->btnCancel, &QPushButton::clicked, this, &QWidget::close);
    const QTime now = QDateTime::currentDateTime().toTimeZone(KyApplianceTime::zone()).time();
    ui->widgetHour->setCurrentValue(now.hour());
    ui->widgetMinute->setCurrentValue(now.minute());
    ui->dateEdit->setDate(ui->widgetCalendar->displayedDate());
    setFixedSize(717, 475);
    slotRollValueChanged();
    KyScaling::apply(this);
}

KyCalendarWidget::~KyCalendarWidget() = default;

void KyCalendarWidget::setDateTime(const QDateTime &dateTime)
{
    // Date and time must both come from the converted value: 23:30 UTC is 07:30 on the next day in
    // a zone eight hours ahead.
    const QDateTime wall = dateTime.toTimeZone(KyApplianceTime::zone());
    ui->widgetCalendar->setSelectedDate(wall.date());
    ui->widgetHour->setCurrentValue(wall.time().hour());
    ui->widgetMinute->setCurrentValue(wall.time().minute());
    // Setting a wheel from code emits no signal, so the label has to be refreshed by hand.
    slotRollValueChanged();
}

QDateTime KyCalendarWidget::pickedDateTime() const
{
    // Seconds and milliseconds are set to zero, so a moment passed to setDateTime comes back cut
    // to the whole minute.
    const QTime time(ui->widgetHour->currentValue(), ui->widgetMinute->currentValue(), 0, 0);
    return QDateTime(ui->widgetCalendar->selectedDate(), time, KyApplianceTime::zone());
}

QString KyCalendarWidget::timeText() const
{
    return ui->labelTime->text();
}

void KyCalendarWidget::slotRollValueChanged()
{
    ui->labelTime->setText(QStringLiteral("%1 : %2")
                               .arg(ui->widgetHour->currentValue(), 2, 10, QLatin1Char('0'))
                               .arg(ui->widgetMinute->currentValue(), 2, 10, QLatin1Char('0')));
}
