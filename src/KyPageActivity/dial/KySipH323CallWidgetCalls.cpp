/*
 * Places and answers calls and reacts to the core's call events. dial() puts the number at the top
 * of the recent calls, sends the call and waits in a modal dialog; core events keep arriving
 * meanwhile, and onCallEvent can end the wait by accepting that dialog. A rejected dialog cancels
 * the call, so code that closes it for another reason must accept it. Incoming calls are refused,
 * answered at once or offered in a request window.
 */
#include "KySipH323CallWidget.h"

#include "book/KyRecentCallListModel.h"
#include "core/KyCoreIPC.h"
#include "dialogs/KyCallRequestWidget.h"
#include "dialogs/KyH323CallingDialog.h"
#include "link/KyController.h"

#include <QGuiApplication>
#include <QScreen>

using namespace KyCoreIPCDef;

KyH323CallingDialog *KySipH323CallWidget::callingDialog() const
{
    return m_calling;
}

KyCallRequestWidget *KySipH323CallWidget::requestWidget() const
{
    return m_request;
}

void KySipH323CallWidget::slotCall(QString strNum)
{
    // The line edit and the call button are not list models, so the cast gives null for them and
    // dial() looks the number up in the book.
    dial(strNum, qobject_cast<KyRecentCallListModel *>(sender()));
}

void KySipH323CallWidget::dial(const QString &num, KyRecentCallListModel *from)
{
    KyController *controller = KyController::instance();
    KyCoreIPC *core = KyCoreIPC::instance();
    if (num.isEmpty()) {
        controller->showToast(tr("host not null"), true);
        return;
    }
    QString name, number = num;
    bool toRecent = true;
    if (from) {
        const KyRecentCallInfo entry = from->findItem(num);
        if (entry.num.isEmpty()) {
            toRecent = false;
        } else {
            // The tap's setData cleared marks in its own list only, so the other list is cleared
            // here.
            if (entry.isCalling)
                (from == m_recent ? m_book : m_recent)->clearCalling();
            name = entry.name;
            number = entry.num;
        }
    } else {
        const KyRecentCallInfo entry = m_book->findItem(num);
        if (!entry.num.isEmpty()) {
            name = entry.name;
            number = entry.num;
        }
    }
    // A number already listed keeps its old entry and name; a new one without a name shows its
    // number.
    if (toRecent)
        m_recent->addItem(name.isEmpty() ? number : name, number, true);
    m_recent->setCalling(number);
    core->h323SendCall(number);

    m_calling = new KyH323CallingDialog(this);
    m_calling->setCallInfo(number, name);
    controller->showMaskLayer({}, m_calling, false);
    if (QWidget *main = controller->mainWidget()) {
        QRect r(QPoint(), m_calling->size());
        r.moveCenter(main->mapToGlobal(main->rect().center()));
        m_calling->move(r.topLeft());
    }
    // exec() runs a nested event loop: onCallEvent can accept the dialog and onParamChanged can
    // set m_reloadAfterDial before it returns.
    const int result = m_calling->exec();
    // Only Cancel Calling gives up the call; a forced close (a page change) leaves it.
    if (result == QDialog::Rejected) {
        core->h323CancelCall();
        m_book->clearCalling();
        m_recent->clearCalling();
    }
    controller->closeMaskLayer(false);
    if (m_calling)
        m_calling->deleteLater();
    m_calling = nullptr;
    if (m_reloadAfterDial) {
        m_reloadAfterDial = false;
        readBooks();
        // readBooks() has replaced both lists and lost this call's entry and mark, so they are put
        // back before saving.
        m_recent->addItem(name.isEmpty() ? number : name, number, true);
        if (result != QDialog::Rejected)
            m_recent->setCalling(number);
    }
    saveBooks();
}

void KySipH323CallWidget::closeCallDialogs()
{
    // accept(), because dial() takes a rejection as the user's cancel and would call
    // h323CancelCall.
    if (m_calling)
        m_calling->accept();
    if (m_request)
        m_request->close();
}

void KySipH323CallWidget::onCallEvent(H323Event event, const QJsonObject &json)
{
    KyController *controller = KyController::instance();
    // A missing code reads as 0, for which showCallError stays silent.
    const int code = json.value(QLatin1String("resultcode")).toInt();
    if (json.value(QLatin1String("stat")).toString() != QLatin1String("ok")) {
        showCallError(code);
        return;
    }
    switch (event) {
    case H323_SendCall:
        Q_EMIT sigCallSuccess(json.value(QLatin1String("url")).toString(), m_pageData);
        closeCallDialogs();
        break;
    case H323_CallStop:
        // This code leaves marks, mask and dialogs as they are.
        if (code == -2)
            break;
        m_book->clearCalling();
        m_recent->clearCalling();
        controller->closeMaskLayer(false);
        showCallError(code);
        closeCallDialogs();
        break;
    case H323_IncomingCall:
        onIncomingCall(json);
        break;
    case H323_IncomingConnected:
        Q_EMIT sigCallSuccess(json.value(QLatin1String("remote")).toString(), m_pageData);
        closeCallDialogs();
        controller->closeMaskLayer(true);
        break;
    default:
        break;
    }
}

void KySipH323CallWidget::onIncomingCall(const QJsonObject &json)
{
    KyController *controller = KyController::instance();
    KyCoreIPC *core = KyCoreIPC::instance();
    // Only the pair 1 and 4 lets a call through; any other is refused with a toast.
    if (int(controller->liveState()) != 1 || int(controller->recordState()) != 4) {
        core->h323RejectCall();
        controller->showToast(tr("The call has been rejected. Please end the live or recording"), true);
        return;
    }
    const QString remote = json.value(QLatin1String("remote")).toString();
    if (core->h323AutoAnswer()) {
        core->h323AcceptCall();
        core->actCallRing(false, 100);
        // An outgoing dialog may still be waiting; accepting it lets dial() finish without
        // cancelling.
        closeCallDialogs();
        controller->closeMaskLayer(true);
        return;
    }
    // While a request is open, another incoming call leaves it as it is and opens no second one.
    if (m_request)
        return;
    auto *request = new KyCallRequestWidget(this);
    m_request = request;
    request->setRemote(remote);
    controller->showMaskLayer({}, request, false);
    // Each of the three answers closes the mask and switches off the ring started below; sigClose
    // does so without accepting or rejecting the call.
    connect(request, &KyCallRequestWidget::sigAccept, this, [] {
        KyCoreIPC::instance()->h323AcceptCall();
        KyController::instance()->closeMaskLayer(false);
        KyCoreIPC::instance()->actCallRing(false, 100);
    });
    connect(request, &KyCallRequestWidget::sigCancel, this, [] {
        KyCoreIPC::instance()->h323RejectCall();
        KyController::instance()->closeMaskLayer(false);
        KyCoreIPC::instance()->actCallRing(false, 100);
    });
    connect(request, &KyCallRequestWidget::sigClose, this, [] {
        KyController::instance()->closeMaskLayer(false);
        KyCoreIPC::instance()->actCallRing(false, 100);
    });
    request->show();
    core->actCallRing(true, 100);
    if (QWidget *main = controller->mainWidget()) {
        // The request is centred on the screen that holds the main widget's centre; if there is no
        // such screen it stays where it was shown.
        const QPoint centre = main->mapToGlobal(main->rect().center());
        if (QScreen *screen = QGuiApplication::screenAt(centre)) {
            QRect r = request->geometry();
            r.moveCenter(screen->geometry().center());
            request->move(r.topLeft());
        }
    }
}

void KySipH323CallWidget::showCallError(int resultCode)
{
    QString text;
    switch (resultCode) {
    case 0:
    case -1:
    case -3:
        return;
    case -4:
    case -7:
        text = tr("The other party has hung up");
        break;
    case -5:
        text = tr("The host is busy, please try again later");
        break;
    case -6:
    case -9:
    case -21:
    case -22:
        text = tr("The other endpoint can not be connected, please try again later");
        break;
    case -19:
        text = tr("The opposite party is on the line, please try again later");
        break;
    // Codes not listed above appear as a number: untranslated, -12 gives "Call error:-12".
    default:
        text = tr("Call error:") + QString::number(resultCode);
        break;
    }
    KyController::instance()->showToast(text, true);
}
