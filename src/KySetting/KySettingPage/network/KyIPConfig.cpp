/*
 * Shows one network card record in an editable panel and turns the panel back into a record.
 * setData() picks icon, mode and visible rows from the kind of card and then fills the fields;
 * getData() reads the same widgets again. The interface name and the DNS value last received are
 * not shown, so they travel as dynamic properties between the two. reset() clears widgets and
 * properties alike, and also gives a new panel its first state.
 */
#include "network/KyIPConfig.h"

#include "forms/KySettingForms.h"
#include "network/KyIpv4LineEdit.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

namespace {
// setData() writes these properties, getData() returns them and reset() empties them.
const char *const interfaceNameProperty = "interfaceName";
const char *const oldDnsProperty = "oldDns";
} // namespace

KyIPConfig::KyIPConfig(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyIPConfig"));
    // The order matters: index 0 is automatic and 1 is manual, and the slot, setData() and
    // getData() all go by the index. The object name is also what connects the slot below.
    KySettingForms::combo(cbEditType, "cbEditType", {{tr("自动"), 0}, {tr("手动"), 1}});
    cbEditType->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    cbEditType->setFixedHeight(50);
    label(lbIconType, "lbIconType", Theme::None);
    lbIconType->setFixedSize(36, 36);
    label(lbName, "lbName", Theme::None);

    widgetIp = new KyIpv4LineEdit;
    widgetMask = new KyIpv4LineEdit;
    widgetGateway = new KyIpv4LineEdit;
    widgetDns = new KyIpv4LineEdit;
    const std::pair<QLineEdit **, const char *> edits[]
        = {{&leMAC, "leMAC"}, {&leIPV6, "leIPV6"}, {&leIPV6Public, "leIPV6Public"}};
    for (const auto &[member, name] : edits) {
        *member = new QLineEdit;
        (*member)->setObjectName(QLatin1String(name));
        (*member)->setFixedHeight(50);
    }
    leIPV6->setProperty("canChangeLanguage", false);
    leIPV6Public->setProperty("canChangeLanguage", false);
    // setFieldsEditable() leaves this field out, so the hardware address stays read-only in manual
    // mode too.
    leMAC->setReadOnly(true);

    // One entry per grid row, in display order. ethOnly marks the rows that setData() hides for a
    // wired card other than eth0.
    const struct
    {
        const char *labelName;
        QString text;
        const char *fieldName;
        QWidget *field;
        bool ethOnly;
    } rows[] = {
        {"label_3", tr("IP地址"), "widgetIp", widgetIp, false},
        {"label_8", tr("子网掩码"), "widgetMask", widgetMask, false},
        {"label_4", tr("网关"), "widgetGateway", widgetGateway, true},
        {"label_7", QStringLiteral("DNS"), "widgetDns", widgetDns, true},
        {"label_9", tr("硬件地址"), "leMAC", leMAC, false},
        {"label_5", tr("IPV6链路地址"), "leIPV6", leIPV6, true},
        {"label_6", tr("IPV6公网地址"), "leIPV6Public", leIPV6Public, true},
    };
    auto *grid = new QWidget;
    auto *layout = Grid{Margins{0}, GridSpacing{16, 14}}.attachTo(grid);
    int r = 0;
    for (const auto &row : rows) {
        QLabel *caption = nullptr;
        label(caption, row.labelName, Theme::None, row.text);
        row.field->setObjectName(QLatin1String(row.fieldName));
        layout->addWidget(caption, r, 0);
        layout->addWidget(row.field, r, 2);
        // Caption and field are collected together, so that hiding a row leaves no lone caption
        // behind.
        if (row.ethOnly)
            m_ethRows << caption << row.field;
        ++r;
    }
    layout->setColumnStretch(2, 1);
    // The panel and its sheet come before what goes in them: a sheet set on a filled widget,
    // or a filled widget with a sheet moved, repolishes everything inside it.
    QWidget *back = nullptr;
    make(back, "wdBack", Theme::None);
    back->setParent(this);
    back->setAttribute(Qt::WA_StyledBackground);
    back->setStyleSheet(Theme::sheet(
        u"#wdBack{background:@SettingsGroup; border-radius:4px;} QLabel{color:@Text; font-size:20px;}"
        "QLineEdit{background:@FieldOnGroup; color:@Text; font-size:20px; padding-left:10px; border-radius:4px;}"
        "QLineEdit:read-only{background:transparent; color:@TextDim;}"
        "QComboBox:disabled{color:@TextDim;}"));
    Column{Margins{15}, Spacing{20}, Row{Spacing{10}, lbIconType, lbName, Stretched{cbEditType, 1}}, grid, Stretch{}}
        .attachTo(back);
    Column{Margins{0}, back}.attachTo(this);
    // Finds the combo box by its object name among the children of this panel, so it has to follow
    // the naming and the attaching above.
    QMetaObject::connectSlotsByName(this);
    reset();
}

void KyIPConfig::reset()
{
    lbName->setText(QStringLiteral("WiFi"));
    setIcon("wifi.svg");
    {
        // Keeps the index change from reaching the slot or other listeners; the editable state is
        // set explicitly further down.
        const QSignalBlocker blocker(cbEditType);
        cbEditType->setCurrentIndex(0);
    }
    cbEditType->setEnabled(false);
    setProperty(interfaceNameProperty, QString());
    widgetDns->setProperty(oldDnsProperty, QString());
    for (KyIpv4LineEdit *editor : {widgetIp, widgetMask, widgetGateway, widgetDns}) {
        // The octets are cleared one by one because KyIpv4LineEdit::setText() ignores an empty
        // text.
        for (QLineEdit *field : editor->fields())
            field->clear();
    }
    for (QLineEdit *edit : {leMAC, leIPV6, leIPV6Public})
        edit->clear();
    setFieldsEditable(false);
    // Shows the rows again that setData() may have hidden for the previous card.
    setEthRowsVisible(true);
}

void KyIPConfig::setIcon(const char *picture)
{
    lbIconType->setStyleSheet(
        QStringLiteral("border:none;image:url(:/KySetting/images/%1)").arg(QLatin1String(picture)));
}

void KyIPConfig::setEthRowsVisible(bool visible)
{
    for (QWidget *w : m_ethRows)
        w->setVisible(visible);
}

// Disabled and read-only are switched together for the IPv4 editors and both IPv6 fields.
void KyIPConfig::setFieldsEditable(bool editable)
{
    for (KyIpv4LineEdit *editor : {widgetIp, widgetMask, widgetGateway, widgetDns})
        editor->setEditable(editable);
    for (QLineEdit *edit : {leIPV6, leIPV6Public}) {
        edit->setEnabled(editable);
        edit->setReadOnly(!editable);
    }
}

void KyIPConfig::on_cbEditType_currentIndexChanged(int index)
{
    setFieldsEditable(index != 0);
}

// Applies a record in two parts. Icon, mode, title, name and a non-empty MAC are taken in any
// case; the addresses follow only when the record has an ip.
void KyIPConfig::setData(const QJsonObject &card)
{
    const QString name = card.value("name").toString();
    if (card.value("wifi").toBool()) {
        setIcon("wifi3.svg");
        // Wi-Fi is display only here: automatic, with the choice and the fields locked.
        cbEditType->setEnabled(false);
        cbEditType->setCurrentIndex(0);
        setFieldsEditable(false);
    } else {
        setIcon("eth.svg");
        // Only eth0 lets the user choose the mode, starting from the record's "static" flag. Any
        // other wired card is locked to manual and its fields stay open.
        if (name == QLatin1String("eth0")) {
            const bool manual = card.value("static").toBool();
            cbEditType->setEnabled(true);
            cbEditType->setCurrentIndex(manual ? 1 : 0);
            // Needed besides the slot: the combo box signals only a changed index, so setting the
            // index it already has would leave the fields as they were.
            setFieldsEditable(manual);
        } else {
            cbEditType->setEnabled(false);
            cbEditType->setCurrentIndex(1);
            setFieldsEditable(true);
        }
        setEthRowsVisible(name == QLatin1String("eth0"));
    }
    // A record without "labelName" empties the title.
    lbName->setText(card.value("labelName").toString());
    setProperty(interfaceNameProperty, name);
    if (const QString mac = card.value("mac").toString(); !mac.isEmpty())
        leMAC->setText(mac);
    const QString ip = card.value("ip").toString();
    // Without an ip the address fields keep what they show, including gateway, mask and DNS.
    if (ip.isEmpty())
        return;
    widgetIp->setText(ip);
    // Copies one value if it is not empty, so a key that is absent or empty leaves its field
    // unchanged.
    auto write = [&card](const char *key, const std::function<void(const QString &)> &set) {
        const QString value = card.value(QLatin1String(key)).toString();
        if (!value.isEmpty())
            set(value);
    };
    write("gateway", [this](const QString &v) { widgetGateway->setText(v); });
    write("ipv6", [this](const QString &v) { leIPV6->setText(v); });
    write("ipv6pub", [this](const QString &v) { leIPV6Public->setText(v); });
    write("mask", [this](const QString &v) { widgetMask->setText(v); });
    write("dns", [this](const QString &v) {
        // Remembers the value as received. After the user edits the field, getData() returns the
        // new text as "dns" and this one as "oldDns".
        widgetDns->setProperty(oldDnsProperty, v);
        widgetDns->setText(v);
    });
}

QJsonObject KyIPConfig::getData() const
{
    // The MAC goes out with dots, so "0a:1b" becomes "0a.1b"; text() returns a copy and the field
    // keeps its colons. The mode is sent as "auto", the reverse of the "static" flag that
    // setData() reads. An IPv4 editor left blank gives "...", not an empty string.
    return {{"name", property(interfaceNameProperty).toString()},
        {"mac", leMAC->text().replace(QLatin1Char(':'), QLatin1Char('.'))}, {"ip", widgetIp->text()},
        {"gateway", widgetGateway->text()}, {"ipv6", leIPV6->text()}, {"ipv6pub", leIPV6Public->text()},
        {"mask", widgetMask->text()}, {"dns", widgetDns->text()},
        {"oldDns", widgetDns->property(oldDnsProperty).toString()}, {"auto", cbEditType->currentIndex() == 0},
        {"labelName", lbName->text()}};
}
