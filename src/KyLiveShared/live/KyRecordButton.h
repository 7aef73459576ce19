#pragma once

#include "live/KyLiveTypes.h"

#include <QPushButton>
#include <QTimer>

// The record button: a three-second start countdown, the elapsed time on the appliance's
// clock, and clicks that ask for pause or resume (left half) and stop (right half).
class KyRecordButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(int recordStatus READ recordStatus)
    Q_PROPERTY(QString elapsedText READ elapsedText)
public:
    explicit KyRecordButton(QWidget *parent = nullptr);

    void setRecordStatus(const RecordStatus &status);
    // The elapsed seconds of the recording; the display counts on from them.
    void setStartTime(const qint64 &elapsedSecs);
    void setPlainStyle(bool plain);
    bool isPlainStyle() const { return m_plain; }
    void setRecordName(const QString &name) { m_recordName = name; }
    QString recordName() const { return m_recordName; }

    RecordStatus recordStatus() const { return m_status; }
    int countdown() const { return m_countdown; }
    QString elapsedText() const { return m_text; }

Q_SIGNALS:
    void sigClicked(RecordStatus status);
    void sigStartRecord();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void tick();
    void reset();
    void paintBackground(QPainter &painter);
    qint64 now() const;

    RecordStatus m_status = Record_Idle;
    qint64 m_start = 0;
    int m_countdown = 3;
    QString m_text;
    QTimer m_timer;
    bool m_plain = true;
    QString m_recordName;
};
