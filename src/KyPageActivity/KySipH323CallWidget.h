#pragma once

#include "controls/KyPageBase.h"
#include "core/KyCoreIPCDef.h"

#include <QJsonObject>
#include <QPointer>
#include <memory>

class KyCallBookDelegate;
class KyCallBookProxyModel;
class KyCallRequestWidget;
class KyH323CallingDialog;
class KyRecentCallListDelegate;
class KyRecentCallListModel;
struct KySipH323CallWidgetForm;

// The dial page (page 6): dial a typed address, one of the call book or a recent call; keep
// the call book; answer incoming calls on whichever page is shown; report why a call failed.
class KySipH323CallWidget : public KyPageBase
{
    Q_OBJECT
public:
    explicit KySipH323CallWidget(QWidget *parent = nullptr);
    ~KySipH323CallWidget() override;

    KyRecentCallListModel *recentModel() const { return m_recent; }
    KyRecentCallListModel *bookModel() const { return m_book; }
    KyCallBookProxyModel *bookProxy() const { return m_proxy; }
    const QJsonObject &pageData() const { return m_pageData; }
    KyH323CallingDialog *callingDialog() const;
    KyCallRequestWidget *requestWidget() const;

    void readBooks();
    void saveBooks();
    void showCallError(int resultCode);
    void closeCallDialogs();

public Q_SLOTS:
    void resetData(bool sync) override;
    void setPageData(const QJsonObject &data) override;
    void slotCall(QString strNum);
    void slotAddCallBook();
    void slotDeleteCallBook();
    void slotCheckdStateChanged();
    void slotEditCallAddress(QString strNum);

Q_SIGNALS:
    void sigCallSuccess(QString address, QJsonObject set);

protected:
    void reservedRightChanged() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The call book's column headers over its rows' columns, at the list's present width.
    void fitBookHeader();
    void initUi();
    void initConnect();
    // `from` is the list whose call column was tapped, or null for a typed address.
    void dial(const QString &num, KyRecentCallListModel *from);
    void onCallEvent(KyCoreIPCDef::H323Event event, const QJsonObject &json);
    void onIncomingCall(const QJsonObject &json);
    void onParamChanged(PageType page, KyCoreIPCDef::Param param);
    void clearMarks();
    // A call-book editor over the mask, centred on the main window.
    void showOverMask(QWidget *editor);

    std::unique_ptr<KySipH323CallWidgetForm> ui;
    KyRecentCallListModel *m_recent = nullptr;
    KyRecentCallListModel *m_book = nullptr;
    KyCallBookProxyModel *m_proxy = nullptr;
    KyRecentCallListDelegate *m_recentDelegate = nullptr;
    KyCallBookDelegate *m_bookDelegate = nullptr;
    QJsonObject m_pageData;
    QPointer<KyH323CallingDialog> m_calling;
    QPointer<KyCallRequestWidget> m_request;
    // A stored book arrived while the calling dialog ran: read it once the dialog ends.
    bool m_reloadAfterDial = false;
};
