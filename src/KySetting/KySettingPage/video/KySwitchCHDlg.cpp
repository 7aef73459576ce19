#include "video/KySwitchCHDlg.h"

#include "data/KySettingHTTP.h"
#include "link/KyController.h"
#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"
#include "video/KyVideoSheet.h"

#include <QJsonArray>
#include <QLocale>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {
// One input, two names on the appliance.
const QStringList physicalGroups[] = {
    {QStringLiteral("HDMI-IN3"), QStringLiteral("HDBaseT-IN3")},
    {QStringLiteral("HDMI-IN4"), QStringLiteral("HDBaseT-IN1")},
};
const QStringList varosekGroup{QStringLiteral("TYPE-C"), QStringLiteral("HDMI-IN1"), QStringLiteral("HDMI-IN2")};
// The network table's first two columns at design scale; their titles are laid out from them.
constexpr int netColumnWidths[] = {70, 613};

QString checkSheet()
{
    return QStringLiteral("QTableWidget::indicator{width:30px;height:30px;}"
                          "QTableWidget::indicator:unchecked{image:url(:/KySetting/images/checkbox_unchecked.svg);}"
                          "QTableWidget::indicator:checked{image:url(:/KySetting/images/checkbox_checked.svg);}");
}
} // namespace

KySwitchCHDlg::KySwitchCHDlg(QWidget *parent, int channel, const QString &currentUuid)
    : QWidget(parent), m_channel(channel), m_current(currentUuid)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    using namespace Layout;
    setObjectName(QStringLiteral("KySwitchCHDlg"));
    setFixedSize(882, 790);
    QWidget *back = nullptr, *title = nullptr;
    QLabel *unused = nullptr;
    QPushButton *add = nullptr, *cancel = nullptr, *ok = nullptr;
    make(m_local, "HDMITable");
    make(m_net, "tableWidget");
    Column{Margins{0},
        Layout::widget(back, "wdBack", Theme::DialogPanel,
            Column{Margins{20, 0, 20, 24}, Spacing{12},
                fixedHeight(Layout::widget(title, "titleStrip", Theme::None,
                                Row{Layout::label(unused, "label", Theme::Title, tr("切换设备")), Stretch{},
                                    widening(fixedHeight(button(add, "addBtn", tr("新增设备"), Theme::BlueButton), 60),
                                        QLocale().language() == QLocale::Chinese ? 120 : 160)}),
                    80),
                Layout::label(unused, "label_2", Theme::Body, QStringLiteral("HDMI")), fixedHeight(m_local, 205),
                KyVideoSheet::header("wdNetHeader",
                    {{"label_3", QString(), KyVideoSheet::titleWidth(netColumnWidths[0])},
                        {"label_4", tr("设备码流地址"), KyVideoSheet::titleWidth(netColumnWidths[1])},
                        {"label_5", tr("启用云台"), 0}}),
                Stretched{m_net, 1},
                Row{Stretch{}, fixed(button(cancel, "cancelBtn", tr("取消"), Theme::GreyButton), 200, 60), Space{40},
                    fixed(button(ok, "okBtn", tr("确定"), Theme::BlueButton), 200, 60), Stretch{}}})}
        .attachTo(this);
    initTable();
    QMetaObject::connectSlotsByName(this);
    KyScaling::apply(this);
    const double s = Theme::scale();
    m_net->setColumnWidth(0, int(netColumnWidths[0] * s));
    m_net->setColumnWidth(1, int(netColumnWidths[1] * s));
    m_net->setColumnWidth(2, int(150 * s));
    slotVideoDeviceList(KySettingHTTP::instance()->getLocalVideoDeviceList());
}

KySwitchCHDlg::~KySwitchCHDlg() = default;

void KySwitchCHDlg::initTable()
{
    KyVideoSheet::prepareTable(m_net, 3);
    KyVideoSheet::prepareTable(m_local, 2);
    m_net->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_net->verticalScrollBar()->setSingleStep(1);
    m_local->setColumnWidth(0, int(70 * Theme::scale()));
    m_local->horizontalHeader()->setStretchLastSection(true);
    for (QTableWidget *t : {m_net, m_local})
        t->setStyleSheet(t->styleSheet() + checkSheet());
}

bool KySwitchCHDlg::samePhysicalInput(const QString &a, const QString &b, bool varosek)
{
    if (a == b)
        return true;
    for (const QStringList &group : physicalGroups) {
        if (group.contains(a) && group.contains(b))
            return true;
    }
    return varosek && varosekGroup.contains(a) && varosekGroup.contains(b);
}

QTableWidgetItem *KySwitchCHDlg::checkItem(const QString &uuid)
{
    auto *item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(uuid == m_current && !uuid.isEmpty() ? Qt::Checked : Qt::Unchecked);
    item->setData(uuidRole, uuid);
    return item;
}

void KySwitchCHDlg::slotVideoDeviceList(const QJsonObject &json)
{
    for (const QJsonValue &v : json.value(QStringLiteral("devices")).toArray()) {
        const QJsonObject device = v.toObject();
        const QString type = device.value(QStringLiteral("type")).toString().toLower();
        if (type == QLatin1String("netcam"))
            addNetVideoDevice(device);
        else if (type == QLatin1String("vi"))
            addViVideoDevice(device);
    }
    m_net->viewport()->update();
}

void KySwitchCHDlg::addNetVideoDevice(const QJsonObject &device)
{
    const QSignalBlocker b1(m_net), b2(m_local);
    const int row = m_net->rowCount();
    m_net->insertRow(row);
    m_net->setItem(row, 0, checkItem(device.value(QStringLiteral("uuid")).toString()));
    auto *url = new QTableWidgetItem(device.value(QStringLiteral("url")).toString());
    // The yes or no of the camera manager's column of the same title.
    auto *ptz = new QTableWidgetItem(device.value(QStringLiteral("camenable")).toBool() ? tr("ture") : tr("false"));
    for (QTableWidgetItem *item : {url, ptz})
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_net->setItem(row, 1, url);
    m_net->setItem(row, 2, ptz);
}

void KySwitchCHDlg::addViVideoDevice(const QJsonObject &device)
{
    const QString url = device.value(QStringLiteral("url")).toString();
    const bool varosek = KyController::instance()->deviceType() == Device_Varosek;
    int takenBy = -1;
    for (const QJsonObject &binding : KySettingHTTP::instance()->videoChanParaList()) {
        const QString bound = binding.value(QStringLiteral("url")).toString();
        if (!bound.isEmpty() && samePhysicalInput(bound, url, varosek))
            takenBy = binding.value(QStringLiteral("index")).toInt();
    }
    const QSignalBlocker b1(m_net), b2(m_local);
    const int row = m_local->rowCount();
    m_local->insertRow(row);
    QTableWidgetItem *check = checkItem(device.value(QStringLiteral("uuid")).toString());
    auto *name = new QTableWidgetItem(url);
    name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (takenBy >= 0 && takenBy != m_channel) {
        check->setFlags(check->flags() & ~Qt::ItemIsUserCheckable);
        name->setForeground(Theme::color(Theme::Color::TextMuted));
    }
    m_local->setItem(row, 0, check);
    m_local->setItem(row, 1, name);
}

void KySwitchCHDlg::keepOneChecked(QTableWidget *table, int row)
{
    const QSignalBlocker b1(m_net), b2(m_local);
    if (!table->item(row, 0))
        return;
    for (QTableWidget *t : {m_net, m_local}) {
        for (int r = 0; r < t->rowCount(); ++r) {
            if ((t != table || r != row) && t->item(r, 0))
                t->item(r, 0)->setCheckState(Qt::Unchecked);
        }
    }
}

void KySwitchCHDlg::on_tableWidget_cellChanged(int row, int column)
{
    qDebug() << "KySwitchCHDlg::on_tableWidget_cellChanged" << row << column;
    keepOneChecked(m_net, row);
}

void KySwitchCHDlg::on_HDMITable_cellChanged(int row, int column)
{
    qDebug() << "KySwitchCHDlg::on_HDMITable_cellChanged" << row << column;
    keepOneChecked(m_local, row);
}

QString KySwitchCHDlg::selectedUuid() const
{
    for (QTableWidget *t : {m_net, m_local}) {
        for (int r = 0; r < t->rowCount(); ++r) {
            if (t->item(r, 0) && t->item(r, 0)->checkState() == Qt::Checked)
                return t->item(r, 0)->data(uuidRole).toString();
        }
    }
    return {};
}

void KySwitchCHDlg::on_okBtn_clicked()
{
    const QString uuid = selectedUuid();
    if (!uuid.isEmpty()) {
        KySettingHTTP::instance()->selectVideoDevice(
            {{QStringLiteral("index"), m_channel}, {QStringLiteral("uuid"), uuid}});
        Q_EMIT sigHide(false);
    } else {
        KySettingHTTP::instance()->clearVideoDevice({{QStringLiteral("index"), m_channel}});
        Q_EMIT sigHide(true);
    }
    close();
}

void KySwitchCHDlg::on_cancelBtn_clicked()
{
    Q_EMIT sigHide(false);
    close();
}

void KySwitchCHDlg::on_addBtn_clicked()
{
    Q_EMIT KySettingHTTP::instance()->sigShowManageCamera();
    Q_EMIT sigHide(false);
    close();
}
