#pragma once

#include "PageType.h"
#include "home/KyClassInfo.h"
#include "link/KyDeviceType.h"

#include <QHash>
#include <QJsonObject>
#include <QWidget>
#include <memory>

struct KyPageMainForm;
class InfoListView;
class QMenu;

// The start page of a joined classroom: status bar, classroom panel with the behaviour
// summary and the class lists, and the four page buttons. It acts through its signals.
class KyPageMain : public QWidget
{
    Q_OBJECT
public:
    explicit KyPageMain(QWidget *parent = nullptr);
    ~KyPageMain() override;

    void enableWebBrowserMenu();
    InfoListView *listView() const { return m_listView; }
    QMenu *settingMenu() const { return m_settingMenu; }
    KyPageMainForm *form() const { return ui.get(); }
    QJsonObject classObject(const QString &id) const { return m_infoHash.value(id); }
    // The page-name table that goes to the appliance when it comes online.
    QJsonObject pageNames() const;
    static QString formatDuration(const QString &start, const QString &end);

Q_SIGNALS:
    void sgnlChangePage(PageType page, QJsonObject json);
    void sgnlWifiClicked(QPoint pos);
    void sgnlEthClicked();
    void sgnlLoginClicked(QPoint pos);
    void sgnlUDiskClicked();
    void sgnlSimClicked();
    void sgnlUpdatelist();
    void sgnlShowWebBrowser();
    void sgnlReboot();
    void sgnlShutdown();

public Q_SLOTS:
    void onTodayList(const QJsonObject &reply);
    void onForeverList(const QJsonObject &reply);
    void onBehaviorUpdate(const QJsonObject &json);
    void onCloudReply(const QString &id, const QJsonObject &reply);
    void onDeviceTypeChanged(DeviceType type);
    void onBindInfoChanged(const QJsonObject &bind);
    void onCrossModeChanged();
    void onAIStateChanged(bool enable, bool videoEnable, bool videoAvailable);

private Q_SLOTS:
    void on_pbSetting_clicked();
    void on_pbWifi_clicked();
    void on_pbLogin_clicked();
    void on_pbYU_clicked();
    void on_pbYJ_clicked();
    void on_pbRefresh_clicked();

private:
    void initWidgets();
    void initConnect();
    void showQRCode(YYInfo::InfoType type, const QString &id);
    void openClass(YYInfo::InfoType type, const QString &id);

    std::unique_ptr<KyPageMainForm> ui;
    QHash<QString, QJsonObject> m_infoHash;
    InfoListView *m_listView = nullptr;
    QMenu *m_settingMenu = nullptr;
    QList<QWidget *> m_aiCountWidgets;
};
