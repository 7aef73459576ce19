#pragma once

#include "controls/KyPageBase.h"
#include "core/KyCoreIPCDef.h"
#include "link/KyController.h"

#include <QJsonObject>
#include <QList>
#include <memory>

class KyGuideSetPopup;
class KySipH323VideoAreaWidget;
class QTimer;
struct KySipH323VideoWidgetForm;

// The in-call page (page 7): the call's streams in three tiles, swapped by a double click,
// full screen, directing, content sharing and hang-up. Other surfaces of the appliance
// follow its full screen and swaps through the tools application.
class KySipH323VideoWidget : public KyPageBase
{
    Q_OBJECT
public:
    // Stream codes of the media core and the tile codes the player knows them by.
    enum Stream { Local = 0, Remote = 1, Content = 2 };
    static constexpr int remoteTile = -1, localTile = 105, contentTile = 106;
    static constexpr int layoutDelayMs = 200;

    explicit KySipH323VideoWidget(QWidget *parent = nullptr);
    ~KySipH323VideoWidget() override;

    KySipH323VideoAreaWidget *videoArea() const;
    KyGuideSetPopup *guidePopup() const { return m_guidePopup; }
    const QList<KyCoreIPCDef::H323Layout> &streams() const { return m_streams; }
    bool inCall() const { return m_inCall; }
    qint64 durationSecs() const { return m_durationSecs; }
    const QJsonObject &bfcpState() const { return m_bfcpState; }
    void setDurationSecs(qint64 secs) { m_durationSecs = secs; }

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void resetData(bool sync) override;
    void setPageData(const QJsonObject &data) override;
    void slotDoubleVideoClicked();
    void slotShowGuidePopup();
    void slotHangUp();
    void slotShowFullScrenn();
    void slotRcvMqttMsg(KyController::MqttTarget target, QJsonObject json);
    void slotVideoLayout1Clicked();
    void slotVideoLayout2Clicked();
    void updateDuration();

Q_SIGNALS:
    void sigCallOver();

protected:
    void reservedRightChanged() override;

private:
    void setMargins(bool full);
    void initConnect();
    // `announce` false: a change another surface made, applied without telling anyone.
    void showFull(bool full, bool announce = true);
    void setBfcpState(bool on, bool self);
    void swapStreams(int layout);
    // The exchange alone, without the layout call or the announcement.
    void exchange(int layout);
    void ensureStreams();
    void onH323Event(KyCoreIPCDef::H323Event event, const QJsonObject &data);
    void publishRectsByPosition();
    void publishRectsByStream();
    QRect toGlobal(const QRect &areaRect) const;
    QRect toMainWindow(const QRect &areaRect) const;
    void sendTools(const QString &type, const QString &cmd, const QJsonObject &data);

    std::unique_ptr<KySipH323VideoWidgetForm> ui;
    QTimer *m_durationTimer = nullptr;
    qint64 m_durationSecs = 0;
    bool m_inCall = false;
    KyGuideSetPopup *m_guidePopup = nullptr;
    QJsonObject m_bfcpState;
    QList<KyCoreIPCDef::H323Layout> m_streams;
};
