#pragma once

#include "statusbar/KyInstanceList.h"

#include <QPushButton>

// CPU load, the same in every title bar.
class KyCpuTipButton : public QPushButton, public KyInstanceList<KyCpuTipButton>
{
    Q_OBJECT
public:
    explicit KyCpuTipButton(QWidget *parent = nullptr);
    static void setCpuUsage(const int &percent);
    static int cpuUsage();

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Shown only while a disc is in the drive.
class KyDVDDiskTipButton : public QPushButton, public KyInstanceList<KyDVDDiskTipButton>
{
    Q_OBJECT
public:
    explicit KyDVDDiskTipButton(QWidget *parent = nullptr);
    static void setDiscPresent(const bool &present);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Shown only while a USB disk is plugged in.
class KyUDiskTipButton : public QPushButton, public KyInstanceList<KyUDiskTipButton>
{
    Q_OBJECT
public:
    explicit KyUDiskTipButton(QWidget *parent = nullptr);
    static void setDiskPresent(const bool &present);
    static bool isDiskPresent();

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Used and total space of the appliance's disk.
class KyDiskUseTipButton : public QPushButton, public KyInstanceList<KyDiskUseTipButton>
{
    Q_OBJECT
public:
    explicit KyDiskUseTipButton(QWidget *parent = nullptr);
    static void setDiskInfo(const bool &ready, const bool &online, const bool &formatting, const qint64 &freeBytes,
        const qint64 &totalBytes);
    static QString diskText();

protected:
    void paintEvent(QPaintEvent *event) override;
    // A button made after the last report (a page built later) takes the width of its text too.
    void showEvent(QShowEvent *event) override;

private:
    static int textWidth();
};

// The device clock, with or without the date; formatted in the appliance's time zone.
class KyDateTimeTipButton : public QPushButton, public KyInstanceList<KyDateTimeTipButton>
{
    Q_OBJECT
public:
    explicit KyDateTimeTipButton(QWidget *parent = nullptr);
    static void setDateTime(const qint64 &secsSinceEpoch);
    void setShowDate(const bool &showDate, const int &fontPx);
    QString shownText() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_showDate = false;
    QString m_text;
};
