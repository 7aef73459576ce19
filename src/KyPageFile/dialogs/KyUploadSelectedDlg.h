#pragma once

#include <QDialog>
#include <memory>

struct KyUploadSelectedDlgForm;

// Where to upload: the cloud platform ("ZYPT") or, when the appliance has it on, FTP.
class KyUploadSelectedDlg : public QDialog
{
    Q_OBJECT
public:
    explicit KyUploadSelectedDlg(QWidget *parent = nullptr);
    ~KyUploadSelectedDlg() override;

    void isSupportFTP();
    QString platformName() const { return m_platformName; }

Q_SIGNALS:
    void sigOkBtnClicked(QString sPlatformName);

private:
    std::unique_ptr<KyUploadSelectedDlgForm> ui;
    QString m_platformName = QStringLiteral("ZYPT");
};
