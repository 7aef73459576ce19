#pragma once

#include "KyBaseStyleWidget.h"
#include "KyMaskWidget.h"

#include <QJsonObject>
#include <QVariantMap>

class KyPushButton;
class QLabel;

// The live room's QR code over the host window. Each showing asks the course service for
// the code's picture address and downloads it; another course's code never shows in its place.
class KyQrCodeDialog : public KyMaskWidget
{
    Q_OBJECT
public:
    explicit KyQrCodeDialog(QWidget *parent = nullptr);

    void setData(const QString &text, const QVariantMap &roomMap);
    void getLivingQrCode();

    QLabel *pictureLabel() const { return m_picture; }
    KyPushButton *okButton() const { return m_ok; }
    QWidget *card() const { return m_card; }
    QString pictureUrl() const { return m_pictureUrl; }

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void slotLivingQrCodeId(bool status, QString msg, QJsonObject data);
    void slotDownloadPic(QString url, QByteArray data);

private:
    KyBaseStyleWidget *m_card = nullptr;
    QLabel *m_picture = nullptr;
    KyPushButton *m_ok = nullptr;
    QVariantMap m_roomMap;
    QString m_pictureUrl;
};
