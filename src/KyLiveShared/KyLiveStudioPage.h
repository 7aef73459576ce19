#pragma once

#include "controls/KyPageBase.h"
#include "core/KyCoreIPCDef.h"
#include "live/KyLiveTypes.h"

#include <QHash>
#include <QJsonObject>
#include <QPair>
#include <QPointer>
#include <QRect>

class KyCameraPane;
class KyLiveButton;
class KyLiveCanvas;
class KyLiveRemoteEntry;
class KyLiveTitleBar;
class KyPageLiveDurationDialog;
class KyPageVKListWidget;
class KyRecordButton;
class KyVideoPreviewLayout;
class KyVolumeCtrlWidget;
class QPushButton;

// What the live page and the keying page share: the title bar, the programme picture with its
// source grid, the camera pane, and recording and live streaming with their dialogs. Each page
// adds its own controls in the strip beside the record and live buttons.
class KyLiveStudioPage : public KyPageBase
{
    Q_OBJECT
public:
    // Where the programme picture lies on the design canvas.
    static constexpr QRect programmeRect{23, 92, 1113, 627};
    static constexpr QRect sourceGridRect{1150, 92, 750, 627};
    static constexpr int liveAddWaitSec = 10;

    // mainType: 1 (live) or 2 (keying); activityType: 3 or 4.
    KyLiveStudioPage(PageType mainType, PageType activityType, QWidget *parent = nullptr);
    ~KyLiveStudioPage() override;

    PageType pageType() const { return m_pageType; }
    bool isActivityMode() const { return m_pageType == m_activityType; }
    const QJsonObject &pageInfo() const { return m_pageInfo; }
    const QJsonObject &currentLive() const { return m_live; }

    KyLiveTitleBar *titleBar() const { return m_title; }
    KyLiveCanvas *canvas() const { return m_canvas; }
    KyVideoPreviewLayout *sourceGrid() const { return m_grid; }
    KyCameraPane *cameraPane() const { return m_camera; }
    KyRecordButton *recordButton() const { return m_record; }
    KyLiveButton *liveButton() const { return m_liveButton; }
    QPushButton *liveListButton() const { return m_listButton; }
    QPushButton *qrButton() const { return m_qrButton; }
    KyPageVKListWidget *liveList() const { return m_list; }
    QWidget *controlStrip() const { return m_strip; }
    KyLiveRemoteEntry *remoteEntry() const { return m_remote; }
    // The video areas as the player lays them out: the programme, then the six sources.
    QList<KyCoreIPCDef::SourceRect> videoRects() const;

public Q_SLOTS:
    void resetData(bool sync) override;
    void setPageData(const QJsonObject &data) override;
    void aboutToHide() override;

protected:
    virtual QString pageTitle() const = 0;
    virtual bool isKeying() const { return false; }
    // Called before a recording's countdown starts; the keying page names its folder.
    virtual void prepareRecording() { }
    virtual void switchPage() { }
    virtual void onEntered() { }
    void showEvent(QShowEvent *event) override;
    void reservedRightChanged() override;

private:
    void buildForm();
    void connectCamera();
    void connectSources();
    void connectRecording();
    void connectLive();
    void refreshSources();
    void publishRects();
    void followScale();
    bool ownsPage(PageType page) const;
    void onRecordClicked(RecordStatus status);
    void onRecordState(PageType page, KyCoreIPCDef::RecordState state, qlonglong startTime, qlonglong duration);
    void applyRecordState(KyCoreIPCDef::RecordState state, qlonglong duration);
    void onLiveClicked(LiveStatus status);
    void onLiveState(PageType page, KyCoreIPCDef::LiveState state, qlonglong startTime);
    void onCloudReply(const QString &id, const QJsonObject &reply);
    void onLiveDelayAsk(PageType page, bool show, qlonglong startTime, qlonglong duration);
    void openCreateLive();
    void openLiveList();
    // The running live's join code, or without a live the code to create one by phone.
    void openQRCode();
    QString createLiveLink() const;
    void startLive(const QJsonObject &live);
    void liveFailed(const QString &text);

    PageType m_mainType;
    PageType m_activityType;
    PageType m_pageType;
    QJsonObject m_pageInfo;
    QJsonObject m_live;
    KyLiveTitleBar *m_title = nullptr;
    KyLiveCanvas *m_canvas = nullptr;
    KyVideoPreviewLayout *m_grid = nullptr;
    KyCameraPane *m_camera = nullptr;
    KyRecordButton *m_record = nullptr;
    KyLiveButton *m_liveButton = nullptr;
    QPushButton *m_listButton = nullptr;
    QPushButton *m_qrButton = nullptr;
    KyVolumeCtrlWidget *m_volume = nullptr;
    QWidget *m_strip = nullptr;
    KyLiveRemoteEntry *m_remote = nullptr;
    KyPageVKListWidget *m_list = nullptr;
    QPointer<KyPageLiveDurationDialog> m_delayDialog;
    // The last record report of each page, so that a page entered later shows the truth.
    struct RecordReport
    {
        KyCoreIPCDef::RecordState state = KyCoreIPCDef::Record_Stop;
        qlonglong duration = 0;
    };
    QHash<int, RecordReport> m_recordReports;
    QHash<int, qlonglong> m_liveStarts; // page -> start of its running live
    bool m_waitingLiveAdd = false;
    bool m_quietCamera = false;         // the pane is being set, not used
    QPair<int, int> m_shownRatio{1, 1}; // the scale the page's geometry was last brought to
};
