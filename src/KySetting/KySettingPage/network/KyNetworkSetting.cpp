/*
 * Hands the controller's card records to three panels by interface name and sends the two wired
 * ones back on Save. Both directions use the panels' setData() and getData(), so this form keeps
 * no copy of the values. Save checks the addresses first and stops at the first card that fails,
 * with a toast carrying its title. A change of connection resets the panels, and
 * updateNetworkInfo() fills them again.
 */
#include "network/KyNetworkSetting.h"

#include "KyLogMask.h"
#include "link/KyController.h"
#include "network/KyIPConfig.h"
#include "theme/KyLayout.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QtDebug>

namespace {
// The appliance's own check of a dotted address (leading zeros allowed).
const QRegularExpression &addressPattern()
{
    // Four parts of 0 to 255 from start to end: "010" passes as a part, "256" does not.
    static const QRegularExpression pattern(
        QStringLiteral("^((25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)(\\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)){3})$"));
    return pattern;
}
// The first of `keys` that is empty or no address, or none.
bool valid(const QJsonObject &record, std::initializer_list<const char *> keys)
{
    // True only if each listed key holds an address; a missing key reads as an empty string and
    // fails. A blank editor gives "...", which the pattern refuses.
    for (const char *key : keys) {
        const QString value = record.value(QLatin1String(key)).toString();
        if (value.isEmpty() || !addressPattern().match(value).hasMatch())
            return false;
    }
    return true;
}
} // namespace

KyNetworkSetting::KyNetworkSetting(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyNetworkSetting"));
    pbNetSave = new QPushButton(tr("保存"));
    pbNetSave->setObjectName(QStringLiteral("pbNetSave"));
    pbNetSave->setFixedSize(160, 60);
    // Pressing Save leaves the focus in the field being edited.
    pbNetSave->setFocusPolicy(Qt::NoFocus);
    // The panels are made inside the widget that keeps them: a moved panel repolishes its
    // styled widgets.
    QWidget *back = nullptr;
    make(back, "wdBack", Theme::None);
    back->setParent(this);
    const std::pair<KyIPConfig **, const char *> panels[]
        = {{&widgetEth0, "widgetEth0"}, {&widgetEth1, "widgetEth1"}, {&widgetWifi, "widgetWifi"}};
    for (const auto &[member, name] : panels) {
        *member = new KyIPConfig(back);
        (*member)->setObjectName(QLatin1String(name));
    }
    Column{Margins{30, 50, 30, 20}, Spacing{20},
        Row{Spacing{20}, Stretched{widgetEth0, 1}, Stretched{widgetEth1, 1}, Stretched{widgetWifi, 1}}, Stretch{},
        Row{Stretch{}, pbNetSave}}
        .attachTo(back);
    back->setMinimumSize(781, 408);
    Column{Margins{0}, back}.attachTo(this);
    // Comes after the button has its name and its place under this form, as the slot is connected
    // by that name.
    QMetaObject::connectSlotsByName(this);
    // Another appliance's addresses must never be saved to the next one.
    connect(KyController::instance(), &KyController::sgnlChangeMqtt, this, [this] {
        // After a reset Save sends nothing until eth1 is filled again, since its ip and mask are
        // required in every mode.
        for (KyIPConfig *panel : {widgetEth0, widgetEth1, widgetWifi})
            panel->reset();
    });
}

void KyNetworkSetting::updateNetworkInfo()
{
    KyController *c = KyController::instance();
    const bool lan2 = c->deviceType() == Device_Varosek;
    // A card missing from the list leaves its panel as it was.
    for (const QJsonValue &value : c->getNetworkCardInfo()) {
        // The title is added to this copy, not to the controller's record. An entry that is no
        // object gives an empty one and is skipped.
        QJsonObject card = value.toObject();
        if (card.isEmpty())
            continue;
        const QString name = card.value("name").toString();
        if (name == QLatin1String("eth0")) {
            card.insert("labelName", tr("outer net") + (lan2 ? QStringLiteral(" LAN1") : QStringLiteral(" LAN")));
            widgetEth0->setData(card);
        } else if (name == QLatin1String("eth1")) {
            card.insert("labelName", tr("inner net") + (lan2 ? QStringLiteral(" LAN2") : QStringLiteral(" POE")));
            widgetEth1->setData(card);
        } else if (name == QLatin1String("wlan0")) {
            // No title is added for Wi-Fi, so the panel shows the record's own "labelName".
            widgetWifi->setData(card);
        }
    }
}

void KyNetworkSetting::onDeviceTypeChanged(DeviceType type)
{
    // A type named in neither branch leaves the Wi-Fi panel's visibility unchanged.
    if (type == Device_Tolmera || type == Device_Morvel)
        widgetWifi->show();
    else if (type == Device_General || type == Device_Varosek || type == Device_Q52)
        widgetWifi->hide();
}

void KyNetworkSetting::on_pbNetSave_clicked()
{
    KyController *c = KyController::instance();
    const QJsonObject eth0 = widgetEth0->getData();
    // In automatic mode the eth0 fields are not checked, though their contents are still sent.
    if (!eth0.value("auto").toBool() && !valid(eth0, {"ip", "gateway", "dns", "mask"})) {
        c->showToast(eth0.value("labelName").toString() + QObject::tr("config error"), true);
        return;
    }
    const QJsonObject eth1 = widgetEth1->getData();
    // Only ip and mask are required, because the panel hides the gateway and DNS rows for eth1.
    if (!valid(eth1, {"ip", "mask"})) {
        c->showToast(eth1.value("labelName").toString() + QObject::tr("config error"), true);
        return;
    }
    // Holds both wired records whole, even when only one was edited; the Wi-Fi panel is not part
    // of it.
    const QJsonObject command{
        {"type", "networkConfig"}, {"cmd", "save"}, {"data", QJsonObject{{"eth0", eth0}, {"eth1", eth1}}}};
    qDebug() << "KyNetworkSetting::on_pbNetSave_clicked" << KyLogMask::safe(command);
    c->sendMqtt(KyController::T_Tools, command);
}
