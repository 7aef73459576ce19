#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

// Popup showing a QR code through which a live is created from a phone.
class KyQRCodeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyQRCodeWidget(QWidget *parent = nullptr);
    ~KyQRCodeWidget() override;

    void setQRCode(const QPixmap &pixmap);

private:
    QWidget *wdBack = nullptr;
    QWidget *widget = nullptr;
    QLabel *lbQRCode = nullptr;
    QLabel *label_2 = nullptr;
};
