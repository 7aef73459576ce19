#include "dialogs/KyUploadSelectedDlg.h"

#include "KyLogMask.h"
#include "core/KyCoreIPC.h"
#include "dialogs/KyFileDialogForms.h"
#include "scaling/KyScaling.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QtDebug>

KyUploadSelectedDlg::KyUploadSelectedDlg(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<KyUploadSelectedDlgForm>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    isSupportFTP();
    KyScaling::apply(this);
}

KyUploadSelectedDlg::~KyUploadSelectedDlg() = default;

void KyUploadSelectedDlg::isSupportFTP()
{
    ui->platformBtn->setChecked(true);
    ui->thirdBtn->setChecked(false);
    QJsonObject ftp = KyCoreIPC::instance()->ftpParam();
    // The FTP server's password never reaches the log.
    ftp.remove(QStringLiteral("password"));
    qDebug().noquote() << "KyUploadSelectedDlg::isSupportFTP" << KyLogMask::text(ftp);
    const bool turnOn = ftp.value(QLatin1String("turnon")).toBool();
    ui->stackedWidget->setCurrentWidget(turnOn ? ui->selectWgt : ui->tipWgt);
    connect(ui->platformBtn, &QPushButton::clicked, this, [this] {
        ui->platformBtn->setChecked(true);
        ui->thirdBtn->setChecked(false);
    });
    connect(ui->thirdBtn, &QPushButton::clicked, this, [this] {
        ui->thirdBtn->setChecked(true);
        ui->platformBtn->setChecked(false);
    });
    connect(ui->okBtn, &QPushButton::clicked, this, [this] {
        m_platformName = ui->platformBtn->isChecked() ? QStringLiteral("ZYPT") : QStringLiteral("FTP");
        Q_EMIT sigOkBtnClicked(m_platformName);
    });
    connect(ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}
