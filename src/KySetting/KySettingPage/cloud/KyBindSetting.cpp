/*
 * Lets the user choose the appliance's cloud server and bind the device to a classroom. The server
 * combo lists public servers first and the private one last, and picking an entry or editing the
 * private address decides which page stackedWidgetBind shows. The save button acts on that page:
 * pageBindUnknow changes the server, pageToBind checks the school and room choices and binds. A
 * public server is applied at once, while a private address first goes out in a check_host request
 * guarded by a timer.
 */
#include "cloud/KyBindSetting.h"

#include "cloud/KyBindSettingForm.h"
#include "core/KyCoreIPC.h"
#include "link/KyController.h"
#include "scaling/KyScaling.h"
#include "theme/KyTheme.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QScroller>
#include <QStackedWidget>
#include <QTimer>

namespace {
KyController *ctl()
{
    return KyController::instance();
}
// Theme::sheet handles the @Field name, and restyle fills %1 with the text colour.
const char16_t *const editSheet
    = u"QLineEdit{background:@Field;border-radius:4px;font-size:20px;color:%1;padding-left:24px;}"
      "QLineEdit::disabled{background: transparent;border:none;padding-left:0px;}";
} // namespace

KyBindSetting::KyBindSetting(QWidget *parent) : QWidget(parent), ui(std::make_unique<KyBindSettingForm>())
{
    ui->setupUi(this);
    ui->wdPrivateHost->hide();
    ui->stackedWidgetBind->setCurrentWidget(ui->pageBindInfo);
    hideErrors();
    for (QComboBox *box : {ui->cbHost, ui->cbBuilding, ui->cbFloor, ui->cbClassroom}) {
        // The view is replaced before the flag is set, so that window() returns the popup holding
        // the new view.
        box->setView(new QListView(box));
        box->view()->window()->setWindowFlags(box->view()->window()->windowFlags() | Qt::NoDropShadowWindowHint);
    }
    for (QLineEdit *edit : {ui->lePrivateHttp, ui->leSchoolCode}) {
        // Styled once by hand, since textChanged reports only later edits.
        restyle(edit, edit->text().isEmpty());
        connect(
            edit, &QLineEdit::textChanged, this, [this, edit](const QString &text) { restyle(edit, text.isEmpty()); });
    }

    connect(ctl(), &KyController::sgnlCloudHttpReply, this, &KyBindSetting::onCloudHttpReply);
    connect(ctl(), &KyController::sgnlBindInfoChanged, this, &KyBindSetting::initBind);
    // Either host parameter changing on the setting page reloads the server part; other parameters
    // are ignored.
    connect(
        KyCoreIPC::instance(), &KyCoreIPC::sgnlParamChanged, this, [this](PageType page, KyCoreIPCDef::Param param) {
            if (page == Page_Setting
                && (param == KyCoreIPCDef::Param_PrivateHost || param == KyCoreIPCDef::Param_PublicHost))
                initHost();
        });
    // Limits the wait for a host check. While it is active, init also takes it as the sign that a
    // check is still under way.
    m_hostCheckTimer = new QTimer(this);
    m_hostCheckTimer->setSingleShot(true);
    m_hostCheckTimer->setInterval(hostCheckTimeoutMs);
    connect(m_hostCheckTimer, &QTimer::timeout, this, &KyBindSetting::onHostCheckTimeout);
    // When it runs out, the forced unbind button appears; init hides that button again.
    m_holdTimer = new QTimer(this);
    m_holdTimer->setSingleShot(true);
    m_holdTimer->setInterval(forceUnbindHoldMs);
    connect(m_holdTimer, &QTimer::timeout, ui->pbUnbindForce, &QWidget::show);
}

KyBindSetting::~KyBindSetting() = default;

// Empty fields get the muted colour, filled ones the normal text colour. The colour is filled in
// before scaling, so scaleStyleSheet receives a finished sheet.
void KyBindSetting::restyle(QWidget *edit, bool empty)
{
    edit->setStyleSheet(KyScaling::scaleStyleSheet(
        Theme::sheet(editSheet).arg(QLatin1String(empty ? Theme::Color::TextMuted : Theme::Color::Text))));
}

void KyBindSetting::hideErrors()
{
    for (QLabel *l : {ui->lbErrHost, ui->lbErrSchool, ui->lbErrBuilding, ui->lbErrFloor, ui->lbErrClassroom})
        l->hide();
}

// Can run repeatedly: it reloads the server and binding parts and clears leftovers of an earlier
// visit. During a host check the buttons are left alone, since onHostCheckTimeout enables save
// again.
void KyBindSetting::init()
{
    ui->pbUnbindForce->hide();
    initHost();
    initBind(ctl()->bindInfo());
    // A bind or unbind that was never answered (or answered with an error the controller
    // drops) must not leave its button dead until a restart.
    if (!m_hostCheckTimer->isActive()) {
        ui->pbSaveAll->setEnabled(true);
        ui->pbUnbind->setEnabled(true);
    }
    // With this as context, the call is dropped if the page is destroyed within the two seconds.
    // Scrolling per pixel lets the list follow a drag instead of jumping row by row.
    QTimer::singleShot(2000, this, [this] {
        for (QComboBox *box : {ui->cbBuilding, ui->cbFloor, ui->cbClassroom}) {
            box->view()->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
            QScroller::grabGesture(box->view()->viewport(), QScroller::LeftMouseButtonGesture);
        }
    });
}

// Signals are blocked because clear and addItem move the current index, which would otherwise run
// the selection slot and switch the bind page.
void KyBindSetting::rebuildHostList(const QJsonArray &hosts)
{
    const QSignalBlocker blocker(ui->cbHost);
    ui->cbHost->clear();
    if (QLocale().language() == QLocale::Chinese) {
        static const char *const names[3] = {QT_TRANSLATE_NOOP("QObject", "Public Network Server(basic)"),
            QT_TRANSLATE_NOOP("QObject", "Public Network Server(higher)"),
            QT_TRANSLATE_NOOP("QObject", "Overseas Public Network Server")};
        // Chinese shows at most three named servers and other languages just the first. With two
        // hosts, Chinese gets three items counting the private one, so the private index is 2.
        for (int i = 0; i < 3 && i < hosts.size(); ++i)
            ui->cbHost->addItem(QCoreApplication::translate("QObject", names[i]), hosts.at(i).toString());
    } else if (!hosts.isEmpty()) {
        ui->cbHost->addItem(QCoreApplication::translate("QObject", "Public Network Server"), hosts.at(0).toString());
    }
    // Must stay last: the other methods recognise the private server as count() - 1.
    ui->cbHost->addItem(QCoreApplication::translate("QObject", "Private Network Server"), QString());
    m_builtHosts = hosts;
    // Needed besides m_builtHosts: an empty announcement equals the initial empty array, and
    // without the flag the private entry would not be added.
    m_hostListBuilt = true;
}

void KyBindSetting::initHost()
{
    hideErrors();
    const QJsonArray hosts = qApp->property("api_host_public").value<QJsonArray>();
    // Built again when the appliance announces other servers (a later one, or the first
    // announcement arriving after the page was built).
    if (!m_hostListBuilt || hosts != m_builtHosts)
        rebuildHostList(hosts);
    const int last = ui->cbHost->count() - 1;
    const bool privateOn = ctl()->privateHostEnable();
    int index = last;
    QString publicAddress;
    if (!privateOn) {
        // An index counts as listed only below last, which is the private entry. In English with
        // three hosts, last is 1, so an announced 2 selects nothing but still shows the third
        // address.
        const int announced = qApp->property("api_host_index").toInt();
        if (announced >= 0 && announced < last) {
            index = announced;
            publicAddress = ui->cbHost->itemData(index).toString();
        } else {
            // Not a listed public item: select nothing rather than the private server, and
            // still show which address the appliance uses.
            index = -1;
            if (announced >= 0 && announced < hosts.size())
                publicAddress = hosts.at(announced).toString();
        }
    }
    // A changed index can run on_cbHost_currentIndexChanged, so the address and visibility are set
    // afterwards to have the final word. For -1 that slot returns early and this is the one place
    // that sets the label.
    ui->cbHost->setCurrentIndex(index);
    if (!privateOn)
        ui->lbPublicHttp->setText(publicAddress);
    ui->wdPublicHost->setVisible(!privateOn);
    ui->wdPrivateHost->setVisible(privateOn);
    ui->lePrivateHttp->setText(ctl()->privateHost());
}

void KyBindSetting::on_cbHost_currentIndexChanged(int index)
{
    hideErrors();
    if (index < 0)
        return;
    if (index == ui->cbHost->count() - 1) {
        ui->wdPublicHost->hide();
        ui->wdPrivateHost->show();
        ui->lePrivateHttp->setEnabled(true);
    } else {
        ui->wdPublicHost->show();
        ui->wdPrivateHost->hide();
        ui->lbPublicHttp->setText(ui->cbHost->itemData(index).toString());
    }
    // Any real selection leads here, so the next save changes the server instead of binding.
    ui->stackedWidgetBind->setCurrentWidget(ui->pageBindUnknow);
}

// Binding is offered only while the text equals the private address in force; one differing
// character turns save back into a server change.
void KyBindSetting::on_lePrivateHttp_textChanged(const QString &text)
{
    hideErrors();
    const bool same = ctl()->privateHostEnable() && text == ctl()->privateHost();
    ui->stackedWidgetBind->setCurrentWidget(same ? ui->pageToBind : ui->pageBindUnknow);
}

// Applies a public server directly, turning the private host off before setting the index. An
// empty private address shows the error and sends nothing.
void KyBindSetting::changeHost(int index)
{
    const int last = ui->cbHost->count() - 1;
    if (index < 0)
        return;
    if (index < last) {
        ctl()->setPrivateHost(false, QString());
        ctl()->setPublicHostIndex(index);
        return;
    }
    const QString host = ui->lePrivateHttp->text();
    if (host.isEmpty()) {
        ui->lbErrHost->show();
        return;
    }
    // Remembers the address under check, as the field can still be edited while the request is
    // out.
    m_checkingHost = host;
    ui->pbSaveAll->setText(tr("checking"));
    // Blocks a second click during the check; onHostCheckTimeout restores both the caption and the
    // button.
    ui->pbSaveAll->setEnabled(false);
    // Started before the request goes out, so a check that gets no answer still ends in the
    // timeout.
    m_hostCheckTimer->start();
    ctl()->cloudHttpRequest(QStringLiteral("check_host"), QJsonObject{{"host", host}}, false);
}

void KyBindSetting::onHostCheckTimeout()
{
    ui->pbSaveAll->setEnabled(true);
    ui->pbSaveAll->setText(tr("save"));
    ui->lbErrHost->show();
    ctl()->showToast(tr("Platform address error please check"), true);
}

void KyBindSetting::on_pbSaveAll_clicked()
{
    {
        // Without the blocker, trimming the slash could run on_lePrivateHttp_textChanged and
        // switch the page that the branches below test. One slash is removed: "host//" becomes
        // "host/".
        const QSignalBlocker blocker(ui->lePrivateHttp);
        QString text = ui->lePrivateHttp->text();
        if (text.endsWith(QLatin1Char('/')))
            text.chop(1);
        ui->lePrivateHttp->setText(text);
    }
    // The blocked signal also skipped the restyling connected in the constructor, so it is done
    // here.
    restyle(ui->lePrivateHttp, ui->lePrivateHttp->text().isEmpty());
    ui->wdPrivateHost->setFocus();
    // A click changes the server or binds, not both; binding takes another save on pageToBind.
    if (ui->stackedWidgetBind->currentWidget() == ui->pageBindUnknow) {
        m_serverChangePending = true;
        changeHost(ui->cbHost->currentIndex());
        return;
    }
    if (ui->stackedWidgetBind->currentWidget() != ui->pageToBind)
        return;
    // A code under six characters ends the attempt before the room choices are checked.
    if (ui->leSchoolCode->text().size() < 6) {
        ui->lbErrSchool->show();
        return;
    }
    // The labels are updated together, so the user sees all missing choices at once. Index 0
    // counts as not chosen, just like -1.
    ui->lbErrSchool->setVisible(m_schoolId.isEmpty());
    ui->lbErrBuilding->setVisible(ui->cbBuilding->currentIndex() <= 0);
    ui->lbErrFloor->setVisible(ui->cbFloor->currentIndex() <= 0);
    ui->lbErrClassroom->setVisible(ui->cbClassroom->currentIndex() <= 0);
    if (m_schoolId.isEmpty() || ui->cbBuilding->currentIndex() <= 0 || ui->cbFloor->currentIndex() <= 0
        || ui->cbClassroom->currentIndex() <= 0)
        return;
    // Disabled before the request so that a second click cannot bind twice; init enables it again
    // if no answer came.
    ui->pbSaveAll->setEnabled(false);
    bindDevice();
}
