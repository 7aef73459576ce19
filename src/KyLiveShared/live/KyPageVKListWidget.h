/*
 * Declares a popup that shows lives grouped by day, and the widget for a single day. The popup
 * takes the whole JSON array through setLiveList and holds its day widgets in m_days, while a day
 * widget takes its own lives through setLiveData. Both classes declare the same beginLive slot and
 * sigBeginLive signal, so a choice can pass from a day to the popup and on to its owner with its
 * arguments unchanged.
 */
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QWidget>

class KyDotLoadingWidget;
class KyPageLiveListInfoDelegate;
class KyPageLiveListInfoModel;
class QLabel;
class QListView;
class QListWidget;
class QStackedWidget;

// The lives of one day: a date heading over their cards, last given first.
class KyPageVKInfoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyPageVKInfoWidget(QWidget *parent = nullptr);
    void setLiveData(QList<QJsonObject> lives);
    // Static, like timeRange, so that code drawing a live can use it without having a day widget.
    static QString subjectImage(const QString &subject);
    static QString timeRange(const QJsonObject &live);
    QListView *listView = nullptr;
    QLabel *label = nullptr;

Q_SIGNALS:
    void sigBeginLive(bool isStart, QJsonObject data);

public Q_SLOTS:
    void beginLive(bool isStart, QJsonObject data);

private:
    QWidget *backWidget = nullptr;
    QWidget *widget_2 = nullptr;
    QWidget *widget_3 = nullptr;
    KyPageLiveListInfoDelegate *m_delegate = nullptr;
    KyPageLiveListInfoModel *m_model = nullptr;
};

// The popup of the lives the cloud platform returns, by day; a tap starts one.
class KyPageVKListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyPageVKListWidget(QWidget *parent = nullptr);

    void showLoadingPage();
    void setLiveList(const QJsonArray &lives);
    void setTitle(const QString &text);
    bool isLoading() const;
    bool isEmptyShown() const;
    // The list is returned by value, but its pointers are the popup's own widgets: changes made
    // through them show at once, and they must not be kept beyond the popup's life.
    QList<KyPageVKInfoWidget *> days() const { return m_days; }
    QListWidget *list() const { return listWidget; }

Q_SIGNALS:
    void sigBeginLive(bool isStart, QJsonObject data);
    void hideWidget();

public Q_SLOTS:
    void beginLive(bool isStart, QJsonObject data);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void placeEmpty();

    QWidget *backWidget = nullptr;
    QWidget *titleWidget = nullptr;
    QLabel *label = nullptr;
    QLabel *titleLabel = nullptr;
    QWidget *widget_33 = nullptr;
    QLabel *label_2 = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *dataPage = nullptr;
    QWidget *widget_2 = nullptr;
    QListWidget *listWidget = nullptr;
    QWidget *loadPage = nullptr;
    KyDotLoadingWidget *loadWidget = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *m_emptyPicture = nullptr;
    QLabel *m_emptyText = nullptr;
    QJsonArray m_lives;
    QList<KyPageVKInfoWidget *> m_days;
};
