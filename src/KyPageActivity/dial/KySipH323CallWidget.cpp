/*
 * Sets up the call page: a recent-calls list, a call book sorted through a proxy, an address line
 * and the links to the core. Each list has its own model; a tap on a call column goes from
 * delegate to model, whose signal brings the address back here to dial(). Both lists are read from
 * and written to the core together, the book being read first because recent names are taken from
 * it. While a dial is running, a reload is put off until dial() can do it.
 */
#include "KySipH323CallWidget.h"
#include "theme/KyTheme.h"

#include "book/KyCallBookDelegate.h"
#include "book/KyCallBookProxyModel.h"
#include "book/KyPageWidget.h"
#include "book/KyRecentCallListDelegate.h"
#include "book/KyRecentCallListModel.h"
#include "core/KyCoreIPC.h"
#include "dial/KySipH323CallWidgetForm.h"
#include "dialogs/KyCallRequestWidget.h"
#include "dialogs/KyH323CallingDialog.h"
#include "link/KyController.h"
#include "scaling/KyScaling.h"
#include "statusbar/KyStatusTipButtons.h"
#include "theme/KyTheme.h"

#include <QBoxLayout>
#include <QEvent>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScroller>

namespace {
// Missing or non-string fields become empty strings, and the marks start out false.
QList<KyRecentCallInfo> entries(const QJsonArray &array)
{
    QList<KyRecentCallInfo> out;
    for (const QJsonValue &v : array) {
        const QJsonObject o = v.toObject();
        out.append({o.value(QLatin1String("num")).toString(), o.value(QLatin1String("name")).toString()});
    }
    return out;
}

// Only num and name are kept, so check and calling marks do not outlive a save and reload.
QJsonArray stored(const QList<KyRecentCallInfo> &items)
{
    QJsonArray out;
    for (const KyRecentCallInfo &i : items)
        out.append(QJsonObject{{QStringLiteral("num"), i.num}, {QStringLiteral("name"), i.name}});
    return out;
}
} // namespace

KySipH323CallWidget::KySipH323CallWidget(QWidget *parent)
    : KyPageBase(parent), ui(std::make_unique<KySipH323CallWidgetForm>())
{
    // The order matters: initUi needs the form's widgets, and initConnect needs the models and the
    // delegate made by initUi.
    ui->setupUi(this);
    initUi();
    initConnect();
}

// Defaulted here, where KySipH323CallWidgetForm is complete, as destroying the unique_ptr to it
// requires.
KySipH323CallWidget::~KySipH323CallWidget() = default;

void KySipH323CallWidget::initUi()
{
    ui->widgetPage->hide();
    ui->btnClean->hide();
    for (QListView *view : {ui->listView, ui->listView_2})
        QScroller::grabGesture(view->viewport(), QScroller::LeftMouseButtonGesture);
    m_recent = new KyRecentCallListModel(this);
    m_recentDelegate = new KyRecentCallListDelegate(ui->listView, this);
    ui->listView->setModel(m_recent);
    ui->listView->setItemDelegate(m_recentDelegate);
    m_book = new KyRecentCallListModel(this);
    m_bookDelegate = new KyCallBookDelegate(ui->listView_2, this);
    m_proxy = new KyCallBookProxyModel(this);
    // The view shows proxy rows in name order, while this class works on m_book in its stored
    // order; addresses, not row numbers, link the two.
    m_proxy->setSourceModel(m_book);
    ui->listView_2->setModel(m_proxy);
    ui->listView_2->setItemDelegate(m_bookDelegate);
    ui->listView_2->installEventFilter(this);
    ui->btnDateTime->setShowDate(false, 24);
    ui->lineEdit->setStyleSheet(Theme::sheet(QStringLiteral("#lineEdit{color:@TextPlaceholder;}")));
}

void KySipH323CallWidget::reservedRightChanged()
{
    // The call book ends short of the host's floating control, which covered its call column.
    const int edge = KyScaling::scaleValue(10);
    QMargins margins = ui->contentRow->contentsMargins();
    // With an edge of 10, a reservation of 120 gives a margin of 130 and none gives 10.
    margins.setRight(reservedRight() > 0 ? qMax(edge, reservedRight() + edge) : edge);
    ui->contentRow->setContentsMargins(margins);
    fitBookHeader();
}

bool KySipH323CallWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->listView_2 && event->type() == QEvent::Resize) {
        // Rows take the list's width only when laid out again; a narrower list kept wide rows.
        ui->listView_2->doItemsLayout();
        fitBookHeader();
    }
    return KyPageBase::eventFilter(watched, event);
}

void KySipH323CallWidget::fitBookHeader()
{
    // The design's headers, as the scaling gives them: where each one's left edge lies.
    const int gap = qMax(0, ui->bookHeader->spacing());
    const int designLeft = KyScaling::scaleValue(90);
    const int designWidths[] = {KyScaling::scaleValue(278), KyScaling::scaleValue(423), KyScaling::scaleValue(261)};
    // The fourth value is where the third header ends, so that three widths come from differences.
    // With no gap at a 1:1 scale the values are 90, 368, 791 and 1052.
    int lefts[4] = {designLeft};
    for (int i = 0; i < 3; ++i)
        lefts[i + 1] = lefts[i] + designWidths[i] + gap;
    // A narrower book shares its width among the headers as its rows do among their columns.
    const int row = ui->listView_2->viewport()->width();
    const int full = Theme::px(KyCallBookDelegate::designRowWidth);
    if (reservedRight() > 0 && row > 0 && row < full) {
        // Edges are scaled rather than widths, so rounding errors do not accumulate. At 1200 of
        // 1404 the values above become 76, 314, 676 and 899, making the first header 238 wide.
        for (int &left : lefts)
            left = int(qint64(left) * row / full);
    }
    QMargins margins = ui->bookHeader->contentsMargins();
    margins.setLeft(lefts[0]);
    ui->bookHeader->setContentsMargins(margins);
    QLabel *const headers[] = {ui->label_6, ui->label_7, ui->label_8};
    // The gap is taken off because the layout adds it again between the headers.
    for (int i = 0; i < 3; ++i)
        headers[i]->setFixedWidth(qMax(0, lefts[i + 1] - lefts[i] - gap));
}

void KySipH323CallWidget::initConnect()
{
    KyCoreIPC *core = KyCoreIPC::instance();
    connect(ui->btnBack, &QPushButton::clicked, this, [this] {
        KyCoreIPC::instance()->h323StopCall();
        Q_EMIT backHome();
        m_recent->clearCalling();
        m_book->clearCalling();
    });
    // dial() runs its dialog's event loop inside this signal, so the tap's setData returns only
    // when the dialog has closed.
    connect(m_recent, &KyRecentCallListModel::sigCallStateChanged, this,
        [this](const QString &num) { dial(num, m_recent); });
    connect(
        m_book, &KyRecentCallListModel::sigCallStateChanged, this, [this](const QString &num) { dial(num, m_book); });
    connect(ui->btnAddCall, &QPushButton::clicked, this, &KySipH323CallWidget::slotAddCallBook);
    connect(ui->btnDeleteCall, &QPushButton::clicked, this, &KySipH323CallWidget::slotDeleteCallBook);
    connect(m_book, &KyRecentCallListModel::sigCheckedStateChanged, this, &KySipH323CallWidget::slotCheckdStateChanged);
    connect(m_bookDelegate, &KyCallBookDelegate::sigEdit, this, &KySipH323CallWidget::slotEditCallAddress);
    connect(ui->btnClean, &QPushButton::clicked, ui->lineEdit, &QLineEdit::clear);
    connect(ui->lineEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        ui->btnClean->setVisible(!text.isEmpty());
        ui->lineEdit->setStyleSheet(QStringLiteral("#lineEdit{color:%1;}")
                                        .arg(text.isEmpty() ? QLatin1String(Theme::Color::TextPlaceholder)
                                                            : QLatin1String(Theme::Color::Text)));
    });
    connect(ui->lineEdit, &QLineEdit::returnPressed, this, [this] { slotCall(ui->lineEdit->text()); });
    connect(ui->btnCall, &QPushButton::clicked, this, [this] { slotCall(ui->lineEdit->text()); });
    connect(core, &KyCoreIPC::sgnlH323EventChanged, this, &KySipH323CallWidget::onCallEvent);
    connect(core, &KyCoreIPC::sgnlParamChanged, this, &KySipH323CallWidget::onParamChanged);
    connect(KyController::instance(), &KyController::sigIpChanged, this, [this](const QString &ip) {
        // An empty address keeps the last one shown.
        if (!ip.isEmpty())
            ui->labelIp->setText(ip);
    });
}

void KySipH323CallWidget::resetData(bool)
{
    const QJsonArray cards = KyController::instance()->getNetworkCardInfo();
    for (const QJsonValue &v : cards) {
        const QJsonObject card = v.toObject();
        // Only the first card called eth0 counts; without one, or with an empty ip, the label
        // stays as it is.
        if (card.value(QLatin1String("name")).toString() != QLatin1String("eth0"))
            continue;
        const QString ip = card.value(QLatin1String("ip")).toString();
        if (!ip.isEmpty())
            ui->labelIp->setText(ip);
        break;
    }
    readBooks();
}

void KySipH323CallWidget::setPageData(const QJsonObject &data)
{
    // Sent along with sigCallSuccess once a call is up.
    m_pageData = data;
}

// A reload during dial() would wipe the calling mark and the entry just moved to the top, so
// dial() does it after its dialog closes and restores both as needed.
void KySipH323CallWidget::onParamChanged(PageType page, KyCoreIPCDef::Param param)
{
    if (page != Page_Call || param != KyCoreIPCDef::Param_Call)
        return;
    // A book that arrives later (joining, or an edit on another surface) replaces the copy
    // shown, so that the next save does not overwrite it with a stale one.
    if (m_calling)
        m_reloadAfterDial = true;
    else
        readBooks();
}

void KySipH323CallWidget::readBooks()
{
    const QJsonObject contacts = KyCoreIPC::instance()->h323Contacts();
    m_book->setItems(entries(contacts.value(QLatin1String("book")).toArray()));
    QList<KyRecentCallInfo> recent;
    for (const KyRecentCallInfo &entry : entries(contacts.value(QLatin1String("recent")).toArray())) {
        // A recent entry X named X shows as Anna when the book lists X as Anna. An empty num means
        // the book has no such entry.
        const KyRecentCallInfo inBook = m_book->findItem(entry.num);
        recent.append(inBook.num.isEmpty() ? entry : inBook);
    }
    m_recent->setItems(recent);
}

void KySipH323CallWidget::saveBooks()
{
    KyCoreIPC::instance()->h323SaveContacts(
        {{QStringLiteral("book"), stored(m_book->items())}, {QStringLiteral("recent"), stored(m_recent->items())}});
}

// Clears without emitting sigCallStateChanged, so no call is started.
void KySipH323CallWidget::clearMarks()
{
    m_book->clearCalling();
    m_recent->clearCalling();
}
