#pragma once

#include <QDateTime>
#include <QWidget>
#include <memory>

struct KyCalendarWidgetForm;

// Popup that picks a date on a month grid and a time on two wheels. The picked wall time is
// read in the appliance's time zone, the zone in which its openers check it.
class KyCalendarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyCalendarWidget(QWidget *parent = nullptr);
    ~KyCalendarWidget() override;

    void setDateTime(const QDateTime &dateTime);
    QDateTime pickedDateTime() const;
    QString timeText() const;

Q_SIGNALS:
    void sigDateTimeSelected(QDateTime dateTime);

private Q_SLOTS:
    void slotRollValueChanged();

private:
    std::unique_ptr<KyCalendarWidgetForm> ui;
};
