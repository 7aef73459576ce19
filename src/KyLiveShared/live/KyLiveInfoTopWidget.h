#pragma once

#include <QJsonObject>
#include <QWidget>

class QLabel;

// Popup from the title bar: the title, speaker and time span of what is being broadcast.
class KyLiveInfoTopWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyLiveInfoTopWidget(QWidget *parent = nullptr);

    // course: the keys of a scheduled course; otherwise those of a live event.
    void setTitleInfo(QJsonObject data, bool course);
    QString titleText() const;
    QString speakerText() const;
    QString timeText() const;
    // A date-time text without its year and seconds.
    static QString shortTime(const QString &text);

Q_SIGNALS:
    void hideWidget();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *widget = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *titleLabel_2 = nullptr;
    QLabel *teacherLabel = nullptr;
    QLabel *teacherLabel_2 = nullptr;
    QLabel *timeLabel = nullptr;
    QLabel *timeLabel_2 = nullptr;
};
