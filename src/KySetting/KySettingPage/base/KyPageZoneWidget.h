#pragma once

#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <QWidget>

class KyPageZoneInfoDelegate;
class KyPageZoneInfoModel;
class QListView;
class QPushButton;

// The time-zone popup: regions on the left, the chosen region's cities on the right. It
// sends nothing itself; OK reports "region/city" (or a bare region) through sigSetZone.
class KyPageZoneWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyPageZoneWidget(QWidget *parent = nullptr);

    void setZoneData(const QJsonObject &data);

    // A zone name as region and the rest: split at the first "/" only, so
    // "America/Argentina/Buenos_Aires" is the region "America" with "Argentina/Buenos_Aires".
    static QPair<QString, QString> splitZone(const QString &zone);

    QListView *listView1 = nullptr;
    QListView *listView2 = nullptr;
    QPushButton *cancelBtn = nullptr;
    QPushButton *okBtn = nullptr;
    KyPageZoneInfoModel *firstModel() const { return m_firstModel; }
    KyPageZoneInfoModel *secondModel() const { return m_secondModel; }
    QString selectedZone() const;

Q_SIGNALS:
    void sigSetZone(QString zoneId);

protected:
    // However it goes (OK, Cancel, a tap outside the popup), the mask goes with it.
    void hideEvent(QHideEvent *event) override;

private Q_SLOTS:
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();

private:
    void initView();
    void selectFirstLevel(const QString &name);
    void selectSecondLevel(const QString &name);
    void fillSecond(const QString &first);

    KyPageZoneInfoModel *m_firstModel = nullptr;
    KyPageZoneInfoModel *m_secondModel = nullptr;
    QStringList m_firstList;
    QMap<QString, QStringList> m_zoneMap;
    QString m_currentFirstStr;
    QString m_currentSecondStr;
    QString m_selectFirstStr;
    QString m_selectSecondStr;
};
