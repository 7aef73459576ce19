#include "wifi/KyWifiConnectDialog.h"
#include "theme/KyTheme.h"

#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"

#include <QLineEdit>
#include <QtDebug>

KyWifiConnectDialog::KyWifiConnectDialog(QWidget *parent) : QDialog(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyWifiConnectDialog"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setFixedSize(462, 350);
    setStyleSheet(QStringLiteral("QPushButton:focus{outline:none;}QPushButton{padding:0px;}"));
    QWidget *back = nullptr;
    QLabel *hint = nullptr;
    Column{
        Layout::widget(back, "wdBack", Theme::DialogPanel,
            Column{Margins{1}, fixedHeight(Layout::label(m_ssid, "ssidLabel", Theme::None), 60),
                Column{Margins{20}, Spacing{10},
                    Row{Layout::label(hint, "hintLabel", Theme::None, tr("Enter Wifi password")), Stretch{}},
                    fixedHeight(make(m_password, "passwordEdit", Theme::TextField), 60),
                    Row{Layout::label(m_error, "errorLabel", Theme::None, tr("wrong password")), Stretch{}}, Stretch{},
                    Row{Spacing{20}, fixed(button(m_cancel, "cancelBtn", tr("cancel"), Theme::GreyButton), 200, 60),
                        fixed(button(m_connect, "connectBtn", tr("connect"), Theme::ActionButton), 200, 60)}}})}
        .attachTo(this);
    // An SSID is outside text.
    m_ssid->setTextFormat(Qt::PlainText);
    m_ssid->setStyleSheet(
        Theme::sheet(QStringLiteral("font-size: 20px;font-weight: 500;color: @Text;background: @PanelHeader;"
                                    "border-radius: 4px;padding-left:20px;")));
    hint->setStyleSheet(Theme::sheet(QStringLiteral("color: @Text;font-size: 18px;")));
    m_error->setStyleSheet(Theme::sheet(QStringLiteral("color: @Error;font-size: 18px;")));
    m_error->hide();
    m_password->setEchoMode(QLineEdit::Password);
    m_connect->setEnabled(false);
    connect(m_password, &QLineEdit::textChanged, this,
        [this](const QString &text) { m_connect->setEnabled(text.size() > 7); });
    connect(m_password, &QLineEdit::returnPressed, this, &KyWifiConnectDialog::onReturn);
    connect(m_connect, &QPushButton::clicked, this, [this] {
        m_connected = true;
        Q_EMIT sigConnect(m_ssid->text(), m_password->text());
        close();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
    KyScaling::apply(this);
}

void KyWifiConnectDialog::setSSID(const QString &ssid)
{
    m_ssid->setText(ssid);
}

QString KyWifiConnectDialog::ssid() const
{
    return m_ssid->text();
}

QString KyWifiConnectDialog::passwd() const
{
    return m_password->text();
}

void KyWifiConnectDialog::clearPasswd()
{
    m_password->clear();
}

void KyWifiConnectDialog::setErrVisible(bool visible)
{
    qDebug() << "KyWifiConnectDialog::setErrVisible" << visible;
    m_error->setText(tr("wrong password"));
    m_error->setVisible(visible);
}

bool KyWifiConnectDialog::isErrVisible() const
{
    return !m_error->isHidden();
}

void KyWifiConnectDialog::onReturn()
{
    if (m_connect->isEnabled()) {
        m_connect->click();
        return;
    }
    m_error->setText(QObject::tr("at least 8 characters"));
    m_error->show();
}

void KyWifiConnectDialog::done(int result)
{
    // Escape, a forced close or "cancel": whatever ends the dialog without "connect" is a
    // cancel, so the owner always takes its mask down.
    if (!m_finished) {
        m_finished = true;
        if (!m_connected)
            Q_EMIT sigCancel();
    }
    QDialog::done(result);
}
