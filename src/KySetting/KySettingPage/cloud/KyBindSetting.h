#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QWidget>
#include <memory>

struct KyBindSettingForm;
class QTimer;

// The binding tab: which cloud platform server the appliance uses (a public one it announces,
// or a private address its cloud service checks first), and the classroom of a school to which
// the appliance is bound. Platform requests go through the appliance's cloud service.
class KyBindSetting : public QWidget
{
    Q_OBJECT
public:
    static constexpr int hostCheckTimeoutMs = 17000;
    static constexpr int forceUnbindHoldMs = 5000;

    explicit KyBindSetting(QWidget *parent = nullptr);
    ~KyBindSetting() override;

    void init();

private Q_SLOTS:
    void on_cbHost_currentIndexChanged(int index);
    void on_leSchoolCode_textChanged(const QString &text);
    void on_cbBuilding_currentIndexChanged(int index);
    void on_cbFloor_currentIndexChanged(int index);
    void on_cbClassroom_currentIndexChanged(int index);
    void on_pbSaveAll_clicked();
    void on_pbUnbind_clicked();
    void on_pbUnbindForce_clicked();
    void on_lePrivateHttp_textChanged(const QString &text);
    void on_pbUnbind_pressed();
    void on_pbUnbind_released();
    void onCloudHttpReply(const QString &id, const QJsonObject &json);

private:
    void initHost();
    void rebuildHostList(const QJsonArray &hosts);
    void initBind(const QJsonObject &info);
    void changeHost(int index);
    void getSchool(const QString &code);
    void getBuilding();
    void getFloor();
    void getClassroom();
    void bindDevice();
    void hideErrors();
    void fillList(const QString &id, const QJsonArray &list);
    void onHostCheckTimeout();
    bool confirm(const QString &text);
    void restyle(QWidget *edit, bool empty);

    std::unique_ptr<KyBindSettingForm> ui;
    QTimer *m_hostCheckTimer = nullptr;
    QTimer *m_holdTimer = nullptr;
    // The public servers the list was built from, to notice when the appliance announces others.
    QJsonArray m_builtHosts;
    bool m_hostListBuilt = false;
    // The private address under check, adopted when the check succeeds.
    QString m_checkingHost;

    QString m_schoolCode;
    QString m_schoolId;
    QString m_schoolName;
    QString m_buildingId;
    QString m_floorId;
    QString m_classroomId;
    QString m_classroomName;
    bool m_serverChangePending = false;
};
