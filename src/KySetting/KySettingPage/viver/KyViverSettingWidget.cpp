/*
 * Lets the user enter the device's address and shows this computer's own IPv4 settings. Typing an
 * address runs updateSaveButton, which enables Connect for a valid address that differs from the
 * application's device_ip property; Connect passes it to KyController. The network fields are
 * filled once, at construction, from the first suitable adapter, and the Automatic or Manual
 * choice decides whether they can be edited.
 */
#include "viver/KyViverSettingWidget.h"

#include "discovery/KyZKDevicesScan.h"
#include "forms/KySettingForms.h"
#include "link/KyController.h"
#include "network/KyIpv4LineEdit.h"
#include "theme/KyLayout.h"

#include <QComboBox>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QTimer>

KyViverSettingWidget::KyViverSettingWidget(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyViverSettingWidget"));
    QLabel *caption = nullptr;
    QPushButton *saveNetwork = nullptr;
    make(m_deviceIp, "leDeviceIP", Theme::TextField);
    KySettingForms::combo(m_editType, "cbEditType", {{tr("Automatic"), {}}, {tr("Manual"), {}}});
    m_address = new KyIpv4LineEdit;
    m_mask = new KyIpv4LineEdit;
    m_gateway = new KyIpv4LineEdit;
    m_dns = new KyIpv4LineEdit;
    const char *const names[] = {"ipEdit", "maskEdit", "gatewayEdit", "dnsEdit"};
    // Runs parallel to names above, so the order of both arrays has to stay the same.
    KyIpv4LineEdit *const fields[] = {m_address, m_mask, m_gateway, m_dns};
    for (int i = 0; i < 4; ++i)
        fields[i]->setObjectName(QLatin1String(names[i]));
    Column{Margins{40, 30, 40, 30}, Spacing{24},
        KySettingForms::row(caption, "lbDeviceIP", tr("Device address"), fixed(m_deviceIp, 360, 60)),
        Row{Stretch{}, fixed(button(m_save, "pbDeviceIPSave", tr("Connect"), Theme::BlueButton), 160, 60)},
        KySettingForms::row(caption, "lbEditType", tr("This computer"), fixed(m_editType, 264, 60)),
        KySettingForms::row(caption, "lbIp", tr("IP address"), m_address),
        KySettingForms::row(caption, "lbMask", tr("Subnet mask"), m_mask),
        KySettingForms::row(caption, "lbGateway", tr("Gateway"), m_gateway),
        KySettingForms::row(caption, "lbDns", tr("DNS server"), m_dns),
        Layout::label(caption, "lbHint", Theme::Tip, tr("Set on this computer's own network settings")),
        Layout::label(caption, "lbWait", Theme::Tip, tr("Reading the network settings")),
        Row{Stretch{}, fixed(button(saveNetwork, "saveNetworkButton", tr("Save"), Theme::BlueButton), 160, 60)},
        Stretch{}}
        .attachTo(this);
    // The caption pointer is reused for several labels, so these two are fetched by name. That
    // works only after attachTo has made them children of this widget.
    m_hint = findChild<QLabel *>(QStringLiteral("lbHint"));
    m_wait = findChild<QLabel *>(QStringLiteral("lbWait"));
    m_save->setEnabled(false);
    QMetaObject::connectSlotsByName(this);
    // The combo box was filled before its slot was connected, so nothing has locked the fields for
    // Automatic yet; initNetwoks does it.
    initNetwoks();
}

bool KyViverSettingWidget::isAddress(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)$"));
    return pattern.match(text).hasMatch();
}

void KyViverSettingWidget::updateSaveButton()
{
    const QString text = m_deviceIp->text();
    m_save->setEnabled(isAddress(text) && text != qApp->property("device_ip").toString());
}

void KyViverSettingWidget::on_leDeviceIP_textChanged(const QString &)
{
    updateSaveButton();
}

void KyViverSettingWidget::on_pbDeviceIPSave_clicked()
{
    KyController::instance()->setDeviceIP(m_deviceIp->text());
    m_save->setEnabled(false);
    // Holds the button off for saveLockMs against repeated clicks, then judges it afresh against
    // device_ip as it is by then. Editing the text earlier runs the same check sooner.
    QTimer::singleShot(saveLockMs, this, &KyViverSettingWidget::updateSaveButton);
}

void KyViverSettingWidget::on_cbEditType_currentIndexChanged(int index)
{
    for (KyIpv4LineEdit *f : {m_address, m_mask, m_gateway, m_dns})
        f->setEditable(index == 1);
}

void KyViverSettingWidget::initNetwoks()
{
    m_hint->hide();
    m_wait->hide();
    for (KyIpv4LineEdit *f : {m_address, m_mask, m_gateway, m_dns})
        f->setEditable(false);
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        const QString name = iface.humanReadableName();
        const auto flags = iface.flags();
        // The type alone is not enough, because virtual adapters can report themselves as
        // Ethernet; hence the additional test on the name below.
        const bool kind = iface.type() == QNetworkInterface::Ethernet || iface.type() == QNetworkInterface::Wifi;
        if (name.contains(QLatin1String("VMware")) || name.contains(QLatin1String("VirtualBox")) || !kind
            || !flags.testFlag(QNetworkInterface::IsRunning) || !flags.testFlag(QNetworkInterface::IsUp)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            m_address->setText(entry.ip().toString());
            m_mask->setText(entry.netmask().toString());
            // The adapter is looked up by its address. An empty result leaves the gateway and DNS
            // fields as they were.
            const QVariantMap info = KyZKDevicesScan::adapterInfo(entry.ip().toString());
            if (!info.isEmpty()) {
                m_gateway->setText(info.value(QStringLiteral("gateway")).toString());
                m_dns->setText(info.value(QStringLiteral("dns")).toString());
            }
            // Ends both loops, so the first IPv4 address of the first accepted adapter wins. If
            // none qualifies, the fields stay unfilled.
            return;
        }
    }
}

void KyViverSettingWidget::on_saveNetworkButton_clicked() { }
