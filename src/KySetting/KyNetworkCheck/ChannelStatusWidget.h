#pragma once

#include <QDialog>
#include <QLabel>
#include <QWidget>

class QPushButton;

// The painted rating of a channel: excellent, average or poor.
class ChannelStatusLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ChannelStatusLabel(QWidget *parent = nullptr);
    void setStatus(int rating) { m_rating = rating; }
    int status() const { return m_rating; }
    QString ratingText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_rating = 0;
};

// One channel row: name, rating and the button that makes it the intranet channel.
class ChannelStatusWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ChannelStatusWidget(QWidget *parent = nullptr);

    void setName(const QString &name);
    void setRateStatus(int rate, int rating);
    int rate() const { return m_rate; }
    int rating() const;
    QString name() const;
    QString ratingText() const { return m_label->ratingText(); }
    void setCurrent();
    QPushButton *setButton() const { return m_setButton; }

Q_SIGNALS:
    void sigSelectChannel(int rate);

private Q_SLOTS:
    void on_setButton_clicked(bool checked);

private:
    int m_rate = 0;
    QLabel *m_nameLabel = nullptr;
    ChannelStatusLabel *m_label = nullptr;
    QPushButton *m_setButton = nullptr;
};

// The small "switching" tip shown while the appliance changes channel.
class ChannelSettingTips : public QDialog
{
    Q_OBJECT
public:
    explicit ChannelSettingTips(QWidget *parent = nullptr);
};
